#pragma once
// The configuration file "Kelpwind10.ini" and files like it: the scenario
// and the settings, written and read whole.
#include <string>

namespace kw {

struct Global_Module;

inline constexpr const char* DefaultSetupFileName = "Kelpwind10.ini";

// Writes the whole configuration to FileName. The file is first written
// beside it under a temporary name and only then put in its place, so that a
// failed save leaves the previous file as it was. Returns false when the file
// was not written; the reason has then been shown to the user.
bool Save_SetupFile(Global_Module& g, const std::string& FileName);

// Reads FileName over the current state (nothing is cleared first). The
// caller has checked that the file exists. A file of the older format is
// refused with a notice; values out of range are corrected and a damaged file
// is read up to the damage, both reported in one box after the read. Returns
// false when the file could not be read whole (damaged, cut short, a section
// holding more items than it has or standing twice, a Class A count that
// differs from the one before, or no configuration file at all): the state is then not saved at exit
// (SaveSetupAtExit), so that what the user has is not replaced by the part
// that could be read.
bool Read_SetupFile(Global_Module& g, const std::string& FileName);

// The directory for the configuration file, with a trailing "/": programDir
// when a file can be created there, otherwise userConfigDir (created when it
// is missing), so that an installed program can still save its settings.
std::string Choose_ConfigPath(const std::string& programDir, const std::string& userConfigDir);

}  // namespace kw
