#pragma once
// The traffic monitor's text and the rule that keeps it short: after more
// changes than the box has lines, output mode cuts the text back to its last
// AIS sentence (from its last "!") and input mode empties it.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

class MonitorText {
  public:
    // One text line is taken as 255 twips of the box's height.
    static Integer LineLimitForHeight(int heightTwips) { return static_cast<Integer>(heightTwips / 255); }

    void SetLineLimit(Integer limit) { lineLimit_ = limit; }
    Integer LineLimit() const { return lineLimit_; }
    void SetOutputMode(bool output) { outputMode_ = output; }

    // Replaces the text (a change of the text, like every write below).
    void SetText(std::string_view text);
    // The new text is the old text followed by piece.
    void Append(std::string_view piece);
    // Empties the text and resets the change count.
    void Clear();

    const std::string& Text() const { return text_; }
    Integer ChangeCount() const { return changes_; }

  private:
    void Changed();

    std::string text_;
    Integer changes_ = 0;
    Integer lineLimit_ = 0;
    bool outputMode_ = true;
};

}  // namespace kw
