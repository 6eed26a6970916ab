// FI 2-4 and 11-14 writers: data lengths and the known answers of their
// fields, read back by data bit numbers.
#include "encode/fi_imo236.h"

#include <gtest/gtest.h>

#include "core/vb.h"
#include "fi_writer_run.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::AllOnes;
using test::Read;
using test::RunWriter;

// 2026-12-31 23:59 UTC: day 31 (11111), hour 23 (10111), minute 59 (111011).
constexpr double kLastMinuteOfYear = 46387.0 + (23 * 60 + 59) / 1440.0;

TEST(FIImo236Writers, FillExactlyTheirDataBits) {
    struct Case {
        const char* name;
        FIWriter write;
        int bits;
        // Zeros expected although the fields are full. Month 12 is 1100 with two, hour 23 is 10111
        // and minute 59 is 111011 with one each, and direction 359 is 101100111 with three. FI 4
        // has 64 because a reserved bit follows each of its 64 capability bits.
        int zerosInside;  // reserved bits, and the clock's zeros in FI 11
    };
    const Case cases[] = {
        {"FI 2", Write_FI2, 16, 0},
        {"FI 3", Write_FI3, 10, 0},
        {"FI 4", Write_FI4, 138, 64},
        {"FI 11", Write_FI11, 290, 2},
        // The highest codes of month 12, hour 23 and minute 59, twice.
        {"FI 12", Write_FI12, 269, 2 * (2 + 1 + 1)},
        {"FI 13", Write_FI13, 412, 2 * (2 + 1 + 1)},
        // The highest codes of month 12, hour 23, minute 59 and direction 359.
        {"FI 14", Write_FI14, 288, 2 + 3 * (1 + 1 + 1 + 1 + 3)},
    };
    Global_Module g;
    // FI 11 takes its time from the host's clock and not from the record, so the clock is set to a
    // moment whose day, hour and minute have as few zeros as possible.
    test::RecordingHost host(nullptr, kLastMinuteOfYear);
    g.host = &host;
    const AISObject v = test::SaturatedRecord();
    for (const Case& c : cases) test::ExpectFillsExactly(c.name, c.write, g, v, c.bits, c.zerosInside);
}

TEST(FIImo236Writers, InterrogationAndCapabilityReply) {
    Global_Module g;
    AISObject v;
    v.RequestedDAC = 1;
    v.RequestedFI = 3;
    v.DAC = 1;
    auto w = RunWriter(Write_FI2, g, v, 89);
    EXPECT_EQ(Read(w)(1, 10), 1);
    EXPECT_EQ(Read(w)(11, 16), 3);

    w = RunWriter(Write_FI3, g, v, 89);
    EXPECT_EQ(Read(w)(1, 10), 1);

    // Capability f sits at data bit 11 + 2 x f, with its reserved bit behind it: 0, 4 and 63 land
    // on 11, 19 and 137. The loop below visits all 128 bits, so a flag set in a reserved place
    // shows up too.
    v.FICapability[0] = v.FICapability[4] = v.FICapability[63] = true;
    w = RunWriter(Write_FI4, g, v, 89);
    EXPECT_EQ(Read(w)(1, 10), 1);
    for (int bit = 11; bit <= 138; ++bit) {
        EXPECT_EQ(Read(w)(bit, bit), bit == 11 || bit == 19 || bit == 137 ? 1 : 0) << "data bit " << bit;
    }
}

TEST(FIImo236Writers, MetHydroNotAvailableIsAllOnesButPositionAndTime) {
    Global_Module g;
    test::RecordingHost host(nullptr, 46370.0 + (10 * 60 + 5) / 1440.0);  // 14th, 10:05 local
    g.host = &host;
    // Minutes to add to local time to reach UTC: 10:05 with -60 gives the 9:05 expected below.
    g.UTCOffset = -60;
    AISObject v = test::SaturatedRecord();  // every met/hydro field -9999
    v.Lat = 53.5;
    v.Lon = -6.25;
    const auto w = RunWriter(Write_FI11, g, v);
    // FI 11 sends latitude before longitude, in 1/1000 minute: 53.5 degrees is 3210 minutes, -6.25
    // is -375.
    EXPECT_EQ(Read(w)(1, 24, true), 3210000);
    EXPECT_EQ(Read(w)(25, 49, true), -375000);
    EXPECT_EQ(Read(w)(50, 54), 14);
    EXPECT_EQ(Read(w)(55, 59), 9);
    EXPECT_EQ(Read(w)(60, 65), 5);
    // The offset fields too: the offset is not applied to a stored -9999.
    for (int bit = 66; bit <= 290; ++bit) EXPECT_EQ(Read(w)(bit, bit), 1) << "data bit " << bit;
}

