#pragma once
// The IEC 61162-450 settings window's rules: what it shows on load, the
// check of its tag-block texts, and what OK stores.
#include <string>
#include <string_view>

#include "core/settings.h"

namespace kw {

struct Global_Module;

// Texts shown for empty fields.
inline constexpr const char* IEC450DefaultSource = "Kelpwind";
inline constexpr const char* IEC450DefaultDestination1 = "Listener 1";
inline constexpr const char* IEC450DefaultDestination2 = "Listener 2";
inline constexpr const char* IEC450DefaultText = "Type your text string here";

// What the window shows for the stored settings: the check boxes as stored,
// each empty text replaced by its default.
IEC450Settings IEC450_FormValues(const IEC450Settings& stored);

// A tag-block text goes into every framed sentence, so it may not hold the
// characters that delimit sentences, fields or the block (IEC 61162-1:
// CR, LF, $ * , ! \ ^ ~ and DEL), nor other control characters or
// characters outside printable ASCII.
bool Check_TagBlockText(std::string_view text);
std::string TagBlockTextError(std::string_view text);
// The check of a text box that loses the focus: a refusal shows the error
// box (critical icon, the program's title).
bool Validate_TagBlockTextBox(Global_Module& g, const std::string& text);

// OK: every field takes the window's value and the box "IEC 61162-450
// option enabled." or "... disabled." is shown. False, with the error box,
// when one of the four texts is refused; nothing is stored then.
bool IEC450_Apply(Global_Module& g, const IEC450Settings& form);

}  // namespace kw
