#pragma once
// What an object window's boxes show of its record right after a load.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

struct RecordTexts {
    VBArray<std::string, 1, 23> txtData;  // empty where the record gives no text (9, 19, 21, 22)
    bool headingNA = false;               // heading not available: "n/a" and chkHDG_n_a ticked
    bool rotOption = false;               // rate of turn beyond the number range: chkROTOption ticked
    std::string lblLength, lblBredth, cmdETA;
};

RecordTexts DisplayTexts(Global_Module& g, int slot);

}  // namespace kw
