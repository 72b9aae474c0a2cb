/*
 * Keeps the registered classes in one process-wide deque and finds them by linear search on name
 * or C++ type. Adding returns an entry for the caller to fill in; instantiate then needs its
 * create function, and bind ties the new instance to the entry and labels its fields.
 */
#include "engine/core/class_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/behaviour.h"

namespace engine {

const FieldInfo* ClassInfo::find_field(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::find_operation(std::string_view operation) const {
    for (const auto& o : operations)
        if (o.name == operation) return &o;
    return nullptr;
}

std::unique_ptr<Behaviour> ClassInfo::instantiate() const {
    std::unique_ptr<Behaviour> b = create();
    // Binding comes after construction because it needs the complete object, whose dynamic type
    // decides the index.
    bind(*b);
    return b;
}

void ClassInfo::bind(Behaviour& instance) const {
    // An instance of a class derived from the registered one still gets this info, but index -1,
    // so component_cast falls back to dynamic_cast.
    instance.class_info_ = this;
    // Lookups by type trust the index only for instances of exactly this type.
    instance.class_index_ = typeid(instance) == *type ? index : -1;
    for (const auto& f : fields)
        if (f.bind) f.bind(instance, f.label.c_str());
}

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::add(std::string name, const std::type_info& type) {
    if (find(name)) {
        // Two classes under one scene name is a programming error caught at start-up.
        std::fprintf(stderr, "class registry: '%s' registered twice\n", name.c_str());
        std::abort();
    }
    // A deque never moves its elements when it grows at the end, so the ClassInfo pointers held by
    // instances stay valid.
    ClassInfo& info = classes_.emplace_back();
    info.name = std::move(name);
    info.type = &type;
    info.index = static_cast<std::int32_t>(classes_.size() - 1);
    return info;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    for (const auto& c : classes_)
        if (c.name == name) return &c;
    return nullptr;
}

const ClassInfo* ClassRegistry::find(const std::type_info& type) const {
    for (const auto& c : classes_)
        if (*c.type == type) return &c;
    return nullptr;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& c : classes_) out.push_back(&c);
    // Only the pointers are sorted; classes_ keeps registration order, which the indexes rely on.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

}  // namespace engine
