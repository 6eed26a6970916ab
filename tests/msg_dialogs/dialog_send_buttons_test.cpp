#include "msg_dialogs/dialog_send_buttons.h"

#include <gtest/gtest.h>

#include "msg_dialogs/base_station_fixture.h"

namespace kw {
namespace {

using test::BaseStationDialogTest;
using test::kBaseStation;

using DialogSend = BaseStationDialogTest;

TEST_F(DialogSend, GoesOutOnTheButtonsChannelWithACommentBlockOnlyWhenBlocksAreOn) {
    ASSERT_EQ(SendChannel(0), "A");
    ASSERT_EQ(SendChannel(1), "B");
    Send_DialogMsg(g, kBaseStation, 20, SendChannel(1));
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].rfind("!AIVDM,1,1,,B,", 0), 0u) << host.written[0];
    EXPECT_EQ(Station().CommentBlock, "");

    g.CommentBlockOn = true;
    g.CommentBlockBSOnly = true;  // a base station carries blocks either way
    g.TagCounterOn = true;
    Send_DialogMsg(g, kBaseStation, 20, SendChannel(0));
    ASSERT_EQ(host.written.size(), 2u);
    const std::string& block = Station().CommentBlock;
    EXPECT_EQ(block.rfind("\\x:", 0), 0u) << block;
    EXPECT_EQ(host.written[1].rfind(block + "!AIVDM,1,1,,A,", 0), 0u) << host.written[1];
    const auto decoded = Decoded();
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[1].at("type"), "20");
    EXPECT_EQ(decoded[1].at("mmsi"), "2190047");
}

class PositionBox : public BaseStationDialogTest {
  protected:
    PositionBox() { g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"}; }
    PositionBoxEdit edit;
};

TEST_F(PositionBox, LeavingStoresOnlyAChangedTextAndEscPutsTheOldTextBack) {
    struct Case {
        const char* typed;
        bool escape;
        double stored;
        const char* shown;
    };
    const Case cases[] = {
        {" 1.2346 deg", false, 1.23456789, " 1.2346 deg"},  // unchanged: the full value stays
        {"56,5", false, 56.5, " 56.5000 deg"},
        {"-7.25", false, -7.25, " -7.2500 deg"},
        {"56.5", true, 1.23456789, " 1.2346 deg"},
        {"no number", false, 0, " 0.0000 deg"},
    };
    for (const Case& c : cases) {
        double field = 1.23456789;
        edit.GotFocus(" 1.2346 deg");
        if (c.escape) edit.Escape();
        EXPECT_EQ(edit.LostFocus(g, c.typed, field, "LAT"), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(field, c.stored) << c.typed;
    }
    // Esc holds for one edit only.
    double field = 0;
    edit.GotFocus(" 0.0000 deg");
    EXPECT_EQ(edit.LostFocus(g, "3", field, "LON"), " 3.0000 deg");
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(PositionBox, ACoordinateBeyondThePoleOrTheDateLineIsToldAndClamped) {
    double lat = 0, lon = 0;
    edit.GotFocus(" 0.0000 deg");
    EXPECT_EQ(edit.LostFocus(g, "-95", lat, "LAT"), " -90.0000 deg");
    edit.GotFocus(" 0.0000 deg");
    EXPECT_EQ(edit.LostFocus(g, "181", lon, "LON"), " 180.0000 deg");
    EXPECT_EQ(lat, -90);
    EXPECT_EQ(lon, 180);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "Latitude max value 90 degrees !");
    EXPECT_EQ(host.boxes[0].title, "Illegal coordinate");
    EXPECT_EQ(host.boxes[1].text, "Longitude max value 180 degrees !");
}

TEST(CodeList, ShowsTheFirstEntryOfAStoredCodeAndNoneForAnUnlistedOne) {
    const CodeList numbers = NumberList(1, 7);
    EXPECT_EQ(numbers.Items.front(), "1");
    EXPECT_EQ(numbers.Items.back(), "7");
    EXPECT_EQ(numbers.IndexOf(4), 3);
    EXPECT_EQ(numbers.CodeAt(3), 4);
    EXPECT_EQ(numbers.IndexOf(0), -1);
    const CodeList indexed = IndexList({"0- High", "1- Low"});
    EXPECT_EQ(indexed.IndexOf(1), 1);
    EXPECT_EQ(indexed.IndexOf(2), -1);
}

}  // namespace
}  // namespace kw
