#pragma once
// FI 29 and 30, text description, without its window: one panel for both
// FIs on the record's linkage ID and text. FI 29 carries up to 161
// characters, FI 30 up to 155.
#include <string>

#include "asm_editor/field_entry.h"

namespace kw {

// txtData29(0), the linkage ID.
extern const FieldSpec FI29LinkageBox;
// txtData29(1), the text, under the limit of FI 29 or FI 30.
const FieldSpec& FI29TextBox(Integer FI);
// lblMaxChar: "Max 161 characters" or "Max 155 characters".
std::string FI29MaxCharText(Integer FI);
// What the text box shows at opening: the stored text, or "n/a"; for FI 30
// the part it sends (155 characters). The record keeps the whole text, so
// that an FI 30 opened and cancelled leaves an FI 29 text as it was.
std::string FI29TextShown(FieldEntry& e, Integer FI);

}  // namespace kw
