// The rules of the three display format dialogs, on the default formats.
#include "core/display_format_dialog.h"

#include <gtest/gtest.h>

#include "core/default_setup.h"
#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class FormatDialogTest : public ::testing::Test {
  protected:
    // The defaults are loaded for each test, so each starts from position option 1 with 3
    // decimals, distance option 2 with 2, and bearing option 2 with 1.
    FormatDialogTest() {
        g.host = &host;
        Load_DefaultSetup(g);
    }
    // The dialog as it loads: the stored record with its option selected.
    DisplayFormat Open(FormatDialogKind kind) {
        // A working copy: selections change only f, and the module's record stays as it was until
        // FormatDialog_Apply.
        DisplayFormat f = FormatRecord(g, kind);
        // Selecting the stored option again is what brings a record beyond its list into range, as
        // the bearing test shows.
        FormatDialog_SelectOption(f, kind, FormatDialog_InitialOption(kind, f));
        return f;
    }
    std::string Example(FormatDialogKind kind, const DisplayFormat& f) {
        return FormatDialog_Example(g, kind, f);
    }

    Global_Module g;
    test::RecordingHost host;
};

TEST_F(FormatDialogTest, PositionOptionsLowerTheDecimalsToTheirList) {
    DisplayFormat f = Open(FormatDialogKind::Geo);
    EXPECT_EQ(f.Format, 1);
    EXPECT_EQ(f.Decimals, 3);
    // 35.9 seconds are 0.598 minutes, hence 38.598. The space after \xB0 also ends the hex escape,
    // which would otherwise swallow the digits that follow.
    EXPECT_EQ(Example(FormatDialogKind::Geo, f), "69\xB0 38.598' N");

    FormatDialog_SelectOption(f, FormatDialogKind::Geo, 0);
    EXPECT_EQ(f.Decimals, 2);
    EXPECT_EQ(f.Mask, "0.00");
    EXPECT_EQ(Example(FormatDialogKind::Geo, f), "69\xB0 38' 35.90\" N");

    FormatDialog_SelectOption(f, FormatDialogKind::Geo, 2);
    // The decimals are only lowered, never raised again here: the 3 from the start was cut to 2 by
    // option 0 and stays 2.
    EXPECT_EQ(f.Decimals, 2);
    EXPECT_EQ(Example(FormatDialogKind::Geo, f), "69.64 deg");
    // Selecting an option rewrites name, factor, suffix and mask as well as the index.
    EXPECT_EQ(f, (DisplayFormat{"Degrees", 2, 2, 57.29577951307855, " deg", "0.00"}));
}

TEST_F(FormatDialogTest, DistanceExamplesOfOneNauticalMile) {
    DisplayFormat f = Open(FormatDialogKind::Dist);
    EXPECT_EQ(Example(FormatDialogKind::Dist, f), "1.00 nmile");
    // One nautical mile is 1852 m: divided by 0.3048 it gives 6076.12 ft, and by 1609.344 it gives
    // 1.151 statute miles.
    const struct {
        int option, decimals;
        const char* example;
    } cases[] = {{0, 0, "1 852 m"}, {3, 2, "6 076.12 ft"}, {1, 6, "1.852000 km"}, {4, 3, "1.151 s.mile"}};
    for (const auto& c : cases) {
        FormatDialog_SelectOption(f, FormatDialogKind::Dist, c.option);
        // Decimals are chosen after the option, because selecting an option can itself lower them.
        FormatDialog_SelectDecimals(f, c.decimals);
        EXPECT_EQ(Example(FormatDialogKind::Dist, f), c.example) << c.option;
    }
}

TEST_F(FormatDialogTest, BearingExamplesAndAStoredRecordBeyondItsList) {
    DisplayFormat f = Open(FormatDialogKind::Brg);
    EXPECT_EQ(Example(FormatDialogKind::Brg, f), "90.0 deg");
    FormatDialog_SelectOption(f, FormatDialogKind::Brg, 0);
    FormatDialog_SelectDecimals(f, 2);
    EXPECT_EQ(Example(FormatDialogKind::Brg, f), "090\xB0 00' 00.00\"");

    g.BrgFormat.Format = 1;
    g.BrgFormat.Decimals = 6;
    // The stored 6 is lowered to 4 in the copy that Open returns.
    EXPECT_EQ(Open(FormatDialogKind::Brg).Decimals, 4);
    // The hidden options still show a record that holds them.
    g.BrgFormat.Format = 3;
    g.BrgFormat.Decimals = 20;
    f = Open(FormatDialogKind::Brg);
    EXPECT_EQ(f.Format, 3);
    EXPECT_EQ(f.Decimals, 13);
    // The text ends in 7950, whereas pi/2 to thirteen decimals ends in 7949: the value shown is
    // good to twelve decimals.
    EXPECT_EQ(Example(FormatDialogKind::Brg, f), "1.5707963267950 rad");
    // An index no dialog offers falls back to the first option.
    g.GeoFormat.Format = 7;
    EXPECT_EQ(Open(FormatDialogKind::Geo).Format, 0);
}

TEST_F(FormatDialogTest, OkReplacesTheWholeRecordAndRefreshesTheReferencePosition) {
    DisplayFormat f = Open(FormatDialogKind::Dist);
    FormatDialog_SelectOption(f, FormatDialogKind::Dist, 0);
    const DisplayFormat geo = g.GeoFormat;
    FormatDialog_Apply(g, FormatDialogKind::Dist, f);
    EXPECT_EQ(g.DistFormat, f);
    EXPECT_EQ(g.GeoFormat, geo);
    // A new distance format leaves the reference position's display alone, so the host hears
    // nothing.
    EXPECT_TRUE(host.changed.empty());

    // Also when nothing was changed.
    FormatDialog_Apply(g, FormatDialogKind::Geo, Open(FormatDialogKind::Geo));
    // One notice with index 0, although the applied record equals the stored one.
    EXPECT_EQ(host.changed, std::vector<int>{0});
}

}  // namespace
}  // namespace kw
