#include "core/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/config_items.h"
#include "core/config_layout.h"
#include "core/default_setup.h"
#include "core/file_commands.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/startup.h"
#include "core/vb.h"
#include "object_window/object_entry.h"
#include "support/damaged_setup.h"
#include "support/recording_host.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

const std::string kNotStored =
    " Setup file not stored! (If an existing setup file was established by Administrator and you have no "
    "administrator access this will occur.) However, you can save your work with any other filename with the "
    "Save As function!";

std::string Fixture(const std::string& name) { return std::string(KELPWIND_TEST_DATA) + "/config/" + name; }

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

// A fresh state with a recording host, and a scratch directory.
class ConfigFile : public ::testing::Test {
  protected:
    void SetUp() override {
        g.host = &host;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("kelpwind_config_" + std::to_string(::getpid()) + "_" +
                                           info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // A second state reading what this one wrote.
    std::unique_ptr<Global_Module> Fresh() {
        auto s = std::make_unique<Global_Module>();
        s->host = &host;
        return s;
    }
    std::string Saved(Global_Module& s) {
        const fs::path p = dir / "saved.ini";
        EXPECT_TRUE(Save_SetupFile(s, p.string()));
        return ReadFile(p);
    }

    test::RecordingHost host;
    Global_Module g;
    fs::path dir;
};

// ---- Layout ------------------------------------------------------------------

// The sections in writer order with the number of items on each of their
// lines, as the file format gives them.
struct Shape {
    std::string header;
    std::vector<int> lines;
};
std::vector<int> Rep(int times, const std::vector<int>& group) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), group.begin(), group.end());
    return out;
}
std::vector<int> Cat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<Shape> ExpectedShapes() {
    const int N = 30;
    return {
        {"REM Version 10+", {}},
        {"REM Reference position", {2}},
        {"REM AIS Vessels", Cat({Rep(7, {1}), Rep(N, {23})})},
        {"REM AIS Vessels - ITU-R 1371-3 added items Nov 2006", Rep(N, {10})},
        {"REM AIS Vessels - Special data", Cat({{1}, Rep(N, {2})})},
        {"REM AIS Vessels - Meteorological data", Rep(N, {31})},
        {"REM AIS Vessels - Dangerous Cargo Indication", Rep(N, {15})},
        {"REM AIS Vessels - Fairway closed", Rep(N, {13})},
        {"REM AIS Vessels - Tidal window", Rep(N, {26})},
        {"REM AIS Vessels - Own ship", Rep(N, {1})},
        {"REM AIS Vessels - Special manoeuvre indicator", Cat({{1}, Rep(N, {1})})},
        {"REM Comport", {2}},
        {"REM Geographic format", {6}},
        {"REM Distance format", {6}},
        {"REM Bearing format", {6}},
        {"REM Talker ID", {1}},
        {"REM Other data", {1}},
        {"REM VTS Targets", Cat({{1}, Rep(7, {9})})},
        {"REM AIS Vessels RAIM", Rep(N, {1})},
        {"REM AIS Vessels DTE", Rep(N, {1})},
        {"REM Binary Message Standard New", {1}},
        {"REM AIS Vessels - FI Capability", Rep(N, {64})},
        {"REM Msg 6 Acknowledge Required flag", Rep(N, {1})},
        {"REM ALR settings", Rep(40, {3})},
        {"REM Random objects", {6, 1}},
        {"REM Random objects AIS-SART", {1}},
        {"REM User controlled objects", {6}},
        {"REM Default Random MMSI", Rep(6, {1})},
        {"REM Acknowledgement Mode", {1}},
        {"REM PopupMsgDisabled", {1}},
        {"REM Own Ship NMEA", {4}},
        {"REM Use Local Computer Time", {1}},
        {"REM frmTCPIP position", {2}},
        {"REM Comment Block", {5, 2}},
        {"REM Comment Block Option", {2}},
        {"REM Heartbeat", {1}},
        {"REM TCP/IP port", {1}},
        {"REM Random objects Long-range", {1}},
        {"REM Default Random Long-range MMSI", {1}},
        {"REM Default Random AIS-SART MMSI", {1}},
        {"REM Last FI sent", {1}},
        {"REM AIS Vessels - Fi 24 data", Rep(N, Cat({{15}, Rep(25, {1})}))},
        {"REM AIS Vessels - Fi 25 data", Rep(N, Cat({{3}, Rep(28, {6})}))},
        {"REM AIS Vessels - Fi 18 data", Rep(N, {8})},
        {"REM AIS Vessels - Fi 19 data", Rep(N, {8})},
        {"REM AIS Vessels - Fi 20 data", Rep(N, Cat({{11}, Rep(26, {1})}))},
        {"REM AIS Vessels - Fi 22/23 data", Rep(N, Cat({{7}, Rep(10, Cat({{11}, Rep(4, {2})}))}))},
        {"REM AIS Vessels - Fi 27/28 data", Rep(N, Cat({{8}, Rep(16, {2})}))},
        {"REM AIS Vessels - Fi 21 Type 0 data", Rep(N, {2, 7, 8})},
        {"REM AIS Vessels - Fi 21 Type 1 data", Rep(N, {10, 10, 10, 8})},
        {"REM AIS Vessels - Fi 26 data", Rep(N, {12, 8, 6, 11, 11, 9, 3, 3, 3, 9, 9, 13, 13})},
        {"REM AIS Vessels - Fi 29 data", Rep(N, {1})},
        {"REM NMEA TLB", Rep(10, {1})},
        {"REM UDP port", {1}},
        {"REM AIS Vessels - Vendor ID details", Rep(N, {3})},
        {"REM IEC 61162-450", {12}},
        {"REM UDP Unicast", {2}},
        {"REM UdPbC header", {1}},
        {"REM EPIRB Hex Id", {1}},
        {"REM Fi22 Additional SubAreas", Rep(9, Cat({{1, 5, 7, 7}, Rep(8, {2}), {3}}))},
        {"REM NMEA from ECDIS", {1}},
        {"REM AIS Vessels - Fi", Rep(100, {1})},
        {"REM Base station Transmission control", Rep(5, {1})},
        {"REM Tidewell Connection", {4}},
        {"REM AtoN Special data", Rep(3, {10})},
    };
}

// Splits a written file into sections of item counts per line: a header is a
// line of one quoted item starting "REM ".
std::vector<Shape> ShapesOf(const std::string& text) {
    std::istringstream in(text);
    SetupItemReader reader(in);
    std::vector<Shape> out;
    SetupItem it;
    int count = 0;
    while (reader.Next(it)) {
        ++count;
        if (!it.LineEnd) continue;
        if (count == 1 && it.Quoted && it.Text.starts_with("REM ")) {
            out.push_back({it.Text, {}});
        } else if (!out.empty()) {
            out.back().lines.push_back(count);
        }
        count = 0;
    }
    return out;
}

TEST_F(ConfigFile, WriterWritesEverySectionInOrderWithItsItemsPerLine) {
    const std::string text = Saved(g);
    EXPECT_TRUE(text.starts_with("\"REM Version 10+\"\r\n"));
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // CR LF line ends
    const auto got = ShapesOf(text);
    const auto want = ExpectedShapes();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].header, want[i].header) << "section " << i + 1;
        EXPECT_EQ(got[i].lines, want[i].lines) << want[i].header;
    }
}

// The default scenario as the writer writes it (checked item by item against
// the file format when it was made; the host's clock gives the ETA date).
TEST_F(ConfigFile, DefaultScenarioMatchesTheGoldenFile) {
    Load_DefaultSetup(g);
    const std::string golden = ReadFile(std::string(KELPWIND_TEST_DATA) + "/default_scenario.ini");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Saved(g), golden);

    // Read back into a fresh state, it is written the same again.
    auto back = Fresh();
    Read_SetupFile(*back, std::string(KELPWIND_TEST_DATA) + "/default_scenario.ini");
    EXPECT_TRUE(host.boxes.empty());
    // Bases 0 to 5 come back as whole millions, 0 as the kind's own million.
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(back->DefaultRndMMSI[k], 1000000 * (k + 1));
        back->DefaultRndMMSI[k] = 0;
    }
    EXPECT_EQ(Saved(*back), golden);
}

// ---- Round trip --------------------------------------------------------------

