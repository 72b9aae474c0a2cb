/*
 * Keeps routines, scheduled calls and delayed destroys in one vector and runs them when their time
 * and frame have come. The code they run may add or end waits, so the loops that run it use
 * indexes, ended entries are only marked dead, and resume_due() erases them after its pass. A
 * started routine runs at once to its first wait, and resume_routine() then records what it waits
 * for.
 */
#include "engine/core/wait_queue.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"

namespace engine {

// A routine waiting to resume, a scheduled call or a delayed destroy.
struct WaitQueue::Pending {
    enum Kind { routine, scheduled, destroy } kind = routine;
    Behaviour* owner = nullptr;  // null for destroy
    std::uint64_t id = 0;
    Routine::Handle handle;
    std::string operation;
    AnchorPtr target;  // destroy
    double due = 0;
    float interval = 0;  // repeating schedules
    // Keeps a wait made in this frame from ending in it, even with a delay of 0.
    std::uint64_t not_before_frame = 0;
    bool at_end_of_frame = false;
    bool running = false;
    bool dead = false;

    // Only marks: a pass over the waits may be running, and erases them itself.
    void end() {
        dead = true;
        // A routine that stops itself is still running here, and its frame may be destroyed only
        // while suspended; resume_routine() does that once the body has returned.
        if (kind == routine && !running && handle) {
            handle.destroy();
            handle = {};
        }
    }
};

WaitQueue::WaitQueue(World& world) : world_(world) {}

WaitQueue::~WaitQueue() {
    for (Pending& p : pending_)
        if (p.handle) p.handle.destroy();
}

std::uint64_t WaitQueue::start_routine(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    Pending p;
    p.owner = &owner;
    p.id = next_routine_id_++;
    p.handle = h;
    pending_.push_back(std::move(p));
    const std::uint64_t id = pending_.back().id;
    if (!owner.object().active_in_hierarchy()) {
        // Like the platform it stands in for: a routine cannot start on an inactive object.
        world_.log().error("start_routine: '" + owner.object().path() + "' is inactive");
        pending_.back().dead = true;
        return 0;
    }
    resume_routine(pending_.size() - 1);
    return id;
}

bool WaitQueue::resume_routine(std::size_t index) {
    pending_[index].running = true;
    Routine::Handle h = pending_[index].handle;
    h.resume();
    Pending& p = pending_[index];  // the body may have added entries
    p.running = false;
    auto& promise = h.promise();
    // The promise holds what the body threw, and rethrowing is the way to get at it. The error
    // ends this routine only.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            world_.report_error(p.owner, "routine", e);
        }
        promise.error = nullptr;
        p.dead = true;
    }
    if (p.dead || h.done()) {
        h.destroy();
        p.handle = {};
        p.dead = true;
        return false;
    }
    const Clock& clock = world_.time();
    p.at_end_of_frame = promise.wait == WaitKind::end_of_frame;
    // A due time of -1 is already past, so a plain next-frame wait is held back by
    // not_before_frame alone.
    p.due = promise.wait == WaitKind::seconds ? clock.time_exact() + promise.delay : -1.0;
    p.not_before_frame = clock.frame() + 1;
    if (p.at_end_of_frame) end_of_frame_.push_back(index);
    return true;
}

void WaitQueue::stop_routine(std::uint64_t id) {
    for (Pending& p : pending_)
        if (p.kind == Pending::routine && p.id == id && !p.dead) p.end();
}

void WaitQueue::stop_routines(const Behaviour& owner) {
    for (Pending& p : pending_)
        if (p.kind == Pending::routine && p.owner == &owner && !p.dead) p.end();
}

void WaitQueue::schedule(Behaviour& owner, std::string_view operation, float seconds, float interval) {
    Pending p;
    p.kind = Pending::scheduled;
    p.owner = &owner;
    p.operation = std::string(operation);
    p.due = world_.time().time_exact() + seconds;
    p.interval = interval;
    p.not_before_frame = world_.time().frame() + 1;
    pending_.push_back(std::move(p));
}

