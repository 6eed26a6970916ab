// The own-ship mark and the own ship's sensor sentences, in virtual time.
#include <gtest/gtest.h>

#include "object_window/form_run.h"
#include "object_window/object_entry.h"
#include "table/object_table.h"

namespace kw {
namespace {

using test::TimedLine;

class OwnShipTest : public test::FormRun {
  protected:
    // Slot 3 loaded, then marked own ship at 500 ms with the given options.
    void MarkAt500(OwnShipNMEAOptions options) {
        g.OwnShipNMEA = options;
        Form(3).Load();
        RunTo(500);
        Form(3).chkOwnShip_Click(true);
    }
    std::vector<std::int64_t> Times(const std::vector<std::string>& formatters) {
        std::vector<std::int64_t> out;
        for (const TimedLine& l : host.Of(formatters)) out.push_back(l.ms);
        return out;
    }
};

TEST_F(OwnShipTest, SentencesGoOutInOrderATenthOfASecondApartWithZDAEveryTenthTick) {
    MarkAt500({true, true, true, 0});
    RunTo(11000);
    std::vector<std::string> order;
    std::vector<std::int64_t> at;
    for (const TimedLine& l : host.Of({"GGA", "VTG", "HDT", "ROT", "ZDA"})) {
        order.push_back(l.text.substr(3, 3));
        at.push_back(l.ms);
    }
    std::vector<std::string> wantOrder;
    std::vector<std::int64_t> wantAt;
    for (int tick = 1; tick <= 10; ++tick) {
        const std::int64_t t = 500 + 1000 * tick;
        for (const char* f : {"GGA", "VTG", "HDT", "ROT"}) {
            wantOrder.push_back(f);
            wantAt.push_back(t + 100 * static_cast<std::int64_t>(wantAt.size() % 4));
        }
        if (tick == 10) {
            wantOrder.push_back("ZDA");
            wantAt.push_back(t + 300);
        }
    }
    EXPECT_EQ(order, wantOrder);
    EXPECT_EQ(at, wantAt);

    // Each sentence takes the object's value at its own moment.
    const auto hdt = host.Of({"HDT"});
    EXPECT_EQ(hdt.front().text.substr(0, 15), "$AIHDT,046.0,T*");
    Obj(3).Heading = 90.5f;
    RunTo(12000);
    EXPECT_EQ(host.Of({"HDT"}).back().text.substr(0, 15), "$AIHDT,090.5,T*");
    EXPECT_EQ(host.Of({"GGA"}).back().text.substr(14, 24), "6030.0000,N,00515.0000,E");

    // The own ship's position reports are VDO, one a second.
    const auto vdo = Times({"VDO"});
    ASSERT_GE(vdo.size(), 5u);
    for (std::size_t i = 1; i < vdo.size(); ++i) EXPECT_EQ(vdo[i] - vdo[i - 1], 1000) << i;
    EXPECT_TRUE(host.Of({"VDM"}).empty());
}

TEST_F(OwnShipTest, RMCGoesAloneAndTheGyroFollowsATenthLater) {
    MarkAt500({true, true, false, 3});
    RunTo(2000);
    EXPECT_EQ(Times({"RMC", "VTG", "HDT", "ROT"}), (std::vector<std::int64_t>{1500, 1600, 1700}));
    EXPECT_EQ(host.Of({"HDT"}).size(), 1u);
    EXPECT_TRUE(host.Of({"VTG", "GGA", "ZDA"}).empty());
}

TEST_F(OwnShipTest, TheTimerRunsWhileASentenceBoxIsTicked) {
    // Only ZDA: the ticks count from the load, so the first ZDA comes at the
    // tenth tick after the mark.
    MarkAt500({false, false, true, 0});
    AISVesselForm& f = Form(3);
    EXPECT_TRUE(f.NMEABoxes.chkNMEAzda);
    EXPECT_FALSE(f.NMEABoxes.chkNMEAgps);
    RunTo(21000);
    EXPECT_EQ(Times({"ZDA"}), (std::vector<std::int64_t>{10500, 20500}));
    EXPECT_EQ(host.Of({"GGA", "VTG", "HDT", "ROT"}).size(), 0u);

    f.chkNMEAzda_Click(false);
    EXPECT_FALSE(f.timerNMEA->Enabled());
    EXPECT_FALSE(g.OwnShipNMEA.ZDA);
    f.optNMEAPos_Click(2);
    f.chkNMEAgps_Click(true);
    EXPECT_TRUE(f.timerNMEA->Enabled());
    EXPECT_EQ(g.OwnShipNMEA, (OwnShipNMEAOptions{true, false, false, 2}));
    RunTo(22500);
    EXPECT_EQ(Times({"GLL", "VTG"}), (std::vector<std::int64_t>{22000, 22100}));

    // Unmarked: no more sentences; the options stay for the next own ship.
    f.chkOwnShip_Click(false);
    RunTo(30000);
    EXPECT_EQ(host.Of({"GLL"}).size(), 1u);
    EXPECT_TRUE(g.OwnShipNMEA.GPS);
}

TEST_F(OwnShipTest, TheMarkShowsInTheTableAndASecondOwnShipIsWarnedOf) {
    Init_Tables(g);
    Form(3).chkOwnShip_Click(true);
    EXPECT_TRUE(Obj(3).OwnShip);
    EXPECT_EQ(g.OwnShipObjectNo, 3);
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Cell(3, 1),
              (TableCell{"VESSEL 3 (Own ship)", kCellBlue}));
    EXPECT_TRUE(host.boxes.empty());

