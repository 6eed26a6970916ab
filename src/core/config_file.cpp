#include "core/config_file.h"

#include <fstream>

namespace kw {

// Stand-in until the configuration file is written and read: the writer
// leaves a file holding only its first section, the reader reads nothing.
bool Save_SetupFile(Global_Module& /*g*/, const std::string& FileName) {
    std::ofstream f(FileName, std::ios::binary | std::ios::trunc);
    f << "\"REM Version 10+\"\r\n";
    return static_cast<bool>(f);
}

void Read_SetupFile(Global_Module& /*g*/, const std::string& /*FileName*/) {}

}  // namespace kw
