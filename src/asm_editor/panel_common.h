#pragma once
// What the editor's panels share: the linkage ID box, the UTC lists' set-up,
// and the draws of their random content.
#include <span>

#include "asm_editor/field_entry.h"

namespace kw {

// The record's linkage ID, one field for every content that carries one.
FieldRef LinkageIdField(Global_Module& g, AISObject& v);

// Element 0 of the panel's box array: 0-1023, 0 not available.
constexpr FieldSpec LinkageIdBox(const char* box) {
    return Number(box, 0, LinkageIdField, {.Max = 1023, .NotAvailable = 0});
}

// A value outside the UTC lists of the parts given, in order (only a
// configuration file puts one there), becomes its nearest row.
void KeepWithinUTCLists(FieldEntry& e, std::span<const ListSpec> lists, std::span<const UTCPart> parts);

// Int(r x n), 0 to n - 1, the product taken in single precision.
int RandomBelow(Global_Module& g, float n);
// A capital from "A" to "Y".
char RandomLetter(Global_Module& g);
// Up to one degree north (east) of the sender: the latitude held at the
// pole, the longitude taken round into -180..180; a sender whose own
// coordinate is not available gives that coordinate not available. Both
// draw their number either way, so the draws that follow keep their order.
Double RandomLatNear(Global_Module& g, double ownLat);
Double RandomLonNear(Global_Module& g, double ownLon);
// A random time picked in the UTC lists of the parts given, in order:
// month 1-11, day 1-27, hour 0-22, minute 0-58.
void PickRandomUTC(FieldEntry& e, std::span<const ListSpec> lists, std::span<const UTCPart> parts);

}  // namespace kw
