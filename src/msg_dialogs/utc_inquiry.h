#pragma once
// The UTC and date inquiry (message 10) of a user-controlled object to a
// station chosen from the active objects or typed. The destination is the
// program-wide ApplicationMMSI, which keeps it after the dialog; the
// inquired simulated station answers at once with message 11.
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

class UTCInquiryDialog {
  public:
    // The dialog's load for sending user slot `slot`.
    UTCInquiryDialog(Global_Module& g, int slot);

    static constexpr const char* NotAvailable = "n/a";

    // The list: per kind with an active object, Class A vessels, base
    // stations, SAR aircraft, Class B vessels and aids to navigation, one
    // entry per slot of the kind, the MMSI of an active one, else "n/a".
    std::vector<std::string> Items;
    int ListIndex = -1;  // none chosen, or a typed text
    std::string Text;    // what the box shows

    void cmbMMSI_RX_Click(int entry);
    // The box left with `text`, chosen or typed: false, having told the
    // user, when it is no MMSI (the focus then goes back to the box).
    bool cmbMMSI_RX_LostFocus(const std::string& text);
    // "SEND Ch A" (0) / "SEND Ch B" (1): false, having told the user, when
    // the box shows "n/a"; else the inquiry and the answer go out.
    bool cmdSend_Click(int Index);

  private:
    Global_Module& g;
    int slot_;
};

}  // namespace kw
