/*
 * Gives both text messages the same box and the same stored text, with only the length limit
 * chosen by FI. Any FI other than 30 gets the FI 29 limit.
 */
#include "asm_editor/fi29_text.h"

#include "asm_editor/panel_common.h"
#include "core/binary_blocks.h"
#include "core/global_module.h"

namespace kw {

namespace {

FieldRef TextDescription(Global_Module&, AISObject& v) { return &v.TextDescription; }

constexpr FieldSpec kFI29Text =
    Text("txtData29", 1, TextDescription,
         {.MaxLength = MaxTextDescriptionFI29, .LengthMessage = "Max 161 characters"});
constexpr FieldSpec kFI30Text =
    Text("txtData29", 1, TextDescription,
         {.MaxLength = MaxTextDescriptionFI30, .LengthMessage = "Max 155 characters"});

}  // namespace

const FieldSpec FI29LinkageBox = LinkageIdBox("txtData29");

const FieldSpec& FI29TextBox(Integer FI) { return FI == 30 ? kFI30Text : kFI29Text; }

std::string FI29MaxCharText(Integer FI) { return FI29TextBox(FI).Text.LengthMessage; }

// The cut is made on the returned copy, so the record is untouched. "n/a" and shorter texts pass
// through whole.
std::string FI29TextShown(FieldEntry& e, Integer FI) {
    const std::string shown = e.Shown(FI29TextBox(FI));
    return FI == 30 ? shown.substr(0, MaxTextDescriptionFI30) : shown;
}

}  // namespace kw
