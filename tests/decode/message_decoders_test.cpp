// Round trips: every message the encoders build decodes back to the values of
// the record it was built from (one table over the message types and the FIs
// both sides know); and known answers at the edges of the fields.
#include "decode/message_decoders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/settings.h"
#include "core/vb.h"
#include "decode/decoded_msg.h"
#include "encode/message_test_util.h"
#include "encode/position_reports.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Ties a host and a module together for one test. g is declared before host because host takes the
// address of g.hub while it is constructed. The tables must be filled before a message is
// received, since the expected texts are read from the same g.Tables.
struct Fixture : ::testing::Test {
    Global_Module g;
    test::RecordingHost host{&g.hub};
    Fixture() {
        g.host = &host;
        Init_AISTables(g);
    }
    // Builds message code of v and receives its sentences; returns the message number.
    Integer RoundTrip(AISObject& v, Integer code, DecodedMsgRecord& d, Long dest = 0) {
        const auto sentences = test::BuildSentences(g, v, code, "A", dest);
        EXPECT_FALSE(sentences.empty()) << code;
        // No message has this number, so if no sentence sets id, the caller's ASSERT_EQ on the
        // result fails.
        Integer id = -99;
        // A long message such as 5 takes more than one sentence. d and id outlive the loop, so the
        // caller sees the state after the last sentence, while f is new for each one.
        for (const auto& s : sentences) {
            VDMRecord f;
            Receive_VDM(g, s, f, d, id);
        }
        return id;
    }
};

// Decoded text fields come back at their full width, filled with spaces, so expected texts are
// widened the same way. A text longer than n would be cut to n.
std::string Padded(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// Sends the same values as message 1, 2 and 3, which share one layout. Fields that v does not set
// here, such as TimeStamp and SyncState, are compared with the defaults of AISObject.
TEST_F(Fixture, PositionReports123) {
    for (Integer code : {1, 2, 3}) {
        AISObject v;
        v.MMSI = 258000101;
        v.RepeatIndicator = 1;
        v.NavStatus = 5;
        v.ROT = -10;
        v.SOG = 12.3f;
        v.PosAccuracy = 1;
        v.Lon = -123.3953833;
        v.Lat = 48.3816333;
        v.COG = 224.5f;
        v.Heading = 215;
        v.SpecialManoeuvre = 1;
        v.RAIM = 1;
        DecodedMsgRecord d;
        ASSERT_EQ(RoundTrip(v, code, d), code);
        const RxPositionReport& r = code == 1 ? d.Msg1 : code == 2 ? d.Msg2 : d.Msg3;
        EXPECT_EQ(r.MsgId, code);
        EXPECT_EQ(r.RepeatIndicator, 1);
        EXPECT_EQ(r.MMSI, 258000101);
        EXPECT_EQ(r.NavStatus, 5);
        EXPECT_EQ(r.NavStatusText, g.Tables.NavStatusText[5]);
        // The field holds a whole-number code, so -10 does not come back exactly: a code of 15 in
        // size gives (15 / 4.733)^2, about 10.04. Squaring loses the sign, hence the minus in the
        // expected value.
        const int rot = AIS_ROT(v.ROT);
        EXPECT_FLOAT_EQ(r.ROT, -static_cast<Single>((rot / 4.733) * (rot / 4.733)));
        EXPECT_FLOAT_EQ(r.SOG, 12.3f);
        EXPECT_EQ(r.PosAccuracy, 1);
        EXPECT_EQ(r.PosAccuracyText, g.Tables.PosAccuracyText[1]);
        // 1/10000 minute is 1/600000 degree, about 1.67e-6, so the tolerance lets through one step
        // but not two.
        EXPECT_NEAR(r.Lon, v.Lon, 2e-6);  // one step of 1/10000 minute
        EXPECT_NEAR(r.Lat, v.Lat, 2e-6);
        EXPECT_FLOAT_EQ(r.COG, 224.5f);
        EXPECT_FLOAT_EQ(r.Heading, 215);
        EXPECT_EQ(r.TimeStamp, v.TimeStamp);
        EXPECT_EQ(r.SpecialManoeuvre, 1);
        EXPECT_EQ(r.RAIM, 1);
        EXPECT_EQ(r.SyncState, v.SyncState);
        EXPECT_EQ(r.SlotTimeout, v.SlotTimeout);
        EXPECT_EQ(r.SubMessage, v.SubMessage);
        // Exact equality needs the host's clock to stand still between the receipt and this check.
        EXPECT_EQ(r.ReceiveTime, host.Now());
    }
}

// Each field that has a not-available code must decode to -9999 instead of the number the code
// would give, such as 102.3 knots or 511 degrees.
TEST_F(Fixture, NotAvailableValuesOfPositionReports) {
    AISObject v;
    v.MMSI = 1;
    // This is (128 / 4.733)^2, one code beyond the largest rate, 127.
    v.ROT = 731.3865f;  // not available
    v.SOG = 102.3f;
    v.Lon = 181;
    v.Lat = 91;
    v.COG = 360;
    v.Heading = 511;
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 1, d), 1);
    EXPECT_EQ(d.Msg1.ROT, -9999);
    EXPECT_EQ(d.Msg1.SOG, -9999);
    EXPECT_EQ(d.Msg1.Lon, -9999);
    EXPECT_EQ(d.Msg1.Lat, -9999);
    EXPECT_EQ(d.Msg1.COG, -9999);
    EXPECT_EQ(d.Msg1.Heading, -9999);
    // ROT +-127: (127 / 4.733)^2.
    v.ROT = 720.0032f;
    ASSERT_EQ(RoundTrip(v, 1, d), 1);
    EXPECT_FLOAT_EQ(d.Msg1.ROT, 720.0032f);
    v.ROT = -720.0032f;
    ASSERT_EQ(RoundTrip(v, 1, d), 1);
    EXPECT_FLOAT_EQ(d.Msg1.ROT, -720.0032f);
    // One step below the not-available values is a value.
    v.SOG = 102.2f;
    // Speed is sent in tenths of a knot: 102.2 is code 1022, while 1023, the highest ten-bit
    // value, means not available.
    ASSERT_EQ(RoundTrip(v, 1, d), 1);
    EXPECT_FLOAT_EQ(d.Msg1.SOG, 102.2f);
}

