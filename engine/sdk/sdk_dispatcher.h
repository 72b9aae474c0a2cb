// How the simulated SDKs talk back to the game: every callback and event is
// queued and delivered on the main thread at the start of the next frame
// (input latch), in the order it was raised, never from inside the call that
// caused it. A callback whose receiving component was destroyed meanwhile is
// dropped with a log line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class SdkDispatcher : public Service {
public:
    explicit SdkDispatcher(World& world) : world_(world) {}

    // `receiver` empty: delivered unconditionally. `what` names the callback in
    // log lines ("ads: interstitial closed (unit X)").
    void post(AnchorPtr receiver, std::string what, std::function<void()> call);
    void post(Behaviour& receiver, std::string what, std::function<void()> call) {
        post(receiver.anchor(), std::move(what), std::move(call));
    }

    std::size_t pending() const { return queue_.size(); }

    void latch_input() override;

private:
    struct Delivery {
        AnchorPtr receiver;
        std::string what;
        std::function<void()> call;
    };

    World& world_;
    std::vector<Delivery> queue_;
};

// An event of an SDK object that components attach handlers to. Raising it
// queues one delivery per handler attached at that moment.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    void add(Behaviour& receiver, Handler handler) { handlers_.push_back({receiver.anchor(), std::move(handler)}); }
    // Every handler of `receiver`.
    void remove(Behaviour& receiver) {
        std::erase_if(handlers_, [&](const Entry& e) { return e.receiver == receiver.anchor(); });
    }
    std::size_t size() const { return handlers_.size(); }

    void raise(SdkDispatcher& dispatcher, const std::string& what, Args... args) const {
        for (const Entry& e : handlers_)
            dispatcher.post(e.receiver, what, [handler = e.handler, args...] { handler(args...); });
    }

private:
    struct Entry {
        AnchorPtr receiver;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace engine