// Gives every item of the file a value of its own, different from the zero
// state (texts within their widths, ranged values within their ranges). It
// counts as a reader, so that the reader's own rules apply to the values.
class FillIO : public SetupIO {
  public:
    bool Reading() const override { return true; }
    int NoOfObjects() const override { return UserSlots::Count; }
    void Item(Integer& v) override {
        const int n = Next();
        v = static_cast<Integer>((n % 2 ? -1 : 1) * (1 + n % 20000));
    }
    void Item(Long& v) override { v = static_cast<Long>(Next()) * 40009 - 900000000; }
    void Item(Single& v) override {
        // Awkward values: most need 8 or 9 digits to come back.
        v = std::nextafter(static_cast<float>(Next()) / 7.0f + 0.1f, 1e30f) * (n_ % 3 ? 1.0f : -1.0f);
    }
    void Item(Double& v) override { v = std::nextafter(static_cast<double>(Next()) / 7.0 + 1e-3, 1e300); }
    void Item(bool& v) override {
        Next();
        v = true;
    }
    void Item(const TextItem& t) override {
        if (t.Width == 0) {  // no width of its own: any characters
            t.Value = "T" + std::to_string(Next()) + "\xC6\xF8, \xE9";
            return;
        }
        const char* more = t.Kind == TextKind::HexDigits ? "ABCDEF0123456789" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        t.Value = Left(std::to_string(Next()) + more, t.Width);
    }
    void Item(const DateItem& d) override {
        const int n = Next();
        d.Value =
            DateSerial(2000 + n % 50, 1 + n % 12, 1 + n % 28) + TimeSerial(n % 24, n % 60, (n * 7) % 60);
    }
    void Item(const RangedItem& r) override {
        const int n = Next();
        if (r.HasNotAvailable && n % 2) {
            r.Value = static_cast<Integer>(r.NotAvailable);
            return;
        }
        int v = r.Lo + n % (r.Hi - r.Lo + 1);
        if (v == 0 && r.Hi > 0) v = 1;
        r.Value = static_cast<Integer>(v);
    }
    void Item(const RangedLongItem& r) override {
        long v = r.Lo + (static_cast<long>(Next()) * 7777777) % (r.Hi - r.Lo + 1);
        // A value the reader keeps: a whole multiple of its unit, not 0.
        if (r.Unit != 0) v = std::max(v / r.Unit, 1L) * r.Unit;
        r.Value = static_cast<Long>(v);
    }
    void EndLine() override {}

  private:
    int Next() { return ++n_; }
    int n_ = 0;
};

// Collects the exact value of every item, bit for bit.
class CollectIO : public SetupIO {
  public:
    std::vector<std::string> items;
    std::string where;
    bool Reading() const override { return false; }
    int NoOfObjects() const override { return UserSlots::Count; }
    void Item(Integer& v) override { Add(std::to_string(v)); }
    void Item(Long& v) override { Add(std::to_string(v)); }
    void Item(Single& v) override { Add("f" + std::to_string(std::bit_cast<std::uint32_t>(v))); }
    void Item(Double& v) override { Add("d" + std::to_string(std::bit_cast<std::uint64_t>(v))); }
    void Item(bool& v) override { Add(v ? "true" : "false"); }
    void Item(const TextItem& t) override { Add("'" + t.Value); }
    void Item(const DateItem& d) override {
        Add("D" + std::to_string(std::bit_cast<std::uint64_t>(d.Value)));
    }
    void Item(const RangedItem& r) override { Add(std::to_string(r.Value)); }
    void Item(const RangedLongItem& r) override { Add(std::to_string(r.Value)); }
    void EndLine() override {}
    void At(const std::string& record) override { record_ = record; }

  private:
    void Add(const std::string& v) { items.push_back(where + " " + record_ + ": " + v); }
    std::string record_;
};

// Visits what the writer writes: the written sections, and the UTC offset
// when it was set by hand.
void VisitWritten(SetupIO& io, Global_Module& s, std::string* where = nullptr) {
    for (const SetupSection& sec : SetupSections()) {
        if (!sec.Written && !(sec.Header == std::string(UTCOffsetHeader) && s.UseLocalComputerTime)) continue;
        if (where) *where = sec.Header;
        sec.Visit(io, s);
    }
}

std::vector<std::string> Collect(Global_Module& s) {
    CollectIO io;
    VisitWritten(io, s, &io.where);
    return io.items;
}

TEST_F(ConfigFile, RoundTripRestoresEveryStoredField) {
    FillIO fill;
    VisitWritten(fill, g);
    ASSERT_TRUE(g.UseLocalComputerTime);         // so the UTC offset is written too
    g.AISObjects[3].Name = "A\",\"REM Comport";  // a quote in a name cannot break the file

    auto back = Fresh();
    const fs::path p = dir / "round.ini";
    ASSERT_TRUE(Save_SetupFile(g, p.string()));
    Read_SetupFile(*back, p.string());
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;

    g.AISObjects[3].Name = "A','REM Comport";
    const auto want = Collect(g);
    const auto got = Collect(*back);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]);

    // A few fields by name, of the last slots and of the sub-areas.
    EXPECT_EQ(back->AISObjects[30].Sensor.ForecastAirGap, g.AISObjects[30].Sensor.ForecastAirGap);
    EXPECT_EQ(back->AISObjects[30].Route.WPLon[16], g.AISObjects[30].Route.WPLon[16]);
    EXPECT_EQ(back->AISObjects[29].DGCargo25.MarpolCategory[28],
              g.AISObjects[29].DGCargo25.MarpolCategory[28]);
    EXPECT_EQ(back->AISObjects[100].FI, g.AISObjects[100].FI);
    EXPECT_EQ(back->AISObjects[24].NameExtension, g.AISObjects[24].NameExtension);
    EXPECT_EQ(back->AISObjects[17].ETA, g.AISObjects[17].ETA);
    EXPECT_EQ(back->SubAreas[9].Text, g.SubAreas[9].Text);
    EXPECT_EQ(back->SubAreas[9].PolygonDist[4], g.SubAreas[9].PolygonDist[4]);
    EXPECT_EQ(back->AtoNReportingMode[23], g.AtoNReportingMode[23]);
    EXPECT_EQ(back->DefaultRndMMSI[7], g.DefaultRndMMSI[7]);
    EXPECT_EQ(back->UTCOffset, g.UTCOffset);
    EXPECT_NE(back->UTCOffset, 0);
    EXPECT_EQ(back->AISObjects[3].Name, "A','REM Comport");
    EXPECT_EQ(back->AISObjects[3].MMSI, g.AISObjects[3].MMSI);

    // Written again, the file is the same.
    EXPECT_EQ(Saved(*back), ReadFile(p));
}

TEST_F(ConfigFile, UTCOffsetIsStoredOnlyWhenSetByHand) {
    g.UTCOffset = -120;
    EXPECT_EQ(Saved(g).find(UTCOffsetHeader), std::string::npos);

    g.UseLocalComputerTime = true;
    const std::string text = Saved(g);
    EXPECT_TRUE(text.ends_with("\"REM EPIRB UTC offset\"\r\n-120\r\n"));
    auto back = Fresh();
    WriteFile(dir / "utc.ini", text);
    Read_SetupFile(*back, (dir / "utc.ini").string());
    EXPECT_TRUE(back->UseLocalComputerTime);
    EXPECT_EQ(back->UTCOffset, -120);
}

// ---- Reader rules ------------------------------------------------------------

// What the one box says of a file without "REM Version 10+": its objects'
// data were not read, and it is not saved over at exit.
constexpr const char* kNoVersion =
    "has no line \"REM Version 10+\", so the data of its objects were not read. The settings will not be "
    "saved when the program ends";