void WaitQueue::cancel_scheduled(const Behaviour& owner, std::string_view operation) {
    // Scheduled entries hold no coroutine frame, so marking them is enough.
    for (Pending& p : pending_)
        if (p.kind == Pending::scheduled && p.owner == &owner && p.operation == operation) p.dead = true;
}

void WaitQueue::cancel_all_scheduled(const Behaviour& owner) {
    for (Pending& p : pending_)
        if (p.kind == Pending::scheduled && p.owner == &owner) p.dead = true;
}

bool WaitQueue::is_scheduled(const Behaviour& owner, std::string_view operation) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.kind == Pending::scheduled && p.owner == &owner && !p.dead && p.operation == operation;
    });
}

void WaitQueue::destroy_later(const AnchorPtr& target, float delay_seconds) {
    Pending p;
    p.kind = Pending::destroy;
    p.target = target;
    p.due = world_.time().time_exact() + delay_seconds;
    p.not_before_frame = world_.time().frame() + 1;
    pending_.push_back(std::move(p));
}

// Delayed destroys have a null owner and are not ended here; one aimed at this component finds its
// anchor empty when due.
void WaitQueue::forget(const Behaviour& owner) {
    for (Pending& p : pending_)
        if (p.owner == &owner && !p.dead) p.end();
}

void WaitQueue::resume_due() {
    const Clock& clock = world_.time();
    // Waits added during the pass are left for a later one. Nothing is erased before the loop
    // ends, so the indexes hold.
    const std::size_t n = pending_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Pending& p = pending_[i];
        if (p.dead || p.at_end_of_frame || p.running || clock.frame() < p.not_before_frame) continue;
        // The clock sums float frame steps (0.02f is a hair under 0.02), so a
        // wait due now can sit a few parts in 1e8 ahead of it; without the slack
        // every wait ended a frame late and repeating waits drifted.
        if (p.due > clock.time_exact() + 1e-7 * std::max(1.0, p.due)) continue;
        switch (p.kind) {
            case Pending::routine:
                resume_routine(i);
                break;
            case Pending::scheduled: {
                // Owner and name are copied and the entry is updated before the call, which may
                // add waits and leave p dangling, or cancel this very schedule.
                Behaviour* owner = p.owner;
                std::string op = p.operation;
                if (p.interval > 0) {
                    // Counted from the due time, not from now, so lateness does not add up: due at
                    // 1.00 with interval 0.5 but run at 1.01, it is next due at 1.50. After a long
                    // frame, missed repeats run one per frame.
                    p.due += p.interval;
                    p.not_before_frame = clock.frame() + 1;
                } else {
                    p.dead = true;
                }
                world_.invoke(*owner, op);
                break;
            }
            case Pending::destroy:
                p.dead = true;
                // If the target was destroyed in the meantime, its anchor is empty and nothing
                // happens.
                if (p.target && p.target->object)
                    world_.destroy(*p.target->object);
                else if (p.target && p.target->component)
                    world_.destroy(*p.target->component);
                break;
        }
    }
    std::erase_if(pending_, [](const Pending& p) { return p.dead && !p.running; });
    // Erasing shifted the entries, so the indexes noted by resume_routine() are worked out afresh.
    end_of_frame_.clear();
    for (std::size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i].at_end_of_frame) end_of_frame_.push_back(i);
}

void WaitQueue::resume_end_of_frame() {
    // With the list taken out first, a routine that waits for the end of the frame again enters
    // the new list and runs next frame, not in this loop.
    auto due = std::move(end_of_frame_);
    end_of_frame_.clear();
    for (std::size_t i : due) {
        if (i >= pending_.size() || pending_[i].dead || !pending_[i].at_end_of_frame) continue;
        pending_[i].at_end_of_frame = false;
        resume_routine(i);
    }
}

}  // namespace engine
