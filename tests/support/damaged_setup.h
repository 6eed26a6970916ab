#pragma once
// Configuration files as the writer writes them, damaged as an editor or a
// careless copy might damage them: files the program cannot read as they
// were written, which it must report in one box and keep at exit.
#include <string>

namespace kw::test {

// The section "REM AIS Vessels - Special manoeuvre indicator" with its Class
// A count and its 30 values emptied: 31 empty lines.
std::string SpecialManoeuvreEmptied(const std::string& file);

// A second copy of the section "REM AIS Vessels", its first object's name
// "TRAWLER" changed to "SECONDCOPY", at the end of the file or right after
// the section itself.
enum class CopyAt { End, AfterTheSection };
std::string VesselsCopied(const std::string& file, CopyAt at);

}  // namespace kw::test
