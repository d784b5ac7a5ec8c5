#pragma once
// Development builds only: the cheatable time provider fires it after each ShiftTime and ResetTimeShift
// (while the signal bus exists), so that what shows the time can refresh at once.

namespace hollin {

// Fired after every change of the development time shift.
struct TimeShiftedSignal {};

}  // namespace hollin
