#include "engine/ui/operation_binding.h"

#include <set>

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
    return op.argument_type == "object" || op.argument_type.rfind("ref ", 0) == 0;
}

// Hands the operation the object that the scene named when it loaded.
struct BoundArgument : Resolver {
    const OperationBinding& binding;
    World& world;
    BoundArgument(const OperationBinding& b, World& w) : binding(b), world(w) {}

    SceneObject* object(const std::string& id) override {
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
    const OperationInfo* op = component->class_info()->find_operation(operation);
    if (!op) {
        world.invoke(*component, operation);  // logs the missing operation
        return;
    }
    const Value* given = !argument.is_null() ? &argument : (op->argument_type.empty() ? nullptr : fallback);
    BoundArgument resolver(*this, world);
    world.guarded(*component, op->name.c_str(), [&] { op->call(*component, given, &resolver); });
}

OperationBinding FieldCodec<OperationBinding>::decode(const Value& v, Resolver& resolver) {
    if (!v.is_map()) field_type_error("{\"object\", \"class\", \"operation\"}", v);
    static const std::set<std::string> keys = {"object", "class", "operation", "argument"};
    for (const auto& [key, value] : v.map())
        if (!keys.count(key)) throw DataError("unknown binding key \"" + key + "\"");

    OperationBinding b;
    const Value* id = v.find("object");
    if (!id) throw DataError("a binding needs \"object\"");
    SceneObject* target = decode_object_id(*id, resolver);
    b.object = target;
    b.class_name = text_entry(v, "class");
    b.operation = text_entry(v, "operation");

    Behaviour* component = target->get_component(b.class_name);
    if (!component) throw DataError("object '" + id->string() + "' has no " + b.class_name);
    const OperationInfo* op = component->class_info()->find_operation(b.operation);
    if (!op) throw DataError(b.class_name + " has no operation '" + b.operation + "'");

    if (const Value* arg = v.find("argument"); arg && !arg->is_null()) {
        if (op->argument_type.empty()) throw DataError("operation '" + b.operation + "' takes no argument");
        b.argument = *arg;
        if (takes_reference(*op)) {
            if (!arg->is_string()) field_type_error("an id", *arg);
            Behaviour* named = resolver.component(arg->string());
            b.object_argument = named ? &named->object() : decode_object_id(*arg, resolver);
        }
    }
    return b;
}

Value FieldCodec<OperationBinding>::encode(const OperationBinding& b) {
    ValueMap out{{"object", encode_object(b.object.try_get())},
                 {"class", b.class_name},
                 {"operation", b.operation}};
    if (!b.argument.is_null()) out["argument"] = b.argument;
    return out;
}

void FieldCodec<OperationBinding>::copy(OperationBinding& dst, const OperationBinding& src, const CloneMap& map) {
    dst = src;
    dst.object = map.object(src.object.try_get());
    if (src.object_argument.anchor()) dst.object_argument = map.object(src.object_argument.try_get());
}

}  // namespace engine
