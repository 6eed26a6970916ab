// Import of configuration files of the older format (tests/data/old_setup_v3.ini).
#include "core/import_v3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(KELPWIND_TEST_DATA) + "/old_setup_v3.ini";

class ImportTest : public ::testing::Test {
  protected:
    ImportTest() {
        g.host = &host;
        Load_DefaultSetup(g);
        dir = fs::temp_directory_path() / ("kelpwind_import_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~ImportTest() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    Global_Module g;
    test::RecordingHost host;
    fs::path dir;
};

TEST_F(ImportTest, AnOlderFileGoesToTodaysSlots) {
    // What the import must not touch.
    const AISObject classB2 = g.AISObjects[20];
    const AISObject sar2 = g.AISObjects[17];
    const Integer noOfSAR = g.NoOfSAR, noOfClassB = g.NoOfClassB;
    const std::string tidewellIP = g.TidewellIP;

    ASSERT_EQ(Import_OldSetupFile(g, kFixture), ImportResult::Converted);
    EXPECT_TRUE(host.boxes.empty());

    EXPECT_EQ(g.RefLat, 60.5);
    EXPECT_EQ(g.TalkerID, "BS");
    EXPECT_EQ(g.NoOfVessels, 4);
    EXPECT_EQ(g.NoOfBaseStations, 0);
    EXPECT_EQ(g.NoOfSAR, noOfSAR);
    EXPECT_EQ(g.NoOfClassB, noOfClassB);
    EXPECT_TRUE(g.UseBaseStations && g.UseSAR && g.UseClassB && g.UseAtoN && g.UseSART && g.UseLongRange);
    EXPECT_EQ(g.FI0TextAtBit19, -1);
    EXPECT_EQ(g.AISObjects[4].Name, "OLD VESSEL 4");
    EXPECT_TRUE(g.AISObjects[3].OwnShip);
    EXPECT_EQ(g.AISObjects[4].PersonsOnBoard, 4);

    // The base station keeps its transmission control.
    EXPECT_EQ(g.AISObjects[11].Name, "OLD BASE");
    EXPECT_EQ(g.AISObjects[11].TxControl, 1);

    // The older SAR aircraft, Class B vessel, aid to navigation and AIS-SART,
    // every field included, in the first slot of their kind.
    const struct {
        int slot;
        const char* name;
        Long mmsi;
        int oldSlot;
    } moved[] = {{16, "OLD SAR", 111257012, 12},
                 {19, "OLD CLASS B", 257100013, 13},
                 {22, "OLD ATON", 992570014, 14},
                 {25, "OLD SART", 970100015, 15}};
    for (const auto& m : moved) {
        const AISObject& o = g.AISObjects[m.slot];
        EXPECT_EQ(o.Name, m.name);
        EXPECT_EQ(o.MMSI, m.mmsi);
        EXPECT_EQ(o.CallSign, "CS" + std::to_string(m.oldSlot));
        EXPECT_EQ(o.Lat, 60 + m.oldSlot / 100.0);
        EXPECT_EQ(o.SOG, static_cast<Single>(m.oldSlot + 0.5));
        EXPECT_EQ(o.PersonsOnBoard, m.oldSlot);
        EXPECT_EQ(o.ManufacturerId, "M" + std::to_string(m.oldSlot));
    }
    EXPECT_EQ(g.AISObjects[25].TxControl, 0);
    // The aid-to-navigation sections survive the move.
    const AISObject& aton = g.AISObjects[22];
    EXPECT_EQ(aton.NameExtension, "EXTENSION");
    EXPECT_EQ(aton.AtoNOffPosition, 1);
    EXPECT_EQ(aton.AtoNVirtual, 1);
    EXPECT_EQ(aton.AtoNStatusPage, 7);
    EXPECT_EQ(aton.AtoNRaconStatus, 1);
    EXPECT_EQ(aton.AtoNLightStatus, 2);
    EXPECT_EQ(aton.AtoNHealthAlarm, 1);
    EXPECT_EQ(aton.AtoNMovement, 3);
    EXPECT_EQ(aton.AtoNMonitored, 1);

    // Their old slots are base stations 2 to 5, with nothing of the old position.
    for (int s = 12; s <= 15; ++s) {
        const AISObject& o = g.AISObjects[s];
        EXPECT_EQ(o.Name, "BASE STATION " + std::to_string(s - 10));
        EXPECT_EQ(o.MMSI, s);
        EXPECT_EQ(o.Lat, 0);
        EXPECT_EQ(o.Lon, 0);
        EXPECT_EQ(o.SOG, 0);
        EXPECT_EQ(o.COG, 0);
        EXPECT_EQ(o.Heading, 0);
        EXPECT_EQ(o.ROT, 0);
        EXPECT_FALSE(o.OwnShip);
        EXPECT_EQ(o.TxControl, 0);
        EXPECT_EQ(o.CallSign, "CS" + std::to_string(s));  // the rest stays
    }

    // The long-range vessel is the first of its kind, as the file has it.
    const AISObject& lr = g.AISObjects[28];
    EXPECT_EQ(lr.MMSI, 257100028);
    EXPECT_EQ(lr.NavStatus, 1);
    EXPECT_EQ(lr.PosAccuracy, 1);
    EXPECT_EQ(lr.Lat, 61.5);
    EXPECT_EQ(lr.Lon, 4.5);
    EXPECT_EQ(lr.Heading, 90);
    EXPECT_EQ(lr.COG, 91);
    EXPECT_EQ(lr.SOG, 12.5f);
    EXPECT_EQ(lr.GNSSPosStatus, 1);
    EXPECT_EQ(lr.RAIM, 1);

    // Slots the older layout has not: untouched but for the FI of every record.
    EXPECT_EQ(g.AISObjects[20], classB2);
    AISObject sar = sar2;
    sar.FI = 22;
    EXPECT_EQ(g.AISObjects[17], sar);
    // Sections of today's format are not read from an older file.
    EXPECT_EQ(g.TidewellIP, tidewellIP);
}

TEST_F(ImportTest, AFileThatEndsInsideASectionIsNotConverted) {
    const std::string text = Read(kFixture);
    const std::size_t cut = text.find("\"REM AIS Vessels - Special data\"");
    ASSERT_NE(cut, std::string::npos);
    const std::string path = Write("cut.ini", text.substr(0, cut + 60));

    EXPECT_EQ(Import_OldSetupFile(g, path), ImportResult::Damaged);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].style, vbExclamation);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    const std::string& t = host.boxes[0].text;
    EXPECT_NE(t.find("REM AIS Vessels - Special data"), std::string::npos) << t;
    EXPECT_NE(t.find(" - Error in Setup file. The settings will not be saved when the program ends"),
              std::string::npos)
        << t;
    // What was read stays; the slots are as the file set them.
    EXPECT_EQ(g.AISObjects[12].Name, "OLD SAR");
    EXPECT_EQ(g.AISObjects[15].Name, "OLD SART");
    EXPECT_EQ(g.AISObjects[25].Name, "AIS-SART");
}

