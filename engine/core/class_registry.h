// The class registry: every component class that scene data can name registers
// once, beside the class, its scene name, its fields and its operations. The
// scene loader, button bindings, scheduled calls, scripts and `quarnel classes`
// all find them here by name.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class Behaviour;
class SceneObject;

// Turns ids of scene data (or object paths in scripts) into objects.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual SceneObject* object(const std::string& id) = 0;
    virtual Behaviour* component(const std::string& id) = 0;  // null when no component has the id
};

// Maps the originals of a cloned tree to their clones; anything outside the tree
// maps to itself.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual SceneObject* object(SceneObject* original) const = 0;
    virtual Behaviour* component(Behaviour* original) const = 0;
};

// The type name of a text field that names an animation set.
inline constexpr const char* animation_set_type_name = "animation set";

struct FieldInfo {
    std::string name;
    std::string label;  // "Class.field", named by reference errors
    std::string type_name;
    std::function<void(Behaviour&, const Value&, Resolver&)> set;  // throws DataError
    std::function<Value(const Behaviour&)> get;
    std::function<void(Behaviour&, const Behaviour&, const CloneMap&)> copy;
    std::function<void(Behaviour&, const char* label)> bind;  // names the references of the field
};

struct OperationInfo {
    std::string name;
    std::string argument_type;  // empty: no argument
    std::string result_type;    // empty: nothing
    std::function<Value(Behaviour&, const Value* argument, Resolver* resolver)> call;
};

struct ClassInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::int32_t index = 0;  // in the order of registration
    std::function<std::unique_ptr<Behaviour>()> create;
    std::deque<FieldInfo> fields;
    std::deque<OperationInfo> operations;

    const FieldInfo* find_field(std::string_view field) const;
    const OperationInfo* find_operation(std::string_view operation) const;
    // A new, unattached instance with its references named and its class set.
    std::unique_ptr<Behaviour> instantiate() const;
    // Names the references of an instance made some other way (add_component).
    void bind(Behaviour& instance) const;
};

class ClassRegistry {
public:
    static ClassRegistry& global();

    ClassInfo& add(std::string name, const std::type_info& type);
    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(const std::type_info& type) const;  // the first class of that type
    std::vector<const ClassInfo*> all() const;                // by name

private:
    std::deque<ClassInfo> classes_;
};

}  // namespace engine
