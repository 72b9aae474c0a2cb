// Scripts for `quarnel play --script`: one command a line, `#` starts a
// comment. Words are separated by spaces; a word with spaces is written in
// double quotes. Values are JSON ("3", "true", "\"text\"", "[1, 2, 3]").
//
//   input-only                        (first) play as a player: no call, set, move or load,
//                                     and press clicks with the pointer
//   frames N                          run N frames
//   seconds S                         run S seconds of frames at the frame time
//   press PATH                        click the first component of PATH that can be clicked;
//                                     input-only: the pointer down at the centre of PATH's
//                                     screen rectangle for a frame, then up for a frame, and
//                                     the step fails unless the UI's hit test reaches PATH
//   call PATH CLASS OPERATION [ARG]   call an operation, with an optional argument
//   set PATH CLASS FIELD VALUE        set a field
//   key down|up|press NAME            press: down in the next frame, up in the one after
//   axis NAME VALUE                   set a named input axis
//   pointer down|up|move X Y          the pointer (button 0) at a screen position
//   touch down|move|up N X Y          finger N (0 for the first down, the lowest free number
//                                     for the next) at a screen position
//   drag X1 Y1 X2 Y2 [FRAMES]         the pointer down at X1 Y1 for a frame, moved to X2 Y2 in
//                                     FRAMES equal steps (default 10), then up for a frame
//   walk-to X Z [TIMEOUT]             walk the active object tagged "Player" to within 0.5 of
//                                     X Z by the move axes alone, camera-relative as its
//                                     CharacterInput reads them (default time-out 30 s);
//                                     round obstacles only by waypoints the script gives
//   drive-to X Z [TIMEOUT]            drive the vehicle that has a driver to within 3 by its
//                                     throttle and steering axes (default 60 s); a point
//                                     inside its turning circle needs a waypoint further out
//   fly-to X Y Z [TIMEOUT]            fly the helicopter whose controller is enabled to within
//                                     3 by its lift, forward and turn axes (default 60 s)
//                                     Each sets the axes every frame from the pose of what is
//                                     steered and of the camera, as a player's hands would,
//                                     and lets go of them at the end; a time-out fails the
//                                     step with where it got to.
//   move PATH X Y Z                   put an object at a world position
//   load SCENE [additive]             load a scene; it is there after the next frame
//   restart SCENE                     tear the world down (its settings store written) and
//                                     build a new one on the same folders, starting at SCENE
//   expect PATH CLASS FIELD VALUE     the field holds the value (numbers within 1e-4)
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

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace quarnel::script {

struct RunFrames { int count; };
struct RunSeconds { double seconds; };
// By pointer (an input-only script): a click at the centre of the object's
// screen rectangle that must reach it through the UI's hit test.
struct Press { std::string path; bool by_pointer = false; };
struct Call { std::string path, class_name, operation; std::optional<engine::Value> argument; };
struct SetField { std::string path, class_name, field; engine::Value value; };
enum class KeyAction { down, up, press };
struct Key { KeyAction action; std::string name; };
struct Axis { std::string name; float value; };
enum class PointerAction { down, up, move };
struct Pointer { PointerAction action; engine::Vec2 position; };
enum class TouchAction { down, move, up };
struct Touch { TouchAction action; int finger; engine::Vec2 position; };
struct Drag { engine::Vec2 from, to; int frames; };
// Walk, drive or fly to a point by the axes alone (y counts only in flight).
enum class SteerKind { walk, drive, fly };
struct Steer { SteerKind kind; engine::Vec3 target; std::optional<double> timeout_seconds; };
struct Move { std::string path; engine::Vec3 position; };
struct Load { std::string scene; bool additive; };
struct Restart { std::string scene; };
struct ExpectField { std::string path, class_name, field; engine::Value value; };
struct ExpectActive { std::string path; bool active; };
struct ExpectLog { std::string text; bool present; };
struct ExpectResult { std::string path, class_name, operation; std::optional<engine::Value> argument; engine::Value value; };
struct Command;
struct If { std::string path; bool active; std::shared_ptr<const Command> command; };
struct ExpectPosition { std::string path; engine::Vec3 position; bool rotation = false; };
struct Print { std::string path, class_name, field; };

using Action = std::variant<RunFrames, RunSeconds, Press, Call, SetField, Key, Axis, Pointer, Touch, Drag, Steer, Move, Load,
                            Restart, ExpectField, ExpectActive, ExpectLog, ExpectPosition,
                            ExpectResult, Print, If>;

struct Command {
    int line;
    std::string text;  // as written, without the comment
    Action action;
};

struct ParseError {
    int line;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::vector<ParseError> errors;  // one per bad line; a script with any is not run
    bool input_only = false;
};

struct ParseOptions {
    bool input_only = false;  // as if the script began with `input-only`
};

Script parse(std::string_view text, ParseOptions options = {});

}  // namespace quarnel::script
