#pragma once
// The assigned mode command (message 16) of a user base station: one or two
// user-controlled destinations, each with an increment and an offset. Sending
// also puts the simulated destinations into assigned mode for 4 to 8 minutes
// at the interval the command gives them.
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;
struct AISTables;

// Destination lists: entry i is user slot i + 1 (slots 1-24).
inline constexpr int Msg16Destinations = 24;
// Offset list: n = 20, 40, ..., 600 reports per 10 minutes.
inline constexpr int Msg16OffsetEntries = 30;
inline constexpr int Msg16IncrementUndefined = 7;

// Whether user slot `slot` can be addressed: an active Class A vessel, SAR
// aircraft, Class B vessel or aid to navigation.
bool Msg16Addressable(const Global_Module& g, int slot);
// The destination list of the dialogs that address user-controlled stations
// (messages 15 and 16): entry i is user slot i + 1, its MMSI as plain digits
// when it can be addressed, else "n/a".
std::vector<std::string> AddressableStations(const Global_Module& g);
// The last entry of the list that shows MMSI; -1 when none does.
int StationEntryOf(const std::vector<std::string>& Stations, Long MMSI);
// The assigned reporting interval in seconds of increment code 1-6, or of
// code 0 with `offset` reports per 10 minutes (at most 600, rounded up to a
// multiple of 20, as a mobile station takes it). Code 7 has none (0).
Single Msg16AssignedInterval(const AISTables& t, Integer code, Integer offset);
// The offset list's entry for a stored offset (offset / 20 - 1, rounded
// half to even); -1 when the list has none for it.
int Msg16OffsetIndex(Integer offset);

class AssignedModeDialog {
  public:
    // The dialog's load for base station slot `baseStation` (11-15).
    AssignedModeDialog(Global_Module& g, int baseStation);

    static constexpr const char* NotAvailable = "n/a";

    // One row of lists, A (0) or B (1), as the dialog shows it.
    struct Row {
        std::vector<std::string> Destinations;
        int Destination = 0;  // selected entry
        int Increment = 0;    // selected entry = increment code
        int Offset = -1;      // selected entry, -1 when the box shows typed text
        std::string OffsetText;
        bool Enabled = true;  // destination and increment lists
        bool OffsetEnabled = true;
    };
    const Row& RowOf(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    bool chkTwoMMSI = false;

    std::vector<std::string> IncrementItems() const;
    std::vector<std::string> OffsetItems() const;

    void cmbMMSi_RX_Click(int r, int index);
    void cmbIncrement_Click(int r, int code);
    void cmbOffset_Click(int r, int index);
    // The offset box loses the focus with `text`, typed or chosen.
    void cmbOffset_LostFocus(int r, const std::string& text);
    void chkTwoMMSI_Click(bool ticked);
    // "SEND Ch A" / "SEND Ch B" with channel "A" or "B": false, having told
    // the user, when a destination is not valid; the dialog then stays.
    bool cmdSend_Click(const std::string& channel);

  private:
    AISObject& Sender();
    Integer& OffsetOf(int r);
    Integer& IncrementOf(int r);
    Row& RowAt(int r) { return rows_.at(static_cast<std::size_t>(r)); }
    bool ClassBDestination(int r) const;
    void ClassBNote();
    void SelectStoredOffset(int r);
    void Assign(int r);

    Global_Module& g;
    int sender_;
    std::vector<Row> rows_{2};
};

}  // namespace kw
