// Against data nobody here wrote: every message of gpsd's sample file that the
// decoders cover decodes to the field values of gpsd's own decode
// (gpsd-sample.aivdm.js.chk), after gpsd's documented scaling (positions in
// degrees, speed in knots, course in degrees; raw not-available codes where
// the decoders store -9999).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "decode/decoded_msg.h"
#include "decode/vdm_reception.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

struct Decoded {
    Integer id;
    DecodedMsgRecord d;
    std::string sentence;
};

long Num(const test::GpsdObject& o, const char* key) { return std::lround(std::stod(o.at(key))); }
double Dbl(const test::GpsdObject& o, const char* key) { return std::stod(o.at(key)); }
int Flag(const test::GpsdObject& o, const char* key) { return o.at(key) == "true" ? 1 : 0; }
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '@')) s.pop_back();
    return s;
}
// The runs of digits of a text.
std::vector<int> Numbers(const std::string& s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size();) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            std::size_t n = 0;
            out.push_back(std::stoi(s.substr(i), &n));
            i += n;
        } else {
            ++i;
        }
    }
    return out;
}
// Not available as gpsd writes it.
double Or(double v, double na) { return v == -9999 ? na : v; }
// An unsigned 18- or 17-bit area value in 1/10 minute, as signed degrees.
double AreaDegrees(double raw, int bits) {
    if (raw >= std::ldexp(1.0, bits - 1)) raw -= std::ldexp(1.0, bits);
    return raw / 600;
}

template <class R>
void ExpectPosition(const R& r, const test::GpsdObject& e) {
    EXPECT_NEAR(Or(r.Lon, 181), Dbl(e, "lon"), 1e-6);
    EXPECT_NEAR(Or(r.Lat, 91), Dbl(e, "lat"), 1e-6);
}

// Sample fields gpsd reads otherwise than we do, each with the reason; the
// rest of those messages is compared. Besides these rows: gpsd writes the
// position of message 17 to 0.1 degree (compared to within that), and writes
// no message 24 for a part B without part A of the same MMSI before it.
struct Skipped {
    const char* sentence;  // the message's last sentence
    const char* field;
    const char* reason;
};
const Skipped kSkipped[] = {
    {"!AIVDM,1,1,,A,JB3R0GO7p>vQL8tjw0b5hqpd0706kh9d3lR2vbl0400,2*40", "app_id",
     "addressed: gpsd reads DAC and FI straight after the destination; ours has 2 spare bits between"},
    {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,5*63", "radio",
     "163 bits, 5 short of the message: gpsd reads the fill bits as the end of the communication state, "
     "we read them as 0 (slot number 1664, not 1695)"},
    {"!AIVDM,2,2,8,B,00,4*19\\x0d\\x0a", "name",
     "368 bits, longer than the message holds, its name ending in nine '?' (all ones) that gpsd leaves out; "
     "compared up to them"},
};

bool Skips(const std::string& sentence, const std::string& field) {
    for (const auto& s : kSkipped) {
        if (sentence == s.sentence && field == s.field) return true;
    }
    return false;
}

// The sender's MMSI as the record holds it; -1 for records without one.
long Mmsi(const DecodedMsgRecord& d, Integer id) {
    switch (id) {
        case 1:
            return d.Msg1.MMSI;
        case 2:
            return d.Msg2.MMSI;
        case 3:
            return d.Msg3.MMSI;
        case 4:
            return d.Msg4.MMSI;
        case 5:
            return d.Msg5.MMSI;
        case 6:
            return d.Msg6.SourceMMSI;
        case 8:
            return d.Msg8.SourceMMSI;
        case 9:
            return d.Msg9.MMSI;
        case 10:
            return d.Msg10.SourceMMSI;
        case 12:
            return d.Msg12.SourceMMSI;
        case 14:
            return d.Msg14.SourceMMSI;
        case 16:
            return d.Msg16.SourceMMSI;
        case 17:
            return d.Msg17.SourceMMSI;
        case 18:
            return d.Msg18.MMSI;
        case 19:
            return d.Msg19.MMSI;
        case 20:
            return d.Msg20.SourceMMSI;
        case 21:
            return d.Msg21.MMSI;
        case 22:
            return d.Msg22.SourceMMSI;
        case 23:
            return d.Msg23.SourceMMSI;
        case 24:
            return d.Msg24.MMSI;
        case 25:
            return d.Msg25.SourceMMSI;
        case 26:
            return d.Msg26.SourceMMSI;
        case 27:
            return d.Msg27.SourceMMSI;
        default:
            return -1;
    }
}

