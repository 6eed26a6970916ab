#pragma once
// The vendor identification of message 24 part B (manufacturer's id, unit
// model code, serial number) and the channel of the next message 24 pair,
// as the dialog over an object window sets them. The dialog only stores:
// the object window's button sends part A and, 10 s later, part B.
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

class VendorIdDialog {
  public:
    // The dialog's load for user slot `slot`.
    VendorIdDialog(Global_Module& g, int slot);

    static constexpr const char* DefaultVendorId = "@@@@@@@";
    static constexpr Long MaxSerialNumber = 1048575;
    static constexpr int MaxManufacturerChars = 3;
    // "1" to "15".
    static std::vector<std::string> ModelCodeItems();

    // The controls as the dialog shows them.
    bool chkDefault = false;
    std::string txtManufacturerID = "n/a";
    int cmbModelCode = -1;  // entry 0-14 (model 1-15); -1 none
    std::string txtSerialNo = "0";
    bool FieldsEnabled = true;  // manufacturer, model and serial

    // "Set as default": ticked gives the all-zero id and locks the fields;
    // unticked frees them with model 1.
    void chkDefault_Click(bool ticked);
    // Every change of the two boxes: at most 3 six-bit characters in
    // capitals; a serial number of digits up to 1048575.
    void txtManufacturerID_Change(const std::string& text);
    void txtSerialNo_Change(const std::string& text);

    // The editing idiom of both boxes: the text at the focus, Esc, and the
    // end of the edit (Esc puts the text back; a changed manufacturer box
    // becomes the id the object window shows).
    void GotFocus(const std::string& text) { TextAtFocus = text; }
    void Escape() { EscPressed = true; }
    void txtManufacturerID_LostFocus();
    void txtSerialNo_LostFocus();

    // "SEND Ch A" (0) or "SEND Ch B" (1): the three fields into the record
    // and the channel into Msg24Channel. Sends nothing itself.
    void cmdSendMsg24_Click(int Index);
    // Closed from the window frame: Msg24Channel "X", nothing else stored.
    void QueryUnload();

  private:
    AISObject& Object();

    Global_Module& g;
    int slot_;
    std::string TextAtFocus;
    bool EscPressed = false;
};

}  // namespace kw
