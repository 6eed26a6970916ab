/*
 * Loads the default scenario into a fresh module and checks it three ways: fixed values field by
 * field, random values by range and by replaying the generator, and untouched fields by marking
 * them before the load. The fixture supplies the module and a host with a set clock, so date
 * fields can be predicted. A fresh Random must yield the same sequence as the module's own, which
 * makes the order and number of draws part of the contract: an added or moved draw shifts the
 * values drawn after it.
 */
#include "core/default_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/global_module.h"
#include "core/vb.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// 69°38'35.9"N 018°56'48.4"E and the second vessel's own position.
constexpr double kRefLat = 69 + 38 / 60.0 + 35.9 / 3600;
constexpr double kRefLon = 18 + 56 / 60.0 + 48.4 / 3600;
constexpr double kSlot2Lat = 69 + 38 / 60.0 + 49.6 / 3600;
constexpr double kSlot2Lon = 18 + 57 / 60.0 + 40.8 / 3600;

class DefaultSetup : public ::testing::Test {
  protected:
    // The clock stands at 15:30 rather than midnight, so an ETA equal to the bare date shows that
    // the time of day was dropped.
    DefaultSetup() : host(nullptr, DateSerial(2026, 12, 14) + TimeSerial(15, 30, 0)) { g.host = &host; }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(DefaultSetup, FixedValues) {
    Load_DefaultSetup(g);
    EXPECT_TRUE(host.boxes.empty());

    // Identity of every slot.
    struct Slot {
        int slot;
        Long mmsi;
        const char* name;
    };
    // Samples both ends of the numbered runs instead of all 30 slots; the slot number selects the
    // object, so a shifted run shows up as a wrong MMSI and name.
    const Slot slots[] = {
        {1, 258000101, "TRAWLER"},
        {2, 258000102, "HURTIGRUTEN"},
        {3, 258000103, "TANKER"},
        {4, 258000104, "AIS VESSEL 4"},
        {10, 258000110, "AIS VESSEL 10"},
        {11, 258001, "BASE STATION 1"},
        {15, 258005, "BASE STATION 5"},
        {16, 777000001, "SAR AIRCRAFT 1"},
        {18, 777000003, "SAR AIRCRAFT 3"},
        {19, 888000001, "BUSTER 1"},
        {21, 888000003, "BUSTER 3"},
        {22, 999000001, "ATON 1"},
        {24, 999000003, "ATON 3"},
        {25, 970000000, "AIS-SART"},
        {26, 972000000, "AIS-MOB"},
        {27, 974000000, "EPIRB-AIS"},
        {28, 111000000, "Long-range vessel 1"},
        {30, 333000000, "Long-range vessel 3"},
    };
    for (const Slot& s : slots) {
        EXPECT_EQ(g.AISObjects[s.slot].MMSI, s.mmsi) << s.slot;
        EXPECT_EQ(g.AISObjects[s.slot].Name, s.name) << s.slot;
    }

    // The three fixed Class A vessels, field by field.
    struct Fixed {
        const char* callSign;
        Long imo;
        double lat, lon;
        Single cog, heading, sog;
        Integer posAccuracy, dimA, dimB, dimC, dimD;
        Single draught;
        Integer epfd, shipType;
    };
    // The rows initialise Fixed by position, so a field added to the struct must be added at the
    // same place in each row. Offsets are minutes over 60: 3.0 / 60 puts the third vessel 0.05
    // degrees north of the reference.
    const Fixed fixed[] = {
        {"ABCD", 91628226, kRefLat + 0.05 / 60, kRefLon + 0.3 / 60, 105.9f, 110, 0, 1, 20, 5, 3, 4, 1.7f, 1,
         30},
        {"WWWWWWW", 77660349, kSlot2Lat, kSlot2Lon, 50, 50, 0, 0, 30, 80, 8, 8, 4.6f, 1, 60},
        {"WXYZ", 77658844, kRefLat + 3.0 / 60, kRefLon + 5.0 / 60, 190, 190, 3.3f, 0, 150, 30, 15, 5, 6.1f, 0,
         81},
    };
    for (int i = 1; i <= 3; ++i) {
        const Fixed& f = fixed[i - 1];
        const AISObject& o = g.AISObjects[i];
        EXPECT_EQ(o.CallSign, f.callSign);
        EXPECT_EQ(o.IMONumber, f.imo);
        // The expected position is summed here from degrees, minutes and seconds, so the last bits
        // may differ; 1e-7 degrees of latitude is about a centimetre.
        EXPECT_NEAR(o.Lat, f.lat, 1e-7) << i;
        EXPECT_NEAR(o.Lon, f.lon, 1e-7) << i;
        EXPECT_EQ(o.COG, f.cog);
        EXPECT_EQ(o.Heading, f.heading);
        EXPECT_EQ(o.SOG, f.sog);
        EXPECT_EQ(o.ROT, 0);
        EXPECT_EQ(o.PosAccuracy, f.posAccuracy);
        EXPECT_EQ(o.DimA, f.dimA);
        EXPECT_EQ(o.DimB, f.dimB);
        EXPECT_EQ(o.DimC, f.dimC);
        EXPECT_EQ(o.DimD, f.dimD);
        EXPECT_EQ(o.Draught, f.draught);
        EXPECT_EQ(o.ETA, DateSerial(2026, 12, 14)) << "today, 00:00";
        EXPECT_EQ(o.EPFDType, f.epfd);
        EXPECT_EQ(o.ShipType, f.shipType);
    }
    // Slot 3 is left out because the load does not write its destination; WritesOnlyWhatItNames
    // relies on that.
    EXPECT_EQ(g.AISObjects[1].Destination, "TROMSOE");
    EXPECT_EQ(g.AISObjects[2].Destination, "TROMSOE");
    // Slots 1 and 3 are exact offsets from the reference position.
    EXPECT_EQ(g.AISObjects[1].Lat, g.RefLat + 1.0 / 60 * 0.05);
    EXPECT_EQ(g.AISObjects[3].Lon, g.RefLon + 5.0 / 60);

    // The generated Class A vessels' fixed fields, and the other kinds'.
    EXPECT_EQ(g.AISObjects[4].CallSign, "ABCD4");
    EXPECT_EQ(g.AISObjects[10].CallSign, "ABCD10");
    EXPECT_EQ(g.AISObjects[7].IMONumber, 10007);
    // Only the sum of the two dimensions is pinned, not how the 100 is split between them.
    EXPECT_EQ(g.AISObjects[7].DimA + g.AISObjects[7].DimB, 100);
    EXPECT_EQ(g.AISObjects[7].Draught, 1.1f);
    EXPECT_EQ(g.AISObjects[17].SOG, 110);
    EXPECT_EQ(g.AISObjects[17].COG, 90);
    EXPECT_EQ(g.AISObjects[18].Altitude, 1000);
    EXPECT_EQ(g.AISObjects[20].SOG, 5);
    EXPECT_EQ(g.AISObjects[21].COG, 165);
    EXPECT_EQ(g.AISObjects[21].Heading, 165);
    EXPECT_EQ(g.AISObjects[19].DimB, 10);
    for (int i = 25; i <= 27; ++i) {
        EXPECT_EQ(g.AISObjects[i].NavStatus, 14);
        EXPECT_EQ(g.AISObjects[i].Heading, 511);
        EXPECT_EQ(g.AISObjects[i].ROT, AISObject::ROTNotAvailable);
    }
    // The loop above compares with the constant by name; this line pins the constant's size, so
    // changing ROTNotAvailable alone is noticed.
    EXPECT_NEAR(g.AISObjects[25].ROT, 731.3865, 1e-3);
    EXPECT_EQ(g.AISObjects[29].SOG, 11);
    EXPECT_EQ(g.AISObjects[29].COG, 180);
    EXPECT_EQ(g.AISObjects[30].GNSSPosStatus, 1);

    // Counts: one of every kind but long range, three Class A.
    const std::pair<Integer, Integer> counts[] = {
        {g.NoOfVessels, 3}, {g.NoOfBaseStations, 1}, {g.NoOfSAR, 1},      {g.NoOfClassB, 1},
        {g.NoOfAtoN, 1},    {g.NoOfSART, 1},         {g.NoOfLongRange, 0}};
    for (auto [count, expected] : counts) EXPECT_EQ(count, expected);

    // Settings and display formats.
    EXPECT_EQ(g.TalkerID, "AI");
    EXPECT_EQ(g.BaudRate, 57600);
    EXPECT_NEAR(g.RefLat, kRefLat, 1e-9);
    EXPECT_NEAR(g.RefLon, kRefLon, 1e-9);
    EXPECT_EQ(g.MaxRadius, 30);
    EXPECT_EQ(g.EPIRBHexId, "123456789ABCDEF");
    EXPECT_EQ(g.BinaryMsgStandard, BinaryStandard::IMOCirc289);
    EXPECT_EQ(g.GeoFormat, (DisplayFormat{"Degrees", 1, 3, 1, " deg", "n/a"}));
    // The fields are name, option index, decimals, factor, suffix and mask. The factor turns
    // metres into the shown unit: 1852 * (1 / 1852) is one nautical mile.
    EXPECT_EQ(g.DistFormat, (DisplayFormat{"Nautical miles", 2, 2, 1.0 / 1852, " nmile", "0.00"}));
    EXPECT_EQ(g.BrgFormat, (DisplayFormat{"Degrees", 2, 1, 57.29577951307855, " deg", "0.0"}));
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(g.VTSTargets[i].IdType, 3);
        EXPECT_EQ(g.VTSTargets[i].SOG, 255);
        EXPECT_EQ(g.VTSTargets[i].COG, 360);
    }
}

