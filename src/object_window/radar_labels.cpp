// Radar target labels: a Class A vessel's window labels the radar target
// numbered as its slot with the vessel's MMSI every ten seconds.
#include <string>

#include "core/global_module.h"
#include "core/settings.h"
#include "encode/other_sentences.h"
#include "object_window/vessel_form.h"

namespace kw {

namespace {
constexpr int kLabelIntervalMs = 10000;
}  // namespace

void AISVesselForm::chkTTD_TLB_Click(bool ticked) {
    Object().TLBOutput = ticked;
    timerTTD->SetInterval(ticked ? kLabelIntervalMs : 0);
    if (ticked) ObjectTLB.Talker = g.TalkerID;
}

void AISVesselForm::timerTTD_Timer() {
    ObjectTLB.TargetNo[1] = slot_;
    ObjectTLB.Label[1] = "MMSI=" + std::to_string(Object().MMSI);
    // The label keeps its checksum even while checksums are disabled.
    Send_Sentence(GenerateTLB(ObjectTLB, 1, false), TypeOfTarget::NoObject);
}

}  // namespace kw