TEST_F(ConfigFile, FixturesOfTheReadersRules) {
    struct Case {
        const char* file;
        std::function<void(const Global_Module&)> check;
        const char* box;  // text the one box must contain, or nullptr for none
    };
    const Case cases[] = {
        {"no_version.ini",
         [](const Global_Module& s) {
             EXPECT_EQ(s.RefLat, 60.5);
             EXPECT_EQ(s.RefLon, 5.25);
             EXPECT_EQ(s.NoOfVessels, 2);
             EXPECT_EQ(s.NoOfBaseStations, 1);
             EXPECT_EQ(s.NoOfSART, 1);
             EXPECT_EQ(s.CommType, -1);
             EXPECT_EQ(s.BaudRate, 38400);
             EXPECT_EQ(s.AISObjects[1].Name, "");  // object lines skipped
             EXPECT_EQ(s.AISObjects[1].MMSI, 0);
             EXPECT_FALSE(s.AISObjects[1].OwnShip);
             EXPECT_TRUE(s.AISObjects[10].TLBOutput);  // read whatever N is
             EXPECT_EQ(s.AISObjects[15].TxControl, 1);
         },
         kNoVersion},
        {"old_version.ini",
         [](const Global_Module& s) {
             EXPECT_EQ(s.RefLat, 1);  // read before the refusal
             EXPECT_EQ(s.CommType, 0);
         },
         "This config file is generated by old version, <v10. It's not compatible with Version: 10.01 "
         "2025-03-13. "
         "You can import old config file with File/Import, and it will be converted to apropriate format'."},
        {"unknown_section.ini", [](const Global_Module& s) { EXPECT_EQ(s.TalkerID, "BS"); }, kNoVersion},
        // Said before the missing version line: it names the line.
        {"duplicate_section.ini",
         [](const Global_Module& s) {
             EXPECT_EQ(s.CommType, 2);
             EXPECT_EQ(s.BaudRate, 9600);
             EXPECT_EQ(s.TalkerID, "GP");
         },
         "was not read as written at line 6, section \"REM Comport\": the section stands in the file a "
         "second time (first at line 2), and its values were read over those of the first."},
        {"truncated.ini",
         [](const Global_Module& s) {
             EXPECT_EQ(s.RefLat, 10);
             EXPECT_EQ(s.NoOfVessels, 3);
             EXPECT_EQ(s.NoOfBaseStations, 1);
         },
         "is damaged and was read only up to the damage: the file ends inside the section \"REM AIS "
         "Vessels\"."},
        {"quote_in_text.ini",
         [](const Global_Module& s) {
             EXPECT_EQ(s.TagDestinationText, "DEST");
             EXPECT_EQ(s.TagInfoText, "INFO");
             EXPECT_EQ(s.TalkerID, "GP");
         },
         kNoVersion},
        {"out_of_range.ini",
         [](const Global_Module& s) {
             EXPECT_EQ(s.NoOfVessels, 10);
             EXPECT_EQ(s.NoOfBaseStations, 0);
             EXPECT_EQ(s.NoOfSAR, 3);
             EXPECT_EQ(s.NoOfClassB, 3);
             EXPECT_EQ(s.NoOfAtoN, 3);
             EXPECT_EQ(s.NoOfLongRange, 3);
             EXPECT_EQ(s.NoOfRndClassA, 10000);
             EXPECT_EQ(s.NoOfRndBaseStations, 1000);
             EXPECT_EQ(s.NoOfRndSAR, 0);
             EXPECT_EQ(s.NoOfRndAtoN, 7);
             EXPECT_EQ(s.NoOfRndLongRange, 100);
             EXPECT_EQ(s.NoOfVTSTargets, 4);
             EXPECT_EQ(s.VTSTargets[1].IdType, 3);
             EXPECT_EQ(s.BinaryMsgStandard, 3);
             EXPECT_EQ(s.AcknowledgementMode, 3);
             EXPECT_EQ(s.HeartbeatInterval, 2);
             EXPECT_EQ(s.CurrentFI, 63);
             EXPECT_EQ(s.GeoFormat.Format, 2);
             EXPECT_EQ(s.GeoFormat.Decimals, 13);
             EXPECT_EQ(s.GeoFormat.Mask, "0.0000000000000");
             EXPECT_EQ(s.OwnShipNMEA.PosSentence, 3);
             EXPECT_EQ(s.EPIRBHexId, "123456789ABCDEF");
             const Long mmsi[] = {1000000, 999000000, 3000000, 1000000, 999000000, 3000000};
             for (int k = 0; k <= 5; ++k) EXPECT_EQ(s.DefaultRndMMSI[k], mmsi[k]) << k;
         },
         "Values out of range in the configuration file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Global_Module s;
        test::RecordingHost h;
        s.host = &h;
        Read_SetupFile(s, Fixture(c.file));
        c.check(s);
        if (c.box) {
            ASSERT_EQ(h.boxes.size(), 1u);
            EXPECT_NE(h.boxes[0].text.find(c.box), std::string::npos) << h.boxes[0].text;
            EXPECT_EQ(h.boxes[0].title, "Kelpwind");
        } else {
            EXPECT_TRUE(h.boxes.empty()) << h.boxes.front().text;
        }
    }
}

TEST_F(ConfigFile, OutOfRangeValuesAreListedInTheOneBox) {
    Read_SetupFile(g, Fixture("out_of_range.ini"));
    ASSERT_EQ(host.boxes.size(), 1u);
    const std::string& t = host.boxes[0].text;
    for (const char* line :
         {"\r\nNoOfVessels: 12 -> 10\r\n", "\r\nNoOfRndClassA: 20000 -> 10000\r\n",
          "\r\nVTS target 1 IdType: 7 -> 3\r\n", "\r\nGeographic format Mask: 43 characters cut to 15\r\n"})
        EXPECT_NE(t.find(line), std::string::npos) << line << " in " << t;
    EXPECT_TRUE(t.ends_with("\r\n... and 2 more.")) << t;
    EXPECT_EQ(host.boxes[0].style, vbExclamation);
}

// Edits one item of a written file: item `item` (from 0) of line `line`
// (from 0) after the header `header`.
std::string WithItem(const std::string& text, const std::string& header, int line, int item,
                     const std::string& value) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    for (std::size_t e; (e = text.find("\r\n", pos)) != std::string::npos; pos = e + 2)
        lines.push_back(text.substr(pos, e - pos));
    std::size_t h = 0;
    while (h < lines.size() && lines[h] != "\"" + header + "\"") ++h;
    EXPECT_LT(h, lines.size()) << header;
    std::string& l = lines.at(h + 1 + static_cast<std::size_t>(line));
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t c; (c = l.find(',', start)) != std::string::npos; start = c + 1)
        items.push_back(l.substr(start, c - start));
    items.push_back(l.substr(start));
    items.at(static_cast<std::size_t>(item)) = value;
    l.clear();
    for (std::size_t i = 0; i < items.size(); ++i) l += (i ? "," : "") + items[i];
    std::string out;
    for (const auto& x : lines) out += x + "\r\n";
    return out;
}

// text with a line put before data line `line` of the section `header` (0:
// right after the header line).
std::string WithLine(const std::string& text, const std::string& header, int line, const std::string& added) {
    std::size_t pos = text.find("\"" + header + "\"\r\n");
    EXPECT_NE(pos, std::string::npos) << header;
    for (int l = 0; l <= line; ++l) pos = text.find("\r\n", pos) + 2;
    return text.substr(0, pos) + added + "\r\n" + text.substr(pos);
}

// The line of the file, from 1, on which a section's header stands.
long HeaderLine(const std::string& text, const std::string& header) {
    const std::size_t pos = text.find("\"" + header + "\"\r\n");
    EXPECT_NE(pos, std::string::npos) << header;
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n');
}

TEST_F(ConfigFile, ObjectCountsIndexesAndTextsAreClampedWithOneReport) {
    std::string text = Saved(g);
    // Longer than the reader keeps of an item.
    const std::string n(100000, 'N');
    struct Edit {
        const char* header;
        int line, item;
        std::string value;
    };
    // Object 4 is line 7 + 3 of "REM AIS Vessels"; groups have their own line counts.
    const Edit edits[] = {
        {"REM AIS Vessels", 7 + 3, 8, "99"},                   // NavStatus
        {"REM AIS Vessels", 7 + 3, 0, "\"" + n + "\""},        // Name
        {"REM AIS Vessels - Fi 25 data", 29 * 1, 2, "40"},     // object 2 CargoCount
        {"REM AIS Vessels - Fi 27/28 data", 17 * 2, 7, "17"},  // object 3 WaypointCount
        {"REM AIS Vessels - Fi 26 data", 0, 0, "3"},           // object 1 ReportCount, none selected
        {"REM AIS Vessels - Fi 26 data", 13, 0, "9"},          // object 2 ...
        {"REM AIS Vessels - Fi 26 data", 13, 1, "#TRUE#"},     // ... one selected
        {"REM AIS Vessels - Fi 26 data", 26, 0, "8"},          // object 3, ten types selected below
        {"REM AIS Vessels - Fi 22/23 data", 0, 0, "200"},      // NoticeType
        {"REM AIS Vessels - Fi 22/23 data", 1, 1, "9"},        // ScaleFactor of the first group
        {"REM AIS Vessels - Fi 22/23 data", 46, 1, "2"},       // ... and of the tenth, which wins
        {"REM Fi22 Additional SubAreas", 13 * 8, 0, "7"},      // SubAreas(9).AreaType
        {"REM AtoN Special data", 2, 0, "5"},                  // AtoNReportingMode(24)
        {"REM AIS Vessels - Fi", 99, 0, "70"},                 // record 100 FI
        {"REM AIS Vessels - Fi 24 data", 0, 5, "-9999"},       // IceClass not available: kept
        {"REM AIS Vessels - Fi 22/23 data", 51, 0, "-9999"},   // object 2 NoticeType not available: kept
    };
    for (const auto& e : edits) text = WithItem(text, e.header, e.line, e.item, e.value);
    for (int t = 0; t <= 9; ++t) text = WithItem(text, "REM AIS Vessels - Fi 26 data", 26, 1 + t, "#TRUE#");
    WriteFile(dir / "edited.ini", text);
    Read_SetupFile(g, (dir / "edited.ini").string());

    EXPECT_EQ(g.AISObjects[4].NavStatus, 16);
    EXPECT_EQ(g.AISObjects[4].Name, std::string(20, 'N'));
    EXPECT_EQ(g.AISObjects[2].DGCargo25.CargoCount, 28);
    EXPECT_EQ(g.AISObjects[3].Route.WaypointCount, 16);
    EXPECT_EQ(g.AISObjects[1].Sensor.ReportCount, 0);
    EXPECT_EQ(g.AISObjects[2].Sensor.ReportCount, 1);
    EXPECT_TRUE(g.AISObjects[2].Sensor.ReportSelected[0]);
    EXPECT_EQ(g.AISObjects[3].Sensor.ReportCount, 8);  // the first eight stay
    EXPECT_TRUE(g.AISObjects[3].Sensor.ReportSelected[7]);
    EXPECT_FALSE(g.AISObjects[3].Sensor.ReportSelected[8]);
    EXPECT_FALSE(g.AISObjects[3].Sensor.ReportSelected[9]);
    EXPECT_EQ(g.AISObjects[1].AreaNotice.NoticeType, 127);
    EXPECT_EQ(g.AISObjects[1].AreaNotice.ScaleFactor, 2);
    EXPECT_EQ(g.SubAreas[9].AreaType, 5);
    EXPECT_EQ(g.AtoNReportingMode[24], 2);
    EXPECT_EQ(g.AISObjects[100].FI, 63);
    EXPECT_EQ(g.AISObjects[1].ExtShip.IceClass, -9999);
    EXPECT_EQ(g.AISObjects[2].AreaNotice.NoticeType, -9999);

    ASSERT_EQ(host.boxes.size(), 1u);
    const std::string& t = host.boxes[0].text;
    for (const char* line :
         {"Object 4 NavStatus: 99 -> 16", "Object 4 Name: 100000 characters cut to 20",
          "Object 2 CargoCount: 40 -> 28", "Object 3 WaypointCount: 17 -> 16", "Object 2 ReportCount: 9 -> 8",
          "Object 1 ScaleFactor: 9 -> 3", "SubArea 9 AreaType: 7 -> 5", "Object 24 AtoNReportingMode: 5 -> 2",
          "Object 100 FI: 70 -> 63", "Object 3 FI 26 report type 8 unselected (at most 8 reports)",
          "Object 3 FI 26 report type 9 unselected (at most 8 reports)"})
        EXPECT_NE(t.find(line), std::string::npos) << line << " in " << t;
    EXPECT_EQ(t.find("IceClass"), std::string::npos);
    EXPECT_EQ(t.find("Object 2 NoticeType"), std::string::npos) << t;
}

