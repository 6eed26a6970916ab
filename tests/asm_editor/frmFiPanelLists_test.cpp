// Every list of every FI panel of the binary message editor, taken from the
// panels themselves: its highest row and each row it offers as reserved, not
// used, spare or n/a, picked as the user picks it, goes out in the message
// built from the record as that row's own code, read from the bits (FI 19
// and FI 27/28 by gpsdecode too). The field of a list is a row of the table
// of whole-number fields (encode/whole_fields.h), or a field placed here; a
// list stored in no field on air says why; a list with neither fails the
// test, so that a list added later has to say where it goes. A value beyond
// a list (a configuration file can hold one) opens as the row of the code
// the message sent before, and goes out as that row.
#include <QComboBox>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>

#include "asm_editor/fi_table.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/panel_window_fixture.h"
#include "encode/binary_dispatch.h"
#include "encode/fi_test_util.h"
#include "encode/message_test_util.h"
#include "encode/whole_fields.h"

namespace kw {
namespace {

using test::WholeField;

// The code a row goes out as, given the row.
using RowCode = std::function<long(int)>;

// The row itself (also the lists whose "n/a" row is the field's code).
long Itself(int row) { return row; }
// A list that stores its index + 1.
long PlusOne(int row) { return row + 1; }
// A list whose rows after `last` stand for "not available", sent as `code`.
RowCode AboveLast(int last, long code) {
    return [=](int row) { return row <= last ? row : code; };
}
// A list whose row 0 is "n/a", sent as `code`, and whose row k is code k.
RowCode NAFirst(long code) {
    return [=](int row) { return row == 0 ? code : row; };
}
// A WMO list: row 0 "n/a" is all ones, row k the code k - 1.
RowCode WMOCode(long allOnes) {
    return [=](int row) { return row == 0 ? allOnes : row - 1; };
}
// The WMO minute in tens, halves to even; the "n/a" row 60 is 7.
long WMOTens(int row) {
    if (row == 60) return 7;
    const int tens = row / 10, rest = row % 10;
    return rest > 5 || (rest == 5 && tens % 2 == 1) ? tens + 1 : tens;
}

// Where a list's row goes: the row `field` of WholeFields() of FI `fi`
// (the same FI on the shared panels), `shift` data bits later for a later
// element of a repeated part, after `prepare` (given the list's index) made
// the record send that part. `gpsd`: the key gpsdecode reads the field as.
struct Placement {
    Integer fi;
    std::string field;
    RowCode code = Itself;
    int shift = 0;
    std::function<void(Global_Module&, AISObject&, int)> prepare = nullptr;
    const char* gpsd = nullptr;
};

// Fields that the table of whole-number fields does not hold: the requests
// of FI 2 (data bits 1-10 and 11-16).
std::vector<WholeField> OtherFields() {
    const auto requested = [](Integer AISObject::*item) {
        return test::Target{
            [item](Global_Module&, AISObject& v, double x) { v.*item = static_cast<Integer>(x); },
            [item](const Global_Module&, const AISObject& v) { return test::Bytes(v.*item); }};
    };
    return {{2, "requested DAC", test::Nothing, requested(&AISObject::RequestedDAC), 1, 10, 0, {}},
            {2, "requested FI", test::Nothing, requested(&AISObject::RequestedFI), 11, 16, 0, {}}};
}

// The number in a name such as "cmbWMO(12)".
int IndexOf(const QRegularExpressionMatch& m) { return m.captured(1).isEmpty() ? -1 : m.captured(1).toInt(); }

// Sub-area K + 1 of the area notice (tab K), sent by the user's choice
// after circles (a shape the lists offer as reserved may end the message).
void SubAreas(Global_Module& g, AISObject& v, int K) {
    g.NoOfSubAreas = static_cast<Integer>(K + 1);
    g.SubAreasUserControlled = true;
    v.AreaNotice.SubAreaType = AreaShape::Circle;
    for (int j = 1; j <= K; ++j) g.SubAreas[j].AreaType = AreaShape::Circle;
}
void TabShape(Global_Module& g, AISObject& v, int K, Integer shape) {
    SubAreas(g, v, K);
    g.SubAreas[K + 1].AreaType = shape;
}
// Cargo row i of FI 25 under the given code (-1: as picked), the rows
// before it n/a (a code the list offers as for regional use ends the rows).
void CargoRow(AISObject& v, int i, Integer code) {
    v.DGCargo25.CargoCount = static_cast<Integer>(i);
    for (int j = 1; j < i; ++j) v.DGCargo25.CodeType[j] = 0;
    if (code >= 0) v.DGCargo25.CodeType[i] = code;
}
// A route without waypoints, whose message gpsdecode reads whole.
void NoWaypoints(Global_Module&, AISObject& v, int) { v.Route.WaypointCount = 0; }
// FI 21's weather observation report (type 0).
void Type0(Global_Module&, AISObject& v, int) { v.Weather.ReportType = 0; }

struct ListRule {
    const char* pattern;  // the list's name, "(\\d+)" for an element of an array
    std::function<std::vector<Placement>(int index)> place;
};

std::vector<ListRule> ListRules() {
    const auto one = [](Placement p) { return [p](int) { return std::vector<Placement>{p}; }; };
    const auto each = [](std::function<Placement(int)> f) {
        return [f](int i) { return std::vector<Placement>{f(i)}; };
    };
    const char* utc[] = {"month", "day", "hour", "minute"};
    const auto utcLists = [&](Integer fi) {
        return [fi, utc](int i) { return std::vector<Placement>{{fi, utc[i]}}; };
    };
    const char* descriptions[] = {"wind sensor description",
                                  "water level sensor description",
                                  "2D current sensor description",
                                  "3D current sensor description",
                                  "swell sensor description",
                                  "water temperature sensor description",
                                  "wave sensor description",
                                  "salinity sensor description",
                                  "air temperature sensor description",
                                  "dew point sensor description",
                                  "air pressure sensor description"};
    const char* forecasts[] = {"wind", "level", "air gap"};
    std::vector<ListRule> rules = {
        // FI 2: the requests.
        {"cmbDAC_Interrogation", one({2, "requested DAC"})},
        {"cmbFI_Interrogation", one({2, "requested FI"})},
        // FI 18.
        {"cmbUTC18\\((\\d+)\\)", utcLists(18)},
        // FI 19.
        {"cmbUTC19\\((\\d+)\\)",
         [](int i) {
             return std::vector<Placement>{
                 {19, i == 0 ? "hour" : "minute", Itself, 0, nullptr, i == 0 ? "hour" : "minute"}};
         }},
        {"cmbFi19SignalStatus", one({19, "status", Itself, 0, nullptr, "status"})},
        {"cmbFi19SignalService", one({19, "signal in service", Itself, 0, nullptr, "signal"})},
        {"cmbFi19NextSignal", one({19, "next signal", Itself, 0, nullptr, "nextsignal"})},
        // FI 20: service i from data bit 52 + 2 (i - 1).
        {"cmbUTC20\\((\\d+)\\)", utcLists(20)},
        {"cmbMooringPosition", one({20, "mooring position"})},
        {"cmbServiceAvailability", one({20, "services availability"})},
        {"cmbTypeOfService\\((\\d+)\\)", each([](int i) {
             return Placement{20, "service status", Itself, 2 * (i - 1)};
         })},
        // FI 21: the time lists serve both reports; the WMO report has its
        // own not-available codes.
        {"cmbUTC21\\((\\d+)\\)",
         [](int i) {
             const Placement wmo[] = {{21, "WMO month", NAFirst(15)},
                                      {21, "WMO day", NAFirst(63)},
                                      {21, "WMO hour", AboveLast(23, 31)},
                                      {21, "WMO minute (tens)", WMOTens}};
             const char* type0[] = {nullptr, "day", "hour", "minute"};
             std::vector<Placement> p = {wmo[i]};
             if (type0[i]) p.push_back({21, type0[i], Itself, 0, Type0});
             return p;
         }},
        {"cmbPresentWeather", one({21, "present weather", Itself, 0, Type0})},
        {"cmbAirPressTendFi21", one({21, "air pressure tendency", Itself, 0, Type0})},
        {"cmbWMO\\((\\d+)\\)",
         [](int k) {
             const auto fields = test::WholeFields();
             const std::string name = "WMO field " + std::to_string(k);
             long allOnes = -1;
             for (const WholeField& f : fields)
                 if (f.fi == 21 && f.name == name) allOnes = (1L << (f.last - f.first + 1)) - 1;
             return std::vector<Placement>{{21, name, WMOCode(allOnes)}};
         }},
        // FI 22: the first sub-area's lists for each shape, and the tabs of
        // sub-areas 2 to 10 (tab K from data bit 143 + 87 K).
        {"cmbNoticeDescription", one({22, "notice description"})},
        {"cmbUTC22\\((\\d+)\\)", utcLists(22)},
        {"cmbTypeOfSubArea", one({22, "shape"})},
        {"cmbPrecition\\((\\d+)\\)", each([](int s) {
             return Placement{22, "precision", Itself, 0,
                              [s](Global_Module&, AISObject& v, int) { v.AreaNotice.SubAreaType = s; }};
         })},
        {"cmbScaleFactor\\((\\d+)\\)", each([](int s) {
             return Placement{22, "scale factor", Itself, 0,
                              [s](Global_Module&, AISObject& v, int) { v.AreaNotice.SubAreaType = s; }};
         })},
        {"cmbXTypeOfSubArea\\((\\d+)\\)", each([](int K) {
             return Placement{22, "sub-area 2 shape", Itself, 87 * K, SubAreas};
         })},
        // FI 24: SOLAS equipment i from data bit 114 + 2 (i - 1).
        {"cmbSOLASStatus\\((\\d+)\\)", each([](int i) {
             return Placement{24, "SOLAS status", Itself, 2 * (i - 1)};
         })},
        {"cmbIceClass", one({24, "ice class"})},
        {"cmbVHFChannel", one({24, "VHF channel", PlusOne})},
        {"cmbBallast", one({24, "laden or ballast"})},
        {"cmbHeavyOil", one({24, "heavy fuel oil"})},
        {"cmbLightOil", one({24, "light fuel oil"})},
        {"cmbDiesel", one({24, "diesel"})},
        // FI 25: cargo row i from data bit 13 + 17 (i - 1).
        {"cmbCargoUnit", one({25, "amount unit"})},
        {"cmbCargoCode\\((\\d+)\\)", each([](int i) {
             return Placement{25, "code", Itself, 17 * (i - 1),
                              [](Global_Module&, AISObject& v, int row) { CargoRow(v, row, -1); }};
         })},
        {"cmbIMDG\\((\\d+)\\)", each([](int i) {
             return Placement{25, "IMDG class", Itself, 17 * (i - 1),
                              [](Global_Module&, AISObject& v, int row) { CargoRow(v, row, 1); }};
         })},
        {"cmbBC\\((\\d+)\\)", each([](int i) {
             return Placement{25, "BC class", Itself, 17 * (i - 1),
                              [](Global_Module&, AISObject& v, int row) { CargoRow(v, row, 3); }};
         })},
        {"cmbOiltype\\((\\d+)\\)", each([](int i) {
             return Placement{25, "oil type", Itself, 17 * (i - 1),
                              [](Global_Module&, AISObject& v, int row) { CargoRow(v, row, 4); }};
         })},
        {"cmbCategory\\((\\d+)\\)", each([](int i) {
             return Placement{25, "MARPOL category", Itself, 17 * (i - 1),
                              [](Global_Module&, AISObject& v, int row) { CargoRow(v, row, 5); }};
         })},
        // FI 26, one report at a time.
        {"cmbUTC26\\((\\d+)\\)",
         [utc](int i) {
             return std::vector<Placement>{{26, utc[i]}};
         }},
        {"cmbSensorOwner", one({26, "sensor owner"})},
        {"cmbDataTimeout", one({26, "data time-out"})},
        {"cmcSensorDataDescription\\((\\d+)\\)",
         [descriptions](int k) {
             return std::vector<Placement>{{26, descriptions[k]}};
         }},
        {"cmbForecastDay\\((\\d+)\\)",
         [forecasts](int j) {
             return std::vector<Placement>{{26, std::string(forecasts[j]) + " forecast day"}};
         }},
        {"cmbForecastHour\\((\\d+)\\)",
         [forecasts](int j) {
             return std::vector<Placement>{{26, std::string(forecasts[j]) + " forecast hour"}};
         }},
        {"cmbForecastMin\\((\\d+)\\)",
         [forecasts](int j) {
             return std::vector<Placement>{{26, std::string(forecasts[j]) + " forecast minute"}};
         }},
        {"cmbForecastDuration\\((\\d+)\\)",
         [forecasts](int j) {
             return std::vector<Placement>{{26, std::string(forecasts[j]) + " forecast duration"}};
         }},
        {"cmbWaterLevelType", one({26, "water level type"})},
        {"cmbWaterLevelTrend26", one({26, "water level trend"})},
        {"cmbVerticalDatum", one({26, "vertical datum"})},
        {"cmbForecastLevelType", one({26, "forecast level type"})},
        {"cmbSeaState26", one({26, "sea state"})},
        {"cmbSalinityType", one({26, "salinity type"})},
        {"cmbAirPressTrend26", one({26, "air pressure tendency"})},
        {"cmbPrecipitation26", one({26, "precipitation type"})},
        {"cmbAirGapTrend", one({26, "air gap trend"})},
        // FI 27 and 28.
        {"cmbSenderClass", one({27, "sender classification", Itself, 0, NoWaypoints, "sender"})},
        {"cmbRouteType", one({27, "route type", Itself, 0, NoWaypoints, "rtype"})},
        {"cmbUTC27\\((\\d+)\\)", utcLists(27)},
        {"cmbNoOfWP", one({27, "number of waypoints"})},
        // FI 31: the rows after the last that stands for itself are "n/a".
        {"cmbAirPressTend", one({31, "air pressure tendency", AboveLast(2, 3)})},
        {"cmbWaterLevelTrend", one({31, "water level trend", AboveLast(2, 3)})},
        {"cmbSeaState", one({31, "sea state", AboveLast(12, 13)})},
        {"cmbPrecipitation", one({31, "precipitation", AboveLast(6, 7)})},
        {"cmbIce", one({31, "ice", AboveLast(1, 3)})},
    };
    // The precision and scale factor of additional sub-area K + 1 (tab K)
    // for shape s: circle, rectangle and sector have both, polyline and
    // polygon a scale factor only.
    struct TabList {
        const char* pattern;
        Integer shape;
        const char* field;
    };
    static const TabList tabLists[] = {
        {"cmbXPrecition0\\((\\d+)\\)", AreaShape::Circle, "circle precision"},
        {"cmbXScaleFactor0\\((\\d+)\\)", AreaShape::Circle, "circle scale factor"},
        {"cmbXPrecition1\\((\\d+)\\)", AreaShape::Rectangle, "rectangle precision"},
        {"cmbXScaleFactor1\\((\\d+)\\)", AreaShape::Rectangle, "rectangle scale factor"},
        {"cmbXPrecition2\\((\\d+)\\)", AreaShape::Sector, "sector precision"},
        {"cmbXScaleFactor2\\((\\d+)\\)", AreaShape::Sector, "sector scale factor"},
        {"cmbXScaleFactor3\\((\\d+)\\)", AreaShape::Polyline, "polyline scale factor"},
        {"cmbXScaleFactor4\\((\\d+)\\)", AreaShape::Polygon, "polygon scale factor"},
    };
    for (const TabList& t : tabLists) {
        rules.push_back({t.pattern, each([t](int K) {
                             return Placement{22, t.field, Itself, 87 * K,
                                              [t](Global_Module& g, AISObject& v, int tab) {
                                                  TabShape(g, v, tab, t.shape);
                                              }};
                         })});
    }
    return rules;
}

// Lists whose row is stored in no field on air, with the reason.
const std::pair<const char*, const char*> kNotOnAir[] = {
    {"cmbNoOfCargoTypes", "the number of cargo rows: FI 25 sends that many rows and no count"},
    {"cmbRandomSubAreas", "the number of additional sub-areas: FI 22 sends that many and no count"},
    {"cmbTypeOfRandomSubAreas",
     "the shape the random fill gives the additional sub-areas, kept by the program"},
};

// The row texts a list offers as not carrying a value of their own.
bool ReservedRow(const QString& text) {
    static const QRegularExpression re("reserved|not used|spare|future|regional use|n/a",
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

class EditorListsTest : public test::PanelWindowTest {
  protected:
    // The placements of a list: those of its rule, none when exempt; nullopt
    // when the list has neither.
    std::optional<std::vector<Placement>> Place(const QString& name) {
        for (const auto& [list, why] : kNotOnAir) {
            if (name != list) continue;
            used.insert(list);
            return std::vector<Placement>{};
        }
        for (const ListRule& r : rules) {
            const QRegularExpression re(QString("^%1$").arg(r.pattern));
            const auto m = re.match(name);
            if (!m.hasMatch()) continue;
            used.insert(r.pattern);
            return r.place(IndexOf(m));
        }
        return std::nullopt;
    }
    const WholeField* Field(Integer fi, const std::string& name) {
        for (const WholeField& f : fields)
            if (f.fi == fi && f.name == name) return &f;
        for (const WholeField& f : others)
            if (f.fi == fi && f.name == name) return &f;
        return nullptr;
    }
    // The message the record sends as FI `fi`, with the list's row picked
    // after the placement prepared the record.
    std::vector<std::string> PickAndBuild(Integer fi, QComboBox* list, int row, const Placement& p,
                                          const WholeField& f, int index) {
        AISObject& v = Station();
        // One report of FI 26 at a time, the one of the field.
        for (int type = 0; type < SensorReportType::Count; ++type)
            SetSensorReportSelected(v.Sensor, type, false);
        f.prepare(g, v);
        if (p.prepare) p.prepare(g, v, index);
        list->setCurrentIndex(row);
        emit list->activated(row);
        v.DAC = 1;
        v.FI = fi;
        return test::BuildSentences(g, v, BinaryFI_MsgType(fi), "A", 244000001);
    }

    const std::vector<ListRule> rules = ListRules();
    const std::vector<WholeField> fields = test::WholeFields();
    const std::vector<WholeField> others = OtherFields();
    std::set<std::string> used;  // the rules and exemptions that met a list
};

TEST_F(EditorListsTest, EveryListsHighestAndReservedRowsGoOutAsTheirOwnCodes) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    for (const FITableRow& offered : FITableRows()) {
        const Integer fi = offered.FI;
        Open(fi, FITable_Name(FITable_RowOfFI(fi)));
        ASSERT_NE(editor->frmFi, nullptr);
        for (QComboBox* list : editor->frmFi->findChildren<QComboBox*>()) {
            const QString name = list->objectName();
            const auto placements = Place(name);
            if (!placements) {
                QStringList texts;
                for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
                ADD_FAILURE() << "FI " << fi << ": the list " << name.toStdString() << " (" << list->count()
                              << " rows: " << texts.join(" | ").toStdString()
                              << ") has no field here, nor a reason why it goes on air in none";
                continue;
            }
            std::vector<int> picks = {list->count() - 1};
            for (int i = 0; i < list->count() - 1; ++i)
                if (ReservedRow(list->itemText(i))) picks.push_back(i);
            for (Placement p : *placements) {
                // The shared panels send as the FI they were opened for.
                if (fi == 23 || fi == 28 || fi == 30) p.fi = fi;
                const WholeField* f = Field(p.fi, p.field);
                ASSERT_NE(f, nullptr) << name.toStdString() << ": no field FI " << p.fi << " " << p.field;
                const auto index = IndexOf(QRegularExpression("\\((\\d+)\\)$").match(name));
                for (const int row : picks) {
                    const auto sentences = PickAndBuild(fi, list, row, p, *f, index);
                    ASSERT_FALSE(sentences.empty()) << name.toStdString();
                    std::string payload;
                    for (const std::string& s : sentences) payload += test::SentenceField(s, 5);
                    const int origin = BinaryFI_MsgType(fi) == MsgType::Msg8FI ? 57 : 89;
                    const test::DataBits bits(payload, origin);
                    const long want = p.code(row);
                    EXPECT_EQ(bits(f->first + p.shift, f->last + p.shift), want)
                        << "FI " << fi << ", " << name.toStdString() << " row " << row << " \""
                        << list->itemText(row).toStdString() << "\" (" << f->name << ")";
                    if (p.gpsd) {
                        const auto decoded = test::GpsDecode(sentences);
                        const bool read = decoded.size() == 1 && decoded[0].count(p.gpsd) != 0;
                        EXPECT_EQ(read ? decoded[0].at(p.gpsd) : "(not read)", std::to_string(want))
                            << "gpsdecode: FI " << fi << ", " << name.toStdString() << " row " << row
                            << testing::PrintToString(sentences);
                    }
                }
            }
        }
        editor.reset();
    }
    // Every rule and exemption met a list of the panels: none is left over
    // when a list is renamed.
    for (const ListRule& r : rules) EXPECT_TRUE(used.count(r.pattern)) << "no list is named " << r.pattern;
    for (const auto& [list, why] : kNotOnAir) EXPECT_TRUE(used.count(list)) << "no list is named " << list;
}

// Lists that show no stored value when the editor opens, with the reason.
const std::pair<const char*, const char*> kShowNoStoredValue[] = {
    {"cmbDAC_Interrogation", "the request FI 2 shows is the default one, stored by SEND"},
    {"cmbFI_Interrogation", "the request FI 2 shows is the default one, stored by SEND"},
    {"cmbUTC21\\(\\d+\\)", "FI 21 opens with the present time"},
    {"cmbUTC26\\(\\d+\\)", "FI 26 opens with the present time"},
};

bool ShowsNoStoredValue(const QString& name) {
    for (const auto& [pattern, why] : kShowNoStoredValue)
        if (QRegularExpression(QString("^%1$").arg(pattern)).match(name).hasMatch()) return true;
    return false;
}

// The row of a list that says "not available", if any (the vertical datum's
// says "unknown").
std::optional<int> NARow(const QComboBox* list) {
    static const QRegularExpression re("\\bn/a\\b|not available|unknown",
                                       QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < list->count(); ++i)
        if (re.match(list->itemText(i)).hasMatch()) return i;
    return std::nullopt;
}

// A value a configuration file can put in a list's field, beyond its rows
// (above the highest row, and below the lowest), and "not available".
TEST_F(EditorListsTest, AValueBeyondEveryListShowsAndGoesOutAsItsNearestRow) {
    for (const FITableRow& offered : FITableRows()) {
        const Integer fi = offered.FI;
        Open(fi, FITable_Name(FITable_RowOfFI(fi)));
        ASSERT_NE(editor->frmFi, nullptr);
        for (QComboBox* list : editor->frmFi->findChildren<QComboBox*>()) {
            const QString name = list->objectName();
            const std::string where = "FI " + std::to_string(fi) + ", " + name.toStdString();
            const auto placements = Place(name);
            // The other test names a list without a field; nothing goes out
            // from a list on air in no field.
            if (!placements || placements->empty() || ShowsNoStoredValue(name)) continue;
            const ListSpec* spec = editor->frmFi->SpecOf(list);
            ASSERT_NE(spec, nullptr) << where << " stores by no spec";
            const int rows = list->count();
            const double values[] = {static_cast<double>(rows), 32767, -1, -30000, BlockNA::Value};
            for (Placement p : *placements) {
                if (fi == 23 || fi == 28 || fi == 30) p.fi = fi;
                const WholeField* f = Field(p.fi, p.field);
                ASSERT_NE(f, nullptr) << where << ": no field FI " << p.fi << " " << p.field;
                const auto index = IndexOf(QRegularExpression("\\((\\d+)\\)$").match(name));
                for (const double value : values) {
                    // Without a clearance month FI 18 opens with the present time.
                    if (value == BlockNA::Value && name == "cmbUTC18(0)") continue;
                    AISObject& v = Station();
                    for (int type = 0; type < SensorReportType::Count; ++type)
                        SetSensorReportSelected(v.Sensor, type, false);
                    f->prepare(g, v);
                    if (p.prepare) p.prepare(g, v, index);
                    // What keeps the stored choices: a clearance month (FI 18),
                    // known services (FI 20).
                    v.Clearance.UTCMonth = 5;
                    v.Berthing.ServicesAvailability = 1;
                    std::visit(
                        [&](auto* x) {
                            using T = std::remove_reference_t<decltype(*x)>;
                            if constexpr (!std::is_same_v<T, std::string>) *x = static_cast<T>(value);
                        },
                        spec->Field(g, v));
                    v.DAC = 1;
                    v.FI = fi;
                    const int origin = BinaryFI_MsgType(fi) == MsgType::Msg8FI ? 57 : 89;
                    const auto codeSent = [&] {
                        std::string payload;
                        for (const std::string& s :
                             test::BuildSentences(g, v, BinaryFI_MsgType(fi), "A", 244000001))
                            payload += test::SentenceField(s, 5);
                        return test::DataBits(payload, origin)(f->first + p.shift, f->last + p.shift);
                    };
                    // The row of the code the message carries before the editor
                    // opens; where no row has that code (a field wider than its
                    // list), the row of the nearest code but "n/a", which shows
                    // no value. The "n/a" row for "not available", or else the
                    // first.
                    std::set<int> want;
                    const std::optional<int> na = NARow(list);
                    if (value == BlockNA::Value) {
                        want.insert(na.value_or(0));
                    } else {
                        const long before = codeSent();
                        for (int r = 0; r < rows; ++r)
                            if (p.code(r) == before) want.insert(r);
                        if (want.empty()) {
                            long best = -1;
                            for (int r = 0; r < rows; ++r) {
                                const long d = std::labs(p.code(r) - before);
                                if (r != na && (best < 0 || d < best)) best = d;
                            }
                            for (int r = 0; r < rows; ++r)
                                if (r != na && std::labs(p.code(r) - before) == best) want.insert(r);
                        }
                    }
                    editor->frmFi->SetUp();
                    const int shown = list->currentIndex();
                    const std::string what = where + " holding " + std::to_string(value);
                    EXPECT_EQ(editor->Engine().Entry.ListIndex(*spec), shown) << what;
                    EXPECT_TRUE(want.count(shown))
                        << what << " shows row " << shown << " \"" << list->itemText(shown).toStdString()
                        << "\", not " << testing::PrintToString(want);
                    if (shown < 0) continue;
                    EXPECT_EQ(codeSent(), p.code(shown)) << what << " shows row " << shown;
                    if (p.gpsd) {
                        const auto decoded =
                            test::GpsDecode(test::BuildSentences(g, v, BinaryFI_MsgType(fi), "A", 244000001));
                        const bool read = decoded.size() == 1 && decoded[0].count(p.gpsd) != 0;
                        EXPECT_EQ(read ? decoded[0].at(p.gpsd) : "(not read)", std::to_string(p.code(shown)))
                            << "gpsdecode: " << what;
                    }
                }
            }
        }
        editor.reset();
    }
}

}  // namespace
}  // namespace kw
