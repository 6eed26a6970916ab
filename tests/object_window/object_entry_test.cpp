#include "object_window/object_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/settings.h"
#include "object_window/vessel_form.h"
#include "support/every_slot.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"
#include "table/object_table.h"

namespace kw {
namespace {

class ObjectEntryTest : public ::testing::Test {
  protected:
    ObjectEntryTest() : host(&g.hub) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        Init_AISTables(g);
        test::ActivateEverySlot(g);
        for (int slot = 1; slot <= 30; ++slot) {
            AISObject& v = g.AISObjects[slot];
            v.MMSI = 211000000 + slot;
            v.Name = "VESSEL " + std::to_string(slot);
            v.Lat = 54.5;
            v.Lon = 10.25;
        }
    }

    ObjectEntry& Entry(int slot) {
        entries.emplace_back(std::make_unique<ObjectEntry>(g, slot));
        return *entries.back();
    }
    // The user types `text` into box i (which showed `before`) and leaves it.
    EntryShown Type(int slot, int i, const std::string& text, const std::string& before = "old") {
        ObjectEntry& e = Entry(slot);
        e.GotFocus(before);
        return e.txtData_LostFocus(i, text);
    }

    // The message numbers of the messages written, in order (from the
    // payload of each message's first sentence).
    std::vector<int> Sent() const {
        std::vector<int> types;
        for (const std::string& s : host.written) {
            std::vector<std::string> f;
            for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + 1) {
                next = s.find(',', at);
                f.push_back(s.substr(at, next == std::string::npos ? next : next - at));
            }
            if (f.size() < 6 || f[2] != "1") continue;
            const int c = static_cast<unsigned char>(f[5].at(0)) - 48;
            types.push_back(c > 40 ? c - 8 : c);
        }
        return types;
    }
    // The last cell written into column col.
    std::string LastCell(int col) const {
        for (auto c = host.tableCells.rbegin(); c != host.tableCells.rend(); ++c)
            if (c->col == col) return c->text;
        return "none";
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const test::ShownBox& b : host.boxes) texts.push_back(b.text);
        return texts;
    }
    void Clear() {
        host.written.clear();
        host.boxes.clear();
        host.tableCells.clear();
    }

    Global_Module g;
    test::RecordingHost host;
    std::vector<std::unique_ptr<ObjectEntry>> entries;
};

// The field a box of the dynamic, static or voyage data stores.
double StoredOf(const AISObject& v, int box) {
    switch (box) {
        case 3:
            return v.SOG;
        case 6:
            return v.ROT;
        case 9:
            return v.Altitude;
        case 13:
            return static_cast<double>(v.IMONumber);
        case 14:
            return v.DimA;
        case 15:
            return v.DimB;
        case 16:
            return v.DimC;
        case 17:
            return v.DimD;
        case 23:
            return v.Draught;
        default:
            return -1;
    }
}

constexpr int kClassA = 3, kBase = 12, kSAR = 17, kClassB = 20, kAtoN = 23, kSART = 26, kLongRange = 29;