// An empty line inside a section of fixed count moves its values by one,
// and an emptied Class A count differs from the one before it: the import
// says where, converts the rest as usual, and the result is not saved over
// the default file at exit.
TEST_F(ImportTest, AFileNotAsWrittenIsReportedAndNotSavedAtExit) {
    const std::string fixture = Read(kFixture);
    // The line of the file, from 1, on which a section's header stands.
    const auto headerLine = [&](const std::string& header) {
        const std::size_t at = fixture.find("\"" + header + "\"\r\n");
        EXPECT_NE(at, std::string::npos) << header;
        return 1 + std::count(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    };
    // text with `line` (from 0) of the section `header` replaced.
    const auto edited = [&](const std::string& header, int line, const std::string& from,
                            const std::string& to) {
        std::string text = fixture;
        std::size_t at = text.find("\"" + header + "\"\r\n");
        for (int l = 0; l <= line; ++l) at = text.find("\r\n", at) + 2;
        EXPECT_EQ(text.compare(at, from.size(), from), 0) << header;
        return text.replace(at, from.size(), to);
    };
    const std::string ownShip = "REM AIS Vessels - Own ship";
    const std::string specialData = "REM AIS Vessels - Special data";
    const struct {
        const char* name;
        std::string text;
        std::string box;
    } cases[] = {
        {"an empty line inside a section", edited(ownShip, 0, "", "\r\n"),
         "line " + std::to_string(headerLine(ownShip) + 16) + ", section \"" + ownShip +
             "\": more items than the section holds"},
        {"the special data's Class A count emptied", edited(specialData, 0, "4", ""),
         "line " + std::to_string(headerLine(specialData) + 1) + ", section \"" + specialData +
             "\": NoOfVessels is 0 there but 4 at line " + std::to_string(headerLine("REM AIS Vessels") + 1) +
             ", section \"REM AIS Vessels\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Global_Module s;
        test::RecordingHost h;
        s.host = &h;
        Load_DefaultSetup(s);
        s.SaveSetupAtExit = true;

        EXPECT_EQ(Import_OldSetupFile(s, Write("moved.ini", c.text)), ImportResult::MovedValues);
        EXPECT_FALSE(s.SaveSetupAtExit);
        ASSERT_EQ(h.boxes.size(), 1u);
        const std::string& t = h.boxes[0].text;
        EXPECT_NE(t.find(c.box), std::string::npos) << t;
        EXPECT_NE(t.find("will not be saved when the program ends"), std::string::npos) << t;
        EXPECT_EQ(s.AISObjects[16].Name, "OLD SAR");  // converted
        EXPECT_EQ(s.TalkerID, "BS");                  // later sections read
    }
}

TEST_F(ImportTest, OtherFilesChangeNothing) {
    // A file of today's format, and files that are no configuration at all.
    Global_Module other;
    test::RecordingHost otherHost;
    other.host = &otherHost;
    const std::string current = (dir / "Kelpwind10.ini").string();
    ASSERT_TRUE(Save_SetupFile(other, current));
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);
    const struct {
        std::string path;
        ImportResult result;
        std::string message;
    } cases[] = {
        {current, ImportResult::CurrentFormat,
         "This config file is compatible with your Version: 10.01 2025-03-13 Use File/Open instead."},
        {Write("foreign.ini", "[Settings]\r\nname=value, \"REM AIS Vessels\"\r\n"),
         ImportResult::NotOldFormat, ""},
        {Write("binary.ini", binary), ImportResult::NotOldFormat, ""},
        {Write("header.ini", "x,\"REM Version 3\"\r\n"), ImportResult::NotOldFormat, ""},
        {Write("empty.ini", ""), ImportResult::NotOldFormat, ""},
    };
    for (const auto& c : cases) {
        host.boxes.clear();
        const AISObject slot12 = g.AISObjects[12], slot25 = g.AISObjects[25];
        const Double refLat = g.RefLat;
        const Integer vessels = g.NoOfVessels, baseStations = g.NoOfBaseStations;
        EXPECT_EQ(Import_OldSetupFile(g, c.path), c.result) << c.path;
        ASSERT_EQ(host.boxes.size(), 1u) << c.path;
        EXPECT_EQ(host.boxes[0].style, vbInformation);
        if (!c.message.empty()) {
            EXPECT_EQ(host.boxes[0].text, c.message);
        } else {
            EXPECT_EQ(host.boxes[0].text, "The file " + c.path +
                                              " is not a config file from a previous version (<v10). Nothing "
                                              "is imported.");
        }
        EXPECT_EQ(g.AISObjects[12], slot12);
        EXPECT_EQ(g.AISObjects[25], slot25);
        EXPECT_EQ(g.RefLat, refLat);
        EXPECT_EQ(g.NoOfVessels, vessels);
        EXPECT_EQ(g.NoOfBaseStations, baseStations);
    }

    host.boxes.clear();
    EXPECT_EQ(Import_OldSetupFile(g, (dir / "missing.ini").string()), ImportResult::Damaged);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "No such file or directory - Error in Setup file.");
}

// A file that opens but whose read the system refuses (a directory here; a
// removable or network file that fails alike) is reported as an error in
// the file, and the program goes on with nothing converted.
TEST_F(ImportTest, AReadTheSystemRefusesIsReported) {
    const fs::path folder = dir / "folder.ini";
    fs::create_directory(folder);
    const AISObject slot12 = g.AISObjects[12];
    EXPECT_EQ(Import_OldSetupFile(g, folder.string()), ImportResult::Damaged);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Is a directory - Error in Setup file.");
    EXPECT_EQ(host.boxes[0].style, vbExclamation);
    EXPECT_EQ(g.AISObjects[12], slot12);
}

// An older file saved by an editor as "UTF-8 with BOM" imports as without.
TEST_F(ImportTest, AByteOrderMarkInFrontIsSkipped) {
    const std::string text = Read(kFixture);
    const std::string path = Write("bom.ini", "\xEF\xBB\xBF" + text.substr(text.find("\"REM Version 3\"")));
    EXPECT_EQ(Import_OldSetupFile(g, path), ImportResult::Converted);
    EXPECT_EQ(g.AISObjects[16].Name, "OLD SAR");
}

}  // namespace
}  // namespace kw
