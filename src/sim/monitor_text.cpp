#include "sim/monitor_text.h"

namespace kw {

void MonitorText::SetText(std::string_view text) {
    text_.assign(text);
    Changed();
}

void MonitorText::Append(std::string_view piece) {
    text_.append(piece);
    Changed();
}

void MonitorText::Clear() {
    SetText("");
    changes_ = 0;
}

// Runs on every change of the text. The cut is itself a change and comes back
// here once, finding the count at 0; so after a cut the count is 2.
void MonitorText::Changed() {
    if (changes_ > lineLimit_) {
        changes_ = 0;
        if (outputMode_) {
            const auto bang = text_.rfind('!');
            SetText(bang == std::string::npos ? std::string() : text_.substr(bang));
        } else {
            SetText("");
        }
    }
    // A 16-bit count: thousands of changes in a box with no lines would
    // overflow it, so it stops at its top.
    if (changes_ < 32767) ++changes_;
}

}  // namespace kw