void Compare(const DecodedMsgRecord& d, Integer id, const test::GpsdObject& e, const std::string& sentence) {
    switch (id) {
        case 1:
        case 2:
        case 3: {
            const RxPositionReport& r = id == 1 ? d.Msg1 : id == 2 ? d.Msg2 : d.Msg3;
            EXPECT_EQ(r.NavStatus, Num(e, "status"));
            EXPECT_NEAR(Or(r.SOG, 102.3), Dbl(e, "speed"), 1e-4);
            EXPECT_EQ(r.PosAccuracy, Flag(e, "accuracy"));
            ExpectPosition(r, e);
            EXPECT_NEAR(Or(r.COG, 360), Dbl(e, "course"), 1e-4);
            EXPECT_EQ(Or(r.Heading, 511), Num(e, "heading"));
            EXPECT_EQ(r.TimeStamp, Num(e, "second"));
            EXPECT_EQ(r.SpecialManoeuvre, Num(e, "maneuver"));
            EXPECT_EQ(r.RAIM, Flag(e, "raim"));
            const std::string turn = e.at("turn");
            if (turn == "n/a") {
                EXPECT_EQ(r.ROT, -9999);
            } else if (turn == "fastright") {
                EXPECT_FLOAT_EQ(r.ROT, 720.0032f);
            } else if (turn == "fastleft") {
                EXPECT_FLOAT_EQ(r.ROT, -720.0032f);
            } else {
                EXPECT_NEAR(r.ROT, std::stod(turn), 0.01);
            }
            if (!Skips(sentence, "radio")) {
                EXPECT_EQ((r.SyncState << 17) | (r.SlotTimeout << 14) | r.SubMessage, Num(e, "radio"));
            }
            break;
        }
        case 4: {
            const auto& r = d.Msg4;
            // yyyy-mm-ddThh:mm:ssZ, the year as wide as it is
            const std::vector<int> t = Numbers(e.at("timestamp"));
            ASSERT_EQ(t.size(), 6u);
            EXPECT_EQ(r.UTCYear, t[0]);
            EXPECT_EQ(r.UTCMonth, t[1]);
            EXPECT_EQ(r.UTCDay, t[2]);
            if (r.SlotTimeout != 1) {
                EXPECT_EQ(r.UTCHour, t[3]);
                EXPECT_EQ(r.UTCMinute, t[4]);
            }
            EXPECT_EQ(r.UTCSecond, t[5]);
            ExpectPosition(r, e);
            EXPECT_EQ(r.EPFDType, Num(e, "epfd"));
            EXPECT_EQ(r.RAIM, Flag(e, "raim"));
            break;
        }
        case 5: {
            const auto& r = d.Msg5;
            EXPECT_EQ(r.IMONumber, Num(e, "imo"));
            EXPECT_EQ(r.AISVersion, Num(e, "ais_version"));
            EXPECT_EQ(Trimmed(r.CallSign), e.at("callsign"));
            EXPECT_EQ(Trimmed(r.Name), e.at("shipname"));
            if (Num(e, "shiptype") <= 99) {
                EXPECT_EQ(r.ShipType, Num(e, "shiptype"));
            } else {
                EXPECT_EQ(r.ShipType, 0);
            }
            EXPECT_EQ(r.DimA, Num(e, "to_bow"));
            EXPECT_EQ(r.DimB, Num(e, "to_stern"));
            EXPECT_EQ(r.DimC, Num(e, "to_port"));
            EXPECT_EQ(r.DimD, Num(e, "to_starboard"));
            EXPECT_EQ(r.EPFDType, Num(e, "epfd"));
            EXPECT_NEAR(r.Draught, Dbl(e, "draught"), 1e-4);
            EXPECT_EQ(Trimmed(r.Destination), e.at("destination"));
            EXPECT_EQ(r.DTE, Num(e, "dte"));
            const std::string eta = e.at("eta");  // mm-ddThh:mmZ
            const int month = std::stoi(eta.substr(0, 2)), hour = std::stoi(eta.substr(6, 2)),
                      minute = std::stoi(eta.substr(9, 2));
            if (month != 0 && hour < 24 && minute < 60) {
                EXPECT_EQ(FormatDate(r.ETA, "mm-ddThh:nnZ"), eta);
            }
            break;
        }
        case 6:
        case 8: {
            const RxBinaryMessage& r = id == 6 ? d.Msg6 : d.Msg8;
            EXPECT_EQ(r.DAC, Num(e, "dac"));
            EXPECT_EQ(r.FI, Num(e, "fid"));
            if (id == 6) {
                EXPECT_EQ(r.SeqNo, Num(e, "seqno"));
                EXPECT_EQ(r.DestMMSI, Num(e, "dest_mmsi"));
            }
            break;
        }
        case 9: {
            const auto& r = d.Msg9;
            EXPECT_EQ(r.Altitude, Num(e, "alt"));
            EXPECT_NEAR(Or(r.SOG, 1023), Dbl(e, "speed"), 1e-4);
            ExpectPosition(r, e);
            EXPECT_NEAR(Or(r.COG, 360), Dbl(e, "course"), 1e-4);
            EXPECT_EQ(r.TimeStamp, Num(e, "second"));
            EXPECT_EQ(r.DTE, Num(e, "dte"));
            EXPECT_EQ(r.RAIM, Flag(e, "raim"));
            break;
        }
        case 10:
            EXPECT_EQ(d.Msg10.DestMMSI, Num(e, "dest_mmsi"));
            break;
        case 12:
            EXPECT_EQ(d.Msg12.SeqNo, Num(e, "seqno"));
            EXPECT_EQ(d.Msg12.DestMMSI, Num(e, "dest_mmsi"));
            EXPECT_EQ(d.Msg12.Retransmit, Flag(e, "retransmit"));
            EXPECT_EQ(Trimmed(d.Msg12.Text), e.at("text"));
            break;
        case 14:
            EXPECT_EQ(Trimmed(d.Msg14.Text), e.at("text"));
            break;
        case 16:
            EXPECT_EQ(d.Msg16.DestMMSIA, Num(e, "mmsi1"));
            EXPECT_EQ(d.Msg16.OffsetA, Num(e, "offset1"));
            EXPECT_EQ(d.Msg16.IncrementA, Num(e, "increment1"));
            EXPECT_EQ(d.Msg16.DestMMSIB, Num(e, "mmsi2"));
            EXPECT_EQ(d.Msg16.OffsetB, Num(e, "offset2"));
            EXPECT_EQ(d.Msg16.IncrementB, Num(e, "increment2"));
            break;
        case 17:  // gpsd writes the position to 0.1 degree
            EXPECT_NEAR(d.Msg17.Lon, Dbl(e, "lon"), 0.05);
            EXPECT_NEAR(d.Msg17.Lat, Dbl(e, "lat"), 0.05);
            break;
        case 18: {
            const auto& r = d.Msg18;
            EXPECT_NEAR(Or(r.SOG, 102.3), Dbl(e, "speed"), 1e-4);
            ExpectPosition(r, e);
            EXPECT_NEAR(Or(r.COG, 360), Dbl(e, "course"), 1e-4);
            EXPECT_EQ(Or(r.Heading, 511), Num(e, "heading"));
            EXPECT_EQ(r.TimeStamp, Num(e, "second"));
            EXPECT_EQ(r.ClassBUnitFlag, Flag(e, "cs"));
            EXPECT_EQ(r.ClassBDisplayFlag, Flag(e, "display"));
            EXPECT_EQ(r.ClassBDSCFlag, Flag(e, "dsc"));
            EXPECT_EQ(r.ClassBBandFlag, Flag(e, "band"));
            EXPECT_EQ(r.ClassBMsg22Flag, Flag(e, "msg22"));
            EXPECT_EQ(r.RAIM, Flag(e, "raim"));
            break;
        }
        case 19: {
            const auto& r = d.Msg19;
            EXPECT_NEAR(Or(r.SOG, 102.3), Dbl(e, "speed"), 1e-4);
            ExpectPosition(r, e);
            EXPECT_EQ(Trimmed(r.Name), e.at("shipname"));
            EXPECT_EQ(r.ShipType, Num(e, "shiptype"));
            EXPECT_EQ(r.DimA, Num(e, "to_bow"));
            EXPECT_EQ(r.DimD, Num(e, "to_starboard"));
            EXPECT_EQ(r.EPFDType, Num(e, "epfd"));
            break;
        }
        case 20:
            for (int i = 1; i <= 4; ++i) {
                const std::string n = std::to_string(i);
                EXPECT_EQ(d.Msg20.Offset[i], Num(e, ("offset" + n).c_str()));
                EXPECT_EQ(d.Msg20.Slots[i], Num(e, ("number" + n).c_str()));
                EXPECT_EQ(d.Msg20.Timeout[i], Num(e, ("timeout" + n).c_str()));
                EXPECT_EQ(d.Msg20.Increment[i], Num(e, ("increment" + n).c_str()));
            }
            break;
        case 21: {
            const auto& r = d.Msg21;
            EXPECT_EQ(r.AtoNType, Num(e, "aid_type"));
            if (Skips(sentence, "name")) {
                EXPECT_EQ(r.Name.rfind(e.at("name"), 0), 0u) << r.Name;
            } else {
                EXPECT_EQ(Trimmed(r.Name + r.NameExtension), e.at("name"));
            }
            ExpectPosition(r, e);
            EXPECT_EQ(r.DimA, Num(e, "to_bow"));
            EXPECT_EQ(r.EPFDType, Num(e, "epfd"));
            EXPECT_EQ(r.TimeStamp, Num(e, "second"));
            EXPECT_EQ(r.AtoNOffPosition, Flag(e, "off_position"));
            EXPECT_EQ(r.AtoNVirtual, Flag(e, "virtual_aid"));
            break;
        }
        case 22:
            EXPECT_EQ(d.Msg22.ChannelA, Num(e, "channel_a"));
            EXPECT_EQ(d.Msg22.ChannelB, Num(e, "channel_b"));
            EXPECT_EQ(d.Msg22.TxRxMode, Num(e, "txrx"));
            EXPECT_EQ(d.Msg22.Power, Flag(e, "power"));
            EXPECT_EQ(d.Msg22.Addressed, Flag(e, "addressed"));
            if (!d.Msg22.Addressed) {
                EXPECT_NEAR(AreaDegrees(d.Msg22.AreaLon1, 18), Dbl(e, "ne_lon"), 1e-5);
                EXPECT_NEAR(AreaDegrees(d.Msg22.AreaLat1, 17), Dbl(e, "ne_lat"), 1e-5);
                EXPECT_NEAR(AreaDegrees(d.Msg22.AreaLon2, 18), Dbl(e, "sw_lon"), 1e-5);
                EXPECT_NEAR(AreaDegrees(d.Msg22.AreaLat2, 17), Dbl(e, "sw_lat"), 1e-5);
                EXPECT_EQ(d.Msg22.ZoneSize, Num(e, "zonesize"));
            }
            break;
        case 23:
            EXPECT_NEAR(AreaDegrees(d.Msg23.AreaLon1, 18), Dbl(e, "ne_lon"), 1e-5);
            EXPECT_NEAR(AreaDegrees(d.Msg23.AreaLat1, 17), Dbl(e, "ne_lat"), 1e-5);
            EXPECT_EQ(d.Msg23.StationType, Num(e, "stationtype"));
            EXPECT_EQ(d.Msg23.ShipType, Num(e, "shiptype"));
            EXPECT_EQ(d.Msg23.ReportInterval, Num(e, "interval"));
            EXPECT_EQ(d.Msg23.QuietTime, Num(e, "quiet"));
            break;
        case 24: {
            const auto& r = d.Msg24;
            if (r.PartNumber == 0) {
                EXPECT_EQ(Trimmed(r.Name), e.at("shipname"));
            } else {
                EXPECT_EQ(r.ShipType, Num(e, "shiptype"));
                EXPECT_EQ(Trimmed(r.CallSign), e.at("callsign"));
                EXPECT_EQ(r.DimB, Num(e, "to_stern"));
                EXPECT_EQ(r.DimD, Num(e, "to_starboard"));
            }
            break;
        }
        case 25:
        case 26: {
            const RxSlotBinary& r = id == 25 ? d.Msg25 : d.Msg26;
            EXPECT_EQ(r.DestIndicator, Flag(e, "addressed"));
            EXPECT_EQ(r.BinaryDataFlag, Flag(e, "structured"));
            if (r.DestIndicator) {
                EXPECT_EQ(r.DestMMSI, Num(e, "dest_mmsi"));
            }
            if (r.BinaryDataFlag && !Skips(sentence, "app_id")) {
                EXPECT_EQ(r.DAC * 64 + r.FI, Num(e, "app_id"));
            }
            break;
        }
        case 27: {
            const auto& r = d.Msg27;
            EXPECT_NEAR(Or(r.Lon, 181), Dbl(e, "lon"), 1e-4);
            EXPECT_NEAR(Or(r.Lat, 91), Dbl(e, "lat"), 1e-4);
            EXPECT_EQ(Or(r.SOG, 63), Num(e, "speed"));
            EXPECT_EQ(Or(r.COG, 511), Num(e, "course"));
            EXPECT_EQ(r.NavStatus, Num(e, "status"));
            EXPECT_EQ(r.PosAccuracy, Flag(e, "accuracy"));
            EXPECT_EQ(r.RAIM, Flag(e, "raim"));
            EXPECT_EQ(r.GNSSPosStatus, Flag(e, "gnss"));
            break;
        }
        default:
            break;
    }
}

