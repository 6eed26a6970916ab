#pragma once
// The configuration file "Kelpwind10.ini" and files like it.
#include <string>

namespace kw {

struct Global_Module;

inline constexpr const char* DefaultSetupFileName = "Kelpwind10.ini";

// Writes the whole configuration to FileName; false when it was not written
// (the reason has been shown to the user).
bool Save_SetupFile(Global_Module& g, const std::string& FileName);
// Reads FileName over the current state. The caller has checked that it exists.
void Read_SetupFile(Global_Module& g, const std::string& FileName);

}  // namespace kw