TEST_F(Fixture, BaseStationReport) {
    AISObject v;
    v.MMSI = 2300061;
    v.PosAccuracy = 1;
    v.Lon = 10.5;
    v.Lat = -33.25;
    v.EPFDType = 7;
    v.TxControl = 1;
    v.RAIM = 1;
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 4, d), 4);
    const auto& r = d.Msg4;
    EXPECT_EQ(r.MMSI, 2300061);
    EXPECT_EQ(r.PosAccuracy, 1);
    EXPECT_NEAR(r.Lon, 10.5, 2e-6);
    EXPECT_NEAR(r.Lat, -33.25, 2e-6);
    EXPECT_EQ(r.EPFDType, 7);
    EXPECT_EQ(r.EPFDText, g.Tables.EPFSTypeText[7]);
    EXPECT_EQ(r.TxControl, 1);
    EXPECT_EQ(r.RAIM, 1);
    // v holds no time of its own, so the expected date and second are taken from the module's
    // clock. They agree only while that clock does not advance during the round trip.
    const UTCClock c = Read_UTCClock(g);
    EXPECT_EQ(r.UTCYear, Year(c.Date));
    EXPECT_EQ(r.UTCMonth, Month(c.Date));
    EXPECT_EQ(r.UTCDay, Day(c.Date));
    EXPECT_EQ(r.UTCSecond, c.Second);
    EXPECT_EQ(r.SlotTimeout, v.SlotTimeout);
}

TEST_F(Fixture, StaticAndVoyageData) {
    AISObject v;
    v.MMSI = 351759000;
    v.AISVersion = 1;
    v.IMONumber = 9134270;
    v.CallSign = "3FOF8";
    v.Name = "EVER DIADEM";
    v.ShipType = 70;
    v.DimA = 225;
    v.DimB = 70;
    v.DimC = 1;
    v.DimD = 31;
    v.EPFDType = 1;
    // The message carries month, day, hour and minute but no year. The 2026 given here is
    // therefore lost, and the checks below compare the year separately with the receiving clock.
    v.ETA = DateSerial(2026, 5, 15) + TimeSerial(14, 0, 0);
    v.Draught = 12.2f;
    v.Destination = "NEW YORK";
    v.DTE = 1;
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 5, d), 5);
    const auto& r = d.Msg5;
    EXPECT_EQ(r.MMSI, 351759000);
    EXPECT_EQ(r.AISVersion, 1);
    EXPECT_EQ(r.IMONumber, 9134270);
    EXPECT_EQ(r.CallSign, Padded("3FOF8", 7));
    EXPECT_EQ(r.Name, Padded("EVER DIADEM", 20));
    EXPECT_EQ(r.ShipType, 70);
    EXPECT_EQ(r.ShipTypeText, g.Tables.ShipTypeShortText[70]);
    EXPECT_EQ(r.CargoText, g.Tables.CargoTypeText[0]);
    EXPECT_EQ(r.DimA, 225);
    EXPECT_EQ(r.DimB, 70);
    EXPECT_EQ(r.DimC, 1);
    EXPECT_EQ(r.DimD, 31);
    EXPECT_EQ(r.EPFDType, 1);
    EXPECT_EQ(FormatDate(r.ETA, "mm-dd hh:nn"), "05-15 14:00");
    EXPECT_EQ(Year(r.ETA), Year(host.Now()));  // the computer's year
    EXPECT_FLOAT_EQ(r.Draught, 12.2f);
    EXPECT_EQ(r.Destination, Padded("NEW YORK", 20));
    EXPECT_EQ(r.DTE, 1);
}

TEST_F(Fixture, ShipType255AndEtaRollOver) {
    // Known answers on bits written directly.
    BitArray b(kRxBits);
    Value_To_Bits(5, Msg1to3Layout::MessageID, b);
    // 255 fills all eight bits of the ship type. The decoder must turn it into type 0, with the
    // texts of type 0.
    Value_To_Bits(255, BitField{233, 240}, b);
    Value_To_Bits(3, BitField{275, 278}, b);
    Value_To_Bits(15, BitField{279, 283}, b);
    // Hour 24 and minute 60 are carried over as plain amounts: 15 March plus 24 hours is 16 March
    // 00:00, and 60 minutes more make it 01:00.
    Value_To_Bits(24, BitField{284, 288}, b);
    Value_To_Bits(60, BitField{289, 294}, b);
    // 71 six-bit characters less 2 fill bits are 424 bits, the length of message 5.
    const RxMessage m{b, 71, 2, 3, host.Now(), g.Tables};
    RxStaticVoyageData r;
    Decode_Msg5(m, r);
    EXPECT_EQ(r.ShipType, 0);
    EXPECT_EQ(r.ShipTypeText, g.Tables.ShipTypeShortText[0]);
    EXPECT_EQ(r.CargoText, g.Tables.CargoTypeText[0]);
    EXPECT_EQ(FormatDate(r.ETA, "yyyy-mm-dd hh:nn"), std::to_string(Year(host.Now())) + "-03-16 01:00");
    // Month 0: no date.
    BitArray z(kRxBits);
    Value_To_Bits(5, Msg1to3Layout::MessageID, z);
    const RxMessage mz{z, 71, 2, 3, host.Now(), g.Tables};
    // r still holds the March date of the first decode, so an ETA of 0 also shows that the decoder
    // resets the field and does not just skip it.
    Decode_Msg5(mz, r);
    EXPECT_EQ(r.ETA, 0);
}

