#pragma once
// Every program-wide record, array and setting, as members of one state
// object. main() makes the one instance; each test makes its own. Everything
// starts zero, false or empty: the configuration reader or the default
// scenario fills it in place.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ais_object.h"
#include "core/ais_tables.h"
#include "core/binary_blocks.h"
#include "core/dgnss_station.h"
#include "core/display_format.h"
#include "core/growing_array.h"
#include "core/host.h"
#include "core/msg17_record.h"
#include "core/nmea_records.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/vb_types.h"
#include "decode/receive_state.h"
#include "object_window/vessel_form.h"
#include "sim/joystick.h"
#include "sim/random_traffic_state.h"
#include "sim/simulation_state.h"
#include "sim/timer_hub.h"
#include "table/object_table.h"
#include "table/vts_target_form.h"

namespace kw {

struct Global_Module {
    Global_Module();
    Global_Module(const Global_Module&) = delete;
    Global_Module& operator=(const Global_Module&) = delete;

    // The outside world (not owned); set before anything runs.
    Host* host = nullptr;
    // A pass that sends many messages reads the host's clock once: the
    // reading, which the encoders take while the hub's clock stays at the
    // time it was read at (the pass runs at one time of the hub).
    double HeldNow = 0;
    std::int64_t HeldAtHubMs = -1;
    // Every timer of the program.
    TimerHub hub;
    // The program-wide random generator.
    Random rng;
    float Rnd() { return rng.Next(); }

    // ---- Objects -------------------------------------------------------

    // User-controlled objects: slots 1-30 by kind (UserSlots), and 100
    // (sender of a VTS target's binary messages).
    VBHeapArray<AISObject, 1, 100> AISObjects;

    // Random objects, one array per ObjectKind, built as far as the counts
    // have reached (Update_RandomTimers grows them when the counts change).
    GrowingArray<AISObject, 1, 10000> RndClassA;
    GrowingArray<AISObject, 1, 1000> RndBaseStation;
    GrowingArray<AISObject, 1, 1000> RndSAR;
    GrowingArray<AISObject, 1, 1000> RndClassBSO;
    GrowingArray<AISObject, 1, 1000> RndClassBCS;
    GrowingArray<AISObject, 1, 1000> RndAtoN;
    GrowingArray<AISObject, 1, 1000> RndSART;
    GrowingArray<AISObject, 1, 100> RndLongRange;

    // Upper limit of each random count = the capacity of its array.
    static constexpr Integer MaxRndClassA = 10000;
    static constexpr Integer MaxRndBaseStations = 1000;
    static constexpr Integer MaxRndSAR = 1000;
    static constexpr Integer MaxRndClassBSO = 1000;
    static constexpr Integer MaxRndClassBCS = 1000;
    static constexpr Integer MaxRndAtoN = 1000;
    static constexpr Integer MaxRndSART = 1000;
    static constexpr Integer MaxRndLongRange = 100;

    // Per user slot 1-30 (the windows themselves live in the shell).
    VBArray<bool, 1, 30> VesselFormShown;
    VBArray<Double, 1, 30> ObjRange;    // metres from the reference position
    VBArray<Double, 1, 30> ObjBearing;  // radians from the reference position

    // ---- Reference position and random area ----------------------------

    Double RefLat = 0;
    Double RefLon = 0;
    Single MaxRadius = 0;         // nautical miles around the reference position
    bool NMEAFromECDIS = false;   // received position sentences move the reference
    bool AskMoveTargets = false;  // ask once whether the objects move with it

    // ---- Active user-controlled objects --------------------------------

    Integer NoOfVessels = 0;  // Class A, slots 1-10
    Integer NoOfBaseStations = 0;
    Integer NoOfSAR = 0;
    Integer NoOfClassB = 0;
    Integer NoOfAtoN = 0;
    Integer NoOfSART = 0;
    Integer NoOfLongRange = 0;
    bool UseBaseStations = false;
    bool UseSAR = false;
    bool UseClassB = false;
    bool UseAtoN = false;
    bool UseSART = false;
    bool UseLongRange = false;
    // User counts plus the random counts of kinds 0-5: the received-stations
    // value of the SOTDMA communication state.
    Integer NoOfObjects = 0;

    // ---- Random traffic -------------------------------------------------

    Integer NoOfRndClassA = 0;
    Integer NoOfRndBaseStations = 0;
    Integer NoOfRndSAR = 0;
    Integer NoOfRndClassBSO = 0;
    Integer NoOfRndClassBCS = 0;
    Integer NoOfRndAtoN = 0;
    Integer NoOfRndSART = 0;
    Integer NoOfRndLongRange = 0;
    VBArray<Long, 0, 7> DefaultRndMMSI;  // MMSI base per ObjectKind: object i gets base + i
    bool ECDISTest2Sec = false;          // radar test "All update 2 sec"
    bool ECDISTestAnchor = false;        // radar test "All at anchor"
    RandomTrafficState RndTraffic;       // the random-traffic timers and their bookkeeping

