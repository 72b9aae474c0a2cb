// A multicast list of parameterless handlers, each a method of a component.
// Handlers are added and removed by identity (component and method). Raising
// calls the handlers present when it began, in the order they were added, so a
// handler may add or remove handlers while it runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

class Handler {
public:
    // `name` names the method in log lines.
    template <auto Method, class C>
    static Handler to(C& owner, const char* name) {
        return Handler(
            owner, [](engine::Behaviour& b) { (static_cast<C&>(b).*Method)(); }, name);
    }

    // Throws MissingReference when its component was destroyed.
    void operator()() const;
    std::string describe() const;

    friend bool operator==(const Handler& a, const Handler& b) { return a.owner_ == b.owner_ && a.call_ == b.call_; }

private:
    using Call = void (*)(engine::Behaviour&);
    Handler(engine::Behaviour& owner, Call call, const char* name);

    const engine::Behaviour* owner_;
    engine::Ref<engine::Behaviour> target_;
    Call call_;
    const char* name_;
};

class HandlerList {
public:
    void add(const Handler& handler) { handlers_.push_back(handler); }
    // Removes the last one added with that identity; nothing if none.
    void remove(const Handler& handler);
    void raise() const;

    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    bool contains(const Handler& handler) const;
    // "[CheckpointController.CheckpointActivated on 'Route']", or "[]".
    std::string describe() const;

private:
    std::vector<Handler> handlers_;
};