// Message 9 sends speed in whole knots and message 18 in tenths, so the two objects use 110 and
// 0.1 to exercise both scales.
TEST_F(Fixture, SarAircraftAndClassB) {
    AISObject v;
    v.MMSI = 111265591;
    v.Altitude = 150;
    v.SOG = 110;
    v.Lon = 3.25;
    v.Lat = 55.5;
    v.COG = 12.5f;
    v.AltitudeSensor = 1;
    v.DTE = 1;
    v.AssignedModeFlag = 1;
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 9, d), 9);
    EXPECT_EQ(d.Msg9.MMSI, 111265591);
    EXPECT_EQ(d.Msg9.Altitude, 150);
    EXPECT_FLOAT_EQ(d.Msg9.SOG, 110);
    EXPECT_NEAR(d.Msg9.Lon, 3.25, 2e-6);
    EXPECT_NEAR(d.Msg9.Lat, 55.5, 2e-6);
    EXPECT_FLOAT_EQ(d.Msg9.COG, 12.5f);
    EXPECT_EQ(d.Msg9.AltitudeSensor, 1);
    EXPECT_EQ(d.Msg9.DTE, 1);
    EXPECT_EQ(d.Msg9.AssignedModeFlag, 1);

    AISObject b;
    b.MMSI = 338087471;
    b.SOG = 0.1f;
    b.Lon = -74.0725;
    b.Lat = 40.6842;
    b.COG = 79.6f;
    b.Heading = 511;
    b.ClassBUnitFlag = 1;
    b.ClassBDisplayFlag = 1;
    b.ClassBMsg22Flag = 1;
    b.Name = "BLUE NOTE";
    b.ShipType = 37;
    b.DimA = 10;
    b.DimB = 5;
    b.DimC = 2;
    b.DimD = 3;
    b.EPFDType = 1;
    ASSERT_EQ(RoundTrip(b, 18, d), 18);
    EXPECT_EQ(d.Msg18.MMSI, 338087471);
    EXPECT_FLOAT_EQ(d.Msg18.SOG, 0.1f);
    EXPECT_NEAR(d.Msg18.Lon, -74.0725, 2e-6);
    EXPECT_NEAR(d.Msg18.Lat, 40.6842, 2e-6);
    EXPECT_FLOAT_EQ(d.Msg18.COG, 79.6f);
    EXPECT_EQ(d.Msg18.Heading, -9999);
    EXPECT_EQ(d.Msg18.ClassBUnitFlag, 1);
    EXPECT_EQ(d.Msg18.ClassBDisplayFlag, 1);
    EXPECT_EQ(d.Msg18.ClassBMsg22Flag, 1);
    EXPECT_EQ(d.Msg18.TimeStamp, b.TimeStamp);
    // The same object is now sent as message 19, which adds the name, type and dimensions that
    // message 18 has no room for.
    ASSERT_EQ(RoundTrip(b, 19, d), 19);
    EXPECT_EQ(d.Msg19.MMSI, 338087471);
    EXPECT_EQ(d.Msg19.Name, Padded("BLUE NOTE", 20));
    EXPECT_EQ(d.Msg19.ShipType, 37);
    EXPECT_EQ(d.Msg19.ShipTypeLongText, g.Tables.ShipTypeText[37]);
    // In types 30 to 39 the second digit tells the activity, not a class of cargo, so there is no
    // cargo text for 37.
    EXPECT_EQ(d.Msg19.CargoText, "n/a");
    EXPECT_EQ(d.Msg19.DimA, 10);
    EXPECT_EQ(d.Msg19.DimD, 3);
    EXPECT_EQ(d.Msg19.EPFDType, 1);
}

