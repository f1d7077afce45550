#pragma once

// The processor time of the calling thread as a clock. The tests that guard
// against a computation running away measure with it: on a machine busy with
// other work, the wall time of a fraction of a second can stretch past
// their limits, the time the computation itself takes does not.

#include <chrono>
#include <cstdint>
#include <ctime>

struct RechenUhr {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<RechenUhr>;
    static constexpr bool is_steady = true;

    // Builds with the address sanitizer (at -O1) run this many times
    // slower; a time limit of a test is multiplied by it. Exact big-number
    // work, the integrator's far-out rules and the loci measured up to
    // nineteen times slower there.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr int langsamkeit = 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr int langsamkeit = 20;
#else
    static constexpr int langsamkeit = 1;
#endif
#else
    static constexpr int langsamkeit = 1;
#endif

    static time_point now() noexcept
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};
