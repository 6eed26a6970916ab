// "Setup N/A Items": the boxes of each kind with their exact captions, what
// opening shows (and that it stores and sends nothing), and what each box
// stores, shows, writes into the object table and re-sends.
#include "object_window/not_available_setup.h"

#include <gtest/gtest.h>

#include "core/vb.h"
#include "form_run.h"
#include "support/gpsdecode.h"
#include "table/object_table.h"

namespace kw {
namespace {

class NotAvailableTest : public test::FormRun {
  protected:
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const auto& l : host.lines) out.push_back(l.text);
        return out;
    }
    bool HasCell(int grid, int row, int col, const std::string& text) const {
        for (const auto& c : host.tableCells)
            if (c == test::RecordingHost::TableCell{grid, row, col, text}) return true;
        return false;
    }
};

// Enabled and visible states as letters: "e" enabled, "d" disabled, "h" hidden.
std::string States(const NACheckBox* first, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += !first[i].Visible ? 'h' : first[i].Enabled ? 'e' : 'd';
    return s;
}

TEST_F(NotAvailableTest, TablesOfEachKindWithTheirCaptions) {
    struct Case {
        int slot;
        int width;
        const char* noAvailable;  // chkNoAvailable(0..4)
        const char* timeStamp;    // optTimeStamp(0..3), the time-stamp box clear
        const char* staticData;   // chkStaticData(0..6)
        bool rotImo, baseStnUTC;
    };
    const Case cases[] = {
        {UserSlots::FirstClassA, 5325, "eeede", "dddd", "eedeedd", true, false},
        {UserSlots::FirstBaseStation, 4080, "eddde", "dhhh", "hhhhhhh", false, true},
        {UserSlots::FirstSAR, 4080, "eeede", "dddd", "hhhhhhh", false, false},
        {UserSlots::FirstClassB, 5325, "eeede", "dddd", "edddddd", false, false},
        {UserSlots::FirstAtoN, 5325, "eddde", "dddd", "edddddd", false, false},
        {UserSlots::FirstSART, 4080, "eedde", "dddd", "ddddddd", false, false},
        {UserSlots::FirstLongRange, 4080, "eeddd", "dddd", "ddddddd", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Obj(c.slot).TimeStamp = 0;
        const NotAvailableSetup d(g, c.slot);
        EXPECT_EQ(d.Width, c.width);
        EXPECT_EQ(States(&d.chkNoAvailable[0], 5), c.noAvailable);
        EXPECT_EQ(States(&d.optTimeStamp[0], 4), c.timeStamp);
        EXPECT_EQ(States(&d.chkStaticData[0], 7), c.staticData);
        EXPECT_EQ(d.lblROTVisible, c.rotImo);
        EXPECT_EQ(d.lblIMOVisible, c.rotImo);
        EXPECT_EQ(d.lblBaseStnUTCVisible, c.baseStnUTC);
        EXPECT_EQ(d.lblVessel, WindowCaption(c.slot, Obj(c.slot).Name));
    }

    const NotAvailableSetup a(g, 1);
    const char* const na[] = {
        "Latitude / Longitude Not Available  (=91/181)", "SOG / COG Not Available              (=1023/3600)",
        "Heading Not Available                   (=511)", "ROT", "Time Stamp (UTC Second)  Special Value"};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(a.chkNoAvailable[i].Caption, na[i]);
    const char* const ts[] = {"Not Available     (=60)", "Manual Pos        (=61)", "DR Mode           (=62)",
                              "Pos Inoperative  (=63)"};
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(a.optTimeStamp[i].Caption, ts[i]);
    const char* const st[] = {"Name", "Call Sign", "IMO No",          "Destination",
                              "ETA",  "Draught",   "Ship dim A/B/C/D"};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(a.chkStaticData[i].Caption, st[i]);
    EXPECT_STREQ(NotAvailableSetup::lblROT, "- ROT See separate control in main window (n/a =128)");
    EXPECT_STREQ(NotAvailableSetup::lblIMO,
                 "- IMO No, Ship dim and Draught n/a when set to 0 in main window");
    EXPECT_STREQ(NotAvailableSetup::lblBaseStnUTC,
                 "For a basestation also Year,Month,Day,Hour. Minute will be N/A  (=0/0/0/24/60)");
    EXPECT_EQ(NotAvailableSetup(g, UserSlots::FirstSAR).chkNoAvailable[2].Caption,
              "Altitude Not Available  (=4095)");
    EXPECT_EQ(NotAvailableSetup(g, UserSlots::FirstLongRange).chkNoAvailable[1].Caption,
              "SOG / COG Not Available              (=63/511)");
}

TEST_F(NotAvailableTest, OpeningShowsTheRecordAndStoresAndSendsNothing) {
    AISObject& o = Obj(2);
    o.Lat = 91;  // longitude valid
    o.COG = 360;
    o.Heading = 511;
    o.ROT = AISObject::ROTNotAvailable;
    o.TimeStamp = 62;
    o.IMONumber = 0;
    o.DimA = o.DimB = o.DimC = o.DimD = 0;
    o.CallSign = "@@@@@@";
    o.ETA = 0;
    o.Draught = 5;
    const AISObject before = o;
    const NotAvailableSetup d(g, 2);
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(d.chkNoAvailable[i].Value) << i;
    EXPECT_EQ(States(&d.optTimeStamp[0], 4), "eeee");
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(d.optTimeStamp[i].Value, i == 2);
    const bool ticked[] = {false, true, true, false, true, false, true};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(d.chkStaticData[i].Value, ticked[i]) << i;
    EXPECT_EQ(o, before);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_TRUE(host.tableCells.empty());

    // Each kind's own not-available values, and a SAR aircraft's altitude box.
    Obj(UserSlots::FirstSAR).SOG = 1023;
    Obj(UserSlots::FirstSAR).Altitude = 4095;
    Obj(UserSlots::FirstLongRange).SOG = 63;
    EXPECT_TRUE(NotAvailableSetup(g, UserSlots::FirstSAR).chkNoAvailable[1].Value);
    EXPECT_TRUE(NotAvailableSetup(g, UserSlots::FirstSAR).chkNoAvailable[2].Value);
    EXPECT_TRUE(NotAvailableSetup(g, UserSlots::FirstLongRange).chkNoAvailable[1].Value);
    Obj(UserSlots::FirstSAR).Heading = 511;
    Obj(UserSlots::FirstSAR).Altitude = 300;
    EXPECT_FALSE(NotAvailableSetup(g, UserSlots::FirstSAR).chkNoAvailable[2].Value);
}

TEST_F(NotAvailableTest, SpeedAndCourseByKindWithTableCellsAndSchedule) {
    struct Case {
        int slot;
        Single sog, cog;
        int grid;  // -1: no speed and course cells
    };
    const Case cases[] = {
        {UserSlots::FirstClassA, 102.3f, 360, TableGrid::hfgAISVessels},
        {UserSlots::FirstSAR, 1023, 360, TableGrid::hfgSARAircraft},
        {UserSlots::FirstClassB, 102.3f, 360, TableGrid::hfgClassB},
        {UserSlots::FirstSART, 102.3f, 360, TableGrid::hfgAIS_SART},
        {UserSlots::FirstLongRange, 63, 511, TableGrid::hfgLongrange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Obj(c.slot).ROT = 20;
        NotAvailableSetup d(g, c.slot);
        const EntryShown s = d.chkNoAvailable_Click(1, true);
        EXPECT_EQ(Obj(c.slot).SOG, c.sog);
        EXPECT_EQ(Obj(c.slot).COG, c.cog);
        EXPECT_EQ(Obj(c.slot).ROT, c.slot == UserSlots::FirstLongRange ? 0 : 20);
        EXPECT_EQ(s.txtData, (std::map<int, std::string>{{3, "n/a"}, {4, "n/a"}}));
        EXPECT_TRUE(HasCell(c.grid, 1, 4, "n/a") && HasCell(c.grid, 1, 5, "n/a"));
        d.chkNoAvailable_Click(1, false);
        EXPECT_EQ(Obj(c.slot).SOG, 0);
        EXPECT_EQ(Obj(c.slot).COG, 0);
    }

    // The reporting interval follows the speed at once.
    Obj(3).SOG = 25;
    Form(3).Init_MsgInterval(false);
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 1).Text, " 2 sec");
    NotAvailableSetup(g, 3).chkNoAvailable_Click(1, false);
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 1).Text, " 10 sec");
}

