// Waiting routines: C++20 coroutines owned by a behaviour.
//
//   engine::Routine blink() {
//       panel->set_active(true);
//       co_await engine::wait_seconds(1);   // game-clock seconds
//       panel->set_active(false);
//   }
//   ... start_routine(blink());
//
// A routine runs at once up to its first wait and resumes in the frame after its
// wait is over (step 5 of the frame); end_of_frame() resumes after the GUI pass
// of the same frame. It ends when its owner's object becomes inactive or is
// destroyed. An error thrown inside ends the routine and is logged.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { none, seconds, next_frame, end_of_frame };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::none;
        float delay = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    WaitKind kind;
    float delay;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = kind;
        h.promise().delay = delay;
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game clock (held while the time scale is 0).
inline WaitAwaiter wait_seconds(float seconds) { return {WaitKind::seconds, seconds}; }
// Waits for the next frame.
inline WaitAwaiter next_frame() { return {WaitKind::next_frame, 0}; }
// Waits for the end of this frame, after the GUI pass.
inline WaitAwaiter end_of_frame() { return {WaitKind::end_of_frame, 0}; }

}  // namespace engine
