// Scripts for `quarnel play --script`: one command a line, `#` starts a
// comment. Words are separated by spaces; a word with spaces is written in
// double quotes. Values are JSON ("3", "true", "\"text\"", "[1, 2, 3]").
//
//   frames N                          run N frames
//   seconds S                         run S seconds of frames at the frame time
//   press PATH                        click the first component of PATH that can be clicked
//   call PATH CLASS OPERATION [ARG]   call an operation, with an optional argument
//   set PATH CLASS FIELD VALUE        set a field
//   key down|up|press NAME            press: down in the next frame, up in the one after
//   axis NAME VALUE                   set a named input axis
//   pointer down|up|move X Y          the pointer (button 0) at a screen position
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
// PATH is an object path, "Root/Child" or "Scene:Root/Child".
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
struct Press { std::string path; };
struct Call { std::string path, class_name, operation; std::optional<engine::Value> argument; };
struct SetField { std::string path, class_name, field; engine::Value value; };
enum class KeyAction { down, up, press };
struct Key { KeyAction action; std::string name; };
struct Axis { std::string name; float value; };
enum class PointerAction { down, up, move };
struct Pointer { PointerAction action; engine::Vec2 position; };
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

using Action = std::variant<RunFrames, RunSeconds, Press, Call, SetField, Key, Axis, Pointer, Move, Load,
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
};

Script parse(std::string_view text);

}  // namespace quarnel::script
