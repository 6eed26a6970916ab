#include "object_window/record_display.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "core/vb.h"

namespace kw {
namespace {

TEST(RecordDisplay, BoxesOfAClassAVessel) {
    Global_Module g;
    AISObject& o = g.AISObjects[3];
    o.SOG = 12.25f;
    o.COG = 5.25f;
    o.Heading = 7;
    o.ROT = -3.5f;
    o.MMSI = 2570001;
    o.Name = "TANKER";
    o.CallSign = "LA1234";
    o.IMONumber = 9074729;
    o.DimA = 100, o.DimB = 20, o.DimC = 5, o.DimD = 10;
    o.Draught = 7.5f;
    o.ETA = DateSerial(2026, 3, 4) + TimeSerial(5, 6, 0);
    const RecordTexts t = DisplayTexts(g, 3);
    EXPECT_EQ(t.txtData[3], "12.3");  // half away from zero on the decimal value
    EXPECT_EQ(t.txtData[4], "005.3");
    EXPECT_EQ(t.txtData[5], "007");
    EXPECT_EQ(t.txtData[6], "-3.5");
    EXPECT_EQ(t.txtData[10], "002570001");
    EXPECT_EQ(t.txtData[11], "TANKER");
    EXPECT_EQ(t.txtData[13], " 9074729");
    EXPECT_EQ(t.txtData[14], " 100");
    EXPECT_EQ(t.lblLength, " 120 m");
    EXPECT_EQ(t.lblBredth, " 15 m");
    EXPECT_EQ(t.cmdETA, "04 Mar  05:06");
    EXPECT_EQ(t.txtData[23], "7.5");
    EXPECT_FALSE(t.headingNA);
}

TEST(RecordDisplay, NotAvailableValuesByKind) {
    Global_Module g;
    for (int slot : {1, 17, 29}) {
        AISObject& o = g.AISObjects[slot];
        o.Lat = 91, o.Lon = 181, o.COG = 360, o.Heading = 511, o.ROT = -731, o.ETA = 0;
    }
    g.AISObjects[1].SOG = 102.3f;
    g.AISObjects[17].SOG = 1023;
    g.AISObjects[29].SOG = 63;
    for (int slot : {1, 17, 29}) {
        const RecordTexts t = DisplayTexts(g, slot);
        for (int box : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(t.txtData[box], "n/a") << slot << " " << box;
        EXPECT_TRUE(t.headingNA);
        EXPECT_TRUE(t.rotOption);
        EXPECT_EQ(t.cmdETA, "n/a");
    }
    // 63 knots is a speed for a Class A vessel; COG 511 only not available at long range.
    g.AISObjects[1].SOG = 63;
    g.AISObjects[1].COG = 511;
    EXPECT_EQ(DisplayTexts(g, 1).txtData[3], "63.0");
    EXPECT_EQ(DisplayTexts(g, 1).txtData[4], "511.0");
    // An aid to navigation shows its name with the extension.
    g.AISObjects[23].Name = "BUOY";
    g.AISObjects[23].NameExtension = " EXT";
    EXPECT_EQ(DisplayTexts(g, 23).txtData[11], "BUOY EXT");
}

}  // namespace
}  // namespace kw
