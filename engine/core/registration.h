// Registering a component class, once, beside the class:
//
//   static const engine::Registration<Save> registration("Save", [](auto& c) {
//       c.field("money", &Save::money);
//       c.field("money_text", &Save::money_text);
//       c.op("slid", &Save::slid);
//   });
//
// A family of near-identical classes shares one C++ class and registers one
// name per member, each with a factory that hands the member its table row
// (register_family below).
#pragma once

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/class_registry.h"
#include "engine/core/field_codecs.h"

namespace engine {

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // `check`, when given, rejects bad values of scene data by throwing DataError.
    template <class C, class M>
    ClassBuilder& field(const std::string& name, M C::*member,
                        std::type_identity_t<void (*)(const M&)> check = nullptr) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        using Codec = FieldCodec<M>;
        FieldInfo& f = info_.fields.emplace_back();
        f.name = name;
        f.label = info_.name + "." + name;
        f.type_name = Codec::type_name();
        const std::string* label = &f.label;  // deque elements never move
        f.set = [member, label, check](Behaviour& b, const Value& v, Resolver& r) {
            M& slot = static_cast<T&>(b).*member;
            M value = Codec::decode(v, r);
            if (check) check(value);
            slot = std::move(value);
            if constexpr (requires(M & m) { Codec::bind(m, ""); })
                Codec::bind(slot, label->c_str());
            else
                (void)label;  // only reference fields name themselves
        };
        f.get = [member](const Behaviour& b) { return Codec::encode(static_cast<const T&>(b).*member); };
        f.copy = [member](Behaviour& dst, const Behaviour& src, const CloneMap& map) {
            M& d = static_cast<T&>(dst).*member;
            const M& s = static_cast<const T&>(src).*member;
            if constexpr (requires { Codec::copy(d, s, map); })
                Codec::copy(d, s, map);
            else
                d = s;
        };
        if constexpr (requires(M & m) { Codec::bind(m, ""); })
            f.bind = [member](Behaviour& b, const char* label) { Codec::bind(static_cast<T&>(b).*member, label); };
        return *this;
    }

    // A text field that names an animation set ("<content>/animations/<name>.json");
    // `quarnel check` reads every set so named.
    template <class C>
    ClassBuilder& animation_set_field(const std::string& name, std::string C::*member) {
        field(name, member);
        info_.fields.back().type_name = animation_set_type_name;
        return *this;
    }

    template <class C, class R>
    ClassBuilder& op(const std::string& name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        return nullary<R>(name, [fn](T& t) -> R { return (t.*fn)(); });
    }

    template <class C, class R, class A>
    ClassBuilder& op(const std::string& name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        return unary<R, std::decay_t<A>>(name, [fn](T& t, std::decay_t<A>& a) -> R { return (t.*fn)(a); });
    }

    // An operation written as a function of the component: for const members
    // and members whose parameters have no field codec (string views).
    template <class R>
    ClassBuilder& op(const std::string& name, R (*fn)(T&)) {
        return nullary<R>(name, fn);
    }

    template <class R, class A>
    ClassBuilder& op(const std::string& name, R (*fn)(T&, A)) {
        return unary<R, std::decay_t<A>>(name, [fn](T& t, std::decay_t<A>& a) -> R { return fn(t, a); });
    }

private:
    struct NullResolver : Resolver {
        SceneObject* object(const std::string& id) override { throw DataError("no object '" + id + "'"); }
        Behaviour* component(const std::string&) override { return nullptr; }
    };

    OperationInfo& add_op(const std::string& name) {
        OperationInfo& o = info_.operations.emplace_back();
        o.name = name;
        return o;
    }

    template <class R, class F>
    static Value result_of(F&& call) {
        if constexpr (std::is_void_v<R>) {
            call();
            return {};
        } else {
            return FieldCodec<std::decay_t<R>>::encode(call());
        }
    }

    template <class R, class F>
    ClassBuilder& nullary(const std::string& name, F fn) {
        OperationInfo& o = add_op(name);
        if constexpr (!std::is_void_v<R>) o.result_type = FieldCodec<std::decay_t<R>>::type_name();
        o.call = [fn, name](Behaviour& b, const Value* arg, Resolver*) -> Value {
            if (arg && !arg->is_null()) throw DataError("operation '" + name + "' takes no argument");
            return result_of<R>([&]() -> R { return fn(static_cast<T&>(b)); });
        };
        return *this;
    }

    template <class R, class Arg, class F>
    ClassBuilder& unary(const std::string& name, F fn) {
        OperationInfo& o = add_op(name);
        o.argument_type = FieldCodec<Arg>::type_name();
        if constexpr (!std::is_void_v<R>) o.result_type = FieldCodec<std::decay_t<R>>::type_name();
        o.call = [fn, name](Behaviour& b, const Value* arg, Resolver* resolver) -> Value {
            if (!arg) throw DataError("operation '" + name + "' needs an argument");
            NullResolver none;
            Arg a = FieldCodec<Arg>::decode(*arg, resolver ? *resolver : none);
            return result_of<R>([&]() -> R { return fn(static_cast<T&>(b), a); });
        };
        return *this;
    }

    ClassInfo& info_;
};

template <class T>
class Registration {
public:
    using Describe = void (*)(ClassBuilder<T>&);

    Registration(const char* name, Describe describe, std::function<std::unique_ptr<T>()> factory = {}) {
        ClassInfo& info = ClassRegistry::global().add(name, typeid(T));
        // Family members built from their table row have no default constructor.
        if (factory)
            info.create = [factory] { return std::unique_ptr<Behaviour>(factory()); };
        else if constexpr (std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); };
        ClassBuilder<T> builder(info);
        describe(builder);
    }
};

namespace detail {

template <class T, const auto& Rows, std::size_t I>
void describe_row(ClassBuilder<T>& c) {
    T::describe(c, Rows[I]);
}

template <class T, const auto& Rows, std::size_t... I>
auto register_rows(std::index_sequence<I...>) {
    return std::array{
        Registration<T>(Rows[I].class_name, &describe_row<T, Rows, I>, [] { return std::make_unique<T>(Rows[I]); })...};
}

}  // namespace detail

// Registers a family: one class per row of `Rows`, named by the row's
// `class_name`. Each instance is built from its row, and the class describes
// itself with `T::describe(builder, row)`, so that a row can give its fields
// and operations names of their own.
//
//   constexpr MissionRow rows[] = {{"Mission01", ...}, {"Mission02", ...}};
//   const auto registrations = engine::register_family<CheckpointMission, rows>();
template <class T, const auto& Rows>
auto register_family() {
    return detail::register_rows<T, Rows>(std::make_index_sequence<std::size(Rows)>());
}

}  // namespace engine