TEST_F(ObjectEntryTest, NumbersBeyondTheirLimitsAreStoredAtTheLimitAfterABox) {
    const std::string speedBox = "Max speed is 102.2 knots! (102.3 means 'not available')";
    struct Case {
        int slot, box;
        const char* typed;
        const char* shown;  // the box's text afterwards
        double stored;
        std::string message;  // "" none
    };
    const Case cases[] = {
        {kClassA, 3, "150", "102.2", 102.2f, speedBox},
        {kClassA, 3, "102.3", "102.3", AISObject::SOGNotAvailable, ""},
        {kClassA, 3, "-12.34", "12.3", 12.3f, ""},
        {kClassA, 3, "12,5", "12.5", 12.5f, ""},
        {kClassA, 3, "n/a", "0.0", 0, ""},
        {kClassB, 3, "150", "102.2", 102.2f, speedBox},
        {kSAR, 3, "1500", "1022.0", 1022,
         "Max speed for a SAR aircraft is 1022 knots! (1023 means 'not available')"},
        {kLongRange, 3, "70", "70.0", 70, ""},
        // No limit for a long-range vessel, but no speed beyond a Single's range.
        {kLongRange, 3, "1e40", "340282300000000000000000000000000000000.0", static_cast<Single>(3.402823e38),
         ""},
        {kClassA, 6, "-800", "-708.0", -708, "Max Rate Of Turn is 708 \xB0/min!"},
        {kClassA, 6, "800", "708.0", 708, "Max Rate Of Turn is 708 \xB0/min!"},
        {kClassA, 6, "-12.5", "-12.5", -12.5, ""},
        {kSAR, 9, "5000", "4094", 4094, "Max altitude is 4094 m! (4095 means 'not available')"},
        {kSAR, 9, "4095", "4095", 4095, ""},
        {kSAR, 9, "150", "0150", 150, ""},
        {kClassA, 23, "30", "25.5", 25.5f, "Max draught is 25.5 m!"},
        {kClassA, 23, "-7,25", "7.3", 7.25f, ""},
        // Shown as the Single it is: 1.05 (1.0499999523 as a double) rounds up.
        {kClassA, 3, "1.05", "1.1", 1.1f, ""},
        {kClassA, 14, "600", " 511", 511, "Max value is 511 m!"},
        {kClassA, 16, "12,5", " 12", 12, ""},
        {kClassA, 16, "13,5", " 14", 14, ""},
        {kClassA, 17, "-20", " 20", 20, ""},
        {kClassA, 17, "64", " 63", 63, "Max value is 63 m!"},
        {kClassA, 13, "1234567", " 1234567", 1234567, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " box " + std::to_string(c.box) + " " + c.typed);
        Clear();
        const EntryShown s = Type(c.slot, c.box, c.typed);
        ASSERT_TRUE(s.txtData.count(c.box));
        EXPECT_EQ(s.txtData.at(c.box), c.shown);
        EXPECT_EQ(StoredOf(g.AISObjects[c.slot], c.box), c.stored);
        EXPECT_EQ(BoxTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
        if (!c.message.empty()) {
            EXPECT_EQ(host.boxes[0].style, vbInformation);
            EXPECT_EQ(host.boxes[0].title, ProgramTitle);
        }
    }
}

TEST_F(ObjectEntryTest, CourseAndHeadingFoldIntoAFullCircleAndFollowEachOtherUnderEqualsCOG) {
    EXPECT_EQ(Type(kClassA, 4, "360").txtData.at(4), "000.0");
    EXPECT_EQ(g.AISObjects[kClassA].COG, 0);
    // The heading's not-available code cannot be typed: it folds.
    EXPECT_EQ(Type(kClassA, 5, "511").txtData.at(5), "151");
    EXPECT_EQ(g.AISObjects[kClassA].Heading, 151);

    ObjectEntry& e = Entry(kClassA);
    e.COGHDG = true;
    e.GotFocus("000.0");
    const EntryShown s = e.txtData_LostFocus(4, "-90");
    EXPECT_EQ(s.txtData.at(4), "270.0");
    EXPECT_EQ(s.txtData.at(5), "270");
    EXPECT_EQ(g.AISObjects[kClassA].Heading, 270);
    // Ticking "=COG" puts the course into the heading at once.
    g.AISObjects[kClassA].COG = 45.5f;
    EXPECT_EQ(e.chkCOGHDG_Click(true), "046");
    EXPECT_EQ(g.AISObjects[kClassA].Heading, 45.5f);
    EXPECT_EQ(e.chkCOGHDG_Click(false), std::nullopt);
    EXPECT_TRUE(host.written.empty());
}

TEST_F(ObjectEntryTest, UnchangedTextStoresNothingAndEscRestoresTheOldText) {
    AISObject& v = g.AISObjects[kClassA];
    v.SOG = 7;
    ObjectEntry& e = Entry(kClassA);
    e.GotFocus("n/a");
    EXPECT_TRUE(e.txtData_LostFocus(3, "n/a").txtData.empty());
    EXPECT_EQ(v.SOG, 7);

    e.GotFocus("7.0");
    e.Escape();
    const EntryShown s = e.txtData_LostFocus(3, "150");
    EXPECT_EQ(s.txtData.at(3), "7.0");
    EXPECT_EQ(v.SOG, 7);
    EXPECT_TRUE(host.boxes.empty());
    // The next edit is not cancelled.
    e.GotFocus("7.0");
    EXPECT_EQ(e.txtData_LostFocus(11, "NEW").txtData.size(), 0u);
    EXPECT_EQ(v.Name, "NEW");
    EXPECT_EQ(Sent(), std::vector<int>{5});
}

TEST_F(ObjectEntryTest, StaticBoxesSendTheStaticReportOfClassAAndAidsOnly) {
    const struct {
        int slot;
        std::vector<int> sent;
    } cases[] = {{kClassA, {5}}, {kAtoN, {21}}, {kBase, {}}, {kSAR, {}}, {kClassB, {}}, {kLongRange, {}}};
    for (const auto& c : cases) {
        Clear();
        Type(c.slot, 12, "CALL");
        EXPECT_EQ(g.AISObjects[c.slot].CallSign, "CALL") << c.slot;
        EXPECT_EQ(Sent(), c.sent) << c.slot;
    }
    // The dynamic boxes send nothing.
    Clear();
    Type(kClassA, 3, "5");
    EXPECT_TRUE(host.written.empty());
}

TEST_F(ObjectEntryTest, ClassAStaticReportCarriesTheTypedFieldsAsGpsdecodeReadsThem) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Type(kClassA, 11, "NORDIC KELP");
    Type(kClassA, 14, "600");
    Type(kClassA, 16, "13,5");
    Clear();
    Type(kClassA, 20, "KIEL");
    ASSERT_EQ(Sent(), std::vector<int>{5});
    std::vector<std::string> sentences;
    for (const std::string& s : host.written) sentences.push_back(s.substr(0, s.find('\r')));
    const auto decoded = test::GpsDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("shipname"), "NORDIC KELP");
    EXPECT_EQ(decoded[0].at("destination"), "KIEL");
    EXPECT_EQ(decoded[0].at("to_bow"), "511");
    EXPECT_EQ(decoded[0].at("to_port"), "14");
}