    // A Class B own ship beside it: a Class A window sees it, a Class B
    // window looks at Class A objects only.
    Obj(20).OwnShip = true;
    Form(5).chkOwnShip_Click(true);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "Warning, you have more than one vessel defined as Own ship");
    EXPECT_EQ(host.boxes[0].style, vbCritical);
    EXPECT_EQ(g.OwnShipObjectNo, 5);
    EXPECT_TRUE(Obj(3).OwnShip);
    host.boxes.clear();
    Obj(3).OwnShip = Obj(5).OwnShip = false;
    Form(21).chkOwnShip_Click(true);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgClassB].Cell(3, 1), (TableCell{"VESSEL 21 (Own ship)", kCellBlue}));

    // Unmarking an object that is not the last marked keeps the last one.
    Form(3).chkOwnShip_Click(false);
    EXPECT_EQ(g.OwnShipObjectNo, 21);
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Cell(3, 1), (TableCell{"VESSEL 3", kCellBlack}));
    Form(21).chkOwnShip_Click(false);
    EXPECT_EQ(g.OwnShipObjectNo, 0);
}

TEST_F(OwnShipTest, AStoredMarkSendsFromTheLoadAfterTheFirstReportDelay) {
    Obj(3).OwnShip = true;
    g.OwnShipNMEA = {true, false, false, 1};
    Form(3).Load();
    EXPECT_TRUE(Form(3).NMEABoxes.chkNMEAgps);
    EXPECT_EQ(Form(3).NMEABoxes.optNMEAPos, 1);
    RunTo(5500);
    // Position reports from 1 s plus the slot's two-second delay.
    EXPECT_EQ(Times({"VDO"}), (std::vector<std::int64_t>{3000, 4000, 5000}));
    EXPECT_EQ(Times({"GNS"}), (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));
}

TEST_F(OwnShipTest, SSDCarriesTheShipDataAndTheSourceIdentifierInTwoCharacters) {
    Obj(3).CallSign = "LAXV7";
    Obj(3).DimA = 100;
    Obj(3).DimB = 20;
    Obj(3).DimC = 5;
    Obj(3).DimD = 7;
    ObjectEntry entry(g, 3);
    struct Case {
        std::string typed, shown, field;
        bool box;
    };
    const Case cases[] = {
        {"", "", "  ", false},
        {"a", "A", "A ", false},
        {"gpx", "GP", "GP", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.boxes.clear();
        host.lines.clear();
        const FilteredText typed = entry.txtSourceId_Change(c.typed);
        EXPECT_EQ(typed.Text, c.shown);
        ASSERT_EQ(host.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(host.boxes[0].text, "Max 2 characters allowed!");
        }
        Form(3).cmdSSD_Click(1, typed.Text);
        ASSERT_EQ(host.lines.size(), 1u);
        const std::string& s = host.lines[0].text;
        EXPECT_EQ(s.substr(0, s.find('*')), "$AISSD,LAXV7,VESSEL 3,100,20,5,7,1," + c.field);
    }
}

}  // namespace
}  // namespace kw