TEST(FIImo236Writers, MetHydroScaledValues) {
    struct Case {
        const char* name;
        void (*set)(AISObject&);
        int first, last;
        std::int64_t expected;
    };
    // Temperatures and levels are sent as unsigned numbers counted from the lowest value: (-12.5 +
    // 60) x 10 = 475 for air, (3.5 + 20) x 10 = 235 for dew point, (8.5 + 10) x 10 = 185 for
    // water, (-1.5 + 10) x 10 = 85 for the level. Pressure is 1013 - 800 = 213. As a float, 12.7
    // lies just under its decimal value, yet the code must be 127 and not 126.
    const Case cases[] = {
        {"air temperature -12.5", [](AISObject& v) { v.Met.AirTemperature = -12.5f; }, 98, 108, 475},
        {"air pressure 1013", [](AISObject& v) { v.Met.AirPressure = 1013; }, 126, 134, 213},
        {"visibility 12.7", [](AISObject& v) { v.Met.Visibility = 12.7f; }, 137, 144, 127},
        {"water level -1.5", [](AISObject& v) { v.Met.WaterLevel = -1.5f; }, 145, 153, 85},
        {"dew point 3.5", [](AISObject& v) { v.Met.DewPoint = 3.5f; }, 116, 125, 235},
        {"water temperature 8.5", [](AISObject& v) { v.Met.WaterTemperature = 8.5f; }, 267, 276, 185},
        {"salinity 35.2", [](AISObject& v) { v.Met.Salinity = 35.2f; }, 280, 288, 352},
        {"wave height 2.3", [](AISObject& v) { v.Met.WaveHeight = 2.3f; }, 217, 224, 23},
        // The surface current is the met/hydro block's, not the tidal window's.
        {"surface current speed",
         [](AISObject& v) {
             // Both blocks get a different value, so reading from the wrong one would give 90 and
             // not 23.
             v.Met.CurrentSpeed = 2.3f;
             v.TidalWindow.CurrentSpeed[1] = 9;
         },
         156, 163, 23},
        {"surface current direction",
         [](AISObject& v) {
             v.Met.CurrentDirection = 45;
             v.TidalWindow.CurrentDirection[1] = 300;
         },
         164, 172, 45},
        {"current 3 level", [](AISObject& v) { v.Met.Current3Level = 12; }, 212, 216, 12},
        {"ice", [](AISObject& v) { v.Met.Ice = 1; }, 289, 290, 1},
    };
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    for (const Case& c : cases) {
        // A new record for each case keeps the field set by one case out of the next.
        AISObject v;
        c.set(v);
        const auto w = RunWriter(Write_FI11, g, v, 89);
        EXPECT_EQ(Read(w)(c.first, c.last), c.expected) << c.name;
    }
}

TEST(FIImo236Writers, MetHydroTimeIsTheUTCClock) {
    struct Case {
        double local;
        Integer offset;
        int day, hour, minute;
    };
    // The offset has to carry into the date as well as the hour. 23:30 less 120 minutes stays on
    // the 14th at 21:30; 23:30 plus 60 minutes passes midnight, and the day goes from 31 to 1.
    const Case cases[] = {
        {46370.0 + 23.5 / 24, -120, 14, 21, 30},  // 2026-12-14 23:30 local, two hours ahead of UTC
        {46387.0 + 23.5 / 24, 60, 1, 0, 30},      // 2026-12-31 23:30 local: into the next month
    };
    for (const Case& c : cases) {
        Global_Module g;
        test::RecordingHost host(nullptr, c.local);
        g.host = &host;
        g.UTCOffset = c.offset;
        const auto w = RunWriter(Write_FI11, g, AISObject{});
        EXPECT_EQ(Read(w)(50, 54), c.day);
        EXPECT_EQ(Read(w)(55, 59), c.hour);
        EXPECT_EQ(Read(w)(60, 65), c.minute);
    }
}