    // ---- VTS synthetic targets ------------------------------------------

    VBArray<VTSTarget, 1, 7> VTSTargets;  // four are offered, seven are stored
    Integer NoOfVTSTargets = 0;
    VBArray<VTSTarget, 1, 100> RndVTSTargets;
    Integer NoOfRndVTSTargets = 0;
    VBArray<Double, 1, 7> VTSRange;    // metres from the reference position
    VBArray<Double, 1, 7> VTSBearing;  // radians

    // ---- Selection and window state -------------------------------------

    std::string ConfigPath;  // directory of the configuration file, with a trailing "\"
    Integer CurrentObjectNo = 0;
    Integer CurrentBaseStation = 0;
    Integer DatePickerObjectNo = 0;
    std::string DatePickerPurpose;
    Integer OwnShipObjectNo = 0;  // 0 = none
    Integer JoystickObjectNo = 0;
    Joystick_Module Joystick;
    bool VTSSender = false;  // the binary message editor works on slot 100
    bool VTSFormOpen = false;
    bool MainLoading = false;
    bool MainClosing = false;
    // False after a configuration file could be read only in part: the exit
    // does not save over the user's file then, only File Save does.
    bool SaveSetupAtExit = true;
    Integer TCPListTop = 0;  // twips
    Integer TCPListLeft = 0;

    // ---- Channel ----------------------------------------------------------

    Integer CommType = 0;  // a CommKind value
    Long BaudRate = 0;
    Double TCPPort = 0;
    Integer TCPSocketIndex = 0;
    Integer NoOfTCPClients = 0;
    Long UDPPort = 0;
    bool UDPUnicast = false;
    std::string UnicastIP;
    bool UDPReceived = false;
    bool MonitorOutput = false;
    bool MonitorInput = false;
    // Reception of sentences: partly assembled messages and input counters.
    ReceiveState Rx;

    // ---- Sentences, replies and the connected application ----------------

    // Two characters, padded with blanks (the configuration reader makes a
    // blank one "AI").
    std::string TalkerID = "  ";
    static constexpr int TalkerIDLength = 2;
    Long ApplicationMMSI = 0;
    Integer AcknowledgementMode = 0;  // an AckMode value
    bool PopupMsgDisabled = false;
    Integer HeartbeatInterval = 0;  // a HeartbeatRate value
    Integer BinaryMsgStandard = 0;  // a BinaryStandard value
    bool BinaryMsgStandardOld = false;
    Integer FI0TextAtBit19 = 0;  // FI 0 text of application binary data starts at bit 19 (one make of ECDIS)
    std::string EPIRBHexId;

    // ---- Fault simulation (none stored, all off at start) -----------------

    bool ChecksumDisabled = false;
    // The check marks of the other three Options menu items live here, so
    // that the transmitters read them without a window.
    bool FaultyChecksum = false;
    bool MergedMsgs = false;
    bool CuttedMsgs = false;
    bool SOG_n_a = false;  // position reports 1-3 send SOG not available
    bool COG_n_a = false;  // and COG not available

    // ---- Time ----------------------------------------------------------

    Integer UTCOffset = 0;  // minutes added to local time to get UTC
    Integer UTCAuto = 0;    // -1 when UTCOffset comes from the time zone
    bool UseLocalComputerTime = false;
    // Read by the ZDA and time-field builders; nothing sets them.
    static constexpr Integer ZDAZoneMinutes = 0;
    static constexpr Integer AltTimeMinutes = 0;
    static constexpr Integer AltZoneMinutes = 0;
    static constexpr Integer AltTimeSeconds = 0;

    // ---- Run state -----------------------------------------------------

    bool PauseAll = false;   // calculations and transmissions paused
    bool FreezeAll = false;  // calculations stop, transmissions go on
    bool IEC62388Active = false;
    bool IEC62388Freeze = false;
    Integer IEC62388Seconds = 0;
    bool DisableGUIUpdate = false;
    // The tick's timer and the object table's pause and scenario controls.
    SimulationState Simulation;
    // The object table's grids and layout.
    ObjectTableState Table;

    // ---- Binary messages -------------------------------------------------

    Integer CurrentFI = 0;
    std::string CurrentFIName;
    Integer NoOfSubAreas = 0;    // additional sub-areas of an area notice, 0-9
    Integer RndSubAreaType = 0;  // 0 all shapes, 1 polylines, 2 polygons
    bool SubAreasUserControlled = false;
    bool FI32UntilPos2 = false;
    VBArray<SubArea, 1, 9> SubAreas;    // sub-areas 2-10 when user controlled
    VBArray<bool, 11, 15> BSASMActive;  // base station sends its binary message every 6 min
    bool BSASMSetupPending = false;
    VBArray<Integer, 11, 15> BSASMFI;
    // One character: "A", "B", or "X" when the vendor dialog was closed unsent.
    std::string Msg24Channel = " ";
    VBArray<Integer, 22, 24> AtoNReportingMode;  // 0 A, 1 B, 2 C

