// The waits of one world: routines, scheduled calls and delayed destroys.
// The frame resumes what is due at its step 5 and the end-of-frame routines
// after the GUI pass (see World::step); Behaviour's routine and schedule
// calls land here.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class World;

class WaitQueue {
public:
    explicit WaitQueue(World& world);
    ~WaitQueue();
    WaitQueue(const WaitQueue&) = delete;
    WaitQueue& operator=(const WaitQueue&) = delete;

    // Runs the routine up to its first wait; 0 when it ended there or its
    // owner's object is inactive.
    std::uint64_t start_routine(Behaviour& owner, Routine routine);
    void stop_routine(std::uint64_t id);
    void stop_routines(const Behaviour& owner);

    // `interval` 0 runs the operation once.
    void schedule(Behaviour& owner, std::string_view operation, float seconds, float interval);
    void cancel_scheduled(const Behaviour& owner, std::string_view operation);
    void cancel_all_scheduled(const Behaviour& owner);
    bool is_scheduled(const Behaviour& owner, std::string_view operation) const;

    void destroy_later(const AnchorPtr& target, float delay_seconds);

    // Everything the owner waits for ends (it is being destroyed).
    void forget(const Behaviour& owner);

    void resume_due();
    void resume_end_of_frame();

private:
    struct Pending;

    bool resume_routine(std::size_t index);

    World& world_;
    std::vector<Pending> pending_;
    std::vector<std::size_t> end_of_frame_;
    std::uint64_t next_routine_id_ = 1;
};

}  // namespace engine
