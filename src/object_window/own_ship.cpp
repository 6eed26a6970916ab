// The own-ship mark of an object window and the own ship's sensor sentences:
// position, course and speed, heading and rate of turn every second, the
// time every ten seconds, and the ship static data on request.
#include "core/global_module.h"
#include "core/settings.h"
#include "core/vb.h"
#include "encode/ownship_sentences.h"
#include "object_window/vessel_form.h"
#include "table/object_table.h"

namespace kw {

namespace {

constexpr int kSentencePauseMs = 100;
constexpr Integer kPosDecimals = 4;
constexpr Integer kValueDecimals = 1;

}  // namespace

void AISVesselForm::chkOwnShip_Click(bool ticked) {
    AISObject& v = Object();
    const WindowKind kind = Kind();
    const auto grid = static_cast<TableGrid::Value>(kind);
    const int row = NumberInKind(slot_);
    if (ticked) {
        v.OwnShip = true;
        g.OwnShipObjectNo = slot_;
        Set_TableCell(g, grid, row, 1, v.Name + " (Own ship)", kCellBlue);
        // Both stay own ships; the user is told of every other one.
        std::vector<int> others;
        for (int s = UserSlots::FirstClassA; s < UserSlots::FirstClassA + g.NoOfVessels; ++s)
            others.push_back(s);
        if (kind == WindowKind::ClassA) {
            for (int s = UserSlots::FirstClassB; s < UserSlots::FirstClassB + g.NoOfClassB; ++s)
                others.push_back(s);
        }
        for (int s : others) {
            if (s != slot_ && g.AISObjects[s].OwnShip)
                g.host->MsgBox("Warning, you have more than one vessel defined as Own ship", vbCritical,
                               ProgramTitle);
        }
        timerNMEA->SetEnabled(true);
        // The boxes whose options are set are ticked, as if by the user.
        if (g.OwnShipNMEA.PosSentence >= 0 && g.OwnShipNMEA.PosSentence <= 3)
            NMEABoxes.optNMEAPos = g.OwnShipNMEA.PosSentence;
        if (g.OwnShipNMEA.GPS) chkNMEAgps_Click(true);
        if (g.OwnShipNMEA.Gyro) chkNMEAGyro_Click(true);
        if (g.OwnShipNMEA.ZDA) chkNMEAzda_Click(true);
    } else {
        v.OwnShip = false;
        if (g.OwnShipObjectNo == slot_) g.OwnShipObjectNo = 0;
        Set_TableCell(g, grid, row, 1, v.Name, kCellBlack);
        timerNMEA->SetEnabled(false);
        nmeaSteps_.clear();
    }
    ControlsChanged();
    Init_MsgInterval(false);
}

void AISVesselForm::chkNMEAgps_Click(bool ticked) {
    NMEABoxes.chkNMEAgps = ticked;
    g.OwnShipNMEA.GPS = ticked;
    if (ticked) g.OwnShipNMEA.PosSentence = NMEABoxes.optNMEAPos;
    NMEATimerOn();
}

void AISVesselForm::chkNMEAGyro_Click(bool ticked) {
    NMEABoxes.chkNMEAGyro = ticked;
    g.OwnShipNMEA.Gyro = ticked;
    NMEATimerOn();
}

void AISVesselForm::chkNMEAzda_Click(bool ticked) {
    NMEABoxes.chkNMEAzda = ticked;
    g.OwnShipNMEA.ZDA = ticked;
    NMEATimerOn();
}

void AISVesselForm::optNMEAPos_Click(Integer Index) {
    if (Index < 0 || Index > 3) return;
    NMEABoxes.optNMEAPos = Index;
    g.OwnShipNMEA.PosSentence = Index;
}

void AISVesselForm::NMEATimerOn() {
    const OwnShipBoxes& b = NMEABoxes;
    timerNMEA->SetEnabled(b.chkNMEAgps || b.chkNMEAGyro || b.chkNMEAzda);
    ControlsChanged();
}

void AISVesselForm::timerNMEA_Timer() {
    const OwnShipNMEAOptions& o = g.OwnShipNMEA;
    ++NMEATickCount;
    // The sentences go out a tenth of a second apart, as a sensor would send
    // them; each takes the object's values at its own moment.
    nmeaSteps_.clear();
    if (o.GPS) {
        nmeaSteps_.push_back({false, &AISVesselForm::Send_Position});
        if (o.PosSentence != 3) nmeaSteps_.push_back({true, &AISVesselForm::Send_VTG});
    }
    if (o.Gyro) {
        nmeaSteps_.push_back({true, &AISVesselForm::Send_HDT});
        nmeaSteps_.push_back({true, &AISVesselForm::Send_ROT});
    }
    if (NMEATickCount >= 10) {
        NMEATickCount = 0;
        if (o.ZDA) nmeaSteps_.push_back({false, &AISVesselForm::Send_ZDA});
    }
    Run_NMEASteps(false);
}

void AISVesselForm::Run_NMEASteps(bool waited) {
    timerNMEAStep->SetInterval(0);
    if (waited && !nmeaSteps_.empty()) nmeaSteps_.front().pause = false;
    while (!nmeaSteps_.empty()) {
        if (nmeaSteps_.front().pause) {
            timerNMEAStep->SetInterval(kSentencePauseMs);
            return;
        }
        const auto send = nmeaSteps_.front().send;
        nmeaSteps_.erase(nmeaSteps_.begin());
        (this->*send)();
    }
}

void AISVesselForm::Send_Position() {
    const AISObject& v = Object();
    const bool cs = g.ChecksumDisabled;
    constexpr Integer src = TimeSourceComputerClock;
    switch (g.OwnShipNMEA.PosSentence) {
        case 1:
            g.OwnGNS.Lat = v.Lat;
            g.OwnGNS.Lon = v.Lon;
            Send_Sentence(GenerateGNS(g, g.OwnGNS, kPosDecimals, 0, src, cs), TypeOfTarget::OwnShipSensor);
            break;
        case 2:
            g.OwnGLL.Lat = v.Lat;
            g.OwnGLL.Lon = v.Lon;
            Send_Sentence(GenerateGLL(g, g.OwnGLL, kPosDecimals, 0, src, cs), TypeOfTarget::OwnShipSensor);
            break;
        case 3:
            g.OwnRMC.Lat = v.Lat;
            g.OwnRMC.Lon = v.Lon;
            g.OwnRMC.SOG = v.SOG;
            g.OwnRMC.COG = v.COG;
            Send_Sentence(GenerateRMC(g, g.OwnRMC, kPosDecimals, 0, src, cs), TypeOfTarget::OwnShipSensor);
            break;
        default:
            g.OwnGGA.Lat = v.Lat;
            g.OwnGGA.Lon = v.Lon;
            Send_Sentence(GenerateGGA(g, g.OwnGGA, kPosDecimals, 0, src, cs), TypeOfTarget::OwnShipSensor);
            break;
    }
}

void AISVesselForm::Send_VTG() {
    g.OwnVTG.COGTrue = Object().COG;
    g.OwnVTG.SOGKnots = Object().SOG;
    Send_Sentence(GenerateVTG(g.OwnVTG, g.ChecksumDisabled), TypeOfTarget::OwnShipSensor);
}

void AISVesselForm::Send_HDT() {
    g.OwnHDT.Value = Object().Heading;
    Send_Sentence(GenerateHDT(g.OwnHDT, kValueDecimals, g.ChecksumDisabled), TypeOfTarget::OwnShipSensor);
}

void AISVesselForm::Send_ROT() {
    g.OwnROT.Value = Object().ROT;
    Send_Sentence(GenerateROT(g.OwnROT, kValueDecimals, g.ChecksumDisabled), TypeOfTarget::OwnShipSensor);
}

void AISVesselForm::Send_ZDA() {
    Send_Sentence(GenerateZDA(g, g.OwnZDA, 0, TimeSourceComputerClock, g.ChecksumDisabled),
                  TypeOfTarget::OwnShipSensor);
}

void AISVesselForm::cmdSSD_Click(Integer DTE, const std::string& SourceId) {
    const AISObject& v = Object();
    SSDRecord ssd;
    ssd.CallSign = v.CallSign;
    ssd.Name = v.Name;
    ssd.A = v.DimA;
    ssd.B = v.DimB;
    ssd.C = v.DimC;
    ssd.D = v.DimD;
    ssd.DTE = DTE == 0 ? 0 : 1;
    ssd.SourceId = SourceId.substr(0, 2);
    ssd.SourceId.resize(2, ' ');
    Send_Sentence(GenerateSSD(ssd, g.TalkerID, g.ChecksumDisabled), TypeOfTarget::OwnShipSensor);
}

}  // namespace kw
