// Application: quitting, opening web links, the clipboard and where the game
// runs.
//
// Only https links open; anything else (plain http included) is refused with
// a log line. A link is handed to the desktop's opener (xdg-open, started
// directly, never through a shell) only when launching is allowed (the window
// allows it) and a display is present; otherwise, headless and in tests, it is
// only recorded and logged as "open link: URL". A front-end with an opener of
// its own (the browser's new tab) sets it, and every accepted link goes there.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class Application : public Service {
public:
    explicit Application(World& world) : world_(world) {}
    ~Application() override;

    // Asks the program that runs the world to stop after this frame.
    void quit();
    bool quit_requested() const { return quit_requested_; }

    // True when the link was accepted (opened or logged).
    bool open_link(std::string_view url);
    const std::vector<std::string>& opened_links() const { return opened_links_; }
    void set_launch_links(bool launch) { launch_links_ = launch; }
    using LinkOpener = std::function<void(const std::string& url)>;
    void set_link_opener(LinkOpener opener) { opener_ = std::move(opener); }

    // Puts text on the clipboard: the front-end's where it set a writer (the
    // window's), else it is only kept and logged. copies() counts every copy,
    // so that a notice can tell a new one from the last.
    void copy_to_clipboard(const std::string& text);
    const std::string& clipboard() const { return clipboard_; }
    int copies() const { return copies_; }
    using ClipboardWriter = std::function<bool(const std::string& text)>;  // false: it failed
    void set_clipboard_writer(ClipboardWriter writer) { clipboard_writer_ = std::move(writer); }

    // Whether the game runs inside an editor; false in the game itself.
    bool in_editor() const { return in_editor_; }
    void set_in_editor(bool in_editor) { in_editor_ = in_editor; }

    void after_gui() override;  // reaps finished link openers

private:
    void launch(const std::string& url);

    World& world_;
    bool quit_requested_ = false;
    bool launch_links_ = false;
    bool in_editor_ = false;
    LinkOpener opener_;
    ClipboardWriter clipboard_writer_;
    std::string clipboard_;
    int copies_ = 0;
    std::vector<std::string> opened_links_;
    std::vector<pid_t> openers_;
};

// Whether `url` is an https link with a host and no spaces or control characters.
bool is_web_link(std::string_view url);

}  // namespace engine