TEST_F(ObjectEntryTest, MMSIAndIMONumberRefusalsKeepTheStoredNumber) {
    // Nine digits at most: refused, the old number shown, the static report still sent.
    EntryShown s = Type(kClassA, 10, "1234567890");
    EXPECT_EQ(s.txtData.at(10), "211000003");
    EXPECT_EQ(g.AISObjects[kClassA].MMSI, 211000003);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MMMSI is limited to 9 digits. New MMSI ignored!"});
    EXPECT_EQ(host.boxes[0].style, vbCritical);
    EXPECT_EQ(Sent(), std::vector<int>{5});

    Clear();
    s = Type(kClassA, 13, "1234567890");
    EXPECT_EQ(s.txtData.at(13), "000000000");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"IMO No is limited to 9 digits. New value ignored!"});
    EXPECT_EQ(host.boxes[0].style, vbCritical);

    // Accepted: stored, shown with nine digits, in the table; a twin MMSI warns.
    Clear();
    s = Type(kBase, 10, "211000004");
    EXPECT_EQ(g.AISObjects[kBase].MMSI, 211000004);
    EXPECT_EQ(s.txtData.at(10), "211000004");
    EXPECT_EQ(host.tableCells,
              (std::vector<test::RecordingHost::TableCell>{{TableGrid::hfgBaseStation, 2, 0, "211000004"}}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].text.find("two objects with the same MMSI"), std::string::npos);
}