// A text whose field has no width of its own is cut to the longest item the
// reader keeps, and said so in the read's box like any other cut text.
TEST_F(ConfigFile, ALongTextWithoutAWidthIsCutWithAReport) {
    const std::size_t kept = SetupItemReader::MaxItemLength;
    struct Case {
        const char* name;  // as the box names the text
        std::function<std::string&(Global_Module&)> text;
        std::size_t length;
    };
    const Case cases[] = {
        {"TagInfoText", [](Global_Module& s) -> std::string& { return s.TagInfoText; }, kept + 1},
        {"TagDestinationText", [](Global_Module& s) -> std::string& { return s.TagDestinationText; }, 100000},
        {"IEC450 Text", [](Global_Module& s) -> std::string& { return s.IEC450.Text; }, kept + 7},
        // Alarms are counted from 1, as their window counts them.
        {"ALR setting 1 Condition",
         [](Global_Module& s) -> std::string& { return s.ALRSettings[1].Condition; }, kept + 2},
        {"ALR setting 40 Acknowledge",
         [](Global_Module& s) -> std::string& { return s.ALRSettings[40].Acknowledge; }, kept + 3},
    };
    const fs::path file = dir / "long.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Fresh();
        c.text(*s) = std::string(c.length, 'T');
        WriteFile(file, Saved(*s));
        auto read = Fresh();
        host.boxes.clear();
        EXPECT_TRUE(Read_SetupFile(*read, file.string()));
        EXPECT_EQ(c.text(*read), std::string(kept, 'T'));
        ASSERT_EQ(host.boxes.size(), 1u);
        const std::string line = std::string(c.name) + ": " + std::to_string(c.length) +
                                 " characters cut to " + std::to_string(kept);
        EXPECT_NE(host.boxes[0].text.find("\r\n" + line), std::string::npos) << host.boxes[0].text;
    }
}

// A host that tells a box shown without waiting from one that waits for
// its answer.
class LaterBoxHost : public test::RecordingHost {
  public:
    void MsgBoxLater(const std::string& prompt, int, const std::string&,
                     std::function<void(int)> answered) override {
        later.push_back(prompt);
        answered(vbOK);
    }
    std::vector<std::string> later;
};

// Texts from the file hold what goes on air: a character six-bit ASCII
// cannot carry is "*" in the record, reported once without holding the
// start up, and the file saved after it holds the "*", so the next start
// reports nothing. Plain texts (a display mask) keep their characters.
TEST_F(ConfigFile, SixBitTextsAreReadAsTheyGoOnAir) {
    g.AISObjects[1].Name = "Caf\xE9 N\xF6rd";
    g.AISObjects[2].CallSign = "a`b``~";
    g.AISObjects[3].Fairway.Reason = "x\ty";
    g.GeoFormat.Mask = "dd\xB0mm";
    const fs::path file = dir / "six.ini";
    WriteFile(file, Saved(g));

    LaterBoxHost later;
    auto s = Fresh();
    s->host = &later;
    Read_SetupFile(*s, file.string());
    EXPECT_EQ(s->AISObjects[1].Name, "Caf* N*rd");   // lower case goes out as capitals
    EXPECT_EQ(s->AISObjects[2].CallSign, "a*b***");  // the grave accent reported once
    EXPECT_EQ(s->AISObjects[3].Fairway.Reason, "x*y");
    EXPECT_EQ(s->GeoFormat.Mask, "dd\xB0mm");
    EXPECT_TRUE(later.boxes.empty());
    std::vector<std::string> reported;
    for (char c : std::string("\xE9\xF6`~\t"))
        reported.push_back("Character '" + std::string(1, c) + "' is not allowed! Will be replaced by a '*'");
    EXPECT_EQ(later.later, reported);

    const std::string again = Saved(*s);
    EXPECT_NE(again.find("\"Caf* N*rd\""), std::string::npos);
    WriteFile(file, again);
    LaterBoxHost next;
    auto t = Fresh();
    t->host = &next;
    Read_SetupFile(*t, file.string());
    EXPECT_EQ(t->AISObjects[1].Name, "Caf* N*rd");
    EXPECT_TRUE(next.later.empty());
    EXPECT_TRUE(next.boxes.empty());
}

// An EPIRB hex id with other characters than hexadecimal digits is read as
// the AIS-SART windows' box takes it (capitals, "0" for the others) and told
// in one box that does not hold the start up; a window's box then finds
// nothing to report when it shows the id at its load.
TEST_F(ConfigFile, AnEPIRBHexIdOfOtherCharactersIsReportedInOneBox) {
    struct Case {
        std::string id, read, box;
    };
    const Case cases[] = {
        {"GHIJKLMNOPQRSTU", "000000000000000", "15 characters are not allowed! Each is replaced by a '0'"},
        {"12g4567890abcde", "1204567890ABCDE", "Character 'G' is not allowed! Will be replaced by a '0'"},
        {"123456789abcdef", "123456789ABCDEF", ""},
    };
    const fs::path file = dir / "hex.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g.EPIRBHexId = c.id;
        WriteFile(file, Saved(g));
        LaterBoxHost later;
        auto s = Fresh();
        s->host = &later;
        Read_SetupFile(*s, file.string());
        EXPECT_EQ(s->EPIRBHexId, c.read);
        EXPECT_EQ(later.later, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        ObjectEntry sart(*s, UserSlots::FirstSART);
        EXPECT_EQ(sart.txtHex_Change(s->EPIRBHexId).Text, c.read);
        EXPECT_TRUE(later.boxes.empty())
            << later.boxes.size() << " boxes that wait, the first: " << later.boxes[0].text;
    }
}

// ---- Six-bit texts of the layout ------------------------------------------------

// The fields of one text of the layout in every record that has one.
using TextFields = std::function<std::vector<std::string*>(Global_Module&)>;

// The member of r that path leads to (r.*m1.*m2...).
auto& Follow(auto& r) { return r; }
auto& Follow(auto& r, auto member, auto... rest) { return Follow(r.*member, rest...); }

// A text of each record of an array of the state (g.*Records), reached
// through the members of path (a block of the record, then its text).
template <auto Records, class... Path>
TextFields InEvery(Path... path) {
    return [=](Global_Module& s) {
        auto& records = s.*Records;
        std::vector<std::string*> out;
        for (int i = records.lbound(); i <= records.ubound(); ++i)
            out.push_back(&Follow(records[i], path...));
        return out;
    };
}
template <class... Path>
TextFields Setting(Path... path) {
    return [=](Global_Module& s) { return std::vector<std::string*>{&Follow(s, path...)}; };
}
template <class... Path>
TextFields OfObjects(Path... path) {
    return InEvery<&Global_Module::AISObjects>(path...);
}

struct NamedText {
    const char* name;
    TextFields fields;
};

