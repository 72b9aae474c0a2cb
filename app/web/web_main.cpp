// The game in a browser page. The page's script (pre.js) has loaded the data
// folder from IndexedDB before main runs; main builds the world on it, opens
// the default scene and hands the frames to the browser's animation loop.
// The page stays until the tab closes, and so does the game built here.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/input_recorder.h"
#include "app/play_command.h"
#include "app/session.h"
#include "app/web/page_queries.h"
#include "app/web/web_loop.h"
#include "app/web/web_page.h"
#include "app/web/webgl_context.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/sdk/phone_bridge.h"

namespace quarnel::web {

namespace {

constexpr const char* content_dir = "/content";
constexpr const char* data_dir = "/data";  // IndexedDB behind it, mounted by pre.js
constexpr const char* recording_button = "#download-recording";

EM_JS(void, js_stopped, (), { Module.quarnelStopped(); });
EM_JS(void, js_cannot_start, (const char* reason), { Module.quarnelCannotStart(UTF8ToString(reason)); });

// Errors on the console, where a developer's tools show them and a test sees them.
void write_to_console(const engine::LogLine& line) {
    const int level = line.level == engine::LogLevel::error     ? EM_LOG_ERROR
                      : line.level == engine::LogLevel::warning ? EM_LOG_WARN
                                                                : 0;
    emscripten_log(EM_LOG_CONSOLE | level, "%s", engine::format_line(line).c_str());
}

// What the menu's share button starts: a text to send.
void share(const engine::StartedIntent& intent) {
    if (intent.action != "android.intent.action.SEND") return;
    std::string subject, text;
    for (const auto& [key, value] : intent.extras) {
        if (key == "android.intent.extra.TEXT") text = value;
        if (key == "android.intent.extra.SUBJECT") subject = value;
    }
    if (!text.empty()) share_text(subject, text);
}

class WebGame {
public:
    WebGame()
        : run_(run_settings(std::nullopt, std::nullopt, std::nullopt, {})),
          // The data folder as it is before the game touches it.
          recorder_(recording_, recording_header(content_dir, data_dir, run_, log_, "quarnel")),
          world_({content_dir, data_dir, run_.seed, false}),
          loop_(world_, run_.frame_seconds) {
        world_.log().set_sink(write_to_console);
        world_.service<engine::Application>().set_link_opener(open_link);
        world_.service<engine::PhoneBridge>().set_activity_starter(share);
        loop_.record_to(recorder_);
        answer_queries_on(world_, loop_.ui());
        world_.scenes().load(run_.scene);
        emscripten_set_click_callback(recording_button, this, true, [](int, const EmscriptenMouseEvent*, void* game) {
            static_cast<WebGame*>(game)->download_recording();
            return EM_BOOL{true};
        });
        if (const std::string notes = log_.str(); !notes.empty())
            emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "%s", notes.c_str());
    }

    void frame() {
        loop_.frame();
        if (!loop_.stopped()) return;
        emscripten_cancel_main_loop();
        js_stopped();
    }

private:
    void download_recording() {
        recorder_.finish();
        offer_download("quarnel-session.script", recording_.str());
    }

    RunSettings run_;
    std::ostringstream log_, recording_;
    InputRecorder recorder_;
    WebGlContext context_;
    engine::World world_;
    WebLoop loop_;
};

}  // namespace

}  // namespace quarnel::web

int main() {
    using quarnel::web::WebGame;
    try {
        auto* game = new WebGame();  // the page's, as long as the tab is open
        emscripten_set_main_loop_arg([](void* g) { static_cast<WebGame*>(g)->frame(); }, game, 0, false);
    } catch (const std::exception& e) {
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "quarnel cannot start: %s", e.what());
        quarnel::web::js_cannot_start(e.what());
        return 1;
    }
    return 0;
}
