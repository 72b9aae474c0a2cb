// The enabled members of one class in a world, kept as each is enabled and
// disabled, so that what reads them every frame (the renderer, the sound)
// never walks the world. In no fixed order: a member leaves by swap-remove,
// since traffic recycles many of them a second.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/invariant.h"
#include "engine/core/world.h"

namespace engine {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& of(const World& world) {
        static const std::vector<T*> none;
        const auto* members = world.find_service<Members>();
        return members ? members->list : none;
    }

    // From the member's on_enable and on_disable; `place` is the member's
    // own record of where it stands in the list.
    static void add(World& world, T& member, std::size_t& place) {
        Members& members = world.service<Members>();
        place = members.list.size();
        members.list.push_back(&member);
        members.places.push_back(&place);
    }
    static void remove(World& world, const T& member, const std::size_t& place) {
        Members* members = world.find_service<Members>();
        if (!members || place >= members->list.size() || members->list[place] != &member) return;
        const std::size_t at = place;
        members->list[at] = members->list.back();
        members->places[at] = members->places.back();
        *members->places[at] = at;
        members->list.pop_back();
        members->places.pop_back();
        QUARNEL_INVARIANT(at >= members->list.size() || *members->places[at] == at);
    }

private:
    struct Members : Service {
        explicit Members(World&) {}
        std::vector<T*> list;
        std::vector<std::size_t*> places;  // each member's record of its index in `list`
    };
};

}  // namespace engine