TEST(GpsdSampleDecode, FieldsAgreeWithGpsd) {
    Global_Module g;
    test::RecordingHost host(&g.hub);
    g.host = &host;
    Init_AISTables(g);
    std::vector<Decoded> msgs;
    for (const auto& line : test::TestDataLines("gpsd-sample.aivdm")) {
        if (line.empty() || line[0] != '!') continue;
        Decoded m{-99, {}, line};
        VDMRecord f;
        Receive_VDM(g, line, f, m.d, m.id);
        if (m.id != -99) msgs.push_back(std::move(m));
    }
    ASSERT_EQ(msgs.size(), 102u);
    const auto expected = test::GpsdSampleDecode();
    ASSERT_EQ(expected.size(), 97u);

    // One object per complete message in the log's order; gpsd writes a
    // message 24 once part B follows part A of the same MMSI, with part A's name.
    std::size_t k = 0;
    std::map<long, std::string> partANames;
    std::string partAName;
    for (const auto& m : msgs) {
        if (m.id == 24) {
            const auto& r = m.d.Msg24;
            if (r.PartNumber == 0) {
                partANames[r.MMSI] = r.Name;
                continue;
            }
            const auto a = partANames.find(r.MMSI);
            if (a == partANames.end()) continue;
            partAName = a->second;
            partANames.erase(a);
        }
        ASSERT_LT(k, expected.size()) << m.sentence;
        const auto& e = expected[k++];
        SCOPED_TRACE(m.sentence);
        ASSERT_EQ(m.id, Num(e, "type"));
        if (Mmsi(m.d, m.id) != -1) {
            EXPECT_EQ(Mmsi(m.d, m.id), Num(e, "mmsi"));
        }
        Compare(m.d, m.id, e, m.sentence);
        if (m.id == 24) {
            EXPECT_EQ(Trimmed(partAName), e.at("shipname"));
        }
    }
    EXPECT_EQ(k, expected.size());
}

}  // namespace
}  // namespace kw