// Every text of the configuration file that goes on air as six-bit text (the
// comment names the message or the FI that carries it).
const std::vector<NamedText>& SixBitTexts() {
    static const std::vector<NamedText> rows = {
        {"Name", OfObjects(&AISObject::Name)},                      // messages 5, 19, 21
        {"CallSign", OfObjects(&AISObject::CallSign)},              // 5, 24 B
        {"Destination", OfObjects(&AISObject::Destination)},        // 5
        {"Name24A", OfObjects(&AISObject::Name24A)},                // 24 A
        {"ManufacturerId", OfObjects(&AISObject::ManufacturerId)},  // 24 B
        // Not sent itself: the vendor id the window shows, held to six-bit
        // text as the id of message 24 B is.
        {"VendorIdText", OfObjects(&AISObject::VendorIdText)},
        {"NameExtension", OfObjects(&AISObject::NameExtension)},                             // 21
        {"VTS target CallSign", InEvery<&Global_Module::VTSTargets>(&VTSTarget::CallSign)},  // FI 17
        {"VTS target OtherId", InEvery<&Global_Module::VTSTargets>(&VTSTarget::OtherId)},
        // FI 12 (and FI 24 the two ports)
        {"DGCargo.LastPort", OfObjects(&AISObject::DGCargo, &DangerousCargoData::LastPort)},
        {"DGCargo.NextPort", OfObjects(&AISObject::DGCargo, &DangerousCargoData::NextPort)},
        {"DGCargo.MainDangerousGood", OfObjects(&AISObject::DGCargo, &DangerousCargoData::MainDangerousGood)},
        {"DGCargo.IMDCategory", OfObjects(&AISObject::DGCargo, &DangerousCargoData::IMDCategory)},
        // FI 13
        {"Fairway.Reason", OfObjects(&AISObject::Fairway, &FairwayClosedData::Reason)},
        {"Fairway.FromLocation", OfObjects(&AISObject::Fairway, &FairwayClosedData::FromLocation)},
        {"Fairway.ToLocation", OfObjects(&AISObject::Fairway, &FairwayClosedData::ToLocation)},
        // FI 18
        {"Clearance.PortBerth", OfObjects(&AISObject::Clearance, &ClearanceTimeData::PortBerth)},
        {"Clearance.Destination", OfObjects(&AISObject::Clearance, &ClearanceTimeData::Destination)},
        {"TrafficSignal.StationName",
         OfObjects(&AISObject::TrafficSignal, &TrafficSignalData::StationName)},             // FI 19
        {"Berthing.BerthName", OfObjects(&AISObject::Berthing, &BerthingData::BerthName)},   // FI 20
        {"Weather.Location", OfObjects(&AISObject::Weather, &WeatherReportData::Location)},  // FI 21
        {"AreaNotice.Text", OfObjects(&AISObject::AreaNotice, &AreaNoticeData::Text)},       // FI 22
        {"SubArea.Text", InEvery<&Global_Module::SubAreas>(&SubArea::Text)},                 // FI 22
        // FI 24
        {"ExtShip.SecondPort", OfObjects(&AISObject::ExtShip, &ExtShipData::SecondPort)},
        {"ExtShip.LloydsShipType", OfObjects(&AISObject::ExtShip, &ExtShipData::LloydsShipType)},
        {"Sensor.StationName", OfObjects(&AISObject::Sensor, &SensorReportData::StationName)},  // FI 26
        {"TextDescription", OfObjects(&AISObject::TextDescription)},                            // FI 29
    };
    return rows;
}

// The texts of hexadecimal digits only, which go on air as six-bit text too.
const std::vector<NamedText>& HexTexts() {
    static const std::vector<NamedText> rows = {
        {"EPIRBHexId", Setting(&Global_Module::EPIRBHexId)},  // 14 of an EPIRB-AIS
    };
    return rows;
}

// The texts of the file that do not go on air as six-bit text.
const std::vector<NamedText>& PlainTexts() {
    static const std::vector<NamedText> rows = {
        // Shown on screen only.
        {"GeoFormat.UnitName", Setting(&Global_Module::GeoFormat, &DisplayFormat::UnitName)},
        {"GeoFormat.Suffix", Setting(&Global_Module::GeoFormat, &DisplayFormat::Suffix)},
        {"GeoFormat.Mask", Setting(&Global_Module::GeoFormat, &DisplayFormat::Mask)},
        {"DistFormat.UnitName", Setting(&Global_Module::DistFormat, &DisplayFormat::UnitName)},
        {"DistFormat.Suffix", Setting(&Global_Module::DistFormat, &DisplayFormat::Suffix)},
        {"DistFormat.Mask", Setting(&Global_Module::DistFormat, &DisplayFormat::Mask)},
        {"BrgFormat.UnitName", Setting(&Global_Module::BrgFormat, &DisplayFormat::UnitName)},
        {"BrgFormat.Suffix", Setting(&Global_Module::BrgFormat, &DisplayFormat::Suffix)},
        {"BrgFormat.Mask", Setting(&Global_Module::BrgFormat, &DisplayFormat::Mask)},
        // The talker of the program's sentences, in their ASCII.
        {"TalkerID", Setting(&Global_Module::TalkerID)},
        // Comment block and IEC 61162-450 tag texts: ASCII of the sentence line.
        {"TagDestinationText", Setting(&Global_Module::TagDestinationText)},
        {"TagInfoText", Setting(&Global_Module::TagInfoText)},
        {"IEC450.Destination1", Setting(&Global_Module::IEC450, &IEC450Settings::Destination1)},
        {"IEC450.Destination2", Setting(&Global_Module::IEC450, &IEC450Settings::Destination2)},
        {"IEC450.Source", Setting(&Global_Module::IEC450, &IEC450Settings::Source)},
        {"IEC450.Text", Setting(&Global_Module::IEC450, &IEC450Settings::Text)},
        // Fields of the ALR sentence ("A" or "V").
        {"ALR Condition", InEvery<&Global_Module::ALRSettings>(&ALRSetting::Condition)},
        {"ALR Acknowledge", InEvery<&Global_Module::ALRSettings>(&ALRSetting::Acknowledge)},
        // Network addresses.
        {"UnicastIP", Setting(&Global_Module::UnicastIP)},
        {"TidewellIP", Setting(&Global_Module::TidewellIP)},
    };
    return rows;
}

const char* KindName(TextKind k) {
    return k == TextKind::SixBit ? "six-bit" : k == TextKind::HexDigits ? "hexadecimal" : "plain";
}

// Every text item of the layout by the address of its field: where it
// stands, and the kind of text it is there.
class TextItemsIO final : public SetupIO {
  public:
    struct Use {
        std::string where;  // section, and the name the layout gives the item
        TextKind kind;
    };
    std::map<const std::string*, std::vector<Use>> texts;
    std::string section;

    bool Reading() const override { return false; }
    int NoOfObjects() const override { return UserSlots::Count; }
    void Item(Integer&) override {}
    void Item(Long&) override {}
    void Item(Single&) override {}
    void Item(Double&) override {}
    void Item(bool&) override {}
    void Item(const TextItem& t) override {
        texts[&t.Value].push_back({"\"" + section + "\" " + t.Name, t.Kind});
    }
    void Item(const DateItem&) override {}
    void Item(const RangedItem&) override {}
    void Item(const RangedLongItem&) override {}
    void EndLine() override {}
};

std::map<const std::string*, std::vector<TextItemsIO::Use>> LayoutTexts(Global_Module& s) {
    TextItemsIO io;
    for (const SetupSection& sec : SetupSections()) {
        io.section = sec.Header;
        sec.Visit(io, s);
    }
    return io.texts;
}

// A text with the bytes beyond ASCII as \xHH, for a failure message.
std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        out += c < 0x80 ? std::string(1, static_cast<char>(c))
                        : std::string{'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    }
    return out;
}

std::string Lines(const std::set<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += "\n  " + f;
    return out;
}

