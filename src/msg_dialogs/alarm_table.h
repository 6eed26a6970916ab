#pragma once
// The integrity alarm table: 40 alarm ids, of which those with a text can be
// set (condition, acknowledge state) and marked to be sent. The dialog works
// on a copy of ALRSettings; SEND stores it and sends the marked alarms as
// ALR sentences.
#include <functional>
#include <string>

#include "core/settings.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

inline constexpr int AlarmCount = 40;

// What the cells of one alarm row show.
struct AlarmRow {
    std::string Condition;    // column 1: "A" or "V"; empty for an id without alarm
    std::string Acknowledge;  // column 2: the same
    std::string Text;         // column 3: the alarm's description
    bool Send = false;        // column 4: "YES"
};

class AlarmTable {
  public:
    // The rows as ALRSettings and AlarmText have them: an unset state shows "V".
    explicit AlarmTable(Global_Module& g);

    static constexpr int ColCondition = 1;
    static constexpr int ColAcknowledge = 2;
    static constexpr int ColText = 3;
    static constexpr int ColSend = 4;
    static constexpr const char* SendMark = "YES";

    const AlarmRow& Row(int id) const { return rows_[id]; }
    // Column 0: four blanks and the id with its leading blank.
    static std::string IdText(int id);
    // The text of cell (id, col) as the grid shows it (col 1-4).
    std::string CellText(int id, int col) const;

    // A press on cell (id, col): the condition or acknowledge state toggles
    // between "V" and "A"; the text and SEND cells toggle the mark. Rows
    // without an alarm, and every row while a send is under way, stay as
    // they are.
    void Cell_Click(int id, int col);

    // SEND: stores the states and marks of all 40 rows in ALRSettings, then
    // writes one ALR sentence per marked alarm in id order, calling yield
    // after each row so that the event loop runs between sentences. Returns
    // false, doing nothing, when a send is already under way.
    bool cmdSend_Click(const std::function<void()>& yield);
    bool Sending() const { return sending_; }

  private:
    Global_Module& g;
    VBArray<AlarmRow, 1, 40> rows_;
    bool sending_ = false;
};

}  // namespace kw
