/*
 * Calls methods of components through a list, and finds, removes and describes its entries by the
 * same stored component and method.
 */
#include "game/missions/handler_list.h"

#include <algorithm>

#include "engine/core/scene_object.h"

// owner_ is kept only for comparing, so a handler can still be matched after its component is
// destroyed; calls go through target_.
Handler::Handler(engine::Behaviour& owner, Call call, const char* name)
    : owner_(&owner), target_(owner), call_(call), name_(name) {
    target_.set_label(name_);
}

void Handler::operator()() const { call_(*target_); }

std::string Handler::describe() const {
    engine::Behaviour* b = target_.try_get();
    if (!b) return std::string(name_) + " on a destroyed component";
    return b->class_name() + "." + name_ + " on '" + b->object().path() + "'";
}

void HandlerList::remove(const Handler& handler) {
    auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    // In A, B, A the reverse search finds the last A; next(found).base() is the forward iterator
    // to that same element, index 2.
    if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
}

void HandlerList::raise() const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) h();
}

bool HandlerList::contains(const Handler& handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

std::string HandlerList::describe() const {
    std::string out = "[";
    for (const Handler& h : handlers_) {
        if (out.size() > 1) out += ", ";
        out += h.describe();
    }
    return out + "]";
}