TEST_F(ObjectEntryTest, AnAISSARTTakesOnlyItsOwnMMSIsAndNamesTheirVariant) {
    const std::string refusal =
        "MMMSI for AIS-SART must always start with 970, 972(MOB) or 974(EPIRB). The next 2 digits should be "
        "manufacturer ID and the last 4 the unit serial no. New MMSI ignored!";
    AISObject& v = g.AISObjects[kSART];
    v.NavStatus = 14;
    v.Text = "OLD";
    for (const char* typed : {"971000000", "123456789", "970123"}) {
        Clear();
        const EntryShown s = Type(kSART, 10, typed);
        EXPECT_EQ(s.txtData.at(10), "211000026") << typed;
        EXPECT_EQ(BoxTexts(), std::vector{refusal}) << typed;
        EXPECT_EQ(v.Text, "OLD");
        EXPECT_TRUE(host.tableCells.empty());
    }
    Clear();
    Type(kSART, 10, "972123456");
    EXPECT_EQ(v.MMSI, 972123456);
    EXPECT_EQ(v.Text, "MOB ACTIVE ");
    EXPECT_EQ(host.tableCells,
              (std::vector<test::RecordingHost::TableCell>{{TableGrid::hfgAIS_SART, 2, 0, "972123456"}}));
    // Ten digits after the right prefix: refused, the text kept.
    Type(kSART, 10, "9741234567");
    EXPECT_EQ(v.MMSI, 972123456);
    EXPECT_EQ(v.Text, "MOB ACTIVE ");
    EXPECT_TRUE(host.written.empty());
}

TEST_F(ObjectEntryTest, NamesByKind) {
    // An aid's name runs on in its extension; the table shows it whole.
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    Type(kAtoN, 11, thirty);
    AISObject& aid = g.AISObjects[kAtoN];
    EXPECT_EQ(aid.Name, thirty.substr(0, 20));
    EXPECT_EQ(aid.NameExtension, thirty.substr(20));
    EXPECT_EQ(aid.Name24A, aid.Name);
    EXPECT_EQ(LastCell(1), thirty);
    EXPECT_EQ(Sent(), std::vector<int>{21});

    // A Class A own ship: marked in the table, the caption follows.
    Clear();
    g.AISObjects[kClassA].OwnShip = true;
    EntryShown s = Type(kClassA, 11, "KELP");
    EXPECT_EQ(s.Caption, "AIS Vessel 3-KELP");
    EXPECT_EQ(LastCell(1), "KELP (Own ship)");

    // A SAR aircraft's name must have its form; a refused one keeps the stored name.
    Clear();
    AISObject& sar = g.AISObjects[kSAR];
    sar.Name = "SAR AIRCRAFT 7654321";
    s = Type(kSAR, 11, "HELI 1");
    EXPECT_EQ(sar.Name, "SAR AIRCRAFT 7654321");
    EXPECT_EQ(s.txtData.at(11), "SAR AIRCRAFT 7654321");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].style, vbCritical);
    EXPECT_EQ(host.boxes[0].text.substr(0, 46), "SAR Aircraft name must be of the form 'SAR AIR");
    Type(kSAR, 11, "SAR AIRCRAFT 1111111");
    EXPECT_EQ(sar.Name, "SAR AIRCRAFT 1111111");
    EXPECT_FALSE(s.Caption);
    // A long-range vessel has no name cell.
    Clear();
    Type(kLongRange, 11, "FAR");
    EXPECT_TRUE(host.tableCells.empty());
}

TEST_F(ObjectEntryTest, TypingFilterOfTheTextBoxes) {
    ObjectEntry& classA = Entry(kClassA);
    FilteredText f = classA.txtData_Change(11, "kelp wind");
    EXPECT_EQ(f.Text, "KELP WIND");
    EXPECT_TRUE(f.KeepCaret);
    EXPECT_TRUE(host.boxes.empty());

    f = classA.txtData_Change(11, std::string(25, 'A'));
    EXPECT_EQ(f.Text, std::string(20, 'A'));
    EXPECT_FALSE(f.KeepCaret);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Max 20 characters allowed!"});

    Clear();
    f = classA.txtData_Change(12, "AB{\xE9");
    EXPECT_EQ(f.Text, "AB**");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Character '{' is not allowed! Will be replaced by a '*'",
                                        "Character '\xE9' is not allowed! Will be replaced by a '*'"}));
    Clear();
    EXPECT_EQ(classA.txtData_Change(12, "ABCDEFGH").Text, "ABCDEFG");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Max 7 characters allowed!"});
    // An aid's name and destination hold 34 characters; other boxes pass.
    Clear();
    EXPECT_EQ(Entry(kAtoN).txtData_Change(11, std::string(36, 'B')).Text, std::string(34, 'B'));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Max 34 characters allowed!"});
    EXPECT_EQ(classA.txtData_Change(3, "abc").Text, "abc");
}

