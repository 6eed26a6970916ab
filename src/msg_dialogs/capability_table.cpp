#include "msg_dialogs/capability_table.h"

#include "core/ais_object.h"
#include "core/vb.h"

namespace kw {

CapabilityTable::CapabilityTable(const AISObject& v) {
    for (int fi = 0; fi < CapabilityFICount; ++fi) flags_[Index(fi)] = v.FICapability[fi];
}

std::string CapabilityTable::FlagText(int fi) const { return Available(fi) ? "       1" : " 0"; }

std::string CapabilityTable::FIText(int fi) { return Str(fi); }

void CapabilityTable::Toggle(int fi) {
    if (fi < 0 || fi >= CapabilityFICount) return;
    flags_[Index(fi)] = !flags_[Index(fi)];
}

void CapabilityTable::Accept(AISObject& v) const {
    for (int fi = 0; fi < CapabilityFICount; ++fi) v.FICapability[fi] = flags_[Index(fi)];
}

}  // namespace kw
