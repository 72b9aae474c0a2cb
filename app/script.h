// Scripts for `quarnel play --script`: one command a line, `#` starts a
// comment. Words are separated by spaces; a word with spaces is written in
// double quotes. Values are JSON ("3", "true", "\"text\"", "[1, 2, 3]").
//
// Header lines, before the first command, each once (a recording writes them):
//   input-only                        play as a player: no call, set, move or load, and
//                                     press clicks with the pointer
//   scene NAME, seed N, frame-time S  the run's, unless the command line says otherwise
//   screen W H [full-screen]          the screen's size before the first frame
//   display W H                       the display's resolution
//   build TEXT, content TEXT          what it was recorded with; a replay elsewhere says so
//   data fresh | data NAME BASE64     start from a fresh data folder holding these files
//                                     (each at most start_data_file_limit bytes)
//   ads skipped                       the player skips every full-screen ad as soon as it is
//                                     up (a video's skip, an interstitial's close), so none pays
//
// Commands:
//   frames N [at S]                   run N frames (of S seconds each)
//   seconds S                         run S seconds of frames at the frame time
//   press PATH                        click the first component of PATH that can be clicked;
//                                     input-only: the pointer down at the centre of PATH's
//                                     screen rectangle for a frame, then up for a frame, and
//                                     the step fails unless the UI's hit test reaches PATH
//   call PATH CLASS OPERATION [ARG]   call an operation, with an optional argument
//   set PATH CLASS FIELD VALUE        set a field
//   key down|up|press NAME            press: down in the next frame, up in the one after
//   axis NAME VALUE                   set a named input axis
//   pointer down|up|move X Y [BUTTON] the pointer at a screen position, pressing or letting
//                                     go of BUTTON: left (unless named), right or middle
//   touch down|move|up N X Y          finger N (0 for the first down, the lowest free number
//                                     for the next) at a screen position
//   drag X1 Y1 X2 Y2 [FRAMES]         the pointer down at X1 Y1 for a frame, moved to X2 Y2 in
//                                     FRAMES equal steps (default 10), then up for a frame
//   walk-to X Z [TIMEOUT]             walk the active object tagged "Player" to within 0.5 of
//                                     X Z by the move axes alone, camera-relative as its
//                                     CharacterInput reads them (default time-out 30 s);
//                                     round obstacles only by waypoints the script gives
//   drive-to X Z [TIMEOUT]            drive the vehicle that has a driver to within 3 by its
//                                     throttle and steering axes (default 60 s), holding back
//                                     behind another vehicle; a point inside its turning
//                                     circle needs a waypoint further out
//   fly-to X Y Z [TIMEOUT]            fly the helicopter whose controller is enabled to within
//                                     3 by its lift, forward and turn axes (default 60 s)
//   follow-arrow walk|drive|fly UNTIL [TIMEOUT]
//                                     walk, drive or fly the way the active object tagged
//                                     "GuideArrow" points, as a player who follows it reads it,
//                                     until the object UNTIL is active (default time-out 120 s)
//                                     Each sets the axes every frame from the pose of what is
//                                     steered and of the camera, as a player's hands would,
//                                     and lets go of them at the end; a time-out fails the
//                                     step with where it got to.
//   screen W H [full-screen]          the screen's size (the player resizing the window), at
//                                     most screen_side_limit a side and screen_pixel_limit in all
//   move PATH X Y Z                   put an object at a world position
//   load SCENE [additive]             load a scene; it is there after the next frame
//   restart SCENE                     tear the world down (its settings store written) and
//                                     build a new one on the same folders, starting at SCENE
//   expect PATH CLASS FIELD VALUE     the field holds the value (whole numbers exactly, real
//                                     ones within 1e-4)
//   expect active|inactive PATH       the object is (not) active in the hierarchy
//   expect log|no-log TEXT            some (no) log line so far holds TEXT
//   expect position PATH X Y Z        the object's world position (each within 1e-3)
//   expect rotation PATH X Y Z        its world Euler angles in degrees, read back in [0, 360)
//                                     (each within 1e-2, 0 and 360 alike)
//   expect PATH CLASS OP(ARG) VALUE   what an operation returns: OP() or OP("fit"), no spaces
//   if active|inactive PATH COMMAND   run COMMAND only when PATH is (not) active; a missing
//                                     object counts as inactive
//   print PATH CLASS FIELD            write the field's value to the transcript
//
// PATH is an object path, "Root/Child" or "Scene:Root/Child". Screen
// positions are pixels from the lower-left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace quarnel::script {

