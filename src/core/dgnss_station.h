#pragma once
// The DGNSS dialog's working data: the reference station and the simulated
// corrections of both satellite systems. Lives for the whole run so that
// every opening of the dialog, from any base station, shows it again; never
// stored in the configuration file.
#include "core/vb_types.h"

namespace kw {

// Satellite systems, the first index of the per-satellite arrays.
namespace DGNSSSystem {
inline constexpr int GPS = 0;
inline constexpr int GLONASS = 1;
}  // namespace DGNSSSystem

struct DGNSSStationRecord {
    static constexpr int MaxSatellites = 32;  // drawn per system; up to 17 are offered

    Long StationID = 0;
    Double Lat = 0;  // degrees, the opening base station's position
    Double Lon = 0;
    Double Height = 0;  // metres above the WGS-84 ellipsoid
    Double X = 0;       // earth-centred, metres
    Double Y = 0;
    Double Z = 0;
    Integer Health = 0;  // 0-7
    bool GPSOn = false;
    bool GLONASSOn = false;
    VBArray<Integer, 0, 1> NoOfSat;  // per system

    // Per system, then satellite 1-32.
    template <class T>
    using PerSatellite = VBArray<VBArray<T, 1, MaxSatellites>, 0, 1>;
    PerSatellite<Integer> ScaleFactor;
    PerSatellite<Single> PRC;  // metres
    PerSatellite<Single> RRC;  // metres per second
    PerSatellite<Single> UDRE;
    PerSatellite<Single> IOD;
};

}  // namespace kw
