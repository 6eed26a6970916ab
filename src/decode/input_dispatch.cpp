#include "decode/input_dispatch.h"

#include <array>

#include "core/global_module.h"
#include "core/vb.h"
#include "decode/handle_abm_bbm.h"
#include "decode/handle_air.h"
#include "decode/handle_vdm.h"
#include "decode/nmea_fields.h"
#include "decode/position_input.h"
#include "decode/vsd_input.h"

namespace kw {

namespace {

void VDM_Handler(Global_Module& g, std::string& Sentence, std::string_view /*Formatter*/) {
    Handle_VDM(g, Sentence);
}
void AIR_Handler(Global_Module& g, std::string& Sentence, std::string_view /*Formatter*/) {
    Handle_AIR(g, Sentence);
}
void ABM_BBM_Handler(Global_Module& g, std::string& Sentence, std::string_view Formatter) {
    Handle_ABM_BBM(g, Sentence, Formatter);
}

void Position_Handler(Global_Module& g, std::string& Sentence, std::string_view Formatter) {
    Update_RefPosition(g, Sentence, Formatter);
}

void VSD_Handler(Global_Module& g, std::string& Sentence, std::string_view /*Formatter*/) {
    Handle_VSD(g, Sentence);
}

// In the order in which they are tried.
constexpr std::array<InputRouteRow, 11> kRoutes{{
    {"GGA", InputRoute::GGA, Position_Handler},
    {"GNS", InputRoute::GNS, Position_Handler},
    {"GLL", InputRoute::GLL, Position_Handler},
    {"RMC", InputRoute::RMC, Position_Handler},
    {"AIR", InputRoute::AIR, AIR_Handler},
    {"VSD", InputRoute::VSD, VSD_Handler},
    {"ACK", InputRoute::ACK, nullptr},  // recognised and dropped
    {"ABM", InputRoute::ABM, ABM_BBM_Handler},
    {"BBM", InputRoute::BBM, ABM_BBM_Handler},
    {"VDM", InputRoute::VDM, VDM_Handler},
    {"VDO", InputRoute::VDO, VDM_Handler},
}};

}  // namespace

const InputRouteRow* Find_InputRoute(std::string_view Sentence) {
    // Every formatter at character 4 is found first there or earlier; only
    // "first at 4" counts (so "GGAGGA" is dropped).
    if (Sentence.size() < 6) return nullptr;
    const std::string_view at4 = Sentence.substr(3, 3);
    for (const auto& row : kRoutes) {
        if (at4 != row.Formatter) continue;
        return Sentence.substr(0, 5).find(row.Formatter) == std::string_view::npos ? &row : nullptr;
    }
    return nullptr;
}

void Handle_InputSentence(Global_Module& g, std::string& Sentence, int Source) {
    const InputRouteRow* row = Find_InputRoute(Sentence);
    if (!row || !row->Handler) return;
    // Kept for the reassembly, and for the host, which must not wait on a
    // person while received input is handled; put back on the way out, as a
    // handler that yields may let another sentence in.
    struct Scope {
        Global_Module& g;
        int source;
        Scope(Global_Module& gm, int s) : g(gm), source(gm.Rx.Source) {
            g.Rx.Source = s;
            if (g.host) ++g.host->ReceivingInput;
        }
        ~Scope() {
            g.Rx.Source = source;
            if (g.host) --g.host->ReceivingInput;
        }
    } scope(g, Source);
    if (Check_SentenceChecksum(Sentence) == ChecksumState::Bad) {
        ++g.Rx.ChecksumErrors;
        if (g.host) g.host->InputStatusChanged();
        return;
    }
    row->Handler(g, Sentence, row->Formatter);
}

std::string InputStatusText(const ReceiveState& rx) {
    std::string t;
    const auto add = [&t](long n, const char* what) {
        if (n == 0) return;
        t += t.empty() ? "Dropped input - " : ", ";
        t += what;
        t += Str(n);
    };
    add(rx.ChecksumErrors, "wrong checksums:");
    add(rx.DroppedPartialMessages, "incomplete messages:");
    add(rx.DroppedSentences, "stray sentences:");
    add(rx.DroppedOverLimit, "lines beyond the input limit:");
    return t;
}

void Report_InputError(Global_Module& g, const std::string& Title, const std::string& Text) {
    if (!g.host) return;
    ReceiveState& rx = g.Rx;
    if (rx.ErrorBoxOpen) {
        ++rx.ErrorsWhileBoxOpen;
        rx.ErrorCountStatus =
            FormatDate(g.host->Now(), "hh:mm:ss") + " - " +
            "Errors in received sentences while an error box is open:" + Str(rx.ErrorsWhileBoxOpen);
        g.host->SetStatusText(2, rx.ErrorCountStatus);
        return;
    }
    rx.ErrorBoxOpen = true;
    rx.ErrorsWhileBoxOpen = 0;
    rx.ErrorCountStatus.clear();
    Host* host = g.host;
    g.host->MsgBoxLater(Text, vbOKOnly, Title, [&rx, host](int) {
        rx.ErrorBoxOpen = false;
        if (!rx.ErrorCountStatus.empty() && host->StatusText(2) == rx.ErrorCountStatus)
            host->SetStatusText(2, "");
        rx.ErrorCountStatus.clear();
    });
}

}  // namespace kw