TEST_F(Fixture, AidToNavigationAndStaticDataReport) {
    AISObject v;
    v.MMSI = 992111111;
    v.AtoNType = 9;
    // This name has 21 characters and the field takes 20, so the final O is lost. The extension
    // comes from NameExtension alone and does not pick up the surplus letter.
    v.Name = "EAST ENTRANCE BUOY NO";
    v.NameExtension = "RTH";
    v.PosAccuracy = 1;
    v.Lon = 4.5;
    v.Lat = 51.75;
    v.DimA = 1;
    v.DimB = 2;
    v.DimC = 3;
    v.DimD = 4;
    v.EPFDType = 7;
    v.AtoNOffPosition = 1;
    v.AtoNVirtual = 1;
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 21, d), 21);
    const auto& r = d.Msg21;
    EXPECT_EQ(r.MMSI, 992111111);
    EXPECT_EQ(r.AtoNType, 9);
    EXPECT_EQ(r.AtoNTypeText, g.Tables.AtoNTypeText[9]);
    EXPECT_EQ(r.Name, "EAST ENTRANCE BUOY N");
    EXPECT_EQ(r.NameExtension, Padded("RTH", 14));
    EXPECT_NEAR(r.Lon, 4.5, 2e-6);
    EXPECT_NEAR(r.Lat, 51.75, 2e-6);
    EXPECT_EQ(r.DimD, 4);
    EXPECT_EQ(r.EPFDType, 7);
    EXPECT_EQ(r.AtoNOffPosition, 1);
    EXPECT_EQ(r.AtoNVirtual, 1);

    AISObject s;
    s.MMSI = 271041815;
    s.Name24A = "PROGUY";
    s.ShipType = 60;
    s.VendorIdText = "1D00014";
    s.CallSign = "TC6163";
    s.DimA = 0;
    s.DimB = 15;
    s.DimC = 0;
    s.DimD = 5;
    // Msg24A and Msg24B are codes for the encoder. Both parts arrive as message 24 and are told
    // apart by PartNumber, 0 or 1.
    ASSERT_EQ(RoundTrip(s, MsgType::Msg24A, d), 24);
    EXPECT_EQ(d.Msg24.PartNumber, 0);
    EXPECT_EQ(d.Msg24.Name, Padded("PROGUY", 20));
    EXPECT_EQ(d.Msg24.CallSign, "");
    // d already holds the name from part A. A fresh record shows what part B fills by itself, and
    // that it leaves Name empty.
    DecodedMsgRecord e;
    ASSERT_EQ(RoundTrip(s, MsgType::Msg24B, e), 24);
    EXPECT_EQ(e.Msg24.PartNumber, 1);
    EXPECT_EQ(e.Msg24.Name, "");
    EXPECT_EQ(e.Msg24.ShipType, 60);
    EXPECT_EQ(e.Msg24.CallSign, Padded("TC6163", 7));
    EXPECT_EQ(e.Msg24.DimB, 15);
    EXPECT_EQ(e.Msg24.DimD, 5);
}

TEST_F(Fixture, LongRangeAndBaseStationCommands) {
    AISObject v;
    v.MMSI = 206914217;
    v.PosAccuracy = 1;
    v.NavStatus = 5;
    v.Lon = 137.0235;
    v.Lat = 4.84;
    v.SOG = 57;
    v.COG = 167;
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 27, d), 27);
    EXPECT_EQ(d.Msg27.SourceMMSI, 206914217);
    EXPECT_EQ(d.Msg27.NavStatus, 5);
    EXPECT_EQ(d.Msg27.NavStatusText, g.Tables.NavStatusText[5]);
    // Message 27 has a coarser position than the other reports. A tenth of a minute is 1/600
    // degree, about 0.0017, so the 2e-6 used elsewhere would fail here.
    EXPECT_NEAR(d.Msg27.Lon, 137.0235, 1.0 / 600);  // 1/10 minute
    EXPECT_NEAR(d.Msg27.Lat, 4.84, 1.0 / 600);
    EXPECT_FLOAT_EQ(d.Msg27.SOG, 57);
    EXPECT_FLOAT_EQ(d.Msg27.COG, 167);
    // v does not set a repeat indicator. The encoder puts in the fixed value from the layout.
    EXPECT_EQ(d.Msg27.RepeatIndicator, Msg27Layout::RepeatIndicatorValue);

    // One object serves messages 10, 16, 20, 22 and 23. Fields are set step by step, and each
    // round trip encodes the object as it stands at that moment, so the order of the assignments
    // matters.
    AISObject b;
    b.MMSI = 2442003;
    b.DestMMSI1 = 258000101;
    b.DestMMSI2 = 258000102;
    b.Msg16OffsetA = 200;
    b.Msg16IncrementA = 100;
    b.Msg16OffsetB = 300;
    b.Msg16IncrementB = 50;
    ASSERT_EQ(RoundTrip(b, 10, d), 10);
    EXPECT_EQ(d.Msg10.SourceMMSI, 2442003);
    EXPECT_EQ(d.Msg10.DestMMSI, 258000101);
    ASSERT_EQ(RoundTrip(b, 16, d), 16);
    EXPECT_EQ(d.Msg16.DestMMSIA, 258000101);
    EXPECT_EQ(d.Msg16.OffsetA, 200);
    EXPECT_EQ(d.Msg16.IncrementA, 100);
    EXPECT_EQ(d.Msg16.DestMMSIB, 258000102);
    EXPECT_EQ(d.Msg16.OffsetB, 300);
    EXPECT_EQ(d.Msg16.IncrementB, 50);
    // The four reservations are numbered from 1, and element 0 is left alone. The values differ
    // per block, so blocks read in the wrong order would show: block 2 has offset 200, 2 slots,
    // timeout 4 and increment 20.
    for (int i = 1; i <= 4; ++i) {
        b.Msg20Offset[i] = static_cast<Integer>(100 * i);
        b.Msg20Slots[i] = static_cast<Integer>(i);
        // Gives 3 to 6, which fits the three-bit timeout field with its maximum of 7.
        b.Msg20Timeout[i] = static_cast<Integer>(i + 2);
        b.Msg20Increment[i] = static_cast<Integer>(10 * i);
    }
    ASSERT_EQ(RoundTrip(b, 20, d), 20);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(d.Msg20.Offset[i], 100 * i) << i;
        EXPECT_EQ(d.Msg20.Slots[i], i) << i;
        EXPECT_EQ(d.Msg20.Timeout[i], i + 2) << i;
        EXPECT_EQ(d.Msg20.Increment[i], 10 * i) << i;
    }
    b.Msg22ChannelA = 2087;
    b.Msg22ChannelB = 2088;
    b.TxRxMode = 1;
    b.Msg22Power = 1;
    b.Msg22ZoneSize = 4;
    ASSERT_EQ(RoundTrip(b, 22, d), 22);
    EXPECT_EQ(d.Msg22.ChannelA, 2087);
    EXPECT_EQ(d.Msg22.ChannelB, 2088);
    EXPECT_EQ(d.Msg22.TxRxMode, 1);
    EXPECT_EQ(d.Msg22.Power, 1);
    EXPECT_EQ(d.Msg22.ZoneSize, 4);
    b.Msg23StationType = 6;
    b.ShipType = 70;
    b.Msg23ReportInterval = 9;
    b.Msg23QuietTime = 5;
    // Changed from the 1 used for message 22, so the check below cannot pass on the earlier value.
    b.TxRxMode = 2;
    ASSERT_EQ(RoundTrip(b, 23, d), 23);
    EXPECT_EQ(d.Msg23.StationType, 6);
    EXPECT_EQ(d.Msg23.ShipType, 70);
    EXPECT_EQ(d.Msg23.ReportInterval, 9);
    EXPECT_EQ(d.Msg23.QuietTime, 5);
    EXPECT_EQ(d.Msg23.TxRxMode, 2);
}

