#pragma once
// The program's title (message box titles, settings) and its version text.

namespace kw {

inline constexpr const char* ProgramTitle = "Kelpwind";
inline constexpr const char* ProgramVersion = "10.01 2025-03-13";

}  // namespace kw
