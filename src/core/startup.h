#pragma once
// The start-up's work on the shared state, before any window exists: the
// configuration directory, the configuration file or the default scenario
// (with its one-time notice), the tables, the own-ship sentence records,
// range and bearing of object 1, and the UTC offset. The shell then creates
// the object windows and shows the main window.
#include <string>

namespace kw {

struct Global_Module;

inline constexpr const char* NoConfigFileNotice =
    "No config file exist. From version 10, old config files 'Kelpwind.ini' are not compatible. New config "
    "files will be stored as 'Kelpwind10.ini'. Default data loaded now and no comports initialized ! However "
    "you can import an old config file with File/Import.";

// programDir: the program's directory; ConfigPath becomes it with a trailing "/".
void Startup_PrepareState(Global_Module& g, const std::string& programDir);

// The full name of the default configuration file in ConfigPath.
std::string DefaultSetupFile(const Global_Module& g);

// The save when the main window unloads: the default file, unless the state
// came from a file that could be read only in part (SaveSetupAtExit).
void Save_SetupFileAtExit(Global_Module& g);

}  // namespace kw
