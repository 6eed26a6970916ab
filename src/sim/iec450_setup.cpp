#include "sim/iec450_setup.h"

#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

IEC450Settings IEC450_FormValues(const IEC450Settings& stored) {
    IEC450Settings f = stored;
    if (f.Source.empty()) f.Source = IEC450DefaultSource;
    if (f.Destination1.empty()) f.Destination1 = IEC450DefaultDestination1;
    if (f.Destination2.empty()) f.Destination2 = IEC450DefaultDestination2;
    if (f.Text.empty()) f.Text = IEC450DefaultText;
    return f;
}

bool Check_TagBlockText(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7E) return false;
        switch (c) {
            case '$':
            case '*':
            case ',':
            case '!':
            case '\\':
            case '^':
            case '~':
                return false;
            default:
                break;
        }
    }
    return true;
}

std::string TagBlockTextError(std::string_view text) {
    return std::string(text) +
           " is not a valid text! The characters $ * , ! \\ ^ ~ and characters outside printable ASCII are "
           "not "
           "allowed in a TAG block";
}

bool Validate_TagBlockTextBox(Global_Module& g, const std::string& text) {
    if (Check_TagBlockText(text)) return true;
    g.host->MsgBox(TagBlockTextError(text), vbCritical, ProgramTitle);
    return false;
}

bool IEC450_Apply(Global_Module& g, const IEC450Settings& form) {
    for (const std::string* t : {&form.Source, &form.Destination1, &form.Destination2, &form.Text})
        if (!Validate_TagBlockTextBox(g, *t)) return false;
    g.host->MsgBox(form.Enabled ? "IEC 61162-450 option enabled." : "IEC 61162-450 option disabled.",
                   vbInformation, ProgramTitle);
    g.IEC450 = form;
    return true;
}

}  // namespace kw
