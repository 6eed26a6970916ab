#pragma once
// Helpers of the writers of binary application data (messages 6 and 8 by DAC
// and FI). Their layouts count bits from the first data bit, because the same
// data sit at bit 57 of message 8 and at bit 89 of message 6; repeated parts
// (sub-areas, waypoints, reports) count from their own first bit.
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

// The not-available request of Value_To_Bits: a stored -9999 sets every bit.
inline constexpr bool kNA = true;

// Field f of a layout whose bit 1 lies at bit Origin of the message.
constexpr BitField At(BitField f, int Origin) { return {Origin + f.First - 1, Origin + f.Last - 1}; }

// A position in 1/1000 minute, not yet truncated (the coarse positions of the
// binary messages): 181 gives 10860000 and 91 gives 5460000.
inline double AIS_Position1000(double Degrees) { return ScaledMinutes(Degrees, 1000); }

// Persons on board as FI 16 and FI 24 carry them: 0 is their "not available",
// also for the stored -9999.
inline Integer AIS_PersonsOnBoard(Integer Persons) { return Persons < 0 ? Integer{0} : Persons; }

// A Single scaled by 100, the product formed in single precision as the stored
// value was typed and kept whole within rounding noise (the tenths are
// AIS_Tenths): a stored 0.53 gives 53, not 52.99999.
inline double AIS_Hundredths(Single Value) { return ScaledSingle(Value, 100); }

}  // namespace kw
