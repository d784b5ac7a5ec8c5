#pragma once

namespace hollin {

// Fired after every change of the development time shift.
struct TimeShiftedSignal {};

}  // namespace hollin
