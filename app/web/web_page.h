// What the game asks of the page it runs in: the canvas's size, links in a
// new tab, the share sheet, the data folder's flush to IndexedDB, a file for
// the player to download. Each is a few lines of the browser's JavaScript.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace quarnel::web {

struct CanvasSize {
    engine::Vec2 css;     // the canvas's place on the page, in CSS pixels
    engine::Vec2 pixels;  // its drawing buffer
};

// The canvas fills the page; its drawing buffer is that times the device's
// pixel ratio, at most 2, which keeps a phone's frame affordable where its
// screen has three or more pixels to a CSS pixel.
CanvasSize fit_canvas();

// In a new tab that cannot reach back into the game's page.
void open_link(const std::string& url);

// The browser's share sheet where there is one, else the clipboard; the
// page says which in a line of its status text.
void share_text(const std::string& title, const std::string& text);

// Copies the data folder's changed files to IndexedDB. A flush asked for
// while one runs follows it, so the last change always gets there.
void flush_data_folder();

// Offers `text` as a file download.
void offer_download(const std::string& file_name, const std::string& text);

// Hides the cursor over the canvas, and keeps the mouse in it while
// captured (the pointer lock; the browser lets Escape out of it).
void set_cursor(bool visible);
void set_mouse_captured(bool captured);

}  // namespace quarnel::web
