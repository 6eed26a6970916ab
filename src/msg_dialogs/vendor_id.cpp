#include "msg_dialogs/vendor_id.h"

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"

namespace kw {

VendorIdDialog::VendorIdDialog(Global_Module& gm, int slot) : g(gm), slot_(slot) {
    const AISObject& v = Object();
    if (v.VendorIdText != DefaultVendorId && !v.VendorIdText.empty()) {
        txtManufacturerID_Change(v.ManufacturerId);
        if (v.UnitModelCode >= 1 && v.UnitModelCode <= 15) cmbModelCode = v.UnitModelCode - 1;
        txtSerialNo_Change(Str(v.SerialNumber));
    } else {
        // The default's fields stand: a ticked default never sends another id.
        chkDefault_Click(true);
    }
}

AISObject& VendorIdDialog::Object() { return g.AISObjects[slot_]; }

std::vector<std::string> VendorIdDialog::ModelCodeItems() {
    std::vector<std::string> items;
    for (int i = 1; i <= 15; ++i) items.push_back(std::to_string(i));
    return items;
}

void VendorIdDialog::chkDefault_Click(bool ticked) {
    chkDefault = ticked;
    FieldsEnabled = !ticked;
    if (ticked) {
        Object().VendorIdText = DefaultVendorId;
        txtManufacturerID = "@@@";
        cmbModelCode = -1;
        txtSerialNo = "0";
    } else {
        Object().VendorIdText = "n/a";
        cmbModelCode = 0;
    }
}

void VendorIdDialog::txtManufacturerID_Change(const std::string& text) {
    std::string t = text;
    if (static_cast<int>(t.size()) > MaxManufacturerChars) {
        g.host->MsgBox("Max 3 characters allowed!", vbInformation, ProgramTitle);
        t = Left(t, MaxManufacturerChars);
    }
    txtManufacturerID = Check6BitText(g, t);
}

void VendorIdDialog::txtSerialNo_Change(const std::string& text) {
    // Only digits are taken (and the blank a shown number starts with), so
    // that the box always holds a whole number from 0 up.
    std::string t;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == ' ') t += c;
    }
    if (Val(t) > static_cast<double>(MaxSerialNumber)) {
        g.host->MsgBox("Max value 1048575 allowed!", vbInformation, ProgramTitle);
        t = std::to_string(MaxSerialNumber);
    }
    txtSerialNo = t;
}

void VendorIdDialog::txtManufacturerID_LostFocus() {
    if (EscPressed) {
        EscPressed = false;
        txtManufacturerID_Change(TextAtFocus);
        return;
    }
    if (txtManufacturerID != TextAtFocus) Object().VendorIdText = txtManufacturerID;
}

void VendorIdDialog::txtSerialNo_LostFocus() {
    if (!EscPressed) return;
    EscPressed = false;
    txtSerialNo_Change(TextAtFocus);
}

void VendorIdDialog::cmdSendMsg24_Click(int Index) {
    AISObject& v = Object();
    v.ManufacturerId = txtManufacturerID;
    v.UnitModelCode = cmbModelCode + 1;
    v.SerialNumber = CLng(Val(txtSerialNo));
    g.Msg24Channel = Index == 0 ? "A" : "B";
}

void VendorIdDialog::QueryUnload() { g.Msg24Channel = "X"; }

}  // namespace kw
