#pragma once
// The date and time picker: a day, a month, an hour and a minute for one
// date field of an object, always in the current year. The caller names the
// field and the object in DatePickerPurpose and DatePickerObjectNo; OK writes
// the record and gives the caption of the button that opened the picker.
//
// Purposes: "Vessel ETA" (AISObject.ETA, caption "dd mmm  hh:mm", starts at
// the stored ETA), and "TW from i" / "TW until i" for the tidal-window
// positions i = 1 to 3 (from or until hour and minute of position i, caption
// "hh:mm" while a binary message standard is chosen, starts at the present
// time); "TW from 1" also sets the window's month and day.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

inline constexpr const char* kVesselETAPurpose = "Vessel ETA";

// The tidal-window purpose of position 1-3: "TW from 2", "TW until 3".
std::string TidalWindowPurpose(bool from, int position);

// What an ETA button shows: the date "dd mmm  hh:mm", or "n/a" for the zero date.
std::string ETACaption(VBDate eta);

class DatePicker {
  public:
    // Opening: reads the purpose and the object, and shows the start value.
    explicit DatePicker(Global_Module& g);

    // "Set date for <name>", or "Set date for AIS vessel <slot>" without a name.
    std::string Caption;
    std::string lblDate;  // "dd mmm"
    std::string lblTime;  // "hh:mm"
    // "01" up to the last day of the month shown.
    std::vector<std::string> lstDay;
    // The selections: day and month lists 0-based (day 1, January = 0).
    int lstDayIndex = -1, lstMonthIndex = -1, lstHourIndex = -1, lstMinIndex = -1;

    static const std::vector<std::string>& MonthItems();   // "Jan" .. "Dec"
    static const std::vector<std::string>& HourItems();    // "00" .. "23"
    static const std::vector<std::string>& MinuteItems();  // "00" .. "59"

    void lstDay_Click(int Index);
    // Fits the day list to the month (a day beyond its end becomes the last
    // one), then shows the month.
    void lstMonth_Click(int Index);
    void lstHour_Click(int Index);
    void lstMin_Click(int Index);

    // Stores the picked date and time (seconds 0) by the purpose and returns
    // the caption of the button that opened the picker, or nothing when no
    // caption changes. The ETA is also shown again in its object window.
    std::optional<std::string> cmdOK_Click();

    // The picked date and time as OK takes it.
    VBDate PickedDate() const;

  private:
    void ShowDate();
    void ShowTime();

    Global_Module& g;
    std::string Tag;  // the object's slot
    std::string purpose_;
    int year_;
    int day_ = 1, month_ = 1, hour_ = 0, minute_ = 0;
};

// The object window's ETA button: the picker for the object's ETA; when its
// caption changed, a Class A vessel re-sends its static report (message 5,
// channel A, no comment block). ShowPicker shows the picker modally and
// returns whether OK closed it.
void cmdETA_Click(Global_Module& g, int slot, const std::function<bool()>& ShowPicker);

}  // namespace kw
