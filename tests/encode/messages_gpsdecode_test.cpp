// Every message encoder of the static, base-station, addressed, broadcast and
// command messages checked field by field by an independent decoder (gpsd's
// gpsdecode, unscaled: every value is the raw code of its field). The expected
// codes are worked out by hand from the record values. What gpsdecode 3.22 does
// not decode (the communication state of message 26, the contents of message 6
// FI 15 and 16, the application identifier of addressed messages 25 and 26) is
// checked against known answers in the encoders' own tests.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/vb.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Builds messages from hand-set records and has the external gpsdecode read them back, so the
// encoder is compared with a second implementation instead of with its own output. For a case,
// setUp fills a fresh record and module, the listed codes are built in order from that one record,
// and their sentences are decoded together. The result must be a single message whose listed
// fields equal the expected text. The host clock and module fields feed some messages, so they
// have to be in place before building. To cover another message, add an entry to the table; the
// loop stays as it is.
struct DecodedCase {
    const char* name;
    std::vector<Integer> codes;  // built in order from one record, decoded together
    // Gets the module as well as the record, because some inputs live there: the UTC offset and
    // object count for message 4, and the corrections and host clock for message 17.
    std::function<void(AISObject&, Global_Module&)> setUp;
    // Keys are the decoder's field names and values are compared as text, so a number must be
    // written exactly as it is printed. A decoded field without an entry here is not compared.
    std::map<std::string, std::string> expected;
};

// Handed to the builder for every case, broadcast ones included. The cases for messages 6, 7, 12,
// 13 and the addressed 25 and 26 expect it back as destination, while those for messages 10, 15,
// 16 and the addressed 22 expect the destinations set in the record.
constexpr Long kDest = 366000001;

