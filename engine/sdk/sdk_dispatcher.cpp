/*
 * Queues callbacks and runs them in one batch per latch_input(). The batch is taken out of the
 * queue first, so a callback may post again without disturbing the loop.
 */
#include "engine/sdk/sdk_dispatcher.h"

namespace engine {

void SdkDispatcher::post(AnchorPtr receiver, std::string what, std::function<void()> call) {
    queue_.push_back({std::move(receiver), std::move(what), std::move(call)});
}

void SdkDispatcher::latch_input() {
    // What the deliveries raise waits for the next frame.
    std::vector<Delivery> due = std::move(queue_);
    queue_.clear();
    for (Delivery& d : due) {
        // With no component to pass to guarded(), the exception is caught here, so the remaining
        // deliveries still run.
        if (!d.receiver) {
            try {
                d.call();
            } catch (const std::exception& e) {
                world_.report_error(nullptr, d.what.c_str(), e);
            }
            continue;
        }
        // Looked up per delivery, because an earlier one in the batch may have destroyed the
        // component.
        Behaviour* receiver = d.receiver->component;
        if (!receiver) {
            world_.log().warning(d.what + ": not delivered, its component was destroyed");
            continue;
        }
        world_.guarded(*receiver, d.what.c_str(), d.call);
    }
}

}  // namespace engine
