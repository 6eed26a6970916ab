// The repeated-report test of a Class A vessel: its next message 1 is
// followed by copies with repeat indicators 1 to 3, as a base station's
// retransmissions would be: up to three copies, the first after the latency
// and the others at the rate, or one chosen copy again and again until
// stopped. Send_Msg prepares the copies; the repeat timer sends them.
#include "core/global_module.h"
#include "core/msg_box.h"
#include "core/settings.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"

namespace kw {

namespace {

constexpr int kLatencyStep = 5;  // "0", "5" .. "30"
constexpr int kLastLatencyEntry = 6;
constexpr int kLastRateEntry = 30;   // "0" .. "30"
constexpr int kContinuousEntry = 4;  // "0", "1", "2", "3", "cont"
constexpr Integer kContinuous = 999;

}  // namespace

RepeatControls::RepeatControls() {
    for (int i = 1; i <= 3; ++i) lblRepeated[i] = {std::to_string(i) + " mm:ss", false};
}

void AISVesselForm::cmbRepeatLatency_Click(int Index) {
    if (Index < 0 || Index > kLastLatencyEntry) return;
    Repeat.cmbRepeatLatency = Index;
    Object().RepeatLatency = static_cast<Integer>(Index * kLatencyStep);
}

void AISVesselForm::cmbRepeatInterval_Click(int Index) {
    if (Index < 0 || Index > kLastRateEntry) return;
    Repeat.cmbRepeatInterval = Index;
    Object().RepeatRate = static_cast<Integer>(Index);
}

void AISVesselForm::cmbRepeatNo_Click(int Index) {
    if (Index < 0 || Index > kContinuousEntry) return;
    AISObject& v = Object();
    if ((v.RepeatRate == 0 || v.RepeatLatency == 0) && Index != 0) {
        g.host->MsgBox("Latency and Rate has to be selected before no of repeats can be set", vbInformation,
                       "Repeat Msg 1");
        cmbRepeatNo_Click(0);
        return;
    }
    Repeat.cmbRepeatNo = Index;
    if (Index == kContinuousEntry) {
        v.RepeatCount = kContinuous;
        Repeat.cmbRepeatIndicatorEnabled = true;
        // From now on the object's own reports carry the fixed indicator too.
        cmbRepeatIndicator_Click(1);
    } else {
        v.RepeatCount = static_cast<Integer>(Index);
        Repeat.cmbRepeatIndicatorEnabled = false;
        Repeat.cmbRepeatIndicator = -1;
    }
    ControlsChanged();
}

void AISVesselForm::cmbRepeatIndicator_Click(int Index) {
    if (Index < 0 || Index > 3) return;
    // A continuous run sends a copy of its own number: "n/a" has none.
    if (Index == 0 && Repeat.cmbRepeatIndicatorEnabled) {
        ControlsChanged();
        return;
    }
    Repeat.cmbRepeatIndicator = Index;
    AISObject& v = Object();
    v.RepeatIndicator = static_cast<Integer>(Index);
    v.RepeatArmed = false;
    ControlsChanged();
}

void AISVesselForm::cmbRepeatIndicator2_Click(int Index) {
    if (Index >= 0 && Index <= 3) Object().RepeatIndicator = static_cast<Integer>(Index);
}

void AISVesselForm::lblRepeated_Click(int Index) {
    if (Index >= 1 && Index <= 3) Object().RepeatIndicator = static_cast<Integer>(Index);
}

void AISVesselForm::cmdRepeat_Click() {
    AISObject& v = Object();
    RepeatControls& r = Repeat;
    if (r.cmdRepeatCaption == "ON") {
        if (r.cmbRepeatLatency == 0 || r.cmbRepeatInterval == 0 || r.cmbRepeatNo == 0) {
            ShowMsgBox(g, "Latency, Rate and No of repeats has to be set first", vbOKCancel + vbInformation);
            return;
        }
        v.RepeatArmed = true;
        r.lblRepeatOngoingVisible = true;
        r.ListsEnabled = false;
        if (v.RepeatCount == kContinuous) {
            r.cmdRepeatCaption = "off";
            r.lblRepeated[1].Visible = true;
            r.lblRepeated[2].Visible = r.lblRepeated[3].Visible = false;
        } else {
            r.cmdRepeatEnabled = false;
            for (int i = 1; i <= 3; ++i) r.lblRepeated[i].Visible = false;
        }
    } else {
        r.cmdRepeatCaption = "ON";
        v.RepeatArmed = false;
        timerRepeat->SetEnabled(false);
        timerRepeat->SetInterval(0);
        r.lblRepeatOngoingVisible = false;
        for (int i = 1; i <= 3; ++i) r.lblRepeated[i].Visible = false;
        r.ListsEnabled = true;
        r.cmbRepeatIndicatorEnabled = false;
        cmbRepeatIndicator_Click(0);
        cmbRepeatNo_Click(1);
        v.RepeatIndicator = 0;
    }
    ControlsChanged();
}

void AISVesselForm::timerRepeat_Timer() {
    AISObject& v = Object();
    RepeatControls& r = Repeat;
    const bool continuous = v.RepeatCount == kContinuous;
    if (RepeatCopyNo == 0) RepeatCopyNo = 1;
    if (g.CommType != CommKind::None) {
        Integer copy = RepeatCopyNo;
        if (continuous) {
            if (v.RepeatIndicator == 0) v.RepeatIndicator = static_cast<Integer>(r.cmbRepeatIndicator);
            copy = v.RepeatIndicator;
        }
        if (copy >= 1 && copy <= 3) {
            // A copy never prepared (the run was armed but no report went
            // out) writes nothing.
            if (!v.RepeatSentence[copy].empty())
                Send_Sentence(v.RepeatSentence[copy], TypeOfTarget::RepeatedCopy);
            r.lblRepeated[copy] = {Format(copy, "0") + " " + FormatDate(g.host->Now(), "nn:ss"), true};
        }
    }
    if (continuous) {
        timerRepeat->SetInterval(v.RepeatRate * 1000);
    } else if (RepeatCopyNo < v.RepeatCount) {
        timerRepeat->SetInterval(v.RepeatRate * 1000);
        ++RepeatCopyNo;
    } else {
        timerRepeat->SetEnabled(false);
        timerRepeat->SetInterval(0);
        RepeatCopyNo = 0;
        r.cmdRepeatEnabled = true;
        r.lblRepeatOngoingVisible = false;
        r.ListsEnabled = true;
    }
    ControlsChanged();
}

}  // namespace kw
