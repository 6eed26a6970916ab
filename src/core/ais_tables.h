#pragma once
// Texts of AIS code fields, indexed by the code, and the reporting-interval
// constants. Filled once at start-up by Init_AISTables and only read after.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

struct AISTables {
    using Text = std::string;

    VBArray<Text, 0, 16> NavStatusText;
    VBArray<Text, 0, 1> PosAccuracyText;
    VBArray<Text, 0, 255> ShipTypeText;
    VBArray<Text, 0, 100> ShipTypeShortText;
    VBArray<Text, 0, 9> CargoTypeText;
    VBArray<Text, 0, 16> EPFSTypeText;
    VBArray<Text, 0, 31> AtoNTypeText;
    VBArray<Text, 0, 7> AtoNStatusPageText;
    VBArray<Text, 0, 3> RaconStatusText;
    VBArray<Text, 0, 3> LightStatusText;
    VBArray<Text, 0, 15> AtoNMovementText;
    VBArray<Text, 0, 1> AltitudeSensorText;
    VBArray<Text, 0, 1> ClassBUnitText;
    VBArray<Text, 0, 1> ClassBDisplayText;
    VBArray<Text, 0, 1> ClassBDSCText;
    VBArray<Text, 0, 1> ClassBBandText;
    VBArray<Text, 0, 1> ClassBMsg22Text;
    VBArray<Text, 0, 1> StationModeText;
    VBArray<Text, 0, 1> CommStateText;
    VBArray<Text, 0, 1> PositionLatencyText;
    VBArray<Text, 0, 1> TransmissionControlText;
    VBArray<Text, 0, 1> AtoNHealthText;
    VBArray<Text, 0, 1> AtoNMonitoredText;
    VBArray<Text, 1, 40> AlarmText;
    VBArray<Text, 0, 15> IceClassText;
    VBArray<Text, 0, 127> AreaNoticeText;

    // Message 16 increments in slots of the 2250-slot frame.
    VBArray<Integer, 1, 6> Msg16Increment;

    // Reporting intervals in seconds.
    VBArray<Single, 0, 7> ClassAInterval;
    VBArray<Single, 0, 4> ClassBInterval;
    Single ClassBStaticInterval = 0;
    Single SARInterval = 0;
    Single BaseStationInterval = 0;
    Single AtoNInterval = 0;
    Single SARTInterval = 0;
    Single LongRangeInterval = 0;
};

// Fills every table and constant; calling it again writes the same values.
void Init_AISTables(AISTables& t);
void Init_AISTables(Global_Module& g);  // fills g.Tables

}  // namespace kw