TEST_F(ObjectEntryTest, EPIRBIdentifierTakesFifteenHexadecimalCharacters) {
    ObjectEntry& e = Entry(kSART);
    struct Case {
        const char* typed;
        const char* text;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"abc", "ABC", {}},
        {"12g", "120", {"Character 'G' is not allowed! Will be replaced by a '0'"}},
        {"0123456789ABCDEF0", "0123456789ABCDE", {"Max 15 characters allowed!"}},
        {"x", "0", {"Character 'X' is not allowed! Will be replaced by a '0'"}},
    };
    for (const Case& c : cases) {
        Clear();
        EXPECT_EQ(e.txtHex_Change(c.typed).Text, c.text) << c.typed;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.typed;
    }
    g.EPIRBHexId = "123456789ABCDEF";
    e.GotFocus("123456789ABCDEF");
    EXPECT_EQ(e.txtHex_LostFocus("ABC"), "000000000000ABC");
    EXPECT_EQ(g.EPIRBHexId, "000000000000ABC");
    e.GotFocus("000000000000ABC");
    EXPECT_EQ(e.txtHex_LostFocus(""), std::string(15, '0'));
    EXPECT_EQ(g.EPIRBHexId, std::string(15, '0'));
    e.GotFocus(g.EPIRBHexId);
    e.Escape();
    EXPECT_EQ(e.txtHex_LostFocus("FFF"), std::string(15, '0'));
    EXPECT_EQ(g.EPIRBHexId, std::string(15, '0'));
    EXPECT_TRUE(host.written.empty());
}

TEST_F(ObjectEntryTest, RateOfTurnOptionBox) {
    AISObject& v = g.AISObjects[kClassA];
    ObjectEntry& e = Entry(kClassA);
    const struct {
        Single stored;
        int option;
        Single code;
        const char* cell;
    } cases[] = {
        {5, 0, AISObject::ROTNotAvailable, "n/a"},
        {709.5f, 1, AISObject::ROTTurningFast, "stb"},
        {-709, 0, AISObject::ROTNotAvailable, "n/a"},
        {-709.5f, 2, -AISObject::ROTTurningFast, "port"},
    };
    for (const auto& c : cases) {
        v.ROT = c.stored;
        host.tableCells.clear();
        const ROTOptionShown r = e.chkROTOption_Click(true);
        EXPECT_EQ(r.Selected, c.option) << c.stored;
        EXPECT_TRUE(r.OptionsEnabled);
        EXPECT_EQ(r.Box.txtData.at(6), "n/a");
        EXPECT_EQ(v.ROT, c.code) << c.stored;
        EXPECT_EQ(host.tableCells.back().text, c.cell);
    }
    EXPECT_NEAR(AISObject::ROTNotAvailable, 731.3865, 1e-4);
    EXPECT_NEAR(AISObject::ROTTurningFast, 720.0032, 1e-4);
    const ROTOptionShown r = e.chkROTOption_Click(false);
    EXPECT_FALSE(r.OptionsEnabled);
    EXPECT_EQ(r.Box.txtData.at(6), "0.0");
    EXPECT_EQ(v.ROT, 0);
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Rows, 1);  // the table is not built here
    EXPECT_EQ(host.tableCells.back(),
              (test::RecordingHost::TableCell{TableGrid::hfgAISVessels, 3, 7, "0.0"}));
    // A vessel without a row in the table changes nothing.
    g.NoOfVessels = 2;
    v.ROT = 1;
    EXPECT_FALSE(e.optROT_Click(1));
    EXPECT_EQ(v.ROT, 1);
}