TEST_F(Fixture, DgnssCorrectionsAndStation) {
    AISObject v;
    // The helper fills both v and g.Msg17Data. The corrections are held in the module, not in the
    // object, so the expected values below come from there or are the helper's own numbers.
    test::SetTwoSatelliteCorrections(v, g.Msg17Data);
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 17, d), 17);
    const Msg17Record& r = d.Msg17;
    EXPECT_EQ(r.SourceMMSI, 2734450);
    EXPECT_NEAR(r.Lon, 29.1, 1.0 / 600);
    EXPECT_NEAR(r.Lat, -60.05, 1.0 / 600);
    EXPECT_EQ(r.MsgType, 1);
    EXPECT_EQ(r.StationID, 1023);
    EXPECT_EQ(r.Health, 5);
    EXPECT_EQ(r.NoOfWords, g.Msg17Data.NoOfWords);
    EXPECT_EQ(r.SeqNo, g.Msg17Data.SeqNo);
    EXPECT_EQ(r.NoOfSat, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(r.SatID[i], g.Msg17Data.SatID[i]) << i;
        EXPECT_EQ(r.UDRE[i], g.Msg17Data.UDRE[i]) << i;
        EXPECT_EQ(r.IOD[i], g.Msg17Data.IOD[i]) << i;
        EXPECT_EQ(r.ScaleFactor[i], g.Msg17Data.ScaleFactor[i]) << i;
    }
    EXPECT_FLOAT_EQ(r.PRC[1], -1.5f);
    // A step is 0.002, so half a step is rounded to the even neighbour: -62 steps of 0.002 are
    // -0.124.
    EXPECT_NEAR(r.RRC[1], -0.124f, 2e-6);  // -62.5 sent as -62

    // Type 3 carries the station's coordinates in place of satellite corrections. Only the
    // module's data changes; v is sent again as it was.
    g.Msg17Data.MsgType = 3;
    g.Msg17Data.X = 3512345.67;
    g.Msg17Data.Y = -123456.78;
    g.Msg17Data.Z = 5123456.01;
    DecodedMsgRecord e;
    ASSERT_EQ(RoundTrip(v, 17, e), 17);
    // Coordinates travel in whole centimetres, so the tolerance is one step of 0.01 plus a little
    // for floating point.
    EXPECT_NEAR(e.Msg17.X, 3512345.67, 0.011);  // centimetres
    EXPECT_NEAR(e.Msg17.Y, -123456.78, 0.011);
    EXPECT_NEAR(e.Msg17.Z, 5123456.01, 0.011);
}

TEST_F(Fixture, Msg17SatelliteCountFromWords) {
    // Pairs a word count with the satellites expected from it. A word has 24 data bits and a
    // satellite takes 40: 5 words are 120 bits, exactly 3 satellites, while 7 words are 168 bits,
    // which makes 4 with 8 bits left over. No words give no satellites.
    const struct {
        int words, sats;
    } cases[] = {{5, 3}, {7, 4}, {9, 5}, {10, 6}, {2, 1}, {4, 2}, {30, 17}, {31, 17}, {28, 15}, {0, 0}};
    for (const auto& c : cases) {
        BitArray b(kRxBits);
        Value_To_Bits(17, Msg1to3Layout::MessageID, b);
        Value_To_Bits(1, BitField{81, 86}, b);
        Value_To_Bits(c.words, BitField{113, 117}, b);
        // 136 characters without fill bits are 816 bits, the full length of message 17. The length
        // is the same for each case, so only the word count can change the result.
        const RxMessage m{b, 136, 0, 3, host.Now(), g.Tables};
        Msg17Record r;
        Decode_Msg17(m, r);
        EXPECT_EQ(r.NoOfSat, c.sats) << c.words;
    }
}