TEST_F(NotAvailableTest, PositionHeadingAndAltitude) {
    NotAvailableSetup a(g, 1);
    EntryShown s = a.chkNoAvailable_Click(0, true);
    EXPECT_EQ(Obj(1).Lat, 91);
    EXPECT_EQ(Obj(1).Lon, 181);
    EXPECT_EQ(s.txtData, (std::map<int, std::string>{{1, "n/a"}, {2, "n/a"}}));
    EXPECT_TRUE(HasCell(TableGrid::hfgAISVessels, 1, 2, "n/a") &&
                HasCell(TableGrid::hfgAISVessels, 1, 3, "n/a"));
    // Clearing does not bring the old position back.
    s = a.chkNoAvailable_Click(0, false);
    EXPECT_EQ(Obj(1).Lat, 0);
    EXPECT_EQ(Obj(1).Lon, 0);
    EXPECT_EQ(s.txtData, (std::map<int, std::string>{{1, "0"}, {2, "0"}}));

    EXPECT_EQ(a.chkNoAvailable_Click(2, true).txtData, (std::map<int, std::string>{{5, "n/a"}}));
    EXPECT_EQ(Obj(1).Heading, 511);
    EXPECT_TRUE(HasCell(TableGrid::hfgAISVessels, 1, 6, "n/a"));
    a.chkNoAvailable_Click(2, false);
    EXPECT_EQ(Obj(1).Heading, 0);

    const int sar = UserSlots::FirstSAR;
    NotAvailableSetup air(g, sar);
    EXPECT_EQ(air.chkNoAvailable_Click(2, true).txtData, (std::map<int, std::string>{{9, "n/a"}}));
    EXPECT_EQ(Obj(sar).Altitude, 4095);
    EXPECT_EQ(Obj(sar).Heading, 46);
    EXPECT_TRUE(HasCell(TableGrid::hfgSARAircraft, 1, 6, "n/a"));
    EXPECT_EQ(air.chkNoAvailable_Click(2, false).txtData, (std::map<int, std::string>{{9, "0"}}));
    EXPECT_EQ(Obj(sar).Altitude, 0);
    EXPECT_TRUE(HasCell(TableGrid::hfgSARAircraft, 1, 6, "0000"));
    EXPECT_TRUE(host.lines.empty());
}

