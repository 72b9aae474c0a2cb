// Internal invariants: conditions the code relies on that no input from
// outside can break, only a fault of the code itself. The sanitizer build and
// debug builds check them (QUARNEL_CHECK_INVARIANTS), ending the program with
// the condition and its place; other builds compile them out. Bad input never
// reaches one: it gets its clear error where it is read.
#pragma once

#ifdef QUARNEL_CHECK_INVARIANTS

namespace engine {
[[noreturn]] void invariant_failed(const char* condition, const char* file, int line);
}  // namespace engine

#define QUARNEL_INVARIANT(condition) \
    ((condition) ? static_cast<void>(0) : ::engine::invariant_failed(#condition, __FILE__, __LINE__))

#else

// Still compiled, never run: the condition stays well-formed without a cost.
#define QUARNEL_INVARIANT(condition) static_cast<void>(sizeof(!(condition)))

#endif
