/*
 * Checks web links and passes accepted ones on, and keeps the clipboard text and the quit request.
 * open_link records a link before handing it to the opener that was set or, failing that, to
 * launch, which starts a child process without waiting for it. The child's pid stays in openers_
 * until after_gui finds that it has ended.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace {

bool starts_with_folded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A variable that is set but empty counts as no display.
bool display_present() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Refused links are echoed in the log; keep them on one line.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

}  // namespace

bool is_web_link(std::string_view url) {
    // Plain http would let anyone on the way change the page the player trusts.
    constexpr std::string_view scheme = "https://";
    if (!starts_with_folded(url, scheme)) return false;
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return false;
    std::string_view rest = url.substr(scheme.size());
    std::size_t host_end = rest.find_first_of("/?#");
    return (host_end == std::string_view::npos ? rest.size() : host_end) > 0;
}

Application::~Application() { after_gui(); }

void Application::quit() {
    quit_requested_ = true;
    world_.log().info("quit requested");
}

bool Application::open_link(std::string_view url) {
    if (!is_web_link(url)) {
        world_.log().error("refused to open link '" + printable(url) + "': only https links open");
        return false;
    }
    std::string link(url);
    opened_links_.push_back(link);
    world_.log().info("open link: " + link);
    if (opener_)
        opener_(link);
    else if (launch_links_ && display_present())
        launch(link);
    return true;
}

void Application::copy_to_clipboard(const std::string& text) {
    // A failed write returns early, so clipboard_ and copies_ still describe the last copy that
    // worked.
    if (clipboard_writer_ && !clipboard_writer_(text)) {
        world_.log().warning("clipboard: the text could not be copied");
        return;
    }
    clipboard_ = text;
    ++copies_;
    world_.log().info("clipboard: copied \"" + printable(text) + "\"");
}

// Started directly, so nothing in the link is read by a shell.
void Application::launch(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs: the browser's front-end sets an opener.
    world_.log().error("no opener for " + url + " in the browser");
#else
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror takes it rather than errno.
    int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        world_.log().error("could not start xdg-open: " + std::string(std::strerror(error)));
        return;
    }
    openers_.push_back(pid);
#endif
}

void Application::after_gui() {
    // With WNOHANG, waitpid gives 0 while the child runs, which keeps the entry; its pid once
    // reaped, or -1 on an error, drops it.
    std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