TEST_F(NotAvailableTest, TimeStampOptions) {
    // The fifth base station selects "Not Available" with the box; the others wait for an option.
    Obj(15).TimeStamp = 0;
    NotAvailableSetup fifth(g, 15);
    fifth.chkNoAvailable_Click(4, true);
    EXPECT_EQ(Obj(15).TimeStamp, 60);
    EXPECT_TRUE(fifth.optTimeStamp[0].Value);

    Obj(12).TimeStamp = 0;
    NotAvailableSetup second(g, 12);
    second.chkNoAvailable_Click(4, true);
    EXPECT_EQ(Obj(12).TimeStamp, 0);
    EXPECT_EQ(States(&second.optTimeStamp[0], 4), "ehhh");
    for (int i = 0; i <= 3; ++i) EXPECT_FALSE(second.optTimeStamp[i].Value);

    NotAvailableSetup a(g, 4);
    a.chkNoAvailable_Click(4, true);
    EXPECT_EQ(States(&a.optTimeStamp[0], 4), "eeee");
    a.optTimeStamp_Click(3);
    EXPECT_EQ(Obj(4).TimeStamp, 63);
    a.optTimeStamp_Click(1);
    EXPECT_EQ(Obj(4).TimeStamp, 61);
    EXPECT_FALSE(a.optTimeStamp[3].Value);
    a.chkNoAvailable_Click(4, false);
    EXPECT_EQ(Obj(4).TimeStamp, 0);
    EXPECT_EQ(States(&a.optTimeStamp[0], 4), "dddd");
    for (int i = 0; i <= 3; ++i) EXPECT_FALSE(a.optTimeStamp[i].Value);
}

