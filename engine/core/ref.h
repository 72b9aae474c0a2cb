// Ref<T>: a reference to a scene object or component that knows when its target
// is gone. Using an empty or dead reference throws MissingReference, which the
// engine catches at the hook boundary and logs with the field's name.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/error.h"

namespace engine {

class SceneObject;
class Behaviour;

// Shared by a target and every reference to it; cleared when the target dies.
struct Anchor {
    SceneObject* object = nullptr;
    Behaviour* component = nullptr;
};
using AnchorPtr = std::shared_ptr<Anchor>;

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const char* label) : label_(label) {}

    bool alive() const { return anchor_ && (anchor_->object || anchor_->component); }
    explicit operator bool() const { return alive(); }
    void reset() { anchor_.reset(); }
    const char* label() const { return label_ ? label_ : "reference"; }
    void set_label(const char* label) { label_ = label; }
    const AnchorPtr& anchor() const { return anchor_; }

    // Copies take the target only; the label stays with the field.
    RefBase(const RefBase& o) : anchor_(o.anchor_) {}
    RefBase& operator=(const RefBase& o) {
        anchor_ = o.anchor_;
        return *this;
    }

    friend bool operator==(const RefBase& a, const RefBase& b) {
        return a.raw_object() == b.raw_object() && a.raw_component() == b.raw_component();
    }

protected:
    [[noreturn]] void fail() const { throw MissingReference(label()); }
    SceneObject* raw_object() const { return anchor_ ? anchor_->object : nullptr; }
    Behaviour* raw_component() const { return anchor_ ? anchor_->component : nullptr; }

    AnchorPtr anchor_;
    const char* label_ = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    static constexpr bool is_object = std::is_same_v<T, SceneObject>;

    Ref() = default;
    explicit Ref(const char* label) : RefBase(label) {}
    Ref(T* target) { *this = target; }   // NOLINT: implicit, like a pointer
    Ref(T& target) { *this = &target; }  // NOLINT

    Ref& operator=(T* target) {
        anchor_ = target ? target->anchor() : nullptr;
        return *this;
    }
    Ref& operator=(T& target) { return *this = &target; }

    T* get() const {
        T* p = try_get();
        if (!p) fail();
        return p;
    }
    // Null when empty or dead; for the places that test a reference.
    T* try_get() const {
        if constexpr (is_object) {
            return raw_object();
        } else {
            return static_cast<T*>(raw_component());
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& a, const T* b) { return a.try_get() == b; }
};

}  // namespace engine
