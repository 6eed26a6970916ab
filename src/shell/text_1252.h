#pragma once
// Engine text is Windows-1252 bytes; Qt text is Unicode. Convert at the edge.
#include <QString>
#include <string>
#include <string_view>

namespace kw {

QString FromWin1252(std::string_view s);
// Characters that Windows-1252 cannot hold become "?".
std::string ToWin1252(const QString& s);

}  // namespace kw