TEST(FIImo236Writers, DangerousCargoTexts) {
    Global_Module g;
    AISObject v;
    v.DGCargo.LastPort = "GBSOU";
    v.DGCargo.MainDangerousGood = "ACETONE";
    v.DGCargo.QuantityUnit = BlockNA::Value;
    const auto w = RunWriter(Write_FI12, g, v, 89);
    EXPECT_EQ(Read(w).Text(1, 5), "GBSOU");
    EXPECT_EQ(Read(w)(51, 80), 0);  // empty next port: five "@"
    EXPECT_EQ(Read(w).Text(101, 20), "ACETONE@@@@@@@@@@@@@");
    // The unit has two bits, so not available is sent as all ones, 3.
    EXPECT_EQ(Read(w)(268, 269), 3);
}

TEST(FIImo236Writers, FairwayClosedTimesAreTheFairwayBlocks) {
    Global_Module g;
    AISObject v;
    FairwayClosedData& f = v.Fairway;
    f.Reason = "ICE";
    f.RadiusExtension = 12;
    f.RadiusUnit = 1;
    f.FromDay = 3, f.FromMonth = 2, f.FromHour = 10, f.FromMinute = 15;
    f.ToDay = 28, f.ToMonth = 4, f.ToHour = 23, f.ToMinute = 45;
    v.TidalWindow.FromHour[1] = 7;  // not the fairway's
    v.TidalWindow.ToMinute[1] = 1;
    const auto w = RunWriter(Write_FI13, g, v, 89);
    EXPECT_EQ(Read(w).Text(1, 3), "ICE");
    EXPECT_EQ(Read(w)(361, 370), 12);
    EXPECT_EQ(Read(w)(371, 372), 1);
    // Each time is sent as day, month, hour and minute, 5 + 4 + 5 + 6 = 20 bits, so "from" fills
    // 373 to 392 and "to" 393 to 412, the last bit of the message. The tidal window below puts the
    // month before the day.
    EXPECT_EQ(Read(w)(373, 377), 3);
    EXPECT_EQ(Read(w)(378, 381), 2);
    EXPECT_EQ(Read(w)(382, 386), 10);
    EXPECT_EQ(Read(w)(387, 392), 15);
    EXPECT_EQ(Read(w)(393, 397), 28);
    EXPECT_EQ(Read(w)(398, 401), 4);
    EXPECT_EQ(Read(w)(402, 406), 23);
    EXPECT_EQ(Read(w)(407, 412), 45);
}

TEST(FIImo236Writers, TidalWindowPositionsAndCurrentSpeed) {
    Global_Module g;
    AISObject v;
    TidalWindowData& t = v.TidalWindow;
    t.Month = 5;
    t.Day = 6;
    for (int i = 1; i <= 3; ++i) {
        t.Lat[i] = 51 + i;
        t.Lon[i] = -3.5;
        t.FromHour[i] = static_cast<Integer>(i);
        t.ToMinute[i] = BlockNA::Minute;
        // The not-available values are stored in the record as such, not as -9999, and go through
        // the normal scaling; direction 360 therefore arrives unchanged.
        t.CurrentDirection[i] = TidalWindowData::CurrentDirectionNotAvailable;
        t.CurrentSpeed[i] = i == 2 ? 1.5f : TidalWindowData::CurrentSpeedNotAvailable;
    }
    const auto w = RunWriter(Write_FI14, g, v, 89);
    EXPECT_EQ(Read(w)(1, 4), 5);
    EXPECT_EQ(Read(w)(5, 9), 6);
    for (int i = 1; i <= 3; ++i) {
        // Nine bits of date come first, then 93 per position: 27 + 28 for latitude and longitude,
        // 11 + 11 for the two times, 9 for direction and 7 for speed. Three of them end at bit
        // 288.
        const int s = 10 + 93 * (i - 1);
        // These positions are in 1/10000 minute, ten times finer than in FI 11: one degree is
        // 600000, so -3.5 degrees gives -2100000.
        EXPECT_EQ(Read(w)(s, s + 26, true), (51 + i) * 600000) << i;
        EXPECT_EQ(Read(w)(s + 27, s + 54, true), -2100000) << i;
        EXPECT_EQ(Read(w)(s + 55, s + 59), i) << i;
        EXPECT_EQ(Read(w)(s + 71, s + 76), 60) << i;
        EXPECT_EQ(Read(w)(s + 77, s + 85), 360) << i;
        // 25.5 knots gives 255, too large for 7 bits: 127, the not-available code.
        EXPECT_EQ(Read(w)(s + 86, s + 92), i == 2 ? 15 : AllOnes(1, 7)) << i;
    }
}

}  // namespace
}  // namespace kw
