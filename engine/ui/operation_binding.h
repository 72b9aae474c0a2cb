// OperationBinding: an operation that scene data attaches to a button click or
// a slider change.
//
//   { "object": "menu", "class": "MenuScript", "operation": "Play" }
//   { "object": "canvas", "class": "Pavo_Manager", "operation": "ShowGameObject",
//     "argument": "panel2" }
//
//   { "class": "SaveSystem", "operation": "setLevel", "argument": "ToGym" }
//
// A binding without "object" calls the first live component of the class in
// any loaded scene when it runs, which reaches the components that outlive
// their scene. The object, its component of that class, the operation and the argument are
// checked when the scene loads; an argument naming an object or component is
// resolved then too.
#pragma once

#include <string>

#include "engine/core/field_codecs.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace engine {

class Behaviour;
class SceneObject;
class World;

struct OperationBinding {
    Ref<SceneObject> object;
    std::string class_name;
    std::string operation;
    Value argument;                    // null: none given
    Ref<SceneObject> object_argument;  // set when the argument names an object

    // Calls the operation, guarded: a missing target or an error is logged as
    // coming from `owner` and ends only this call. `fallback` is passed when
    // the binding gives no argument and the operation takes one.
    void run(Behaviour& owner, const Value* fallback = nullptr) const;

private:
    void call(World& world, Behaviour& component, const Value* fallback = nullptr) const;
};

template <>
struct FieldCodec<OperationBinding> {
    static std::string type_name() { return "operation binding"; }
    static OperationBinding decode(const Value& v, Resolver& resolver);
    static Value encode(const OperationBinding& b);
    static void copy(OperationBinding& dst, const OperationBinding& src, const CloneMap& map);
};

}  // namespace engine