TEST_F(Fixture, AddressedBinaryFIs) {
    // FI 2 must read the same under both numberings, so the expected values do not depend on
    // standard.
    for (Integer standard : {Integer{0}, Integer{3}}) {
        g.BinaryMsgStandard = standard;
        AISObject v;
        v.MMSI = 258000101;
        v.SeqMsgId = 0;
        v.AckSeqNo = 3;
        v.DAC = 1;
        v.FI = 2;
        // DAC and FI above name the message itself; these two are its content, the function being
        // asked about. They differ in FI, 2 against 11, so a mix-up would show.
        v.RequestedDAC = 1;
        v.RequestedFI = 11;
        DecodedMsgRecord d;
        ASSERT_EQ(RoundTrip(v, MsgType::Msg6FI, d, 258000102), 6);
        EXPECT_EQ(d.Msg6.SourceMMSI, 258000101);
        EXPECT_EQ(d.Msg6.DestMMSI, 258000102);
        EXPECT_EQ(d.Msg6.DAC, 1);
        EXPECT_EQ(d.Msg6.FI, 2);
        EXPECT_EQ(d.Msg6.RequestedDAC, 1);
        EXPECT_EQ(d.Msg6.RequestedFI, 11);
        // The text is compared character for character, so a change of wording in the decoder has
        // to be made here too.
        EXPECT_EQ(d.Msg6.Text, "FI 2 - FI Interogation, DAC 1 FI 11");
    }
}

// FI 11-14 in the numbering that gives them these numbers, in both messages
// that carry them.
TEST_F(Fixture, StructuredFIContents) {
    g.BinaryMsgStandard = BinaryStandard::IMOCirc236;
    AISObject v;
    v.MMSI = 258000201;
    v.DAC = 1;
    // Starts from a whole code in 1/1000 minute so that the value sits on the field's grid:
    // 3456789 / 60000 is 57.61315 degrees.
    v.Lat = test::DegreesOfCode(3456789, 1000);
    v.Lon = test::DegreesOfCode(-612345, 1000);
    MetHydroData& m = v.Met;
    // The fractions in this block are all halves, which a Single holds exactly. That is what lets
    // the whole record be compared with EXPECT_EQ after the round trip; a value such as 0.1 could
    // come back slightly different.
    m.AvgWindSpeed = 23;
    m.WindGust = 31;
    m.WindDirection = 250;
    m.WindGustDirection = 260;
    m.AirTemperature = -12.5f;
    m.RelHumidity = 87;
    m.DewPoint = 3.5f;
    m.AirPressure = 1013;
    m.AirPressureTendency = 2;
    m.Visibility = 8.5f;
    m.WaterLevel = -2.5f;
    m.WaterLevelTrend = 1;
    m.CurrentSpeed = 1.5f;
    m.CurrentDirection = 90;
    m.Current2Speed = 2.5f;
    m.Current2Direction = 180;
    m.Current2Level = 12;
    m.Current3Speed = 0.5f;
    m.Current3Direction = 270;
    m.Current3Level = 25;
    m.WaveHeight = 3.5f;
    m.WavePeriod = 9;
    m.WaveDirection = 300;
    m.SwellHeight = 4.5f;
    m.SwellPeriod = 14;
    m.SwellDirection = 310;
    m.SeaState = 6;
    m.WaterTemperature = 14.5f;
    m.Precipitation = 3;
    m.Salinity = 35.5f;
    m.Ice = 1;
    // Values are given by position, so they depend on the order of the struct's members. The cargo
    // name is padded because the record is compared as a whole with decoded text.
    v.DGCargo = {"DEHAM", 3,    14,  22, 45, "NLRTM", 3, 15, 6, 30, Padded("AMMONIUM NITRATE", 20),
                 "5.1A",  1942, 800, 2};
    v.Fairway = {Padded("ICE", 20),
                 Padded("KIEL HOLTENAU", 20),
                 Padded("RENDSBURG", 20),
                 250,
                 1,
                 3,
                 12,
                 6,
                 0,
                 5,
                 12,
                 18,
                 30};
    TidalWindowData& t = v.TidalWindow;
    t.Month = 7;
    t.Day = 21;
    // Three windows, counted from 1. Positions are codes in 1/10000 minute: for i = 1 the latitude
    // code 3001000 is 3001000 / 600000, about 5.00167 degrees. The speeds 1.5, 3 and 4.5 are exact
    // in a Single.
    for (int i = 1; i <= 3; ++i) {
        t.Lat[i] = test::DegreesOfCode(3000000 + 1000 * i, 10000);
        t.Lon[i] = test::DegreesOfCode(-500000 - 1000 * i, 10000);
        t.FromHour[i] = 4 + i;
        t.FromMinute[i] = 10 * i;
        t.ToHour[i] = 10 + i;
        t.ToMinute[i] = 5 * i;
        t.CurrentDirection[i] = 100 * i;
        t.CurrentSpeed[i] = 1.5f * static_cast<Single>(i);
    }
    for (Integer fi : {11, 12, 13, 14}) {
        for (Integer code : {Integer{MsgType::Msg6FI}, Integer{MsgType::Msg8FI}}) {
            SCOPED_TRACE("FI " + std::to_string(fi) + " code " + std::to_string(code));
            v.FI = fi;
            // A new record for each pass, so nothing decoded for one FI or message can satisfy the
            // checks of the next.
            DecodedMsgRecord d;
            // The destination is passed for both codes, but message 8 is a broadcast and has no
            // field for it.
            const Integer id = RoundTrip(v, code, d, 258000202);
            ASSERT_EQ(id, code == MsgType::Msg6FI ? 6 : 8);
            const RxBinaryMessage& r = id == 6 ? d.Msg6 : d.Msg8;
            EXPECT_EQ(r.SourceMMSI, 258000201);
            EXPECT_EQ(r.DAC, 1);
            EXPECT_EQ(r.FI, fi);
            switch (fi) {
                case 11: {
                    EXPECT_NEAR(r.Lat, 3456789 / 60000.0, 1e-9);
                    EXPECT_NEAR(r.Lon, -612345 / 60000.0, 1e-9);
                    // v gives no hour or minute, so these are expected to match the module's
                    // clock.
                    const UTCClock clock = Read_UTCClock(g);
                    EXPECT_EQ(r.UTCHour, clock.Hour);
                    EXPECT_EQ(r.UTCMinute, clock.Minute);
                    EXPECT_EQ(r.Met, m);
                    break;
                }
                case 12:
                    EXPECT_EQ(r.DGCargo, v.DGCargo);
                    break;
                case 13:
                    EXPECT_EQ(r.Fairway, v.Fairway);
                    break;
                default: {
                    // A copy, because r is const and the positions have to be replaced. They match
                    // only within a tolerance, and without the replacement the comparison of the
                    // whole record could fail on them.
                    TidalWindowData got = r.TidalWindow;
                    for (int i = 1; i <= 3; ++i) {
                        EXPECT_NEAR(got.Lat[i], (3000000 + 1000 * i) / 600000.0, 1e-9);
                        EXPECT_NEAR(got.Lon[i], (-500000 - 1000 * i) / 600000.0, 1e-9);
                        got.Lat[i] = t.Lat[i];  // compared above, to the code's resolution
                        got.Lon[i] = t.Lon[i];
                    }
                    EXPECT_EQ(got, t);
                    break;
                }
            }
        }
    }
}

