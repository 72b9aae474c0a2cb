/*
 * Turns the input the engine latched into script lines by comparing each step with the state kept
 * in seen_. before_step and after_step go around one world step: lines for what changed gather in
 * changes_, while steps of the fixed frame time are only counted, so a pending count has to be
 * written before the lines that follow it. The first pair of calls differs, as it writes the
 * header and takes in the starting input without recording it. finish must come last, or the steps
 * still counted are missing from the script.
 */
#include "app/input_recorder.h"

#include <cstdio>

#include "app/base64.h"
#include "engine/platform/screen.h"

namespace quarnel {

namespace {

// Enough digits that a float reads back as the same float.
std::string exact(double v) {
    // The longest results, such as -1.23456789e-308, take 16 characters, so they fit with the
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v + 0.0);  // + 0.0 writes -0 as 0
    return text;
}

std::string at(engine::Vec2 p) { return exact(p.x) + " " + exact(p.y); }

std::string screen_line(const char* name, const script::Screen& s) {
    return std::string(name) + " " + std::to_string(s.width) + " " + std::to_string(s.height) +
           (s.full_screen ? " full-screen" : "");
}

script::Screen screen_of(const engine::World& world) {
    const auto* screen = world.find_service<engine::Screen>();
    if (!screen) return {1920, 1080};  // the size a screen starts at
    return {screen->width(), screen->height(), screen->full_screen()};
}

// Indexed by button number. The left button has no word, so a left press reads `pointer down 12
// 40` and a right one `pointer down 12 40 right`.
constexpr const char* button_names[] = {"", " right", " middle"};

}  // namespace

// frame_seconds_ must read header_, not the parameter, which has been moved from by then; header_
// is declared first and so is ready.
InputRecorder::InputRecorder(std::ostream& out, script::Header header)
    : out_(out), header_(std::move(header)), frame_seconds_(header_.frame_seconds.value_or(default_frame_seconds)) {}

void InputRecorder::write_header(engine::World& world) {
    script::Header& h = header_;
    h.input_only = true;
    h.screen = screen_of(world);
    const engine::Resolution display = world.service<engine::Screen>().current_resolution();
    h.display = script::Screen{display.width, display.height};
    // With no data given, an empty list takes its place, so the loop at the end can run over it.
    if (!h.data) h.data.emplace();
    seen_.screen = *h.screen;

    out_ << "# A session recorded by `quarnel window --record`; `quarnel play --script FILE` replays it.\n"
            "# Expectations added at the end check the world it leaves.\n"
            "input-only\n";
    if (h.build) out_ << "build " << script::word(*h.build) << '\n';
    if (h.content) out_ << "content " << script::word(*h.content) << '\n';
    if (h.scene) out_ << "scene " << script::word(*h.scene) << '\n';
    if (h.seed) out_ << "seed " << *h.seed << '\n';
    out_ << "frame-time " << exact(frame_seconds_) << '\n';
    out_ << screen_line("screen", *h.screen) << '\n' << screen_line("display", *h.display) << '\n';
    out_ << "data fresh\n";
    for (const script::DataFile& f : *h.data)
        out_ << "data " << script::word(f.name) << ' ' << script::word(base64_encode(f.bytes)) << '\n';
    out_.flush();
}

void InputRecorder::before_step(engine::World& world) {
    if (!started_) {
        started_ = true;
        write_header(world);
        return;
    }
    // after_step stores the size as the step left it, so a difference found here arose between two
    // steps.
    const script::Screen now = screen_of(world);
    if (now.width == seen_.screen.width && now.height == seen_.screen.height &&
        now.full_screen == seen_.screen.full_screen)
        return;
    changes_.push_back(screen_line("screen", now));
    seen_.screen = now;
}

void InputRecorder::after_step(engine::World& world, double seconds) {
    // Runs for the loading step too: its lines are dropped below, but seen_ keeps the state that
    // the next step is compared with.
    note_input(world.input());
    // The game may resize the screen itself; only the front end's changes are the player's.
    seen_.screen = screen_of(world);
    if (!loaded_) {
        // The replay runs the loading frame before its first line; the front
        // end feeds nothing to it.
        loaded_ = true;
        changes_.clear();
        return;
    }
    ++frames_;
    // The counted steps ran before this change, so they go out first. Three plain steps and a
    // fourth that presses a key give `frames 3`, then the `key down` line, and the fourth step
    // opens a new count.
    if (!changes_.empty()) {
        write_counted_frames();
        for (const std::string& line : changes_) out_ << line << '\n';
        changes_.clear();
    }
    // The comparison is exact. A step of any other length closes the count and gets its own line,
    // which keeps the steps in order.
    if (seconds == frame_seconds_) {
        ++counted_;
        return;
    }
    write_counted_frames();
    out_ << "frames 1 at " << exact(seconds) << '\n';
}

void InputRecorder::finish() {
    write_counted_frames();
    out_.flush();
}

void InputRecorder::write_counted_frames() {
    // No `frames 0` line is written, so callers need not check the count first.
    if (counted_ == 0) return;
    out_ << "frames " << counted_ << '\n';
    counted_ = 0;
    // A session cut short (a crash, a kill) still leaves a script up to here.
    if (frames_ - flushed_at_ >= 50) {
        out_.flush();
        flushed_at_ = frames_;
    }
}

void InputRecorder::note_input(const engine::Input& input) {
    for (const std::string& key : seen_.keys)
        if (!input.held_keys().contains(key)) changes_.push_back("key up " + script::word(key));
    for (const std::string& key : input.held_keys())
        if (!seen_.keys.contains(key)) changes_.push_back("key down " + script::word(key));
    // Replaced only after both loops, since each compares with the keys of the step before.
    seen_.keys = input.held_keys();

    // An axis not seen before counts as 0, so one that first appears at rest writes no line.
    for (const auto& [name, value] : input.axes()) {
        auto before = seen_.axes.find(name);
        const float was = before == seen_.axes.end() ? 0.0f : before->second;
        if (value != was) changes_.push_back("axis " + script::word(name) + " " + exact(value));
    }
    seen_.axes = input.axes();

    // Only what the mouse fed: a finger that moved the pointer replays as the
    // finger, and a frame the mouse was used in is one in the replay too.
    const engine::Vec2 pointer = input.pointer_position();
    if (input.mouse_used()) {
        bool placed = false;
        for (int b = 0; b < 3; ++b) {
            if (input.pointer_button(b) == seen_.buttons[b]) continue;
            changes_.push_back(std::string("pointer ") + (input.pointer_button(b) ? "down " : "up ") + at(pointer) +
                               button_names[b]);
            placed = true;
        }
        // A button line already carries the position. Without one, a move is written even if the
        // pointer stood still, because the line itself marks the mouse as used.
        if (!placed) changes_.push_back("pointer move " + at(pointer));
    }
    // Done even when the mouse was not used, so a button state that a finger caused is taken in
    // silently and does not show up later as a mouse press.
    for (int b = 0; b < 3; ++b) seen_.buttons[b] = input.pointer_button(b);

    for (const engine::Touch& t : input.touches()) {
        const char* action = t.phase == engine::TouchPhase::began   ? "down"
                             : t.phase == engine::TouchPhase::moved ? "move"
                             : t.phase == engine::TouchPhase::ended ? "up"
                                                                    : nullptr;
        // A finger in any other phase has no action and writes no line.
        if (action)
            changes_.push_back(std::string("touch ") + action + " " + std::to_string(t.finger) + " " + at(t.position));
    }
}

}  // namespace quarnel
