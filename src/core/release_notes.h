#pragma once
// The texts of the about box and the release notes window.
#include <string>

namespace kw {

inline constexpr const char* ProgramDescription =
    "User controlled simulation of up to 10 Class A vessels, 5 Base Stations, 3 SAR Aircrafts, 3 Class B "
    "vessel, 3 Aid To Navigation, 3 AIS-SART and 3 LongRange vessels. In addition random controlled objects "
    "can be added. AIS messages will be transmitted on selected comport, to be connected to your ECDIS or "
    "Radar for display.";

struct ReleaseNote {
    const char* Version;
    const char* YearMonth;  // "yyyy-mm"
    const char* Text;
};

// The released versions, newest first.
const ReleaseNote* ReleaseNotes(int& count);

// The version history as the release notes window shows it: one entry per
// version ("v ", version, two blanks, year and month, the description,
// continued on indented lines when long), the versions of one major number
// together, a line of 114 "*" set off by empty lines between major numbers,
// lines ended by CR LF.
std::string ReleaseNotesText();

}  // namespace kw