TEST_F(ObjectEntryTest, RateOfTurnCellTakesTheColourOfTheTurn) {
    Init_Tables(g);
    for (const auto& [typed, colour] : {std::pair{"-800", kCellRed}, {"4", kCellGreen}, {"0", kCellBlack}}) {
        Type(kClassA, 6, typed);
        EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Cell(kClassA, 7).ForeColor, colour) << typed;
    }
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Cell(kClassA, 7).Text, "0.0");
    Type(kClassA, 6, "-800");
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Cell(kClassA, 7).Text, "-708.0");
}

TEST_F(ObjectEntryTest, ShipTypeAndCargo) {
    AISObject& v = g.AISObjects[kClassA];
    ObjectEntry& e = Entry(kClassA);
    EXPECT_EQ(e.cmbShip_Click(35, 4), std::make_pair(0, false));
    EXPECT_EQ(v.ShipType, 35);
    EXPECT_EQ(e.cmbShip_Click(70, 4), std::make_pair(4, true));
    EXPECT_EQ(v.ShipType, 74);
    e.cmbCargo_Click(70, 9);
    EXPECT_EQ(v.ShipType, 79);
    EXPECT_EQ(Sent(), (std::vector<int>{5, 5, 5}));
    e.cmbCargo_Click(std::nullopt, 3);
    EXPECT_EQ(v.ShipType, 0);
    // While the window loads both lists do nothing.
    g.VesselForm[kClassA].FormLoading = true;
    e.cmbShip_Click(60, 0);
    e.cmbCargo_Click(60, 1);
    EXPECT_EQ(v.ShipType, 0);
    g.VesselForm[kClassA].FormLoading = false;
    // An aid's type re-sends message 21.
    Clear();
    Entry(kAtoN).cmbShip_Click(90, 0);
    EXPECT_EQ(Sent(), std::vector<int>{21});
}

TEST_F(ObjectEntryTest, NavigationalStatus) {
    Entry(kClassA).cmbNavigationalStatus_Click(14);
    EXPECT_EQ(g.AISObjects[kClassA].NavStatus, 14);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Nav Status 14 is only intended to be used by AIS-SART!"});

    AISObject& sart = g.AISObjects[kSART];
    Clear();
    sart.MMSI = 972001234;
    Entry(kSART).cmbNavigationalStatus_Click(15);
    EXPECT_EQ(sart.Text, "MOB TEST MODE ");
    EXPECT_TRUE(host.boxes.empty());
    sart.MMSI = 123456789;
    Entry(kSART).cmbNavigationalStatus_Click(14);
    EXPECT_EQ(sart.Text, " ACTIVE ");
    Entry(kSART).cmbNavigationalStatus_Click(3);
    EXPECT_EQ(sart.Text, "  ");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Only Nav Status 14 and 15 is intended to be used by AIS-SART!"});

    // At anchor or moored: message 1 at once from a vessel or an AIS-SART,
    // paused or not; not from the other kinds.
    g.PauseAll = true;
    g.VesselForm[kClassA].TxPaused = true;
    for (const auto& [slot, sent] : {std::pair{kClassA, std::vector<int>{1}},
                                     {kSART, std::vector<int>{1}},
                                     {kLongRange, std::vector<int>{}}}) {
        for (int status : {1, 5}) {
            Clear();
            Entry(slot).cmbNavigationalStatus_Click(status);
            EXPECT_EQ(Sent(), sent) << slot << " status " << status;
        }
    }
}