TEST_F(DefaultSetup, RandomValuesLieInTheirRangesAndFollowTheDrawOrder) {
    Load_DefaultSetup(g);
    for (int i = 4; i <= 10; ++i) {
        const AISObject& o = g.AISObjects[i];
        EXPECT_GE(o.COG, 0);
        EXPECT_LT(o.COG, 360);
        EXPECT_EQ(o.Heading, o.COG);
        EXPECT_GE(o.SOG, 0);
        EXPECT_LT(o.SOG, 20);
        // Ship types are whole tens from 10 to 90, as the formula replayed further down yields.
        EXPECT_EQ(o.ShipType % 10, 0) << i;
        EXPECT_GE(o.ShipType, 10);
        EXPECT_LE(o.ShipType, 90);
    }
    // Slots 4-27 within half a degree, long range up to four and a half degrees north and east.
    for (int i = 4; i <= 30; ++i) {
        // A draw below 1 is scaled by 1 for slots 4-27 and by 5 for slots 28-30, then lowered by
        // 0.5, which gives upper limits of 0.5 and 4.5 degrees.
        const double reach = i >= 28 ? 4.5 : 0.5;
        EXPECT_GE(g.AISObjects[i].Lat, g.RefLat - 0.5) << i;
        EXPECT_LT(g.AISObjects[i].Lat, g.RefLat + reach) << i;
        EXPECT_GE(g.AISObjects[i].Lon, g.RefLon - 0.5) << i;
        EXPECT_LT(g.AISObjects[i].Lon, g.RefLon + reach) << i;
    }

    // Replaying a fresh generator: slot 4 draws COG, latitude, longitude,
    // speed and ship type in that order; the long-range vessels draw last.
    Random replay;
    // Declarators in one declaration are evaluated from left to right, so these three draws come
    // in a fixed order. As arguments of one call they would not.
    const float cog = replay.Next() * 360, lat = replay.Next(), lon = replay.Next();
    const float sog = replay.Next() * 20, type = replay.Next();
    EXPECT_EQ(g.AISObjects[4].COG, cog);
    EXPECT_EQ(g.AISObjects[4].Lat, g.RefLat - 0.5 + lat);
    EXPECT_EQ(g.AISObjects[4].Lon, g.RefLon - 0.5 + lon);
    EXPECT_EQ(g.AISObjects[4].SOG, sog);
    // A draw of 0.5 gives floor(4.45) = 4 and so type 50. Since the draw stays below 1, the floor
    // is at most 8 and the type at most 90.
    EXPECT_EQ(g.AISObjects[4].ShipType, std::floor(type * 8.9) * 10 + 10);
    // 7 x 5 draws for slots 4-10, 2 per object of slots 11-27, then slots 28-30.
    for (int n = 5; n < 7 * 5 + 2 * 17 + 4; ++n) replay.Next();
    // Five draws were used for slot 4 and the loop skips 68 more, 73 in all (35 + 34 + 4), so
    // these are the 74th and 75th.
    const float lat30 = replay.Next(), lon30 = replay.Next();
    // The factor 5 multiplies a float before the sum is formed in double; the exact comparison
    // depends on the load rounding in the same way.
    EXPECT_EQ(g.AISObjects[30].Lat, g.RefLat - 0.5 + lat30 * 5);
    EXPECT_EQ(g.AISObjects[30].Lon, g.RefLon - 0.5 + lon30 * 5);
    // Both generators have now given 75 values, so their next ones agree only if the load stopped
    // there.
    EXPECT_EQ(g.Rnd(), replay.Next()) << "no draw after the long-range vessels";
}