// FI 21 in the numbering that decodes it: the leading fields of the WMO
// report back in the record's units (the air pressure and its change in hPa,
// the tendency as its code); a plain report (type 0) only by its type.
TEST_F(Fixture, WeatherObservationFI21) {
    g.BinaryMsgStandard = BinaryStandard::IMOCirc236;
    AISObject v;
    v.MMSI = 258000401;
    v.DAC = 1;
    v.FI = 21;
    WeatherReportData& w = v.Weather;
    w.ReportType = 1;
    // Both coordinates are exact in binary, so they can take part in the exact comparison of the
    // whole record below.
    w.Lat = 52.25f;
    w.Lon = -4.5f;
    w.UTCMonth = 12;
    w.UTCDay = 14;
    w.UTCHour = 11;
    w.UTCMinute = 30;
    w.WMOCOG = 180;
    w.WMOSOG = 5.5f;
    w.WMOHeading = 5;
    // The record holds the code plus one, which leaves 0 free for not available. The decoder gives
    // units instead: 1133 / 10 + 900 is 1013.3, and for the next value 520 / 10 - 50 is +2.0.
    w.WMOValue[0] = 1134;  // code 1133: 1013.3 hPa
    w.WMOValue[1] = 521;   // code 520: +2.0 hPa
    w.WMOValue[2] = 3;     // code 2: rising
    w.WMOValue[13] = 7;    // not read
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, MsgType::Msg8FI, d), 8);
    EXPECT_EQ(d.Msg8.Text, "FI 21 - Weather Observation Report from Ship");
    // Starting from w checks the remaining members too. The values are cleared first because the
    // decoder fills just the first three, in other units than the encoder takes, and the 7 at
    // index 13 must not appear.
    WeatherReportData expected = w;
    expected.WMOValue = {};
    expected.WMOValue[0] = 1013.3f;
    expected.WMOValue[1] = 2.0f;
    expected.WMOValue[2] = 2;
    EXPECT_EQ(d.Msg8.Weather, expected);

    // Position and WMO values come back as -9999 when not available, whereas course, speed and
    // heading come back as their own markers.
    w.Lat = BlockNA::Lat;
    w.Lon = BlockNA::Lon;
    w.WMOCOG = WeatherReportData::WMOCOGNotAvailable;
    w.WMOSOG = WeatherReportData::WMOSOGNotAvailable;
    w.WMOHeading = WeatherReportData::WMOHeadingNotAvailable;
    w.WMOValue = {};
    ASSERT_EQ(RoundTrip(v, MsgType::Msg8FI, d), 8);
    const WeatherReportData& r = d.Msg8.Weather;
    EXPECT_EQ(r.Lat, -9999);
    EXPECT_EQ(r.Lon, -9999);
    EXPECT_EQ(r.WMOCOG, WeatherReportData::WMOCOGNotAvailable);
    EXPECT_EQ(r.WMOSOG, WeatherReportData::WMOSOGNotAvailable);
    EXPECT_EQ(r.WMOHeading, WeatherReportData::WMOHeadingNotAvailable);
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(r.WMOValue[k], -9999) << k;

    // d still holds the decoded type 1 report, and w still has its other fields set. The result
    // must nevertheless equal a default record, so the decoder has to clear what was there before.
    w.ReportType = 0;
    w.Location = "NORTH SEA";
    w.AirPressure = 1013;
    ASSERT_EQ(RoundTrip(v, MsgType::Msg8FI, d), 8);
    EXPECT_EQ(d.Msg8.Weather, WeatherReportData{});
}

