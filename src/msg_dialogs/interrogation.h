#pragma once
// The interrogation (message 15) of one or two user-controlled stations by
// a user-controlled object: station 1 is asked for one or two message
// types, station 2 for one, each with a slot offset. The requested types
// must suit the kind of station asked; the interrogated simulated stations
// answer at once through their own windows.
#include <array>
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Station lists: entry i is user slot i + 1 (slots 1-24).
inline constexpr int Msg15Stations = 24;
inline constexpr Integer Msg15MaxSlotOffset = 4095;

// The refusal of asking user slot `slot` for message type `type`, after
// "Msg type " and the type: empty when the kind of the slot accepts it.
std::string Msg15Refusal(int slot, Integer type);

class InterrogationDialog {
  public:
    // The dialog's load for sending user slot `slot`.
    InterrogationDialog(Global_Module& g, int slot);

    static constexpr const char* NotAvailable = "n/a";
    // The seven entries of each type list; the number in front is the type.
    static const std::vector<std::string>& MsgTypeItems();

    // One station list (0 station 1, 1 station 2) as the dialog shows it.
    struct StationBox {
        int ListIndex = 0;  // the chosen entry, -1 for a typed MMSI that no entry has
        std::string Text;   // what the box shows
    };
    std::vector<std::string> Stations;  // the entries of both lists
    std::array<StationBox, 2> cmbMMSI_RX{};
    std::array<int, 3> cmbMsgType{};  // chosen entries
    std::array<std::string, 3> txtSlotOffset{};
    bool chkTwoMsgType = false;
    bool chkTwoMMSI = false;

    void cmbMMSI_RX_Click(int Index, int entry);
    // The station box left with `text`, chosen or typed: false, having told
    // the user, when it is no MMSI (the focus then goes back to the box).
    bool cmbMMSI_RX_LostFocus(int Index, const std::string& text);
    void cmbMsgType_Click(int Index, int entry);
    void txtSlotOffset_LostFocus(int Index, const std::string& text);
    void chkTwoMsgType_Click(bool ticked) { chkTwoMsgType = ticked; }
    void chkTwoMMSI_Click(bool ticked) { chkTwoMMSI = ticked; }
    // "SEND Ch A" (0) / "SEND Ch B" (1): false, having told the user, when
    // a station is missing or a type does not suit its station; the dialog
    // then stays open. Else the interrogation and the answers go out.
    bool cmdSend_Click(int Index);

  private:
    AISObject& Sender();
    Long& DestMMSI(int Index);
    // The message type of type list Index.
    Integer& MsgId(int Index);
    Integer& SlotOffset(int Index);
    bool Relevant();
    void Answer(Long MMSI, Integer type, const std::string& channel);

    Global_Module& g;
    int slot_;
};

}  // namespace kw