TEST_F(DefaultSetup, WritesOnlyWhatItNames) {
    // The marks must be set before the load: a field still holding its mark afterwards was not
    // written.
    g.AISObjects[1].NavStatus = 5;
    g.AISObjects[3].Destination = "KEPT";
    g.AISObjects[4].NavStatus = 7;
    g.AISObjects[1].Met.VisibilityMaxRange = true;
    g.CommType = 1;
    g.AcknowledgementMode = 2;
    Load_DefaultSetup(g);
    EXPECT_EQ(g.AISObjects[1].NavStatus, 5);
    EXPECT_EQ(g.AISObjects[3].Destination, "KEPT");
    EXPECT_EQ(g.AISObjects[4].NavStatus, 7);
    EXPECT_EQ(g.CommType, 1);
    EXPECT_EQ(g.AcknowledgementMode, 2);
    EXPECT_EQ(g.AISObjects[4].Destination, "");

    // The met/hydro block: not available in slots 1-24, untouched in 25-30.
    EXPECT_TRUE(g.AISObjects[1].Met.VisibilityMaxRange);
    // This is a copy, so setting its flag below leaves slot 24 as loaded.
    MetHydroData na = g.AISObjects[24].Met;
    EXPECT_EQ(na.AvgWindSpeed, -9999);
    EXPECT_EQ(na.AirTemperature, -9999);
    EXPECT_EQ(na.Salinity, -9999);
    EXPECT_EQ(na.Ice, -9999);
    EXPECT_FALSE(na.VisibilityMaxRange);
    na.VisibilityMaxRange = true;
    // Slot 1 kept the flag marked before the load while its other met fields were filled in. With
    // the flag raised in the copy too, the two blocks must be equal.
    EXPECT_EQ(g.AISObjects[1].Met, na) << "the same in every slot up to 24";
    for (int i = 25; i <= 30; ++i) EXPECT_EQ(g.AISObjects[i].Met, MetHydroData{}) << i;
}

}  // namespace
}  // namespace kw