TEST(MessagesInGpsdecode, EveryFieldDecodesAsEncoded) {
    // An absent decoder fails the test at once instead of skipping it, so a machine without the
    // tool cannot report a pass.
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    // Tenths of a minute, 600 to the degree: code 1578 becomes 1578.5 / 600 = 2.63083 degrees. The
    // extra half unit keeps floating-point error from dropping the truncated value to 1577.
    const auto tenths = [](long code) { return test::DegreesOfCode(code, 10); };
    // Ten-thousandths of a minute, 600000 to the degree: code 22130260 becomes 22130260.5 / 600000
    // = 36.8837675 degrees.
    const auto tenThousandths = [](long code) { return test::DegreesOfCode(code, 10000); };
    // Some setUp lambdas capture the two converters above by reference, so these must be declared
    // first and stay alive as long as the table is used.
    const DecodedCase cases[] = {
        {"message 4, UTC a year back",
         {4},
         [&](AISObject& v, Global_Module& g) {
             // The offset is in minutes and is added to local time to get UTC: 00:30:15 minus 60
             // minutes is 23:30:15 of the day before. This moves day, month and year at once, so a
             // date taken from the local clock would show up.
             g.UTCOffset = -60;  // local 2026-01-01 00:30:15
             // Twelve objects are expected to give a count of 11 received stations in the radio
             // field.
             g.NoOfObjects = 12;
             v.MMSI = 3669702;
             v.PosAccuracy = 1;
             // A negative code gets its half unit subtracted, -45811417.5 / 600000, so truncation
             // toward zero still returns -45811417.
             v.Lon = tenThousandths(-45811417);
             v.Lat = tenThousandths(22130260);
             v.EPFDType = 7;
             v.RAIM = 1;
             // The radio value is a sum of shifted parts: sync state 1 * 131072, slot time-out 3 *
             // 16384 = 49152, and 11 stations, together 180235.
             v.SyncState = 1;
             v.SlotTimeout = 3;
         },
         {{"type", "4"},
          {"mmsi", "3669702"},
          {"timestamp", "2025-12-31T23:30:15Z"},
          {"accuracy", "true"},
          {"lon", "-45811417"},
          {"lat", "22130260"},
          {"epfd", "7"},
          {"raim", "true"},
          {"radio", "180235"}}},  // sync 1, slot time-out 3, 11 stations
        {"message 11, time stamp not available",
         {11},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 304137000;
             v.RepeatIndicator = 2;
             // Second 60 marks the time as not available, and the whole date and time are then
             // expected as zeros with hour 24 and minute 60, although the host clock is set.
             v.TimeStamp = 60;
             // Longitude 181 and latitude 91 lie outside the valid range and mean "not available".
             // They still go through the normal scaling: 181 * 600000 = 108600000 and 91 * 600000
             // = 54600000.
             v.Lon = 181;
             v.Lat = 91;
             v.EPFDType = 1;
         },
         {{"type", "11"},
          {"repeat", "2"},
          {"mmsi", "304137000"},
          {"timestamp", "0000-00-00T24:60:60Z"},
          {"lon", "108600000"},
          {"lat", "54600000"},
          {"epfd", "1"},
          {"radio", "2250"}}},
        {"message 5",
         {5},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             v.RepeatIndicator = 1;
             v.AISVersion = 2;
             v.IMONumber = 9134270;
             v.CallSign = "PD1234";
             v.Name = "NORTH STAR";
             v.ShipType = 70;
             v.DimA = 225;
             v.DimB = 70;
             v.DimC = 1;
             v.DimD = 31;
             v.EPFDType = 1;
             // The year is not transmitted: only month, day, hour and minute come back, so 2031
             // has no counterpart in the expected text.
             v.ETA = DateSerial(2031, 3, 14) + TimeSerial(8, 5, 0);
             // Draught is sent in tenths of a metre, hence 73.
             v.Draught = 7.3f;
             v.Destination = "ROTTERDAM";
             v.DTE = 1;
         },
         {{"type", "5"},
          {"repeat", "1"},
          {"mmsi", "244123456"},
          {"ais_version", "2"},
          {"imo", "9134270"},
          {"callsign", "PD1234"},
          {"shipname", "NORTH STAR"},
          {"shiptype", "70"},
          {"to_bow", "225"},
          {"to_stern", "70"},
          {"to_port", "1"},
          {"to_starboard", "31"},
          {"epfd", "1"},
          {"eta", "03-14T08:05Z"},
          {"draught", "73"},
          {"destination", "ROTTERDAM"},
          {"dte", "1"}}},
        {"message 5, ETA not available",
         {5},
         [](AISObject& v, Global_Module&) { v.MMSI = 1; },
         {{"type", "5"}, {"eta", "00-00T24:60Z"}, {"draught", "0"}}},
        {"message 24, parts A and B",
         {240, 241},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 271041815;
             // Part A (code 240) carries this name; the type, vendor, call sign and dimensions
             // below travel in part B (code 241). The decoder pairs the two parts by MMSI and
             // reports one message.
             v.Name24A = "PROGUY";
             v.ShipType = 37;
             v.ManufacturerId = "ABC";
             v.UnitModelCode = 12;
             v.SerialNumber = 1048575;
             v.CallSign = "TC6163";
             v.DimA = 3;
             v.DimB = 12;
             v.DimC = 2;
             v.DimD = 2;
         },
         {{"type", "24"},
          {"mmsi", "271041815"},
          {"shipname", "PROGUY"},
          {"shiptype", "37"},
          // gpsd reads the older seven-character form: "ABC", then model and serial as characters.
          {"vendorid", "ABC3???"},
          {"model", "12"},
          {"serial", "1048575"},
          {"callsign", "TC6163"},
          {"to_bow", "3"},
          {"to_stern", "12"},
          {"to_port", "2"},
          {"to_starboard", "2"}}},
        {"message 21 with name extension",
         {21},
         [&](AISObject& v, Global_Module&) {
             v.MMSI = 992351000;
             v.AtoNType = 20;
             // Exactly 20 characters, the full length of the name field. The rest goes in the
             // extension, and the decoder joins both without a separator, so "EX" and "PRESS" read
             // as "EXPRESS".
             v.Name = "CHINA ROSE MURPHY EX";
             v.NameExtension = "PRESS ALERT";
             v.PosAccuracy = 1;
             v.Lon = tenThousandths(-73619155);
             v.Lat = tenThousandths(28752371);
             v.DimA = 5;
             v.DimB = 6;
             v.DimC = 7;
             v.DimD = 8;
             v.EPFDType = 1;
             v.TimeStamp = 61;
             v.AtoNOffPosition = 1;
             // The status byte is page * 32 + RACON * 8 + light * 2 + health: 224 + 24 + 2 + 1 =
             // 251.
             v.AtoNStatusPage = 7;
             v.AtoNRaconStatus = 3;
             v.AtoNLightStatus = 1;
             v.AtoNHealthAlarm = 1;
             v.RAIM = 1;
             v.AtoNVirtual = 1;
         },
         {{"type", "21"},
          {"mmsi", "992351000"},
          {"aid_type", "20"},
          {"name", "CHINA ROSE MURPHY EXPRESS ALERT"},
          {"accuracy", "true"},
          {"lon", "-73619155"},
          {"lat", "28752371"},
          {"to_bow", "5"},
          {"to_stern", "6"},
          {"to_port", "7"},
          {"to_starboard", "8"},
          {"epfd", "1"},
          {"second", "61"},
          {"off_position", "true"},
          {"regional", "251"},  // page 7: RACON 3, light 1, health 1
          {"raim", "true"},
          {"virtual_aid", "true"}}},
        {"message 21, a name with lower-case letters, as a configuration file may hold it",
         {21},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 992351001;
             // Six-bit ASCII has no lower-case letters, so they are expected back as capitals, not
             // as replacement characters.
             v.Name = "AtoN 1";
         },
         {{"type", "21"}, {"name", "ATON 1"}}},
        {"message 5, lower-case call sign, name and destination",
         {5},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 211000001;
             v.CallSign = "dabc";
             v.Name = "Kiel express";
             v.Destination = "hamburg";
         },
         {{"type", "5"}, {"callsign", "DABC"}, {"shipname", "KIEL EXPRESS"}, {"destination", "HAMBURG"}}},
        // Characters six-bit ASCII cannot carry go out as "*", never as the
        // "@" (code 0) that ends a text: "Caf\xE9 N\xF6rd \xFC" is not read as "CAF".
        {"message 5, characters six-bit ASCII cannot carry",
         {5},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 211000002;
             v.CallSign = "LA{12}";
             v.Name = "Caf\xE9 N\xF6rd \xFC";
             // Four characters that cannot be carried stand in a row, and each gives its own "*",
             // so the text keeps its length. The backtick is not a lower-case letter and must not
             // be folded like one.
             v.Destination = "TROMS\xD8`~|";
         },
         {{"type", "5"}, {"callsign", "LA*12*"}, {"shipname", "CAF* N*RD *"}, {"destination", "TROMS****"}}},
        {"message 19, characters six-bit ASCII cannot carry",
         {19},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 211000003;
             // A control character such as the tab is replaced in the same way as the accented
             // letters next to it.
             v.Name = "\xC6RE \xE5\tX";
         },
         {{"type", "19"}, {"shipname", "*RE **X"}}},
        {"message 21 and its extension, characters six-bit ASCII cannot carry",
         {21},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 992351002;
             v.Name = "L\xD8NGHOLMEN NORTH W12";  // 20 characters: the extension follows
             v.NameExtension = "N\xD8RD";
         },
         {{"type", "21"}, {"name", "L*NGHOLMEN NORTH W12N*RD"}}},
        {"message 24, characters six-bit ASCII cannot carry",
         {240, 241},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 271041816;
             v.Name24A = "Sj\xF8";
             // The literal is split because a hex escape takes in all hex digits that follow:
             // joined to it, the "b" would be read as part of the escape.
             v.ManufacturerId =
                 "\xE6"
                 "b`";
             v.CallSign = "ok~";
         },
         {{"type", "24"}, {"shipname", "SJ*"}, {"vendorid", "*B*"}, {"callsign", "OK*"}}},
        {"message 8, a binary text (FI 29) with characters six-bit ASCII cannot carry",
         {MsgType::Msg8FI},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123457;
             v.DAC = 1;
             // This binary text is built with a message code of its own, whereas the message 8
             // cases with FI 0, 15 and 16 use plain code 8.
             v.FI = 29;
             v.LinkageId = 5;
             v.TextDescription = "Troms\xF8 {1}";
         },
         {{"type", "8"}, {"fid", "29"}, {"text", "TROMS* *1*"}}},
        {"message 6, text",
         {6},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             v.SeqMsgId = 2;
             v.DAC = 1;
             v.FI = 0;
             v.AckRequired = 1;
             // Sent in 11 bits after the one-bit acknowledge flag: 1 and 10011010010 give the
             // leading hex digits cd2. Five letters of six bits bring the total to 42 bits, and
             // the padding makes it 48.
             v.TextSeqNo = 1234;
             v.Text = "HELLO";
         },
         {{"type", "6"},
          {"mmsi", "244123456"},
          {"seqno", "2"},
          {"dest_mmsi", "366000001"},
          {"retransmit", "false"},
          {"dac", "1"},
          {"fid", "0"},
          // flag 1, sequence 1234, "HELLO", six zero bits to a whole byte
          {"data", "48:cd220530c3c0"}}},
        {"message 6, persons on board (header only)",
         {6},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             v.DAC = 1;
             v.FI = 16;
             v.PersonsOnBoard = 25;
         },
         {{"type", "6"}, {"dest_mmsi", "366000001"}, {"dac", "1"}, {"fid", "16"}}},
        {"message 8, text",
         {8},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             v.DAC = 1;
             v.FI = 0;
             // With the flag at 0 and 7 in 11 bits the data start with 007. Three letters add 18
             // bits, 30 in all, and two zero bits complete the 32.
             v.TextSeqNo = 7;
             v.Text = "AIS";
         },
         {{"type", "8"}, {"dac", "1"}, {"fid", "0"}, {"data", "32:0070494c"}}},
        {"message 8, air draught",
         {8},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             v.DAC = 1;
             v.FI = 15;
             // Exactly 122.5 tenths of a metre; the expected 122 shows that the half is dropped
             // and not rounded up.
             v.AirDraught = 12.25f;
         },
         {{"type", "8"}, {"dac", "1"}, {"fid", "15"}, {"airdraught", "122"}}},
        {"message 8, persons on board",
         {8},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             v.DAC = 1;
             v.FI = 16;
             // The count is followed by three zero bits that complete the 16, so 25 appears as 25
             // * 8 = 200, hex c8.
             v.PersonsOnBoard = 25;
         },
         {{"type", "8"}, {"dac", "1"}, {"fid", "16"}, {"data", "16:00c8"}}},
        {"message 7",
         {7},
         [](AISObject& v, Global_Module&) {
             // The acknowledged station is not in the record: it is the destination given to the
             // builder. With one station acknowledged, the second MMSI decodes as 0.
             v.MMSI = 2655651;
             v.AckSeqNo = 3;
         },
         {{"type", "7"}, {"mmsi", "2655651"}, {"mmsi1", "366000001"}, {"mmsi2", "0"}}},
        {"message 13",
         {13},
         [](AISObject& v, Global_Module&) { v.MMSI = 211378120; },
         {{"type", "13"}, {"mmsi", "211378120"}, {"mmsi1", "366000001"}, {"mmsi2", "0"}}},
        {"message 10",
         {10},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 366814480;
             // The record's own destination must win here, since the builder is also given kDest,
             // a different number.
             v.DestMMSI1 = 366832740;
         },
         {{"type", "10"}, {"mmsi", "366814480"}, {"dest_mmsi", "366832740"}}},
        {"message 12",
         {12},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 2275200;
             v.SeqMsgId = 1;
             v.Text = "PLEASE REPORT TO TRAFFIC CHANNEL 13";
         },
         {{"type", "12"},
          {"seqno", "1"},
          {"dest_mmsi", "366000001"},
          {"retransmit", "false"},
          {"text", "PLEASE REPORT TO TRAFFIC CHANNEL 13"}}},
        {"message 14",
         {14},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 351809000;
             v.Text = "RCVD YR TEST MSG";
         },
         {{"type", "14"}, {"mmsi", "351809000"}, {"text", "RCVD YR TEST MSG"}}},
        {"message 15, one station, two messages",
         {15},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 3669720;
             // The second station stays unset and must decode as MMSI 0, while both requests
             // belong to this first one.
             v.DestMMSI1 = 367014320;
             v.Msg15MsgId11 = 3;
             v.Msg15SlotOffset11 = 516;
             v.Msg15MsgId12 = 5;
             v.Msg15SlotOffset12 = 617;
         },
         {{"type", "15"},
          {"mmsi1", "367014320"},
          {"type1_1", "3"},
          {"offset1_1", "516"},
          {"type1_2", "5"},
          {"offset1_2", "617"},
          {"mmsi2", "0"}}},
        {"message 15, two stations",
         {15},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 211439370;
             v.DestMMSI1 = 211507560;
             // No slot offset is set for this request, so 0 is expected; the offset 663 below
             // belongs to the second request and must not slip into the first.
             v.Msg15MsgId11 = 5;
             v.Msg15MsgId12 = 55;
             v.Msg15SlotOffset12 = 663;
             v.DestMMSI2 = 605843451;
             v.Msg15MsgId21 = 32;
             v.Msg15SlotOffset21 = 560;
         },
         {{"type", "15"},
          {"mmsi1", "211507560"},
          {"type1_1", "5"},
          {"offset1_1", "0"},
          {"type1_2", "55"},
          {"offset1_2", "663"},
          {"mmsi2", "605843451"},
          {"type2_1", "32"},
          {"offset2_1", "560"}}},
        {"message 16, two stations",
         {16},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 439952844;
             v.DestMMSI1 = 315920;
             // The A values belong to the first station and the B values to the second. All the
             // numbers differ, so a swapped pair or field cannot go unnoticed.
             v.Msg16OffsetA = 2049;
             v.Msg16IncrementA = 681;
             v.DestMMSI2 = 230137673;
             v.Msg16OffsetB = 424;
             v.Msg16IncrementB = 419;
         },
         {{"type", "16"},
          {"mmsi1", "315920"},
          {"offset1", "2049"},
          {"increment1", "681"},
          {"mmsi2", "230137673"},
          {"offset2", "424"},
          {"increment2", "419"}}},
        {"message 17, corrections",
         {17},
         [](AISObject& v, Global_Module& g) {
             // Z-count from 14:59:59 of the computer clock: 5998.
             static_cast<test::RecordingHost*>(g.host)->SetClock(DateSerial(2026, 1, 1) +
                                                                 TimeSerial(14, 59, 59));
             // The corrections sit in the module, the position in the record. The Z-count runs in
             // steps of 0.6 s within the hour: 59:59 is 3599 s, / 0.6 = 5998.3, cut to 5998. In
             // the expected hex the first satellite is 61 ffb5 c2 c8: UDRE 3 with number 1, then
             // -75, -62 and 200. The second follows as 82 0020 07 07, and two zero bytes fill the
             // fourth word.
             test::SetTwoSatelliteCorrections(v, g.Msg17Data);
         },
         {{"type", "17"},
          {"mmsi", "2734450"},
          {"lon", "17460"},
          {"lat", "-36030"},
          // type 1, station 1023, Z-count 5998, sequence 1, 4 words, health 5, two satellites
          {"data", "136:07ffbb712561ffb5c2c882002007070000"}}},
        {"message 20",
         {20},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 2320025;
             const Integer offsets[] = {1162, 225, 1475, 19}, slots[] = {1, 1, 5, 9},
                           timeouts[] = {7, 7, 7, 0}, increments[] = {250, 0, 750, 1296};
             // The record's reservations count from 1 and the local arrays from 0, hence r - 1.
             // The same position in the four arrays describes one reservation.
             for (int r = 1; r <= 4; ++r) {
                 v.Msg20Offset[r] = offsets[r - 1];
                 v.Msg20Slots[r] = slots[r - 1];
                 v.Msg20Timeout[r] = timeouts[r - 1];
                 v.Msg20Increment[r] = increments[r - 1];
             }
         },
         {{"type", "20"},
          {"offset1", "1162"},
          {"number1", "1"},
          {"timeout1", "7"},
          {"increment1", "250"},
          {"offset2", "225"},
          {"number2", "1"},
          {"timeout2", "7"},
          {"increment2", "0"},
          {"offset3", "1475"},
          {"number3", "5"},
          {"timeout3", "7"},
          {"increment3", "750"},
          {"offset4", "19"},
          {"number4", "9"},
          {"timeout4", "0"},
          {"increment4", "1296"}}},
        {"message 22",
         {22},
         [&](AISObject& v, Global_Module&) {
             v.MMSI = 3160048;
             v.Msg22ChannelA = 2087;
             v.Msg22ChannelB = 2088;
             v.TxRxMode = 1;
             v.Msg22Power = 1;
             // The first longitude and latitude are the north-east corner and the second pair the
             // south-west one; the expected ne_ and sw_ fields depend on that order.
             v.AreaLon1 = tenths(-44100);
             v.AreaLat1 = tenths(27330);
             v.AreaLon2 = tenths(-48100);
             v.AreaLat2 = tenths(25400);
             v.Msg22BandwidthA = 1;
             v.Msg22ZoneSize = 4;
         },
         {{"type", "22"},
          {"channel_a", "2087"},
          {"channel_b", "2088"},
          {"txrx", "1"},
          {"power", "true"},
          {"ne_lon", "-44100"},
          {"ne_lat", "27330"},
          {"sw_lon", "-48100"},
          {"sw_lat", "25400"},
          {"addressed", "false"},
          {"band_a", "true"},
          {"band_b", "false"},
          {"zonesize", "4"}}},
        {"message 22, addressed",
         {22},
         [&](AISObject& v, Global_Module&) {
             v.MMSI = 3160048;
             v.Msg22ChannelA = 2087;
             v.Msg22ChannelB = 2088;
             // Switches the message from an area to two stations, whose numbers are then expected
             // as dest1 and dest2.
             v.Msg22Addressed = 1;
             v.DestMMSI1 = 987654321;
             v.DestMMSI2 = 123456789;
             v.AreaLon1 = tenths(-44100);  // the area goes only in the broadcast form
             v.AreaLat1 = tenths(27330);
         },
         {{"type", "22"},
          {"channel_a", "2087"},
          {"channel_b", "2088"},
          {"addressed", "true"},
          {"dest1", "987654321"},
          {"dest2", "123456789"}}},
        {"message 23",
         {23},
         [&](AISObject& v, Global_Module&) {
             v.MMSI = 2268120;
             v.AreaLon1 = tenths(1578);
             v.AreaLat1 = tenths(30642);
             // West of Greenwich while the other corner is east of it, so this area needs both
             // signs to be encoded correctly.
             v.AreaLon2 = tenths(-1096);
             v.AreaLat2 = tenths(30408);
             v.Msg23StationType = 6;
             v.ShipType = 37;
             v.TxRxMode = 2;
             v.Msg23ReportInterval = 9;
             v.Msg23QuietTime = 15;
         },
         {{"type", "23"},
          {"ne_lon", "1578"},
          {"ne_lat", "30642"},
          {"sw_lon", "-1096"},
          {"sw_lat", "30408"},
          {"stationtype", "6"},
          {"shiptype", "37"},
          {"interval", "9"},
          {"quiet", "15"}}},
        {"message 25, broadcast",
         {25},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 563648328;
             v.DAC = 1;
             // Takes the first 11 bits of the data, with no acknowledge flag before it as in
             // messages 6 and 8. "A" and "B" follow as 000001 and 000010, and five zero bits
             // complete the 28.
             v.TextSeqNo = 5;
             v.Text = "AB";
         },
         {{"type", "25"},
          {"addressed", "false"},
          {"structured", "true"},
          {"app_id", "64"},  // DAC 1, FI 0
          {"data", "28:00a08400"}}},
        {"message 25, addressed",
         {25},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 563648328;
             v.Msg25Addressed = 1;
             v.Text = "ABC";
         },
         // 120 bits: 40 header, 30 destination, 2 spare, 16 application identifier, 32 data.
         {{"type", "25"}, {"addressed", "true"}, {"dest_mmsi", "366000001"}}},
        {"message 26, broadcast",
         {26},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 633353704;
             v.DAC = 1;
             v.TextSeqNo = 5;
             v.Text = "AB";
             // This bit makes the last hex digit an 8, where the otherwise equal data of the
             // message 25 broadcast end in 0.
             v.CommStateSelector = 1;
             v.Msg26CommState = 12345;
         },
         // The data end 20 bits before the message's end: the communication state is where
         // a receiver looks for it. (The hex shows the selector's bit after the 28 data bits.)
         {{"type", "26"},
          {"addressed", "false"},
          {"structured", "true"},
          {"app_id", "64"},
          {"data", "28:00a08408"}}},
        {"message 26, addressed",
         {26},
         [](AISObject& v, Global_Module&) {
             v.MMSI = 633353704;
             // Message 26 is switched to its addressed form by the same field as message 25.
             v.Msg25Addressed = 1;
             v.Text = "ABC";
         },
         {{"type", "26"}, {"addressed", "true"}, {"dest_mmsi", "366000001"}}},
    };
    for (const DecodedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module, host and record for each case keep one case's UTC offset, corrections or
        // clock from leaking into the next.
        Global_Module g;
        test::RecordingHost host(nullptr, DateSerial(2026, 1, 1) + TimeSerial(0, 30, 15));
        // Must come before setUp, because the message 17 case reaches the host through this
        // pointer to change its clock. The module points to a local object, which lives until the
        // end of the iteration.
        g.host = &host;
        AISObject v;
        c.setUp(v, g);
        std::vector<std::string> sentences;
        // setUp has run once, so both parts of message 24 come from the same record, in the order
        // of the codes.
        for (Integer code : c.codes) {
            for (const std::string& s : test::BuildSentences(g, v, code, "A", kDest)) sentences.push_back(s);
        }
        const auto msgs = test::GpsDecode(sentences);
        // Also guards msgs[0] below. Two parts that were not joined, or a sentence the decoder
        // rejects, show up here as a wrong count. A failed ASSERT leaves the whole test, so the
        // later cases do not run.
        ASSERT_EQ(msgs.size(), 1u) << sentences.front();
        for (const auto& [key, value] : c.expected) {
            // Checked first because at() throws on a missing key. A wrong value in the next line
            // is only recorded, so the remaining fields are still compared.
            ASSERT_TRUE(msgs[0].count(key)) << key << " missing in " << sentences.front();
            EXPECT_EQ(msgs[0].at(key), value) << key << " of " << sentences.front();
        }
    }
}

}  // namespace
}  // namespace kw