// The layout marks six-bit (or hexadecimal) exactly the texts of the tables:
// a text that goes on air written as a plain text would be sent, stored and
// saved with characters six-bit ASCII cannot carry.
TEST_F(ConfigFile, TheLayoutsSixBitTextsAreTheTextsThatGoOnAir) {
    const auto layout = LayoutTexts(g);
    std::set<std::string> faults;
    std::map<const std::string*, const char*> named;
    auto check = [&](const std::vector<NamedText>& rows, TextKind want) {
        for (const NamedText& row : rows) {
            bool inLayout = false;
            for (const std::string* p : row.fields(g)) {
                named[p] = row.name;
                const auto it = layout.find(p);
                if (it == layout.end()) continue;
                inLayout = true;
                for (const auto& use : it->second)
                    if (use.kind != want)
                        faults.insert(std::string(row.name) + ": " + KindName(use.kind) + " text at " +
                                      use.where);
            }
            if (!inLayout) faults.insert(std::string(row.name) + ": not a text of the file");
        }
    };
    check(SixBitTexts(), TextKind::SixBit);
    check(HexTexts(), TextKind::HexDigits);
    check(PlainTexts(), TextKind::Plain);
    for (const auto& [p, uses] : layout)
        for (const auto& use : uses)
            if (!named.count(p)) faults.insert(use.where + ": " + KindName(use.kind) + " text in no table");
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A file whose every six-bit text holds a character six-bit ASCII cannot
// carry, one of its own per text: each comes back with "*" in its place and
// its box, and the file saved afterwards holds none of them.
TEST_F(ConfigFile, EverySixBitTextIsReadAsItGoesOnAir) {
    const auto& rows = SixBitTexts();
    auto uncarried = [](std::size_t row) { return static_cast<char>(0xC0 + row); };  // "À" on
    ASSERT_LT(rows.size(), 64u);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::string* p : rows[r].fields(g)) *p = std::string("A") + uncarried(r) + "B";
    const fs::path file = dir / "uncarried.ini";
    WriteFile(file, Saved(g));

    auto s = Fresh();
    host.boxes.clear();
    Read_SetupFile(*s, file.string());
    const auto layout = LayoutTexts(*s);
    std::set<std::string> faults, expectedBoxes;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const std::string* p : rows[r].fields(*s))
            if (layout.count(p) && *p != "A*B")
                faults.insert(std::string(rows[r].name) + " read as \"" + Escaped(*p) + "\"");
        const std::string box = NotAllowed6BitText(uncarried(r));
        expectedBoxes.insert(box);
        if (std::none_of(host.boxes.begin(), host.boxes.end(), [&](const auto& b) { return b.text == box; }))
            faults.insert(std::string(rows[r].name) + ": no box for its character");
    }
    for (const auto& b : host.boxes)
        if (!expectedBoxes.count(b.text)) faults.insert("another box: " + Escaped(b.text));

    const std::string again = Saved(*s);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (again.find(uncarried(r)) != std::string::npos)
            faults.insert(std::string(rows[r].name) + ": its character in the saved file");
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(ConfigFile, ReaderSpecialRules) {
    struct Case {
        std::string talker, want;
    };
    for (const Case& c :
         {Case{"", "AI"}, Case{" ", "AI"}, Case{"ABC", "AB"}, Case{"B", "B "}, Case{"GP", "GP"}}) {
        WriteFile(dir / "t.ini", "\"REM Talker ID\"\r\n\"" + c.talker + "\"\r\n");
        Read_SetupFile(g, (dir / "t.ini").string());
        EXPECT_EQ(g.TalkerID, c.want) << "'" << c.talker << "'";
    }
    for (int standard : {0, 1, 2, 3}) {
        WriteFile(dir / "b.ini",
                  "\"REM Binary Message Standard New\"\r\n" + std::to_string(standard) + "\r\n");
        Read_SetupFile(g, (dir / "b.ini").string());
        EXPECT_EQ(g.BinaryMsgStandard, standard == 3 ? 3 : 0);
    }
    WriteFile(dir / "old.ini",
              "\"REM Binary Message Standard\"\r\n#TRUE#\r\n\"REM AtN Reporting Mode\"\r\n1\r\n"
              "\"REM Atn Status - Extended\"\r\n4,1\r\n\"REM EPIRB UTC offset\"\r\n-60\r\n"
              "\"REM Default Random Long-range MMSI\"\r\n123456789\r\n");
    Read_SetupFile(g, (dir / "old.ini").string());
    EXPECT_EQ(g.BinaryMsgStandard, 2);
    EXPECT_EQ(g.AtoNReportingMode[22], 1);
    EXPECT_EQ(g.AISObjects[24].AtoNMovement, 4);
    EXPECT_EQ(g.AISObjects[24].AtoNMonitored, 1);
    EXPECT_EQ(g.UTCOffset, -60);
    EXPECT_EQ(g.DefaultRndMMSI[7], 123456789);  // taken as it stands
    // Files of a few sections, without the version line: said so, nothing else.
    for (const auto& box : host.boxes) EXPECT_NE(box.text.find(kNoVersion), std::string::npos) << box.text;
}

TEST_F(ConfigFile, ANumberThatDoesNotFitStopsTheReadingThere) {
    WriteFile(dir / "d.ini",
              "\"REM Comport\"\r\n3,4800\r\n\"REM frmTCPIP position\"\r\n40000,5\r\n\"REM Talker "
              "ID\"\r\n\"GP\"\r\n");
    g.TCPListLeft = 7;
    Read_SetupFile(g, (dir / "d.ini").string());
    EXPECT_EQ(g.CommType, 3);
    EXPECT_EQ(g.TCPListLeft, 7);  // after the damage: not read
    EXPECT_EQ(g.TalkerID, "  ");  // nor anything later
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(
        host.boxes[0].text.find("line 4 of the file, in the section \"REM frmTCPIP position\": \"40000\" "
                                "does not fit its field"),
        std::string::npos)
        << host.boxes[0].text;
}

// ---- Files that cannot be read whole --------------------------------------------

// A start-up over a small file in place of Kelpwind10.ini, then the exit's
// save: what was read, the one box, and whether the file on disk survives.
// The read's box for a section whose last item was left over at the
// header's line + `below` of the file as written.
std::string MovedAt(const std::string& text, const std::string& header, long below) {
    return "line " + std::to_string(HeaderLine(text, header) + below) + ", section \"" + header +
           "\": more items than the section holds; an empty line or an added item inside the section has "
           "moved its values.";
}

