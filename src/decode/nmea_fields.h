#pragma once
// Field readers of received sentences, shared by every parser:
// the numeric field reader NMEAFieldValue, its Integer and Long forms that
// report an overflow as a value instead of raising it, and the checksum check
// of a received sentence.
#include <string_view>
#include <vector>

#include "core/vb_types.h"

namespace kw {

// A field that is empty reads as this value.
inline constexpr double kEmptyField = -9999;

// -9999 for an empty text; otherwise the decimal number the text begins with:
// leading blanks skipped, an optional sign, digits with at most one ".", up to
// the first character that cannot continue the number; 0 when the text does
// not begin with a number ("12,5" gives 12, "x" gives 0).
double NMEAFieldValue(std::string_view text);

// NMEAFieldValue rounded to the field's width, halves to the even neighbour
// (CInt, CLng). False when the value does not fit (the classic runtime's
// overflow, error 6); Value is then left as it was.
bool NMEAFieldInteger(std::string_view text, Integer& Value);
bool NMEAFieldLong(std::string_view text, Long& Value);

// The classic runtime's overflow error, as the parsers' boxes show it.
inline constexpr int kErrOverflow = 6;
inline constexpr char kErrOverflowText[] = "Overflow";
// ... and its index error: a sentence with more fields than its parser keeps.
inline constexpr int kErrSubscript = 9;
inline constexpr char kErrSubscriptText[] = "Subscript out of range";

// Cuts a received sentence at its commas, at most Cuts times, into Fields
// (whose size the caller sets: cut fields beyond it are dropped); the rest up
// to the first "*" is the field after the last cut. The line end is no part
// of the last field. False when that rest finds no place in Fields.
bool Split_SentenceFields(std::string_view Sentence, int Cuts, std::vector<std::string_view>& Fields);

// IEC 61162-1 checksum of a received sentence: the two characters after the
// first "*" against the XOR of the characters between the start character and
// that "*" (hexadecimal digits in either case).
enum class ChecksumState { Absent, Good, Bad };
ChecksumState Check_SentenceChecksum(std::string_view Sentence);

}  // namespace kw
