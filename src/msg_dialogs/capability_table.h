#pragma once
// The function-identifier capability table of one object (DAC 1, FI 0-63):
// the flags its capability reply reports. The dialog edits a working copy
// shown in four grids of 16 rows; only ACCEPT writes the flags back.
#include <array>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct AISObject;

inline constexpr int CapabilityGrids = 4;
inline constexpr int CapabilityRowsPerGrid = 16;
inline constexpr int CapabilityFICount = CapabilityGrids * CapabilityRowsPerGrid;

// The function identifier of row j (1-16) of grid k (0-3).
constexpr int CapabilityFI(int k, int j) { return CapabilityRowsPerGrid * k + j - 1; }

class CapabilityTable {
  public:
    explicit CapabilityTable(const AISObject& v);

    // " 0" for not available, seven blanks and "1" for available.
    std::string FlagText(int fi) const;
    // " FI" number of the row, with its leading blank.
    static std::string FIText(int fi);
    bool Available(int fi) const { return flags_.at(Index(fi)); }

    // A click on a flag cell: the flag of that identifier toggles (the
    // object's record is not touched).
    void Toggle(int fi);
    // ACCEPT: every flag into the object's FICapability.
    void Accept(AISObject& v) const;

  private:
    static std::size_t Index(int fi) { return static_cast<std::size_t>(fi); }
    std::array<bool, CapabilityFICount> flags_{};
};

}  // namespace kw
