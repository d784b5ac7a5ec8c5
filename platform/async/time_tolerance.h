#pragma once
// Frame times are floats: a sum of them lands a hair short of a round duration (50 frames of 0.02 s
// add up to 0.99999997 s), so waits on the clocks count as done this close to their deadline.

namespace platform::async::detail {

inline constexpr double TIME_TOLERANCE_SECONDS = 1e-6;

}  // namespace platform::async::detail
