#include "msg_dialogs/channel_management.h"

#include <gtest/gtest.h>

#include "msg_dialogs/base_station_fixture.h"
#include "msg_dialogs/dialog_send_buttons.h"
#include "msg_dialogs/group_assignment.h"

namespace kw {
namespace {

using test::kBaseStation;
using ChannelManagement = test::BaseStationDialogTest;

const RecordListSpec& List(const char* name) {
    for (const RecordListSpec& l : Msg22Lists())
        if (std::string(l.Name) == name) return l;
    throw std::out_of_range(name);
}

TEST_F(ChannelManagement, AStationNeverSetShowsTheFirstEntriesAndZoneSizeFour) {
    Msg22_Load(Station());
    EXPECT_EQ(Station().Msg22ZoneSize, 4);
    for (const RecordListSpec& l : Msg22Lists()) {
        const int shown = RecordList_Index(l, Station());
        EXPECT_EQ(shown, std::string(l.Name) == "cmbTransZone" ? 3 : 0) << l.Name;
        EXPECT_EQ(l.List.Items.at(static_cast<std::size_t>(shown)),
                  std::string(l.Name) == "cmbTransZone" ? "4" : l.List.Items[0]);
    }
    // A zone size once chosen stays.
    RecordList_Chosen(List("cmbTransZone"), Station(), 0);
    Msg22_Load(Station());
    EXPECT_EQ(Station().Msg22ZoneSize, 1);
}

TEST_F(ChannelManagement, PicksGoIntoTheMessageAsChosen) {
    Msg22_Load(Station());
    RecordList_Chosen(List("cmbTxRxMode"), Station(), 2);
    RecordList_Chosen(List("cmbPower"), Station(), 1);
    RecordList_Chosen(List("cmbChB"), Station(), 1);
    RecordList_Chosen(List("cmbTransZone"), Station(), 6);
    EXPECT_EQ(List("cmbChB").List.Items[1], "1- 12.5 kHz");
    Station().AreaLat1 = 56;
    Station().AreaLon1 = 13;
    Station().AreaLat2 = 55;
    Station().AreaLon2 = -12;
    Send_DialogMsg(g, kBaseStation, 22, "B");
    const auto d = Decoded();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].at("type"), "22");
    EXPECT_EQ(d[0].at("txrx"), "2");
    EXPECT_EQ(d[0].at("power"), "true");
    EXPECT_EQ(d[0].at("band_b"), "true");
    EXPECT_EQ(d[0].at("zonesize"), "7");
    EXPECT_EQ(d[0].at("addressed"), "false");
    EXPECT_EQ(d[0].at("ne_lat"), "33600");
    EXPECT_EQ(d[0].at("sw_lon"), "-7200");
    EXPECT_EQ(d[0].at("channel_a"), "0");  // no entry for the channel numbers
}

TEST(AreaCorners, AreSharedWithTheGroupAssignmentDialogAsIsTheTxRxMode) {
    const auto& c = AreaCorners();
    EXPECT_EQ(c[0].Field, &AISObject::AreaLat1);
    EXPECT_EQ(c[1].Field, &AISObject::AreaLon1);
    EXPECT_EQ(c[2].Field, &AISObject::AreaLat2);
    EXPECT_EQ(c[3].Field, &AISObject::AreaLon2);
    EXPECT_STREQ(c[2].Kind, "LAT");
    EXPECT_STREQ(c[3].Kind, "LON");
    int sharing = 0;
    for (const RecordListSpec& l : Msg23Lists()) sharing += l.Field == &AISObject::TxRxMode;
    EXPECT_EQ(sharing, 1);
    EXPECT_EQ(Msg22Lists().front().Field, &AISObject::TxRxMode);
}

}  // namespace
}  // namespace kw
