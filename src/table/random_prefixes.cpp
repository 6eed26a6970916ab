#include "table/random_prefixes.h"

#include <cmath>
#include <cstdio>

#include "core/ais_object.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/host.h"
#include "core/msg_box.h"
#include "core/vb.h"

namespace kw {

namespace {
constexpr Long kPrefixScale = 1000000;

void Refuse(Global_Module& g, const char* text) { g.host->MsgBox(text, vbCritical | vbOKOnly, ProgramTitle); }
}  // namespace

std::string MMSIPrefixText(Long base) {
    char text[16];
    std::snprintf(text, sizeof text, "%03ld", static_cast<long>(base / kPrefixScale));
    return text;
}

RandomPrefixEdit Load_RandomPrefixes(const Global_Module& g) {
    RandomPrefixEdit e;
    for (int k = 0; k < ObjectKind::Count; ++k)
        e.EditedMMSIBase[static_cast<std::size_t>(k)] = g.DefaultRndMMSI[k];
    return e;
}

std::string txtDefaultMMSI_LostFocus(Global_Module& g, RandomPrefixEdit& e, int k, const std::string& text) {
    auto& bases = e.EditedMMSIBase;
    const auto at = static_cast<std::size_t>(k);
    double p = std::fabs(ValDecimal(text));
    if (k == ObjectKind::AIS_SART && p != 970 && p != 972 && p != 974) {
        Refuse(g, "MMSI start digits for AIS-SART must be 970-SART, 972-MOB or 974-EPIRB. New MMSI ignored!");
        p = 970;
    }
    if (p < 1 || p > 999) {
        Refuse(
            g,
            "Default MMSI start digits are limited to 3 digits and has to be in the range 001-999. New MMSI "
            "ignored!");
    } else {
        bases[at] = CLng(p * kPrefixScale);
    }
    for (std::size_t j = 0; j < bases.size(); ++j) {
        if (j != at && bases[j] == bases[at])
            Refuse(g, "WARNING! You have two type of objects with same default MMSI");
    }
    return MMSIPrefixText(bases[at]);
}

void RandomPrefixes_OK(Global_Module& g, const RandomPrefixEdit& e) {
    for (int k = 0; k < ObjectKind::Count; ++k)
        g.DefaultRndMMSI[k] = e.EditedMMSIBase[static_cast<std::size_t>(k)];
    ShowMsgBox(g, "Random objects Reset buttom has to pressed for changes to take effect", vbInformation);
}

}  // namespace kw