TEST_F(ObjectEntryTest, FlagsAndListsReSendWhatTheyChange) {
    g.PauseAll = true;
    const struct {
        int slot;
        void (*click)(ObjectEntry&);
        std::vector<int> sent;
    } cases[] = {
        {kSAR, [](ObjectEntry& e) { e.cmbPositionAccuracy_Click(1); }, {5}},
        {kClassA, [](ObjectEntry& e) { e.cmbPositionAccuracy_Click(1); }, {5}},
        {kAtoN, [](ObjectEntry& e) { e.cmbPositionAccuracy_Click(1); }, {21}},
        {kClassB, [](ObjectEntry& e) { e.cmbPositionAccuracy_Click(1); }, {}},
        {kClassA, [](ObjectEntry& e) { e.cmbPositionDevice_Click(3); }, {5}},
        {kClassA, [](ObjectEntry& e) { e.chkDTE_Click(true); }, {5}},
        {kClassB, [](ObjectEntry& e) { e.chkDTE_Click(true); }, {}},
        {kAtoN, [](ObjectEntry& e) { e.chkRAIM_Click(true); }, {21}},
        {kAtoN, [](ObjectEntry& e) { e.chkOutOfPos_Click(true); }, {21}},
        {kAtoN, [](ObjectEntry& e) { e.chkVirtualFlag_Click(true); }, {21}},
        // Under PAUSE ALL the type of an aid sends nothing.
        {kAtoN, [](ObjectEntry& e) { e.cmbTypeOfAidToNav_Click(5); }, {}},
        {kClassB, [](ObjectEntry& e) { e.cmbCode_Click(&AISObject::ClassBDSCFlag, 1); }, {}},
    };
    for (const auto& c : cases) {
        Clear();
        c.click(Entry(c.slot));
        EXPECT_EQ(Sent(), c.sent) << c.slot;
    }
    const AISObject& aid = g.AISObjects[kAtoN];
    EXPECT_EQ(aid.RAIM, 1);
    EXPECT_EQ(aid.AtoNOffPosition, 1);
    EXPECT_EQ(aid.AtoNVirtual, 1);
    EXPECT_EQ(aid.AtoNType, 5);
    EXPECT_EQ(aid.PosAccuracy, 1);
    EXPECT_EQ(g.AISObjects[kClassA].EPFDType, 3);
    EXPECT_EQ(g.AISObjects[kClassA].DTE, 1);
    EXPECT_EQ(g.AISObjects[kClassB].ClassBDSCFlag, 1);
    g.PauseAll = false;
    Clear();
    g.AISObjects[kAtoN].DimA = 12;
    const auto dims = Entry(kAtoN).cmbTypeOfAidToNav_Click(6);
    EXPECT_EQ(dims[0], "12");
    EXPECT_EQ(dims[3], "0");
    EXPECT_EQ(Sent(), std::vector<int>{21});
    Entry(kAtoN).cmbReportingMode_Click(2);
    EXPECT_EQ(g.AtoNReportingMode[kAtoN], 2);
}

TEST_F(ObjectEntryTest, AtoNStatusPages) {
    AISObject& v = g.AISObjects[kAtoN];
    v.SOG = 3;
    v.COG = 90;
    v.AtoNRaconStatus = 2;
    ObjectEntry& e = Entry(kAtoN);
    AtoNStatusView view = e.cmbAtN_Status0_Click(7);
    EXPECT_EQ(v.AtoNStatusPage, 7);
    EXPECT_EQ(v.SOG, 0);
    EXPECT_EQ(v.COG, 0);
    EXPECT_FALSE(view.MovementEnabled);
    EXPECT_EQ(view.SOGText, "n/a");
    const char* labels[] = {"", "Racon", "Light", "Health"};
    const std::size_t counts[] = {0, 4, 4, 2};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(view.Lists[k].Visible);
        EXPECT_EQ(view.Lists[k].Label, labels[k]);
        EXPECT_EQ(view.Lists[k].Items.items.size(), counts[k]);
    }
    EXPECT_EQ(view.Lists[1].Items.selected, 2);
    EXPECT_EQ(view.Lists[1].Items.items[2], " 2 - RACON operational");
    EXPECT_EQ(Sent(), std::vector<int>{21});

    view = e.cmbAtN_Status0_Click(5);
    EXPECT_TRUE(view.MovementEnabled);
    EXPECT_EQ(view.SOGText, "0");
    EXPECT_EQ(view.COGText, "0");
    EXPECT_EQ(view.Lists[1].Label, "Direction");
    EXPECT_EQ(view.Lists[1].Items.items[8], " 8 - 000\xB0 +/- 22.5\xB0");
    EXPECT_FALSE(view.Lists[3].Visible);
    e.cmbAtN_Status_Click(1, 9);
    EXPECT_EQ(v.AtoNMovement, 9);
    e.cmbAtN_Status0_Click(7);
    e.cmbAtN_Status_Click(1, 3);
    EXPECT_EQ(v.AtoNRaconStatus, 3);
    EXPECT_EQ(v.AtoNMovement, 9);
    EXPECT_EQ(e.cmbAtN_Status0_Click(5).Lists[1].Items.selected, 9);
    e.cmbAtN_Status_Click(3, 1);  // no third list on page 5
    EXPECT_EQ(v.AtoNHealthAlarm, 0);
    EXPECT_EQ(Sent(), (std::vector<int>{21, 21, 21, 21, 21, 21, 21}));
    view = e.cmbAtN_Status0_Click(2);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(view.Lists[k].Visible);
}

