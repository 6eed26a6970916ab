#include "support/damaged_setup.h"

#include <gtest/gtest.h>

namespace kw::test {

namespace {

// Where the header line of a section begins; npos (a failure) without it.
std::size_t HeaderOf(const std::string& file, const std::string& header) {
    const std::size_t at = file.find("\"" + header + "\"\r\n");
    if (at == std::string::npos) ADD_FAILURE() << "no section \"" << header << "\"";
    return at;
}

// Where the line after the one at `at` begins.
std::size_t NextLine(const std::string& file, std::size_t at) { return file.find("\r\n", at) + 2; }

}  // namespace

std::string SpecialManoeuvreEmptied(const std::string& file) {
    const std::size_t header = HeaderOf(file, "REM AIS Vessels - Special manoeuvre indicator");
    if (header == std::string::npos) return file;
    const std::size_t from = NextLine(file, header);
    std::size_t to = from;
    std::string emptied;
    for (int line = 0; line <= 30; ++line) {
        to = NextLine(file, to);
        emptied += "\r\n";
    }
    return file.substr(0, from) + emptied + file.substr(to);
}

std::string VesselsCopied(const std::string& file, CopyAt at) {
    const std::size_t from = HeaderOf(file, "REM AIS Vessels");
    const std::size_t to = HeaderOf(file, "REM AIS Vessels - ITU-R 1371-3 added items Nov 2006");
    if (from == std::string::npos || to == std::string::npos) return file;
    std::string copy = file.substr(from, to - from);
    const std::size_t name = copy.find("\"TRAWLER\"");
    if (name == std::string::npos) {
        ADD_FAILURE() << "the first object is not named TRAWLER";
        return file;
    }
    copy.replace(name, 9, "\"SECONDCOPY\"");
    return at == CopyAt::End ? file + copy : file.substr(0, to) + copy + file.substr(to);
}

}  // namespace kw::test
