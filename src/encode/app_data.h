#pragma once
// Helpers of the writers of binary application data (messages 6 and 8 by DAC
// and FI). Their layouts count bits from the first data bit, because the same
// data sit at bit 57 of message 8 and at bit 89 of message 6; repeated parts
// (sub-areas, waypoints, reports) count from their own first bit.
#include <cmath>
#include <limits>

#include "core/binary_blocks.h"
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

// The not-available request of Value_To_Bits: a stored -9999 sets every bit.
inline constexpr bool kNA = true;

// Field f of a layout whose bit 1 lies at bit Origin of the message.
constexpr BitField At(BitField f, int Origin) { return {Origin + f.First - 1, Origin + f.Last - 1}; }

// Writes a numeric field of binary application data: Code (the stored value
// as the field carries it, scaled or offset already) within Codes, so that
// no value wraps round into a false reading or a code of another meaning.
// The not-available code goes out as it is, a code below the ones that
// carry values as the lowest and one above them as the highest. NotAvailable
// and a code that is no number give the not-available code (the lowest,
// where the field has none). Every whole-number and scaled field of the
// binary contents is written so; a value the record stores goes through
// Stored_To_Bits, which adds the record's -9999.
inline void Code_To_Bits(double Code, const FieldCodes& Codes, BitField f, BitArray& Bits,
                         bool NotAvailable = false) {
    if (NotAvailable || std::isnan(Code)) {
        Value_To_Bits(std::isnan(Codes.NotAvailable) ? Codes.Lowest : Codes.NotAvailable, f, Bits);
    } else {
        Value_To_Bits(WithinField(Code, Codes), f, Bits);
    }
}

// The record's "not available" of a number: -9999, as the configuration
// file holds it and the editors show it ("n/a" or an empty list). Asked of
// the stored value, before any scaling or offset: a water level of -99.99 m
// in hundredths is a code -9999 that carries a value.
inline bool StoredNotAvailable(double Stored) { return Stored == BlockNA::Value; }

// Writes a numeric field from the value the record stores, Code being that
// value as the field carries it (scaled or offset already). A stored -9999
// goes out as the field's not-available code (the lowest where the field has
// none), so that receivers read "not available" where the editor shows it,
// never the month, hour or speed the scaling and the field's range would
// make of it; so does NotAvailable, a block's own value for it (a current
// speed of 25.5 knots). Any other value goes out within Codes. The one way
// the writers of the binary contents send a stored number.
inline void Stored_To_Bits(double Stored, double Code, const FieldCodes& Codes, BitField f, BitArray& Bits,
                           bool NotAvailable = false) {
    Code_To_Bits(Code, Codes, f, Bits, NotAvailable || StoredNotAvailable(Stored));
}
// A field sent as it is stored.
inline void Stored_To_Bits(double Stored, const FieldCodes& Codes, BitField f, BitArray& Bits) {
    Stored_To_Bits(Stored, Stored, Codes, f, Bits);
}

// The same for a block where the not-available code carries a value (the
// meteorological block, a WMO list's index): a stored -9999 or NotAvailable
// (index 0 of a WMO list) gives the not-available code, any other value Code
// within Lowest..Highest, even one that equals the not-available code (127
// knots is no "not available" there).
inline void Met_To_Bits(double Stored, double Code, const FieldCodes& Codes, BitField f, BitArray& Bits,
                        bool NotAvailable = false) {
    if (NotAvailable || StoredNotAvailable(Stored)) {
        Code_To_Bits(Code, Codes, f, Bits, true);
    } else {
        Code_To_Bits(Code, {Codes.Lowest, Codes.Highest}, f, Bits);
    }
}

// The same for a field written with the not-available request: a stored
// -9999 sets every bit, as Value_To_Bits's request does (the time fields of
// FI 18, 19, 20, 27 and 28, and the other fields so marked), and any other
// value goes out within Codes, the block's own not-available code (month 0,
// hour 24) as it is.
inline void CodeNA_To_Bits(double Code, const FieldCodes& Codes, BitField f, BitArray& Bits) {
    if (StoredNotAvailable(Code)) {
        Value_To_Bits(Code, f, Bits, kNA);
    } else {
        Code_To_Bits(Code, Codes, f, Bits);
    }
}

// The codes of the time and direction fields of every content: month 1-12,
// day 1-31, hour 0-23, minute 0-59 and 0-359 degrees, not available 0, 0,
// 24, 60 and 360, as the blocks store them.
inline constexpr FieldCodes kMonthCodes{1, 12, BlockNA::Month};
inline constexpr FieldCodes kDayCodes{1, 31, BlockNA::Day};
inline constexpr FieldCodes kHourCodes{0, 23, BlockNA::Hour};
inline constexpr FieldCodes kMinuteCodes{0, 59, BlockNA::Minute};
inline constexpr FieldCodes kDirectionCodes{0, 359, 360};
// The message linkage ID of every content that carries one: 0 is "not
// available", also for a stored -9999 (1023 is a valid ID).
inline constexpr FieldCodes kLinkageIdCodes{0, 1023, 0};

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
