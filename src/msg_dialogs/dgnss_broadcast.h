#pragma once
// The DGNSS broadcast dialog (message 17) of a base station: the reference
// station at the base station's position with a typed height and its
// earth-centred coordinates, and simulated corrections for up to 17 GPS or
// GLONASS satellites, drawn whenever a satellite count is chosen. The
// dialog fills Msg17Data and sends through the base station's window.
#include <array>
#include <string>

#include "core/dgnss_station.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

inline constexpr int DGNSSOfferedSatellites = 17;  // rows of each grid

// The station's X, Y, Z from its latitude, longitude and height (WGS-84).
void DGNSS_CalcECEF(DGNSSStationRecord& s);

// An earth-centred coordinate as shown: "0.00" and " m", with a leading
// blank in the pattern at the opening.
std::string DGNSS_ECEFText(Global_Module& g, Double value, bool opening);
std::string DGNSS_StationIDText(const DGNSSStationRecord& s);
std::string DGNSS_HeightText(Global_Module& g, const DGNSSStationRecord& s);

// The grids: "PRN", "PRC", "RRC", "UDRE" and "IOD" (GPS) or "TB" (GLONASS).
inline constexpr int DGNSSGridColumns = 5;
inline constexpr int DGNSSGridColWidth[DGNSSGridColumns] = {500, 800, 800, 600, 800};  // twips
std::array<std::string, DGNSSGridColumns> DGNSS_GridHeader(int system);
// Row j (1-17) of a system's grid: empty beyond its satellite count.
std::array<std::string, DGNSSGridColumns> DGNSS_GridRow(Global_Module& g, int system, int j);

// A satellite count chosen for a system: new corrections for all its
// satellites, one UDRE and one IOD shared by the draw, with the scale
// factor of the list.
void DGNSS_SatelliteCountChosen(Global_Module& g, int system, Integer count);
// The scale factor chosen: every satellite of both systems takes it; the
// corrections already drawn stay until the next count is chosen.
void DGNSS_ScaleFactorChosen(DGNSSStationRecord& s, Integer ScaleFactor);
// The "On/Off" box of a system: off drops its satellites (count 0).
void DGNSS_SystemTicked(Global_Module& g, int system, bool on);
bool DGNSS_SystemOn(const DGNSSStationRecord& s, int system);

// The station id box left: the nearest whole number, limited to the 10 bits
// the message carries (0-1023). Returns the text the box shows.
std::string DGNSS_StationIDLeft(Global_Module& g, const std::string& text);
// The height box left: the height stored, the coordinates computed again.
// Returns the text the box shows.
std::string DGNSS_HeightLeft(Global_Module& g, const std::string& text);

// The dialog's engine half, for the base station in user slot `slot`.
class DGNSSBroadcast {
  public:
    DGNSSBroadcast(Global_Module& g, int slot) : g(g), slot_(slot) {}

    // The opening: the station takes the base station's position and its
    // coordinates are computed; both counts are chosen again, so new
    // corrections are drawn with the scale factor kept.
    void Load();
    // "Send Msg 1/31": the corrections of the systems switched on (GLONASS
    // wins when both are), message 17 on this button's channel, which then
    // changes between A and B.
    void cmdMsg1_Click();
    // "Send Msg 3/32": the reference station's coordinates, likewise.
    void cmdMsg3_Click();

    std::string Msg1Channel = "A";
    std::string Msg3Channel = "A";

  private:
    void Send(std::string& channel);

    Global_Module& g;
    int slot_;
};

}  // namespace kw