TEST_F(ConfigFile, StartUpOverOddFilesAndTheExitSave) {
    g.NoOfVessels = 1;
    g.AISObjects[1].Name = "TRAWLER";
    g.AISObjects[1].AtoNType = 5;
    g.CommType = CommKind::TCPServer;
    g.TCPPort = 8040;
    g.RefLat = 60.5;
    g.RefLon = 5.25;
    g.HeartbeatInterval = HeartbeatRate::Interval15s;
    g.TidewellRemotePort = 5123;  // in a section after the one-item lines below
    g.AISObjects[1].OwnShip = true;
    for (int k = 0; k <= 5; ++k) g.DefaultRndMMSI[k] = 201000000 + 1000000 * k;
    g.TagInfoText = "PILOT";
    g.AISObjects[29].TextDescription = "HARBOUR CLOSED";
    g.AISObjects[30].TextDescription = "REMOTE PILOTAGE";  // its line begins as a header's
    const std::string valid = Saved(g);
    const std::size_t comport = valid.find("\"REM Comport\"");
    std::string utf16 = "\xFF\xFE";
    for (char c : valid) utf16 += std::string{c, '\0'};
    std::string binary(4096, '\0');
    std::mt19937 rng(5);
    for (char& c : binary) c = static_cast<char>(rng());
    const std::string eta = "REM AIS Vessels";  // object 1 is line 7, its ETA item 19
    // Object 30's line and the last base's, one line further down.
    const std::string ownShipMoved = MovedAt(valid, "REM AIS Vessels - Own ship", 31);
    const std::string mmsiMoved = MovedAt(valid, "REM Default Random MMSI", 7);
    const std::string mmsiAdded = MovedAt(valid, "REM Default Random MMSI", 6);
    // The version line moved down, as a person rearranging sections might:
    // the object lines of the sections above it were passed over.
    const std::string versionLine = valid.substr(0, valid.find("\r\n") + 2);
    const std::string withoutVersion = valid.substr(versionLine.size());
    const std::string versionAtEnd = withoutVersion + versionLine;
    const std::size_t ownShip = withoutVersion.find("\"REM AIS Vessels - Own ship\"");
    const std::string versionInMiddle =
        withoutVersion.substr(0, ownShip) + versionLine + withoutVersion.substr(ownShip);
    auto lateVersion = [](const std::string& text) {
        return "has its line \"REM Version 10+\" at line " +
               std::to_string(HeaderLine(text, "REM Version 10+")) +
               ", after the section \"REM AIS Vessels\", so the data of the objects in the sections before "
               "that "
               "line were not read.";
    };
    const std::string atEndBox = lateVersion(versionAtEnd);
    const std::string inMiddleBox = lateVersion(versionInMiddle);
    const std::string noteAfterVersion = WithLine(valid, "REM Version 10+", 0, "# my note");
    const std::string noteBox = MovedAt(valid, "REM Version 10+", 1);
    // Texts alone on their lines that begin "REM" but not "REM ": no header.
    const std::string remarks = WithLine(valid, "REM Comment Block", 2, "\"REMARKS: the pilot's texts\"");
    const std::string remarksBox = MovedAt(valid, "REM Comment Block", 3);
    const std::string textsMoved = WithLine(valid, "REM AIS Vessels - Fi 29 data", 0, "");
    const std::string remoteBox = MovedAt(valid, "REM AIS Vessels - Fi 29 data", 31);
    const long vesselsLine = HeaderLine(valid, "REM AIS Vessels");
    // Every line of a section emptied, its Class A count (line 0) with them.
    const std::string manoeuvre = "REM AIS Vessels - Special manoeuvre indicator";
    const std::string manoeuvreEmptied = test::SpecialManoeuvreEmptied(valid);
    const std::string emptiedCountBox =
        "line " + std::to_string(HeaderLine(valid, manoeuvre) + 1) + ", section \"" + manoeuvre +
        "\": NoOfVessels is 0 there but 1 at line " + std::to_string(vesselsLine + 1) +
        ", section \"REM AIS Vessels\"; the later value was taken.";
    // A copy of the section "REM AIS Vessels" whose first object is named
    // otherwise, at the end of the file or right after the section.
    const std::string copyAtEnd = test::VesselsCopied(valid, test::CopyAt::End);
    const std::string copyAfter = test::VesselsCopied(valid, test::CopyAt::AfterTheSection);
    auto secondCopy = [&](long line) {
        return "line " + std::to_string(line) +
               ", section \"REM AIS Vessels\": the section stands in the file a second time (first at line " +
               std::to_string(vesselsLine) + "), and its values were read over those of the first.";
    };
    // Below the file's last line, and below the header, 7 count and 30 object lines.
    const std::string copyAtEndBox = secondCopy(1 + std::count(valid.begin(), valid.end(), '\n'));
    const std::string copyAfterBox = secondCopy(vesselsLine + 1 + 7 + 30);

    struct Case {
        const char* name;
        std::string text;
        const char* box;  // what the one box says, or nullptr for no box
        bool kept;        // the exit leaves the file as it was
        std::function<void(const Global_Module&)> check;
    };
    auto laterSectionsRead = [](const Global_Module& s) { EXPECT_EQ(s.TCPPort, 8040); };
    auto objectsNotRead = [](const Global_Module& s) {
        EXPECT_EQ(s.AISObjects[1].Name, AISObject().Name);
        EXPECT_EQ(s.TCPPort, 8040);
    };
    const Case cases[] = {
        {"a numeric ETA far beyond the calendar", WithItem(valid, eta, 7, 19, "1E300"),
         "Object 1 ETA: 1E300 -> #9999-12-31 23:59:59#", false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].ETA, MaxDate);
             laterSectionsRead(s);
         }},
        {"a numeric ETA a day past the calendar", WithItem(valid, eta, 7, 19, "2958466"),
         "Object 1 ETA: 2958466 -> #9999-12-31 23:59:59#", false, laterSectionsRead},
        {"a numeric ETA before the calendar", WithItem(valid, eta, 7, 19, "-1E300"),
         "Object 1 ETA: -1E300 -> #0100-01-01#", false, laterSectionsRead},
        {"a zero ETA written ##", WithItem(valid, eta, 7, 19, "##"), nullptr, false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].ETA, 0);
             laterSectionsRead(s);
         }},
        {"a port of 0", WithItem(valid, "REM TCP/IP port", 0, 0, "0"), nullptr, false,
         [](const Global_Module& s) { EXPECT_EQ(s.TCPPort, 0); }},
        // A value deleted at a line's end: the empty item it leaves reads as
        // any empty item, and nothing shifts.
        {"the reference position's line ending in \",\"", WithItem(valid, "REM Reference position", 0, 1, ""),
         nullptr, false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.RefLat, 60.5);
             EXPECT_EQ(s.RefLon, 0);
             EXPECT_EQ(s.AISObjects[1].Name, "TRAWLER");
             laterSectionsRead(s);
         }},
        {"an object's line ending in \",\"", WithItem(valid, eta, 7, 22, ""), nullptr, false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].AtoNType, 0);
             EXPECT_EQ(s.AISObjects[2].Name, AISObject().Name);
             laterSectionsRead(s);
         }},
        // The only value of a line deleted: the empty line is the empty
        // item, not a line to skip, so the next header stays a header.
        {"the heartbeat's line emptied", WithItem(valid, "REM Heartbeat", 0, 0, ""), nullptr, false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.HeartbeatInterval, HeartbeatRate::Off);
             laterSectionsRead(s);
             EXPECT_EQ(s.TidewellRemotePort, 5123);
         }},
        {"the TCP/IP port's line emptied", WithItem(valid, "REM TCP/IP port", 0, 0, ""), nullptr, false,
         [](const Global_Module& s) {
             EXPECT_EQ(s.TCPPort, 0);
             EXPECT_EQ(s.TidewellRemotePort, 5123);
         }},
        {"the EPIRB hex id's line emptied", WithItem(valid, "REM EPIRB Hex Id", 0, 0, ""), nullptr, false,
         [](const Global_Module& s) {
             EXPECT_EQ(s.EPIRBHexId, "");
             EXPECT_EQ(s.TidewellRemotePort, 5123);
         }},
        // Inside a section an empty line is an item as well: every later
        // item of the section moves by one and its last is left over before
        // the next header. The file is kept as the user wrote it.
        {"an empty line after the own ship section's header",
         WithLine(valid, "REM AIS Vessels - Own ship", 0, ""), ownShipMoved.c_str(), true,
         [](const Global_Module&) {}},
        {"an empty line after the first random MMSI base", WithLine(valid, "REM Default Random MMSI", 1, ""),
         mmsiMoved.c_str(), true, [](const Global_Module&) {}},
        {"a value added to a random MMSI base's line",
         WithItem(valid, "REM Default Random MMSI", 0, 0, "201000000,5"), mmsiAdded.c_str(), true,
         [](const Global_Module&) {}},
        // Between sections an empty line is an item that is no header.
        {"empty lines before the first header, between sections and at the end",
         "\r\n" + valid.substr(0, comport) + "\r\n  \r\n" + valid.substr(comport) + "\r\n\r\n", nullptr,
         false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].Name, "TRAWLER");
             EXPECT_EQ(s.HeartbeatInterval, HeartbeatRate::Interval15s);
             laterSectionsRead(s);
         }},
        // The box names the value stored: the kind's own million, or the
        // highest whole million.
        {"an MMSI base below the range", WithItem(valid, "REM Default Random MMSI", 2, 0, "-32768"),
         "DefaultRndMMSI(2): -32768 -> 3000000", false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.DefaultRndMMSI[2], 3000000);
             laterSectionsRead(s);
         }},
        {"an MMSI base above the range", WithItem(valid, "REM Default Random MMSI", 4, 0, "1000000000"),
         "DefaultRndMMSI(4): 1000000000 -> 999000000", false,
         [](const Global_Module& s) { EXPECT_EQ(s.DefaultRndMMSI[4], 999000000); }},
        {"cut at a section boundary", valid.substr(0, comport),
         "is incomplete: the section \"REM Comport\" and ", true,
         [](const Global_Module& s) { EXPECT_EQ(s.AISObjects[1].Name, "TRAWLER"); }},
        {"cut inside a header", valid.substr(0, comport + 6),
         "is incomplete: the section \"REM Comport\" and ", true, [](const Global_Module&) {}},
        {"damaged", WithItem(valid, "REM frmTCPIP position", 0, 0, "40000"),
         "is damaged and was read only up to the damage", true, [](const Global_Module&) {}},
        {"empty", "", "holds no section of a configuration file", true, [](const Global_Module&) {}},
        {"binary", binary, "holds no section of a configuration file", true, [](const Global_Module&) {}},
        {"UTF-16", utf16, "holds no section of a configuration file", true, [](const Global_Module&) {}},
        // An editor's "UTF-8 with BOM": the mark is no part of the first header.
        {"a UTF-8 byte-order mark in front", "\xEF\xBB\xBF" + valid, nullptr, false,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].Name, "TRAWLER");
             laterSectionsRead(s);
         }},
        // Without the version line the objects are not read: saved at exit,
        // the file would lose them.
        {"no version line", valid.substr(valid.find("\r\n") + 2), kNoVersion, true, objectsNotRead},
        {"a NUL before the version line", std::string(1, '\0') + valid, kNoVersion, true, objectsNotRead},
        {"two bytes of a byte-order mark", "\xEF\xBB" + valid, kNoVersion, true, objectsNotRead},
        {"the version line moved to the end", versionAtEnd, atEndBox.c_str(), true, objectsNotRead},
        {"the version line moved before the own ship's section", versionInMiddle, inMiddleBox.c_str(), true,
         objectsNotRead},
        // The version line holds no items: a line after it is left over.
        {"a note after the version line", noteAfterVersion, noteBox.c_str(), true,
         [](const Global_Module& s) { EXPECT_EQ(s.AISObjects[1].Name, "TRAWLER"); }},
        {"a note beginning \"REMARKS\" below the comment block's texts", remarks, remarksBox.c_str(), true,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.TagInfoText, "PILOT");
             EXPECT_EQ(s.HeartbeatInterval, HeartbeatRate::Interval15s);  // read on after it
         }},
        // The texts move down by one, and the last object's is left over.
        {"an empty line above the text descriptions, the last beginning \"REMOTE\"", textsMoved,
         remoteBox.c_str(), true,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].TextDescription, "");
             EXPECT_EQ(s.AISObjects[30].TextDescription, "HARBOUR CLOSED");
             EXPECT_EQ(s.TidewellRemotePort, 5123);
         }},
        // The writer writes the Class A count the same in its three
        // sections: an emptied one is no count of 0.
        {"the special manoeuvre section's count and values emptied", manoeuvreEmptied,
         emptiedCountBox.c_str(), true,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.NoOfVessels, 0);
             EXPECT_EQ(s.AISObjects[1].Name, "TRAWLER");
             laterSectionsRead(s);
         }},
        // The writer writes every section once: the copy is read over the
        // first, but not saved in its place.
        {"a copy of \"REM AIS Vessels\" at the end", copyAtEnd, copyAtEndBox.c_str(), true,
         [](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].Name, "SECONDCOPY");
             EXPECT_EQ(s.TCPPort, 8040);
         }},
        {"a copy of \"REM AIS Vessels\" right after it", copyAfter, copyAfterBox.c_str(), true,
         [&](const Global_Module& s) {
             EXPECT_EQ(s.AISObjects[1].Name, "SECONDCOPY");
             laterSectionsRead(s);
         }},
    };
    const fs::path file = dir / DefaultSetupFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file, c.text);
        auto s = Fresh();
        host.boxes.clear();
        Startup_PrepareState(*s, dir.string());
        c.check(*s);
        if (c.box) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_NE(host.boxes[0].text.find(c.box), std::string::npos) << host.boxes[0].text;
            EXPECT_EQ(host.boxes[0].text.find("will not be saved when the program ends") != std::string::npos,
                      c.kept)
                << host.boxes[0].text;
        } else {
            EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].text;
        }

        Save_SetupFileAtExit(*s);
        if (c.kept) {
            EXPECT_EQ(ReadFile(file), c.text);
        } else {
            // Saved, and what was saved reads back whole, as it was read.
            EXPECT_NE(ReadFile(file), c.text);
            auto back = Fresh();
            host.boxes.clear();
            EXPECT_TRUE(Read_SetupFile(*back, file.string()));
            EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].text;
            EXPECT_NEAR(back->AISObjects[1].ETA, s->AISObjects[1].ETA, 1e-6);  // to the second
            c.check(*back);
        }
    }
}

