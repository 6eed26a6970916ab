#include "msg_dialogs/dgnss_broadcast.h"

#include <algorithm>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {

namespace {

constexpr Long kMaxStationID = 1023;  // 10 bits

}  // namespace

void DGNSS_CalcECEF(DGNSSStationRecord& s) {
    Calc_ECEF(s.Lat * kDegToRad, s.Lon * kDegToRad, s.Height, s.X, s.Y, s.Z, kWGS84SemiMajorAxis,
              kWGS84EccSquared);
}

std::string DGNSS_ECEFText(Global_Module& g, Double value, bool opening) {
    return Format(value, opening ? " 0.00" : "0.00", DisplayDecimalSeparator(g)) + " m";
}

std::string DGNSS_StationIDText(const DGNSSStationRecord& s) { return Str(s.StationID); }

std::string DGNSS_HeightText(Global_Module& g, const DGNSSStationRecord& s) {
    return Format(s.Height, "0.00", DisplayDecimalSeparator(g));
}

std::array<std::string, DGNSSGridColumns> DGNSS_GridHeader(int system) {
    return {"PRN", "PRC", "RRC", "UDRE", system == DGNSSSystem::GLONASS ? "TB" : "IOD"};
}

std::array<std::string, DGNSSGridColumns> DGNSS_GridRow(Global_Module& g, int system, int j) {
    const DGNSSStationRecord& s = g.DGNSSStation;
    if (j > s.NoOfSat[system]) return {};
    const char sep = DisplayDecimalSeparator(g);
    return {Format(j, "00"), Format(s.PRC[system][j], "0.00", sep), Format(s.RRC[system][j], "0.00", sep),
            Str(s.UDRE[system][j]), Str(s.IOD[system][j])};
}

void DGNSS_SatelliteCountChosen(Global_Module& g, int system, Integer count) {
    DGNSSStationRecord& s = g.DGNSSStation;
    // The list's selection: every satellite carries it (DGNSS_ScaleFactorChosen).
    const Integer scale = s.ScaleFactor[DGNSSSystem::GPS][1];
    // One quality and one issue of data for the whole draw.
    const auto udre = static_cast<Single>(Int(g.Rnd() * 3));
    const auto iod = static_cast<Single>(Int(g.Rnd() * 255));
    s.NoOfSat[system] = std::clamp<Integer>(count, 0, DGNSSOfferedSatellites);
    for (int j = 1; j <= DGNSSStationRecord::MaxSatellites; ++j) {
        s.ScaleFactor[system][j] = scale;
        s.PRC[system][j] = g.Rnd() * 30 - 15;
        s.RRC[system][j] = scale == 1 ? g.Rnd() * 8 - 4 : static_cast<Single>(g.Rnd() * 2 * 0.254 - 0.254);
        s.IOD[system][j] = iod;
        s.UDRE[system][j] = udre;
    }
}

void DGNSS_ScaleFactorChosen(DGNSSStationRecord& s, Integer ScaleFactor) {
    for (int i = DGNSSSystem::GPS; i <= DGNSSSystem::GLONASS; ++i)
        for (int j = 1; j <= DGNSSStationRecord::MaxSatellites; ++j) s.ScaleFactor[i][j] = ScaleFactor;
}

bool DGNSS_SystemOn(const DGNSSStationRecord& s, int system) {
    return system == DGNSSSystem::GPS ? s.GPSOn : s.GLONASSOn;
}

void DGNSS_SystemTicked(Global_Module& g, int system, bool on) {
    DGNSSStationRecord& s = g.DGNSSStation;
    if (!on) DGNSS_SatelliteCountChosen(g, system, 0);
    (system == DGNSSSystem::GPS ? s.GPSOn : s.GLONASSOn) = on;
}

std::string DGNSS_StationIDLeft(Global_Module& g, const std::string& text) {
    DGNSSStationRecord& s = g.DGNSSStation;
    s.StationID = std::clamp<Long>(CLng(ValDecimal(text)), 0, kMaxStationID);
    return DGNSS_StationIDText(s);
}

std::string DGNSS_HeightLeft(Global_Module& g, const std::string& text) {
    DGNSSStationRecord& s = g.DGNSSStation;
    s.Height = ValDecimal(text);
    DGNSS_CalcECEF(s);
    return DGNSS_HeightText(g, s);
}

void DGNSSBroadcast::Load() {
    DGNSSStationRecord& s = g.DGNSSStation;
    const AISObject& v = g.AISObjects[slot_];
    s.Lat = v.Lat;
    s.Lon = v.Lon;
    DGNSS_CalcECEF(s);
    DGNSS_SatelliteCountChosen(g, DGNSSSystem::GPS, s.NoOfSat[DGNSSSystem::GPS]);
    DGNSS_SatelliteCountChosen(g, DGNSSSystem::GLONASS, s.NoOfSat[DGNSSSystem::GLONASS]);
}

void DGNSSBroadcast::cmdMsg1_Click() {
    const DGNSSStationRecord& s = g.DGNSSStation;
    Msg17Record& m = g.Msg17Data;
    // GPS first: with both systems on, the GLONASS corrections are the ones sent.
    for (int i = DGNSSSystem::GPS; i <= DGNSSSystem::GLONASS; ++i) {
        if (!DGNSS_SystemOn(s, i)) continue;
        m.MsgType = i == DGNSSSystem::GPS ? 1 : 31;
        m.StationID = s.StationID;
        m.Health = s.Health;
        m.NoOfSat = s.NoOfSat[i];
        for (int j = 1; j <= m.NoOfSat; ++j) {
            m.SatID[j] = static_cast<Integer>(j);
            m.ScaleFactor[j] = s.ScaleFactor[i][j];
            m.PRC[j] = s.PRC[i][j];
            m.RRC[j] = s.RRC[i][j];
            m.UDRE[j] = CInt(s.UDRE[i][j]);
            m.IOD[j] = CInt(s.IOD[i][j]);
        }
    }
    Send(Msg1Channel);
}

void DGNSSBroadcast::cmdMsg3_Click() {
    const DGNSSStationRecord& s = g.DGNSSStation;
    Msg17Record& m = g.Msg17Data;
    m.MsgType = 3;  // GPS reference station; GLONASS's (32) is not offered
    m.StationID = s.StationID;
    m.Health = s.Health;
    m.X = s.X;
    m.Y = s.Y;
    m.Z = s.Z;
    Send(Msg3Channel);
}

void DGNSSBroadcast::Send(std::string& channel) {
    Send_DialogMsg(g, slot_, 17, channel);
    channel = channel == "A" ? "B" : "A";
}

}  // namespace kw