TEST_F(NotAvailableTest, StaticDataStoresAndResendsTheStaticReport) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    NotAvailableSetup d(g, 3);
    EntryShown s = d.chkStaticData_Click(0, true);
    EXPECT_EQ(Obj(3).Name, std::string(20, '@'));
    s = d.chkStaticData_Click(0, false);
    EXPECT_EQ(Obj(3).Name, "NEW NAME");
    EXPECT_EQ(s.txtData, (std::map<int, std::string>{{11, "NEW NAME"}}));
    EXPECT_EQ(s.Caption, "AIS Vessel 3-NEW NAME");
    EXPECT_TRUE(HasCell(TableGrid::hfgAISVessels, 3, 1, "NEW NAME"));
    EXPECT_EQ(d.chkStaticData_Click(1, true).txtData, (std::map<int, std::string>{{12, "@@@@@@"}}));
    EXPECT_EQ(d.chkStaticData_Click(1, false).txtData, (std::map<int, std::string>{{12, "000000"}}));
    EXPECT_EQ(d.chkStaticData_Click(3, true).txtData,
              (std::map<int, std::string>{{20, std::string(20, '@')}}));
    d.chkStaticData_Click(3, false);
    EXPECT_EQ(Obj(3).Destination, "");
    d.chkStaticData_Click(4, true);
    EXPECT_EQ(Obj(3).ETA, 0);
    d.chkStaticData_Click(4, false);
    EXPECT_EQ(Obj(3).ETA, host.Now());

    // Every click re-sent message 5 on channel A; gpsd reads the last one.
    const auto lines = Written();
    ASSERT_EQ(lines.size(), 8u * 2);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i].substr(0, 11), "!AIVDM,2,1,") << i;
        EXPECT_EQ(lines[i].substr(12, 3), ",A,") << i;
    }
    const auto decoded = test::GpsDecode({lines.end() - 2, lines.end()});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "5");
    EXPECT_EQ(decoded[0].at("shipname"), "NEW NAME");
    EXPECT_EQ(decoded[0].at("callsign"), "000000");
    EXPECT_EQ(decoded[0].at("eta"), FormatDate(host.Now(), "mm-ddThh:nnZ"));
}

TEST_F(NotAvailableTest, AidResendsMessage21AndClassBSendsNothing) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    const int aid = UserSlots::FirstAtoN;
    Obj(aid).Name = "OUTER FAIRWAY BUOY NO";
    Obj(aid).NameExtension = " 4";
    NotAvailableSetup(g, aid).chkStaticData_Click(0, false);
    EXPECT_EQ(Obj(aid).NameExtension, "");
    EXPECT_TRUE(HasCell(TableGrid::hfgNavAid, 1, 1, "NEW NAME"));
    ASSERT_EQ(host.lines.size(), 1u);
    const auto decoded = test::GpsDecode(Written());
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "21");
    EXPECT_EQ(decoded[0].at("name"), "NEW NAME");

    const int classB = UserSlots::FirstClassB;
    const EntryShown s = NotAvailableSetup(g, classB).chkStaticData_Click(0, true);
    EXPECT_FALSE(s.Caption.has_value());
    EXPECT_TRUE(HasCell(TableGrid::hfgClassB, 1, 1, std::string(20, '@')));
    EXPECT_EQ(host.lines.size(), 1u);
}

}  // namespace
}  // namespace kw