TEST_F(ObjectEntryTest, AtoNDimensionBoxes) {
    AISObject& v = g.AISObjects[kAtoN];
    ObjectEntry& e = Entry(kAtoN);
    const struct {
        int index;
        const char* typed;
        const char* shown;
        Integer stored;
        std::vector<std::string> boxes;
    } cases[] = {
        {0, "600", " 511", 511, {"Max value is 511 m!"}},
        {2, "-20", " 20", 20, {}},
        {2, "12,5", " 12", 12, {}},
        {3, "13,5", " 14", 14, {}},
        {3, "70", " 63", 63, {"Max value is 63 m!"}},
        {1, "x", " 0", 0, {}},
    };
    for (const auto& c : cases) {
        Clear();
        e.GotFocus("1");
        EXPECT_EQ(e.txtDimension_LostFocus(c.index, c.typed), c.shown) << c.typed;
        const Integer dims[] = {v.DimA, v.DimB, v.DimC, v.DimD};
        EXPECT_EQ(dims[c.index], c.stored) << c.typed;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.typed;
    }
    e.GotFocus(" 63");
    e.Escape();
    EXPECT_EQ(e.txtDimension_LostFocus(3, "5"), " 63");
    EXPECT_EQ(v.DimD, 63);
    EXPECT_TRUE(host.written.empty());
}

TEST_F(ObjectEntryTest, PositionRangeAndBearingMoveTogether) {
    g.RefLat = 54.5;
    g.RefLon = 10.25;
    g.DistFormat = {"Nautical miles", 2, 2, 1.0 / 1852, " nmile", "0.00"};
    // A range of 0 puts an object from elsewhere on the reference position.
    g.AISObjects[kBase].Lat = 55.75;
    g.AISObjects[kBase].Lon = 11.5;
    const EntryShown s = Type(kBase, 7, "0");
    EXPECT_DOUBLE_EQ(g.AISObjects[kBase].Lat, 54.5);
    EXPECT_DOUBLE_EQ(g.AISObjects[kBase].Lon, 10.25);
    EXPECT_EQ(s.txtData.at(7), " 0.00 nmile");
    EXPECT_TRUE(s.txtData.count(1) && s.txtData.count(2));
    // A base station's latitude goes into its row; a Class A vessel's does not.
    Clear();
    const EntryShown lat = Type(kBase, 1, "55 00.000 N");
    EXPECT_DOUBLE_EQ(g.AISObjects[kBase].Lat, 55);
    EXPECT_TRUE(lat.txtData.count(7) && lat.txtData.count(8));
    ASSERT_EQ(host.tableCells.size(), 1u);
    EXPECT_EQ(host.tableCells[0].grid, TableGrid::hfgBaseStation);
    EXPECT_EQ(host.tableCells[0].col, 2);
    EXPECT_EQ(host.tableCells[0].text, lat.txtData.at(1));
    Clear();
    Type(kClassA, 1, "55 00.000 N");
    EXPECT_TRUE(host.tableCells.empty());
    EXPECT_GT(g.ObjRange[kClassA], 0);
}

}  // namespace
}  // namespace kw
