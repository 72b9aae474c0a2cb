/*
 * Turns a binding from scene data into a checked call that can run later. decode() resolves the
 * objects and tests the class, operation and argument, so mistakes show up as errors while
 * decoding. run() looks the component up again, since it may be gone by then, and logs a missing
 * one; call() then picks the argument and invokes the operation under guard. Object arguments
 * resolved at decoding reach the operation through BoundArgument, and copy() redirects them for
 * clones.
 */
#include "engine/ui/operation_binding.h"

#include <set>

#include "engine/core/class_registry.h"
#include "engine/core/world.h"

namespace engine {

namespace {

const std::string& text_entry(const Value& map, const char* key) {
    const Value* v = map.find(key);
    if (!v) throw DataError(std::string("a binding needs \"") + key + "\"");
    if (!v->is_string()) throw DataError(std::string("\"") + key + "\" must be a string");
    return v->string();
}

bool takes_reference(const OperationInfo& op) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "ref Door" passes, "my ref Door" doesn't.
    return op.argument_type == "object" || op.argument_type.rfind("ref ", 0) == 0;
}

// Hands the operation the object that the scene named when it loaded.
struct BoundArgument : Resolver {
    const OperationBinding& binding;
    World& world;
    BoundArgument(const OperationBinding& b, World& w) : binding(b), world(w) {}

    SceneObject* object(const std::string& id) override {
        // A set anchor means an object was named at decoding. If it has since gone, the call fails
        // rather than looking up the id, which might find a different object. Only a binding
        // without a stored object uses the path lookup.
        if (binding.object_argument.anchor()) {
            if (SceneObject* o = binding.object_argument.try_get()) return o;
            throw MissingReference(binding.class_name + "." + binding.operation + " argument");
        }
        return world.find_path(id);
    }
    Behaviour* component(const std::string&) override { return nullptr; }
};

}  // namespace

void OperationBinding::run(Behaviour& owner, const Value* fallback) const {
    World& world = owner.world();
    std::string where = owner.class_name() + " on '" + owner.object().path() + "'";
    // The anchor is tested, not try_get(), so a named object that has since gone is reported as
    // missing below and doesn't turn into a search by class.
    if (!object.anchor()) {  // no object named: the live component of the class, wherever it is
        Behaviour* found = nullptr;
        // Class names must be equal, and the first match in the world's order is taken.
        for (Behaviour* b : world.find_components<Behaviour>())
            if (b->class_name() == class_name) {
                found = b;
                break;
            }
        if (!found) {
            world.log().error(where + ": no live " + class_name + " for " + operation);
            return;
        }
        call(world, *found);
        return;
    }
    SceneObject* target = object.try_get();
    if (!target) {
        world.log().error(where + ": the object of " + class_name + "." + operation + " is missing");
        return;
    }
    Behaviour* component = target->get_component(class_name);
    if (!component) {
        world.log().error(where + ": '" + target->path() + "' has no " + class_name + " for " + operation);
        return;
    }
    call(world, *component, fallback);
}

void OperationBinding::call(World& world, Behaviour& component, const Value* fallback) const {
    const OperationInfo* op = component.class_info()->find_operation(operation);
    if (!op) {
        world.invoke(component, operation);  // logs the missing operation
        return;
    }
    // The binding's own argument wins. With a fallback of 0.5, an argument of 2 passes 2, no
    // argument passes 0.5, and an operation that takes none gets null.
    const Value* given = !argument.is_null() ? &argument : (op->argument_type.empty() ? nullptr : fallback);
    BoundArgument resolver(*this, world);
    world.guarded(component, op->name.c_str(), [&] { op->call(component, given, &resolver); });
}

OperationBinding FieldCodec<OperationBinding>::decode(const Value& v, Resolver& resolver) {
    if (!v.is_map()) field_type_error("{\"object\", \"class\", \"operation\"}", v);
    static const std::set<std::string> keys = {"object", "class", "operation", "argument"};
    for (const auto& [key, value] : v.map())
        if (!keys.count(key)) throw DataError("unknown binding key \"" + key + "\"");

    OperationBinding b;
    b.class_name = text_entry(v, "class");
    b.operation = text_entry(v, "operation");
    const ClassInfo* info = nullptr;
    if (const Value* id = v.find("object")) {
        SceneObject* target = decode_object_id(*id, resolver);
        b.object = target;
        Behaviour* component = target->get_component(b.class_name);
        if (!component) throw DataError("object '" + id->string() + "' has no " + b.class_name);
        // With an object, the operation is checked against the component found on it; without one,
        // against the registered class, so no instance needs to exist yet.
        info = component->class_info();
    } else {
        info = ClassRegistry::global().find(b.class_name);
        if (!info) throw DataError("no component class named '" + b.class_name + "'");
    }
    const OperationInfo* op = info->find_operation(b.operation);
    if (!op) throw DataError(b.class_name + " has no operation '" + b.operation + "'");

    // A null argument counts as none given, as in call(), so it is accepted even for an operation
    // that takes no argument.
    if (const Value* arg = v.find("argument"); arg && !arg->is_null()) {
        if (op->argument_type.empty()) throw DataError("operation '" + b.operation + "' takes no argument");
        b.argument = *arg;
        if (takes_reference(*op)) {
            if (!arg->is_string()) field_type_error("an id", *arg);
            // The id is tried as a component first, whose object is then kept, and otherwise as an
            // object. The text itself stays in b.argument, which call() passes on and encode()
            // writes back.
            Behaviour* named = resolver.component(arg->string());
            b.object_argument = named ? &named->object() : decode_object_id(*arg, resolver);
        }
    }
    return b;
}

Value FieldCodec<OperationBinding>::encode(const OperationBinding& b) {
    ValueMap out{{"class", b.class_name}, {"operation", b.operation}};
    // An anchor that was never set leaves the key out, so a binding by class alone stays one when
    // decoded again. The object argument needs no entry, since its id is in the argument.
    if (b.object.anchor()) out["object"] = encode_object(b.object.try_get());
    if (!b.argument.is_null()) out["argument"] = b.argument;
    return out;
}

void FieldCodec<OperationBinding>::copy(OperationBinding& dst, const OperationBinding& src, const CloneMap& map) {
    // This copies references to the source's objects, which the next two lines replace with what
    // the map gives for them. The argument text still holds the source's id, so the clone depends
    // on object_argument being redirected.
    dst = src;
    if (src.object.anchor()) dst.object = map.object(src.object.try_get());
    if (src.object_argument.anchor()) dst.object_argument = map.object(src.object_argument.try_get());
}

}  // namespace engine
