// The program's records: start values, array bounds, code values and the
// small rules that live beside the records.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/global_module.h"

namespace kw {
namespace {

// A record type whose every member has a start value compares equal whether
// it was built over zeroed or over garbage memory: a member left without one
// shows up as a difference.
template <class T>
bool EveryMemberHasStartValue() {
    alignas(T) unsigned char zero[sizeof(T)];
    alignas(T) unsigned char junk[sizeof(T)];
    std::memset(zero, 0x00, sizeof zero);
    std::memset(junk, 0xA5, sizeof junk);
    T* a = new (zero) T;
    T* b = new (junk) T;
    bool same = (*a == *b) && (*a == T{});
    a->~T();
    b->~T();
    return same;
}

TEST(Records, EveryRecordStartsFromItsZeroState) {
    EXPECT_TRUE(EveryMemberHasStartValue<AISObject>());
    EXPECT_TRUE(EveryMemberHasStartValue<MetHydroData>());
    EXPECT_TRUE(EveryMemberHasStartValue<DangerousCargoData>());
    EXPECT_TRUE(EveryMemberHasStartValue<FairwayClosedData>());
    EXPECT_TRUE(EveryMemberHasStartValue<TidalWindowData>());
    EXPECT_TRUE(EveryMemberHasStartValue<DangerousCargo25Data>());
    EXPECT_TRUE(EveryMemberHasStartValue<AreaNoticeData>());
    EXPECT_TRUE(EveryMemberHasStartValue<SubArea>());
    EXPECT_TRUE(EveryMemberHasStartValue<ExtShipData>());
    EXPECT_TRUE(EveryMemberHasStartValue<ClearanceTimeData>());
    EXPECT_TRUE(EveryMemberHasStartValue<TrafficSignalData>());
    EXPECT_TRUE(EveryMemberHasStartValue<BerthingData>());
    EXPECT_TRUE(EveryMemberHasStartValue<WeatherReportData>());
    EXPECT_TRUE(EveryMemberHasStartValue<SensorReportData>());
    EXPECT_TRUE(EveryMemberHasStartValue<RouteInfoData>());
    EXPECT_TRUE(EveryMemberHasStartValue<VTSTarget>());
    EXPECT_TRUE(EveryMemberHasStartValue<ALRSetting>());
    EXPECT_TRUE(EveryMemberHasStartValue<IEC450Settings>());
    EXPECT_TRUE(EveryMemberHasStartValue<OwnShipNMEAOptions>());
    EXPECT_TRUE(EveryMemberHasStartValue<DisplayFormat>());
}

TEST(Records, FreshRecordIsZeroNotNotAvailable) {
    // Latitude 0 / longitude 0 is a valid position, and an untouched block
    // sends zeros: nothing starts at its not-available value.
    const AISObject o;
    EXPECT_EQ(o.MMSI, 0);
    EXPECT_EQ(o.Lat, 0.0);
    EXPECT_EQ(o.Lon, 0.0);
    EXPECT_EQ(o.SOG, 0.0f);
    EXPECT_EQ(o.Heading, 0.0f);
    EXPECT_EQ(o.Name, "");
    EXPECT_EQ(o.Met.AvgWindSpeed, 0);
    EXPECT_EQ(o.TidalWindow.Lat[1], 0.0);
    EXPECT_EQ(o.AreaNotice.NoticeType, 0);
    EXPECT_EQ(o.Weather.Visibility, 0.0f);
    EXPECT_EQ(o.Clearance.PortBerth, "");
    EXPECT_FALSE(o.FICapability[63]);
}

TEST(Records, FreshStateHoldsZeroSettingsAndZeroRecords) {
    Global_Module g;
    // Defaults come from the default scenario or the configuration file, not here.
    EXPECT_EQ(g.CommType, CommKind::None);
    EXPECT_EQ(g.BaudRate, 0);
    EXPECT_EQ(g.BinaryMsgStandard, 0);
    EXPECT_EQ(g.MaxRadius, 0.0f);
    EXPECT_EQ(g.UTCAuto, 0);
    EXPECT_EQ(g.NoOfVessels, 0);
    EXPECT_EQ(g.EPIRBHexId, "");
    EXPECT_EQ(g.VTSTargets[1], VTSTarget{});
    EXPECT_EQ(g.GeoFormat, DisplayFormat{});
    // Fixed-length texts start as blanks of their width.
    EXPECT_EQ(g.TalkerID, "  ");
    EXPECT_EQ(g.Msg24Channel, " ");

    const AISObject fresh;
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(g.AISObjects[i], fresh) << "slot " << i;
}

template <class A>
std::pair<int, int> Bounds(const A&) {
    return {A::lbound(), A::ubound()};
}

TEST(Records, ArrayBounds) {
    Global_Module g;
    const AISObject& o = g.AISObjects[1];
    struct Case {
        const char* name;
        std::pair<int, int> bounds, expected;
    };
    const Case cases[] = {
        {"AISObjects", Bounds(g.AISObjects), {1, 100}},
        {"RndClassA", Bounds(g.RndClassA), {1, 10000}},
        {"RndBaseStation", Bounds(g.RndBaseStation), {1, 1000}},
        {"RndSAR", Bounds(g.RndSAR), {1, 1000}},
        {"RndClassBSO", Bounds(g.RndClassBSO), {1, 1000}},
        {"RndClassBCS", Bounds(g.RndClassBCS), {1, 1000}},
        {"RndAtoN", Bounds(g.RndAtoN), {1, 1000}},
        {"RndSART", Bounds(g.RndSART), {1, 1000}},
        {"RndLongRange", Bounds(g.RndLongRange), {1, 100}},
        {"VesselFormShown", Bounds(g.VesselFormShown), {1, 30}},
        {"ObjRange", Bounds(g.ObjRange), {1, 30}},
        {"ObjBearing", Bounds(g.ObjBearing), {1, 30}},
        {"DefaultRndMMSI", Bounds(g.DefaultRndMMSI), {0, 7}},
        {"VTSTargets", Bounds(g.VTSTargets), {1, 7}},
        {"RndVTSTargets", Bounds(g.RndVTSTargets), {1, 100}},
        {"VTSRange", Bounds(g.VTSRange), {1, 7}},
        {"BSASMActive", Bounds(g.BSASMActive), {11, 15}},
        {"BSASMFI", Bounds(g.BSASMFI), {11, 15}},
        {"AtoNReportingMode", Bounds(g.AtoNReportingMode), {22, 24}},
        {"TidewellLink", Bounds(g.TidewellLink), {1, 24}},
        {"ALRSettings", Bounds(g.ALRSettings), {1, 40}},
        {"SubAreas", Bounds(g.SubAreas), {1, MaxSubAreas}},
        // Inline arrays of the record and its blocks.
        {"Msg20Offset", Bounds(o.Msg20Offset), {1, 4}},
        {"Msg20Increment", Bounds(o.Msg20Increment), {1, 4}},
        {"TxCount", Bounds(o.TxCount), {1, 27}},
        {"ReportInterval", Bounds(o.ReportInterval), {1, 27}},
        {"FICapability", Bounds(o.FICapability), {0, 63}},
        {"RepeatSentence", Bounds(o.RepeatSentence), {1, 3}},
        {"TidalWindow.CurrentSpeed", Bounds(o.TidalWindow.CurrentSpeed), {1, 3}},
        {"DGCargo25.MarpolCategory", Bounds(o.DGCargo25.MarpolCategory), {1, MaxCargoRows}},
        {"AreaNotice.PointAngle", Bounds(o.AreaNotice.PointAngle), {1, 4}},
        {"SubArea.PolygonDist", Bounds(g.SubAreas[1].PolygonDist), {1, 4}},
        {"ExtShip.SOLASStatus", Bounds(o.ExtShip.SOLASStatus), {1, 26}},
        {"Berthing.ServiceStatus", Bounds(o.Berthing.ServiceStatus), {1, 26}},
        {"Weather.WMOValue", Bounds(o.Weather.WMOValue), {0, 37}},
        {"Sensor.ReportSelected", Bounds(o.Sensor.ReportSelected), {0, SensorReportType::Count - 1}},
        {"Sensor.SensorDescription", Bounds(o.Sensor.SensorDescription), {0, 10}},
        {"Sensor.ForecastDuration", Bounds(o.Sensor.ForecastDuration), {0, 1}},
        {"Sensor.ForecastMinute", Bounds(o.Sensor.ForecastMinute), {0, 2}},
        {"Sensor.Current2DLevel", Bounds(o.Sensor.Current2DLevel), {0, 2}},
        {"Sensor.HorCurrentLevel", Bounds(o.Sensor.HorCurrentLevel), {0, 1}},
        {"Route.WPLat", Bounds(o.Route.WPLat), {1, MaxWaypoints}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bounds, c.expected) << c.name;
}

TEST(Records, RandomArraysByKindGrowAsTheyAreUsed) {
    Global_Module g;
    // Nothing is built before it is used, and a record keeps its place while
    // its array grows to full capacity.
    EXPECT_EQ(g.RndClassA.built(), 0u);
    AISObject& first = g.RndClassA[1];
    first.MMSI = 1000001;
    EXPECT_LT(g.RndClassA.built(), 100u);
    EXPECT_EQ(&g.RndClassA[10000], &RndObject(g, ObjectKind::ClassA, 10000));
    EXPECT_EQ(g.RndClassA.built(), 10000u);
    EXPECT_EQ(&g.RndClassA[1], &first);
    first.MMSI = 0;
    const AISObject fresh;
    for (int kind = 0; kind < ObjectKind::Count; ++kind) {
        EXPECT_EQ(NoOfRnd(g, kind), 0);
        for (int i = 1; i <= MaxRnd(kind); ++i) ASSERT_EQ(RndObject(g, kind, i), fresh) << kind << "/" << i;
    }
    // Each kind's count and capacity, and element i of its array, by ObjectKind.
    struct Case {
        int kind;
        Integer* count;
        AISObject* last;
        int capacity;
    };
    const Case cases[] = {
        {ObjectKind::ClassA, &g.NoOfRndClassA, &g.RndClassA[10000], 10000},
        {ObjectKind::BaseStation, &g.NoOfRndBaseStations, &g.RndBaseStation[1000], 1000},
        {ObjectKind::SARAircraft, &g.NoOfRndSAR, &g.RndSAR[1000], 1000},
        {ObjectKind::ClassB_SO, &g.NoOfRndClassBSO, &g.RndClassBSO[1000], 1000},
        {ObjectKind::ClassB_CS, &g.NoOfRndClassBCS, &g.RndClassBCS[1000], 1000},
        {ObjectKind::AtoN, &g.NoOfRndAtoN, &g.RndAtoN[1000], 1000},
        {ObjectKind::AIS_SART, &g.NoOfRndSART, &g.RndSART[1000], 1000},
        {ObjectKind::LongRange, &g.NoOfRndLongRange, &g.RndLongRange[100], 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(&NoOfRnd(g, c.kind), c.count) << c.kind;
        EXPECT_EQ(MaxRnd(c.kind), c.capacity) << c.kind;
        EXPECT_EQ(&RndObject(g, c.kind, c.capacity), c.last) << c.kind;
    }
    EXPECT_EQ(g.MaxRndClassA, 10000);
    EXPECT_EQ(g.MaxRndSART, 1000);
    EXPECT_EQ(g.MaxRndLongRange, 100);
}

TEST(Records, SlotActiveByKindCount) {
    Global_Module g;
    g.NoOfVessels = 3;
    g.NoOfBaseStations = 1;
    g.NoOfSAR = 0;
    g.NoOfClassB = 3;
    g.NoOfLongRange = 2;
    struct Case {
        int slot;
        bool active;
    };
    const Case cases[] = {
        {1, true},  {3, true},   {4, false}, {10, false}, {11, true},  {12, false}, {16, false}, {19, true},
        {21, true}, {22, false}, {28, true}, {29, true},  {30, false}, {0, false},  {31, false}, {100, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotActive(g, c.slot), c.active) << "slot " << c.slot;
}

TEST(Records, CodeValues) {
    struct Case {
        const char* name;
        int value, expected;
    };
    const Case cases[] = {
        {"CommKind::None", CommKind::None, 0},
        {"CommKind::SerialPort", CommKind::SerialPort, 1},
        {"CommKind::TCPServer", CommKind::TCPServer, -1},
        {"CommKind::UDP", CommKind::UDP, -2},
        {"CommKind::VirtualPort", CommKind::VirtualPort, 101},
        {"BinaryStandard::IMOCirc236", BinaryStandard::IMOCirc236, 0},
        {"BinaryStandard::IALAProposal", BinaryStandard::IALAProposal, 1},
        {"BinaryStandard::ITU1371_1", BinaryStandard::ITU1371_1, 2},
        {"BinaryStandard::IMOCirc289", BinaryStandard::IMOCirc289, 3},
        {"AckMode::None", AckMode::None, 0},
        {"AckMode::NoTransmit", AckMode::NoTransmit, 1},
        {"AckMode::Transmit", AckMode::Transmit, 2},
        {"AckMode::TransmitAndReceive", AckMode::TransmitAndReceive, 3},
        {"HeartbeatRate::Off", HeartbeatRate::Off, 0},
        {"HeartbeatRate::Interval15s", HeartbeatRate::Interval15s, 1},
        {"HeartbeatRate::Interval30s", HeartbeatRate::Interval30s, 2},
        {"TypeOfTarget::UserObject", TypeOfTarget::UserObject, 1},
        {"TypeOfTarget::OwnShipSensor", TypeOfTarget::OwnShipSensor, 2},
        {"TypeOfTarget::ComposedMessage", TypeOfTarget::ComposedMessage, 4},
        {"TypeOfTarget::BinaryMessage", TypeOfTarget::BinaryMessage, 5},
        {"TypeOfTarget::NoObject", TypeOfTarget::NoObject, 99},
        {"TypeOfTarget::RandomObject", TypeOfTarget::RandomObject, 999},
        {"MsgType::Msg6FI", MsgType::Msg6FI, 66},
        {"MsgType::Msg8FI", MsgType::Msg8FI, 88},
        {"MsgType::Msg24A", MsgType::Msg24A, 240},
        {"MsgType::Msg24B", MsgType::Msg24B, 241},
        {"MsgType::Msg6VTSTargets", MsgType::Msg6VTSTargets, 616},
        {"MsgType::Msg8VTSTargets", MsgType::Msg8VTSTargets, 816},
        {"ObjectKind::ClassA", ObjectKind::ClassA, 0},
        {"ObjectKind::BaseStation", ObjectKind::BaseStation, 1},
        {"ObjectKind::SARAircraft", ObjectKind::SARAircraft, 2},
        {"ObjectKind::ClassB_SO", ObjectKind::ClassB_SO, 3},
        {"ObjectKind::ClassB_CS", ObjectKind::ClassB_CS, 4},
        {"ObjectKind::AtoN", ObjectKind::AtoN, 5},
        {"ObjectKind::AIS_SART", ObjectKind::AIS_SART, 6},
        {"ObjectKind::LongRange", ObjectKind::LongRange, 7},
        {"AreaShape::Circle", AreaShape::Circle, 0},
        {"AreaShape::AssociatedText", AreaShape::AssociatedText, 5},
        {"SensorReportType::SiteLocation", SensorReportType::SiteLocation, 0},
        {"SensorReportType::AirGap", SensorReportType::AirGap, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;

    // The channel ranges: 1-100 serial ports, 101 and above virtual ports.
    EXPECT_TRUE(CommKind::IsSerialPort(1));
    EXPECT_TRUE(CommKind::IsSerialPort(100));
    EXPECT_FALSE(CommKind::IsSerialPort(101));
    EXPECT_FALSE(CommKind::IsSerialPort(0));
    EXPECT_FALSE(CommKind::IsSerialPort(-1));
    EXPECT_TRUE(CommKind::IsVirtualPort(101));
    EXPECT_FALSE(CommKind::IsVirtualPort(100));
}

TEST(Records, RateOfTurnCodes) {
    // (128/4.733)^2 and (127/4.733)^2, held as Singles.
    EXPECT_NEAR(AISObject::ROTNotAvailable, 731.3865, 0.0001);
    EXPECT_NEAR(AISObject::ROTTurningFast, 720.0032, 0.0001);
    EXPECT_EQ(AISObject::ROTNotAvailable, static_cast<float>((128 / 4.733) * (128 / 4.733)));
}

TEST(Records, MetListChoiceBeyondLastEntryIsNotAvailable) {
    struct Case {
        int index, last;
        Integer stored;
    };
    const Case cases[] = {
        {0, MetHydroData::LastAirPressureTendency, 0},
        {2, MetHydroData::LastAirPressureTendency, 2},
        {3, MetHydroData::LastAirPressureTendency, -9999},
        {1, MetHydroData::LastIce, 1},
        {2, MetHydroData::LastIce, -9999},
        {12, MetHydroData::LastSeaState, 12},
        {13, MetHydroData::LastSeaState, -9999},
        {7, MetHydroData::LastPrecipitation, -9999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetListChoice(c.index, c.last), c.stored) << c.index << "/" << c.last;
}

TEST(Records, SensorReportSelectionKeepsCountAndLimit) {
    SensorReportData s;
    for (int t = 0; t < 8; ++t) ASSERT_TRUE(SetSensorReportSelected(s, t, true));
    EXPECT_EQ(s.ReportCount, 8);
    // A ninth is refused and nothing changes.
    EXPECT_FALSE(SetSensorReportSelected(s, SensorReportType::Weather, true));
    EXPECT_FALSE(s.ReportSelected[SensorReportType::Weather]);
    EXPECT_EQ(s.ReportCount, 8);
    // Selecting one already selected is no change; clearing one makes room.
    EXPECT_TRUE(SetSensorReportSelected(s, 3, true));
    EXPECT_EQ(s.ReportCount, 8);
    EXPECT_TRUE(SetSensorReportSelected(s, 3, false));
    EXPECT_EQ(s.ReportCount, 7);
    EXPECT_TRUE(SetSensorReportSelected(s, SensorReportType::AirGap, true));
    EXPECT_EQ(s.ReportCount, 8);
    // Unknown report types are refused.
    EXPECT_FALSE(SetSensorReportSelected(s, 11, false));
    EXPECT_FALSE(SetSensorReportSelected(s, -1, true));
    EXPECT_EQ(std::string(SensorReportLimitText), "Max 8 sensor reports in one binary Fi=26 message.");
}

}  // namespace
}  // namespace kw