// Messages 25 and 26 as the encoders build them: text, broadcast or addressed
// (the text of message 26 is left undecoded).
TEST_F(Fixture, SlotBinaryMessages) {
    for (Integer code : {25, 26}) {
        for (Integer addressed : {0, 1}) {
            SCOPED_TRACE("message " + std::to_string(code) + " addressed " + std::to_string(addressed));
            AISObject v;
            v.MMSI = 258000301;
            v.Msg25Addressed = addressed;
            v.DAC = 1;
            v.TextSeqNo = 5;
            v.Text = "SLOT TEXT";  // fits either form
            DecodedMsgRecord d;
            ASSERT_EQ(RoundTrip(v, code, d, 258000302), code);
            const RxSlotBinary& r = code == 25 ? d.Msg25 : d.Msg26;
            EXPECT_EQ(r.SourceMMSI, 258000301);
            EXPECT_EQ(r.DestIndicator, addressed);
            // The destination is handed to RoundTrip in both cases, but a broadcast must not carry
            // it, so 0 is expected there.
            EXPECT_EQ(r.DestMMSI, addressed ? 258000302 : 0);
            EXPECT_EQ(r.BinaryDataFlag, 1);
            EXPECT_EQ(r.DAC, 1);
            // v leaves FI at its default, and the text goes out under FI 0.
            EXPECT_EQ(r.FI, 0);
            if (code == 25) {
                EXPECT_EQ(r.Text, "SLOT TEXT");
            }
        }
    }
}

// Sentences from other stations, with what an independent decoder reads in
// them: no stray extension from the fill bits of a message 21 that has none,
// and the text of a message 25 without an application identifier from the
// start of its data.
TEST_F(Fixture, ReportsWithoutExtensionOrIdentifier) {
    const struct {
        const char* sentence;
        Integer id;
        // Each case brings its own checks, as the two messages land in different members of the
        // record.
        std::function<void(const DecodedMsgRecord&)> check;
    } cases[] = {
        {"!AIVDM,1,1,,A,E>jMjbiRpsPnPP000000000000007d>E?NT8PD2RRSv00?,4*79", 21,
         [](const DecodedMsgRecord& d) {
             EXPECT_EQ(d.Msg21.MMSI, 992441003);
             EXPECT_EQ(d.Msg21.Name, Padded("E17A-A", 20));
             EXPECT_EQ(d.Msg21.NameExtension, Padded("", 14));
         }},
        {"!AIVDM,1,1,,A,I3P7@h@PDhhv1Lu8h@,2*2B", 25,
         [](const DecodedMsgRecord& d) {
             EXPECT_EQ(d.Msg25.SourceMMSI, 235000001);
             EXPECT_EQ(d.Msg25.DestIndicator, 0);
             EXPECT_EQ(d.Msg25.BinaryDataFlag, 0);
             EXPECT_EQ(d.Msg25.FI, 0);
             EXPECT_EQ(d.Msg25.Text, "HELLO WORLD");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        DecodedMsgRecord d;
        VDMRecord f;
        Integer id = -99;
        // These are single-sentence messages, so one call completes them. They bypass the
        // encoders, which means an error shared by encoder and decoder cannot hide here.
        Receive_VDM(g, c.sentence, f, d, id);
        ASSERT_EQ(id, c.id);
        c.check(d);
    }
}

// Sends one text as a broadcast (14) and then to a destination (12). Both decode into d, but into
// separate members, and only message 12 has a DestMMSI to check.
TEST_F(Fixture, SafetyTexts) {
    AISObject v;
    v.MMSI = 271002099;
    v.Text = "MSG FROM 271002099";
    DecodedMsgRecord d;
    ASSERT_EQ(RoundTrip(v, 14, d), 14);
    EXPECT_EQ(d.Msg14.SourceMMSI, 271002099);
    EXPECT_EQ(d.Msg14.Text, "MSG FROM 271002099");
    ASSERT_EQ(RoundTrip(v, 12, d, 271002111), 12);
    EXPECT_EQ(d.Msg12.SourceMMSI, 271002099);
    EXPECT_EQ(d.Msg12.DestMMSI, 271002111);
    EXPECT_EQ(d.Msg12.Text, "MSG FROM 271002099");
}

// Only the header bits are written: message 8, DAC 1, FI 11. The same bits are decoded twice with
// a different last member in RxMessage, the numbering in use, which decides whether FI 11 is
// known.
TEST_F(Fixture, NotDecodedFIText) {
    BitArray b(kRxBits);
    Value_To_Bits(8, Msg1to3Layout::MessageID, b);
    Value_To_Bits(1, BitField{41, 50}, b);
    Value_To_Bits(11, BitField{51, 56}, b);
    const RxMessage m{b, 60, 0, 3, host.Now(), g.Tables};
    RxBinaryMessage r;
    Decode_Msg8(m, r);
    EXPECT_EQ(
        r.Text,
        "Message with FI (Function Identifier) 11 received. FI is not decoded by this application! Please "
        "make sure you are using correct Binary Message Standard (IMO236 or IALA Proposal)");
    // Under numbering 0 FI 11 has a meaning, so its title replaces the notice.
    const RxMessage m0{b, 60, 0, 0, host.Now(), g.Tables};
    RxBinaryMessage r0;
    Decode_Msg8(m0, r0);
    EXPECT_EQ(r0.Text, "FI 11 - Meteorological & Hydrological Data");
}

}  // namespace
}  // namespace kw
