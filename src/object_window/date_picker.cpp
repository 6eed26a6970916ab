#include "object_window/date_picker.h"

#include <algorithm>

#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/window_layout.h"

namespace kw {

namespace {

std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> items;
    for (int i = first; i <= last; ++i) items.push_back(Format(i, "00"));
    return items;
}

// The days of a month of the given year, leap years by the calendar's rule.
int DaysInMonth(int year, int month) { return Day(DateSerial(year, month + 1, 0)); }

// What OK writes: the ETA, or the from or until time of a tidal-window position.
struct Purpose {
    bool eta = false;
    bool from = false;
    int position = 0;  // 1-3 for the tidal window, 0 for none
};

Purpose PurposeOf(const std::string& text) {
    if (text == kVesselETAPurpose) return {true, false, 0};
    for (int i = 1; i <= 3; ++i) {
        for (bool from : {true, false})
            if (text == TidalWindowPurpose(from, i)) return {false, from, i};
    }
    return {};
}

}  // namespace

std::string TidalWindowPurpose(bool from, int position) {
    return std::string(from ? "TW from" : "TW until") + Str(position);
}

std::string ETACaption(VBDate eta) { return eta != 0 ? FormatDate(eta, "dd mmm  hh:mm") : "n/a"; }

const std::vector<std::string>& DatePicker::MonthItems() {
    static const std::vector<std::string> items = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return items;
}

const std::vector<std::string>& DatePicker::HourItems() {
    static const std::vector<std::string> items = Numbers(0, 23);
    return items;
}

const std::vector<std::string>& DatePicker::MinuteItems() {
    static const std::vector<std::string> items = Numbers(0, 59);
    return items;
}

DatePicker::DatePicker(Global_Module& gm)
    : g(gm), Tag(std::to_string(gm.DatePickerObjectNo)), purpose_(gm.DatePickerPurpose) {
    const VBDate now = g.host->Now();
    year_ = Year(now);
    const AISObject& o = g.AISObjects[g.DatePickerObjectNo];
    Caption = "Set date for " + (o.Name.empty() ? "AIS vessel " + Tag : o.Name);
    const VBDate start = PurposeOf(purpose_).eta ? o.ETA : now;
    // The start value seen in the current year: 29 February of a leap year
    // opens at 28 February in a year without that day.
    month_ = Month(start);
    day_ = std::min(Day(start), DaysInMonth(year_, month_));
    lstDay = Numbers(1, 31);
    lstDay_Click(day_ - 1);
    lstMonth_Click(month_ - 1);
    lstHour_Click(Hour(start));
    lstMin_Click(Minute(start));
}

void DatePicker::lstDay_Click(int Index) {
    lstDayIndex = Index;
    day_ = Index + 1;
    ShowDate();
}

void DatePicker::lstMonth_Click(int Index) {
    lstMonthIndex = Index;
    const int days = DaysInMonth(year_, Index + 1);
    lstDay = Numbers(1, days);
    // The shown day, in the old month, moves back to the new month's last day.
    if (day_ > days) lstDay_Click(days - 1);
    month_ = Index + 1;
    ShowDate();
}

void DatePicker::lstHour_Click(int Index) {
    lstHourIndex = Index;
    hour_ = Index;
    ShowTime();
}

void DatePicker::lstMin_Click(int Index) {
    lstMinIndex = Index;
    minute_ = Index;
    ShowTime();
}

void DatePicker::ShowDate() { lblDate = FormatDate(DateSerial(year_, month_, day_), "dd mmm"); }

void DatePicker::ShowTime() { lblTime = Format(hour_, "00") + ":" + Format(minute_, "00"); }

VBDate DatePicker::PickedDate() const {
    return DateSerial(year_, month_, day_) + TimeSerial(hour_, minute_, 0);
}

std::optional<std::string> DatePicker::cmdOK_Click() {
    const VBDate picked = PickedDate();
    const int slot = std::stoi(Tag);
    AISObject& o = g.AISObjects[slot];
    const Purpose p = PurposeOf(purpose_);
    if (p.eta) {
        o.ETA = picked;
        if (slot >= VesselFormArray::lbound() && slot <= VesselFormArray::ubound())
            g.VesselForm[slot].Show_VoyageData();
        return ETACaption(picked);
    }
    if (p.position == 0) return std::nullopt;
    TidalWindowData& tw = o.TidalWindow;
    if (p.from) {
        // The window holds one month and day for its three positions.
        if (p.position == 1) {
            tw.Month = static_cast<Integer>(month_);
            tw.Day = static_cast<Integer>(day_);
        }
        tw.FromHour[p.position] = static_cast<Integer>(hour_);
        tw.FromMinute[p.position] = static_cast<Integer>(minute_);
    } else {
        tw.ToHour[p.position] = static_cast<Integer>(hour_);
        tw.ToMinute[p.position] = static_cast<Integer>(minute_);
    }
    if (g.BinaryMsgStandard == 0) return std::nullopt;
    return lblTime;
}

void cmdETA_Click(Global_Module& g, int slot, const std::function<bool()>& ShowPicker) {
    const std::string before = ETACaption(g.AISObjects[slot].ETA);
    g.DatePickerPurpose = kVesselETAPurpose;
    g.DatePickerObjectNo = static_cast<Integer>(slot);
    if (!ShowPicker()) return;
    if (ETACaption(g.AISObjects[slot].ETA) != before && KindOfSlot(slot) == WindowKind::ClassA)
        g.VesselForm[slot].Send_Msg(5, "A", "");
}

}  // namespace kw