    // ---- Comment blocks and IEC 61162-450 ----------------------------------

    bool CommentBlockOn = false;
    bool CommentBlockBSOnly = false;
    bool TagTimeOn = false;         // c:
    bool TagDestinationOn = false;  // d:
    bool TagInfoOn = false;         // i:
    bool TagSourceOn = false;       // s:
    bool TagCounterOn = false;      // x:
    std::string TagDestinationText;
    std::string TagInfoText;
    Long TagCounter = 0;
    Long TagGroupCounter = 0;
    IEC450Settings IEC450;
    // Counters of the IEC 61162-450 framing, kept for the whole run.
    Integer IEC450LineCount = 0;  // n:, 1-999
    Integer IEC450GroupID = 0;    // g:, 1-99

    // ---- Link to Tidewell --------------------------------------------------

    bool TidewellConnected = false;
    VBArray<Integer, 1, 24> TidewellLink;  // per user slot; 0 = not linked
    bool TidewellOtherPC = false;
    std::string TidewellIP;
    Long TidewellLocalPort = 0;
    Long TidewellRemotePort = 0;

    // ---- Own-ship sensor sentences and alarms ------------------------------

    OwnShipNMEAOptions OwnShipNMEA;
    VBArray<ALRSetting, 1, 40> ALRSettings;  // by alarm identifier
    // The own ship's sensor sentences (Init_OwnShipNMEA sets their defaults;
    // the own-ship sender fills in position, course, speed, heading and turn).
    GGARecord OwnGGA;
    GNSRecord OwnGNS;
    GLLRecord OwnGLL;
    VTGRecord OwnVTG;
    RMCRecord OwnRMC;
    NMEAValueRecord OwnHDT;
    NMEAValueRecord OwnROT;
    ZDARecord OwnZDA;

    // ---- AIS message dialogs ---------------------------------------------

    Msg17Record Msg17Data;            // the next message 17; the encoder steps its sequence number
    DGNSSStationRecord DGNSSStation;  // the DGNSS dialog's station and simulated corrections

    // ---- Display formats ---------------------------------------------------

    DisplayFormat GeoFormat;   // latitude and longitude
    DisplayFormat DistFormat;  // distances
    DisplayFormat BrgFormat;   // bearings

    AISTables Tables;  // code-to-text tables and reporting intervals (Init_AISTables)

    // ---- Program message box (the last message shown) ----------------------

    std::string MsgBoxCaption;
    std::string MsgBoxText;
    Integer MsgBoxStyle = 0;

    // The engine half of the VTS target window (made after the timer hub and
    // the records it uses).
    VTSTargetForm VTSForm{*this};

    // ---- Object windows -------------------------------------------------

    // VesselForm(1 To 30): the engine half of each slot's object window (form
    // state, timers, Send_Msg); the Qt windows show them. Declared last: made
    // after the timer hub and the records it uses, and gone before them.
    VesselFormArray VesselForm{*this};
};

// The random objects by ObjectKind: element i (1-based) of the kind's array,
// the kind's active count and its capacity. kind must be 0-7.
AISObject& RndObject(Global_Module& g, int kind, int i);
// Calls f with the kind's array itself (for a walk over many of its elements).
template <class F>
decltype(auto) WithRndArray(Global_Module& g, int kind, F&& f) {
    switch (kind) {
        case ObjectKind::ClassA:
            return f(g.RndClassA);
        case ObjectKind::BaseStation:
            return f(g.RndBaseStation);
        case ObjectKind::SARAircraft:
            return f(g.RndSAR);
        case ObjectKind::ClassB_SO:
            return f(g.RndClassBSO);
        case ObjectKind::ClassB_CS:
            return f(g.RndClassBCS);
        case ObjectKind::AtoN:
            return f(g.RndAtoN);
        case ObjectKind::AIS_SART:
            return f(g.RndSART);
        default:
            return f(g.RndLongRange);
    }
}
Integer& NoOfRnd(Global_Module& g, int kind);
Integer MaxRnd(int kind);

// Whether user slot 1-30 is active: the active objects of a kind occupy the
// first slots of its range. Other slots are never active.
bool SlotActive(const Global_Module& g, int slot);

// A kind's user slots, first to last.
struct SlotRange {
    int first, last;
};
// The active slots of the kinds, in the order given.
std::vector<int> ActiveSlots(const Global_Module& g, std::initializer_list<SlotRange> kinds);

}  // namespace kw
