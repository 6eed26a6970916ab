#pragma once
// FI 26, environmental sensor reports, without its window: the 62 boxes and
// 36 lists on the entry engine, the choice of up to eight report types, the
// set-up that stamps the reports with the present UTC time and the
// station's position, random content and "Set all N/A".
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"
#include "core/binary_blocks.h"

namespace kw {

// Random content of a number box: (Int(Scale x r) + Offset) / Divisor.
struct RandomDraw {
    float Scale = 0;
    int Offset = 0;
    int Divisor = 1;
};

// One box: its entry rule, its random content, and whether the set-up shows
// its not-available value as "n/a" (the site ID shows its 0).
struct FI26Field {
    FieldSpec Entry;
    RandomDraw Random;
    bool SetUpShowsNA = true;
};

inline constexpr int NoOfFI26Boxes = 62;
// txtData26(0) to (61), element i the box i.
extern const std::array<FI26Field, NoOfFI26Boxes> FI26Fields;

// One list: its store rule, its items, the item "Set all N/A" picks and the
// random pick Int(RandomScale x r).
struct FI26List {
    ListSpec Spec;
    std::vector<std::string> (*Items)();
    int NotAvailable;
    float RandomScale;
};

inline constexpr int NoOfFI26Lists = 36;
// In the order the set-up, "Set all N/A" and the random fill go through them:
// cmbUTC26(1) to (3), cmbSensorOwner, cmbDataTimeout,
// cmcSensorDataDescription(0) to (10), for j = 0 to 2 cmbForecastDay(j),
// cmbForecastHour(j) and cmbForecastMin(j), cmbForecastDuration(0) and (1),
// then the lists of single fields.
extern const std::array<FI26List, NoOfFI26Lists> FI26Lists;
// The list of that control (Index kSingle for a list of its own).
const FI26List& FI26ListOf(const char* List, int Index = kSingle);

// Captions of report type t: its check box, its frame and its tab when selected.
struct SensorReportCaption {
    const char* Check;
    const char* Frame;
    const char* Tab;
};
extern const std::array<SensorReportCaption, SensorReportType::Count> SensorReportCaptions;
// "Type 2 - Wind" when selected, "Type 2 n/a" when not.
std::string SensorTabCaption(int Type, bool Selected);
// lblNoOfSensors after a choice: "No of sensors -  2".
std::string NoOfSensorsText(Integer Count);
inline constexpr const char* NoOfSensorsDesign = "No of sensors - 0";

// The set-up's writes: the count of the selected types (beyond eight the
// later types are dropped, with one message naming them), the present UTC
// time as the reports' time stamp and the station's position as the site's.
void SetUp_FI26(FieldEntry& e);

// What a box shows when the panel opens ("n/a" for the not-available value,
// except the site ID) and after the random fill (the value, never "n/a").
std::string FI26SetUpText(FieldEntry& e, const FI26Field& f);
std::string FI26FilledText(FieldEntry& e, const FI26Field& f);

// A report type's check box ticked or cleared. A ninth type is refused with
// the message; the selection and its count stay as they were.
enum class SensorChoice { Selected, Unselected, Refused };
SensorChoice chkSensorMsg_Click(FieldEntry& e, int Index, bool Ticked);

// Both leave the choice of report types alone.
void cmdRandom26_Click(FieldEntry& e);
void cmdN_A_Fi26_Click(FieldEntry& e);

}  // namespace kw
