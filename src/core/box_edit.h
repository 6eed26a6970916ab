#pragma once
// The editing idiom of the program's entry boxes, written once: getting the
// focus keeps the box's text, Esc cancels the edit, and leaving the box
// stores only a text that was changed and not cancelled. The box's own rule
// decides what a changed text stores and how the box then shows it.
#include <string>

namespace kw {

class BoxEdit {
  public:
    void GotFocus(const std::string& text) { TextBeforeEdit = text; }
    void Escape() { EditCancelled = true; }

    // The text the box shows after it lost the focus: the text it had at the
    // focus after Esc (for this one leave), the text as it is when unchanged,
    // else what store(text) returns.
    template <class Store>
    std::string Leave(const std::string& text, Store&& store) {
        if (EditCancelled) {
            EditCancelled = false;
            return TextBeforeEdit;
        }
        if (text == TextBeforeEdit) return text;
        return store(text);
    }

    // Kept from one focus to the next, also across closing a window.
    std::string TextBeforeEdit;
    bool EditCancelled = false;
};

}  // namespace kw