// A script file larger than this is refused before it is read: a recording
// of a long session is a few megabytes an hour.
inline constexpr std::size_t script_size_limit = 64 << 20;
// A screen's sides, and its pixels: F9's picture of a larger one would take
// gigabytes. 8192 x 4608 holds every display a player has.
inline constexpr int screen_side_limit = 16384;
inline constexpr std::int64_t screen_pixel_limit = std::int64_t{8192} * 4608;

// `at`: each frame this long instead of the run's frame time.
struct RunFrames {
    int count;
    std::optional<double> seconds = std::nullopt;
};
struct RunSeconds {
    double seconds;
};
// By pointer (an input-only script): a click at the centre of the object's
// screen rectangle that must reach it through the UI's hit test.
struct Press {
    std::string path;
    bool by_pointer = false;
};
struct Call {
    std::string path, class_name, operation;
    std::optional<engine::Value> argument;
};
struct SetField {
    std::string path, class_name, field;
    engine::Value value;
};
enum class KeyAction { down, up, press };
struct Key {
    KeyAction action;
    std::string name;
};
struct Axis {
    std::string name;
    float value;
};
enum class PointerAction { down, up, move };
struct Pointer {
    PointerAction action;
    engine::Vec2 position;
    int button = 0;
};  // 0 left, 1 right, 2 middle
enum class TouchAction { down, move, up };
struct Touch {
    TouchAction action;
    int finger;
    engine::Vec2 position;
};
struct Drag {
    engine::Vec2 from, to;
    int frames;
};
// Walk, drive or fly to a point by the axes alone (y counts only in flight).
enum class SteerKind { walk, drive, fly };
struct Steer {
    SteerKind kind;
    engine::Vec3 target;
    std::optional<double> timeout_seconds;
    // Set: no fixed target; the way the guide arrow points, until this object is active.
    std::optional<std::string> until = std::nullopt;
};
// The screen's size as the window gives it (a resize by the player).
struct Screen {
    int width, height;
    bool full_screen = false;
};
struct Move {
    std::string path;
    engine::Vec3 position;
};
struct Load {
    std::string scene;
    bool additive;
};
struct Restart {
    std::string scene;
};
struct ExpectField {
    std::string path, class_name, field;
    engine::Value value;
};
struct ExpectActive {
    std::string path;
    bool active;
};
struct ExpectLog {
    std::string text;
    bool present;
};
struct ExpectResult {
    std::string path, class_name, operation;
    std::optional<engine::Value> argument;
    engine::Value value;
};
struct Command;
struct If {
    std::string path;
    bool active;
    std::shared_ptr<const Command> command;
};
struct ExpectPosition {
    std::string path;
    engine::Vec3 position;
    bool rotation = false;
};
struct Print {
    std::string path, class_name, field;
};

using Action =
    std::variant<RunFrames, RunSeconds, Press, Call, SetField, Key, Axis, Pointer, Touch, Drag, Steer, Screen, Move,
                 Load, Restart, ExpectField, ExpectActive, ExpectLog, ExpectPosition, ExpectResult, Print, If>;

struct Command {
    int line;
    std::string text;  // as written, without the comment
    Action action;
};

struct ParseError {
    int line;
    std::string message;
};

// A file of the data folder that a recorded session started with.
struct DataFile {
    std::string name;
    std::string bytes;
};

// What the lines before the first command say about the run; a recording
// writes them all, so that it replays as it was played.
struct Header {
    bool input_only = false;
    std::optional<std::string> scene;
    std::optional<std::uint64_t> seed;
    std::optional<double> frame_seconds;
    std::optional<std::string> build, content;  // what it was recorded with
    std::optional<Screen> screen, display;
    // Set: the run starts from a fresh data folder holding these files.
    std::optional<std::vector<DataFile>> data;
    bool skip_ads = false;
};

struct Script {
    Header header;
    std::vector<Command> commands;
    std::vector<ParseError> errors;  // one per bad line; a script with any is not run
};

struct ParseOptions {
    bool input_only = false;  // as if the script began with `input-only`
};

Script parse(std::string_view text, ParseOptions options = {});

// A word as parse reads it back: in double quotes, with \\ and \" escaped,
// when it is empty or holds a space, a quote, a backslash or a '#'.
std::string word(std::string_view text);

}  // namespace quarnel::script
