/*
 * Wraps the page's JavaScript in plain C++ functions for the rest of the program. Strings cross as
 * addresses in the program's memory and are decoded on the script's side. Most calls only tell the
 * page to do something; fit_canvas also brings numbers back, through an array the script fills.
 */
#include "app/web/web_page.h"

#include <emscripten.h>

namespace quarnel::web {

namespace {

// The JavaScript below is the page's, not C++: clang-format would break it.
// clang-format off
EM_JS(void, js_fit_canvas, (double* size), {
    const canvas = Module.canvas;
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    const css = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(css.width * ratio));
    const height = Math.max(1, Math.round(css.height * ratio));
    if (canvas.width != width) canvas.width = width;
    if (canvas.height != height) canvas.height = height;
    HEAPF64[size >> 3] = Math.max(1, css.width);
    HEAPF64[(size >> 3) + 1] = Math.max(1, css.height);
    HEAPF64[(size >> 3) + 2] = width;
    HEAPF64[(size >> 3) + 3] = height;
});

// noopener leaves the opened page without a handle on this one.
EM_JS(void, js_open_link, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

EM_JS(void, js_share_text, (const char* title, const char* text), {
    Module.quarnelShare(UTF8ToString(title), UTF8ToString(text));
});

EM_JS(void, js_flush_data_folder, (), { Module.quarnelFlushData(); });

// The length is passed so that the text need not end at its first zero byte. slice copies the
// bytes, which frees the download from the program's memory, and the object URL is kept for a
// second because the download may start after click returns.
EM_JS(void, js_offer_download, (const char* name, const char* text, int length), {
    const bytes = HEAPU8.slice(text, text + length);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
    link.download = UTF8ToString(name);
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
});

EM_JS(void, js_set_cursor, (int visible), { Module.canvas.style.cursor = visible ? "" : "none"; });

EM_JS(void, js_set_mouse_captured, (int captured), {
    const canvas = Module.canvas;
    if (captured && document.pointerLockElement !== canvas) {
        // Granted only inside a player's click; refused otherwise, which costs nothing.
        const asked = canvas.requestPointerLock();
        // Some browsers return a promise here and others nothing. An uncaught refusal would show
        // up as an error on the console.
        if (asked && asked.catch) asked.catch(() => {});
    } else if (!captured && document.pointerLockElement === canvas) {
        // Reached only when this canvas holds the lock, so a lock held by another element is left
        // alone.
        document.exitPointerLock();
    }
});
// clang-format on

}  // namespace

// Resizes the canvas's drawing buffer as well as measuring it. A canvas of 400 by 300 CSS pixels
// at ratio 3, capped at 2, gets 800 by 600 pixels. The buffer is assigned only when its size
// differs, since assigning clears it, and no value is below 1, so callers can divide by them.
CanvasSize fit_canvas() {
    double size[4] = {};
    js_fit_canvas(size);
    return {{static_cast<float>(size[0]), static_cast<float>(size[1])},
            {static_cast<float>(size[2]), static_cast<float>(size[3])}};
}

void open_link(const std::string& url) { js_open_link(url.c_str()); }

void share_text(const std::string& title, const std::string& text) { js_share_text(title.c_str(), text.c_str()); }

void flush_data_folder() { js_flush_data_folder(); }

void offer_download(const std::string& file_name, const std::string& text) {
    js_offer_download(file_name.c_str(), text.data(), static_cast<int>(text.size()));
}

void set_cursor(bool visible) { js_set_cursor(visible); }

void set_mouse_captured(bool captured) { js_set_mouse_captured(captured); }

}  // namespace quarnel::web