// Every section of a written file, an empty line or an item put in front of
// its first data line: the section's items move by one, which the read
// reports by the section's name, and the file is not saved over at exit.
TEST_F(ConfigFile, AnEmptyLineOrAnAddedItemInsideEverySectionIsReported) {
    const std::string valid = Saved(g);
    const fs::path file = dir / "moved.ini";
    for (const Shape& section : ShapesOf(valid)) {
        for (const char* added : {"\r\n", "1,"}) {
            // An empty line after a header without data moves nothing.
            if (section.lines.empty() && added[0] != '1') continue;
            SCOPED_TRACE(section.header + (added[0] == '1' ? ": an item added" : ": an empty line"));
            std::string text = valid;
            const std::string header = "\"" + section.header + "\"\r\n";
            text.insert(text.find(header) + header.size(), added);
            WriteFile(file, text);
            auto s = Fresh();
            host.boxes.clear();
            EXPECT_FALSE(Read_SetupFile(*s, file.string()));
            EXPECT_FALSE(s->SaveSetupAtExit);
            ASSERT_EQ(host.boxes.size(), 1u);
            const std::string& box = host.boxes[0].text;
            EXPECT_NE(box.find("section \"" + section.header + "\""), std::string::npos) << box;
            EXPECT_NE(box.find("will not be saved when the program ends"), std::string::npos) << box;
        }
    }
}

TEST_F(ConfigFile, FileSaveAfterAPartialReadStoresAgainAtExit) {
    const fs::path file = dir / DefaultSetupFileName;
    WriteFile(file, "");
    g.ConfigPath = dir.string() + "/";
    EXPECT_FALSE(Read_SetupFile(g, file.string()));
    EXPECT_FALSE(g.SaveSetupAtExit);
    mnuFileSave_Command(g);
    EXPECT_TRUE(g.SaveSetupAtExit);
    g.RefLat = 7;
    Save_SetupFileAtExit(g);
    EXPECT_NE(ReadFile(file).find("\"REM Reference position\"\r\n7,0\r\n"), std::string::npos);
}

// ---- Saving -------------------------------------------------------------------

TEST_F(ConfigFile, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    const fs::path p = dir / DefaultSetupFileName;
    WriteFile(p, "old");
    g.RefLat = 12.5;
    EXPECT_TRUE(Save_SetupFile(g, p.string()));
    EXPECT_NE(ReadFile(p).find("\"REM Reference position\"\r\n12.5,0\r\n"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_TRUE(host.boxes.empty());
}

// A file that opens but cannot be read (here a directory, as when one takes
// the file's place between the start's look and its read) is reported in
// the one box and not saved over; the program goes on.
TEST_F(ConfigFile, AFileThatCannotBeReadIsReportedAndNotSavedOver) {
    fs::remove_all(dir);
    fs::create_directories(dir / "Kelpwind10.ini");
    EXPECT_FALSE(Read_SetupFile(g, (dir / "Kelpwind10.ini").string()));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].text.find("could not be read: Is a directory"), std::string::npos)
        << host.boxes[0].text;
    EXPECT_FALSE(g.SaveSetupAtExit);
}

TEST_F(ConfigFile, AFailedSaveKeepsTheOldFileAndShowsWhy) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare;  // returns the file to save to
        const char* reason;
    };
    const Case cases[] = {
        {"a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "settings.ini");
             return d / "settings.ini";
         },
         "Is a directory"},
        {"read-only file",
         [](const fs::path& d) {
             fs::permissions(d / "Kelpwind10.ini", fs::perms::owner_read | fs::perms::group_read);
             return d / "Kelpwind10.ini";
         },
         "Permission denied"},
        {"no such directory", [](const fs::path& d) { return d / "missing" / "Kelpwind10.ini"; },
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteFile(dir / "Kelpwind10.ini", "old contents");
        const fs::path target = c.prepare(dir);
        host.boxes.clear();
        EXPECT_FALSE(Save_SetupFile(g, target.string()));
        EXPECT_EQ(ReadFile(dir / "Kelpwind10.ini"), "old contents");
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, c.reason + kNotStored);
        EXPECT_EQ(host.boxes[0].style, vbOKOnly);
        EXPECT_EQ(host.boxes[0].title, "Kelpwind");
        fs::permissions(dir / "Kelpwind10.ini", fs::perms::owner_all);
    }
}

// A link is followed to a regular file only; anything else is refused and
// stays what it was.
TEST_F(ConfigFile, SaveThroughLinksOnlyToRegularFiles) {
    const fs::path real = dir / "real.ini";
    WriteFile(real, "old contents");
    fs::create_symlink(real, dir / "link.ini");
    g.RefLat = 3;
    EXPECT_TRUE(Save_SetupFile(g, (dir / "link.ini").string()));
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_NE(ReadFile(real).find("\"REM Reference position\"\r\n3,0\r\n"), std::string::npos);
    EXPECT_TRUE(host.boxes.empty());

    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, dir / "fifo-link.ini");
    fs::create_symlink(dir / "missing.ini", dir / "dangling.ini");
    for (const char* name : {"fifo", "fifo-link.ini", "dangling.ini"}) {
        SCOPED_TRACE(name);
        host.boxes.clear();
        EXPECT_FALSE(Save_SetupFile(g, (dir / name).string()));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.ends_with(kNotStored)) << host.boxes[0].text;
    }
    EXPECT_EQ(host.boxes[0].text, "No such file or directory" + kNotStored);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_FALSE(fs::exists(dir / "missing.ini"));
}

TEST_F(ConfigFile, AStaleTemporaryFileOfAKilledSaveIsRemoved) {
    const fs::path file = dir / DefaultSetupFileName;
    const fs::path stale = dir / "Kelpwind10.ini.tmp-123-0-42";
    const fs::path recent = dir / "Kelpwind10.ini.tmp-456-0-43";  // another save at work
    WriteFile(stale, "half a file");
    WriteFile(recent, "half a file");
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_TRUE(Save_SetupFile(g, file.string()));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(ConfigFile, UnwritableDirectoryKeepsTheOldFile) {
    WriteFile(dir / "Kelpwind10.ini", "old contents");
    fs::permissions(
        dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes into any directory: save as an ordinary user for a moment.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const bool saved = Save_SetupFile(g, (dir / "Kelpwind10.ini").string());
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(dir / "Kelpwind10.ini"), "old contents");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Permission denied" + kNotStored);
}

TEST_F(ConfigFile, ConfigurationDirectoryIsTheProgramsWhenWritable) {
    const fs::path program = dir / "program";
    const fs::path user = dir / "user" / "Kelpwind";
    fs::create_directories(program);
    EXPECT_EQ(Choose_ConfigPath(program.string(), user.string()), program.string() + "/");
    EXPECT_FALSE(fs::exists(user));
    EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 0);  // probe removed

    // A program directory that cannot take a file (here: it is a file).
    WriteFile(dir / "not_a_dir", "");
    EXPECT_EQ(Choose_ConfigPath((dir / "not_a_dir").string(), user.string() + "/"), user.string() + "/");
    EXPECT_TRUE(fs::is_directory(user));
}

// ---- Robustness -----------------------------------------------------------------

TEST_F(ConfigFile, DamagedFilesNeverCrash) {
    g.NoOfVessels = 3;
    g.AISObjects[1].Name = "TRAWLER";
    g.UseLocalComputerTime = true;
    const std::string valid = Saved(g);
    const fs::path p = dir / "damaged.ini";
    std::mt19937 rng(11);
    // One state read over and over: building a state is the slow part.
    // At most one box that waits; characters six-bit ASCII cannot carry in
    // texts are reported in boxes that do not.
    LaterBoxHost later;
    auto s = Fresh();
    s->host = &later;
    auto readOnce = [&](const std::string& text) {
        WriteFile(p, text);
        later.boxes.clear();
        Read_SetupFile(*s, p.string());
        EXPECT_LE(later.boxes.size(), 1u);
    };
    // Prefixes cut anywhere.
    for (int i = 0; i < 60; ++i) readOnce(valid.substr(0, rng() % valid.size()));
    // Random bytes, and random bytes written over a valid file.
    for (int i = 0; i < 20; ++i) {
        std::string junk(1 + rng() % 5000, '\0');
        for (char& c : junk) c = static_cast<char>(rng());
        readOnce(junk);
        std::string damaged = valid;
        for (int k = 0; k < 50; ++k) damaged[rng() % damaged.size()] = static_cast<char>(rng());
        readOnce(damaged);
    }
}

}  // namespace
}  // namespace kw
