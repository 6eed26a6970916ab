#pragma once
// The reading side of the configuration file: items read into the fields that
// the section functions name, with the checks of each field. The older
// format's import reads with it too.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config_items.h"
#include "core/config_layout.h"
#include "core/helpers.h"
#include "core/vb.h"

namespace kw {

struct Global_Module;

class ReaderIO final : public SetupIO {
  public:
    explicit ReaderIO(SetupItemReader& items) : items_(items) {}

    bool Reading() const override { return true; }
    int NoOfObjects() const override { return noOfObjects_; }
    void SetNoOfObjects(int n) { noOfObjects_ = n; }
    void BeginSection(const std::string& header) {
        section_ = header;
        record_.clear();
        objectsPassedOver_ = false;
    }
    // The section begun has been read: up to the next header only empty
    // items (blank lines) may follow, unless its object lines were passed
    // over by design. Anything else is an item the section did not hold: an
    // empty line or an added item inside it moved its values by one.
    void EndSection() { expectHeader_ = !objectsPassedOver_; }
    // An item between sections; a header (known or not) is not one.
    void BetweenSections(const SetupItem& item) {
        if (!expectHeader_ || (item.Text.empty() && !item.Quoted)) return;
        expectHeader_ = false;
        NotReadAsWritten(item.Line, section_,
                         "more items than the section holds; an empty line or an added item inside the "
                         "section has moved its values");
    }
    void Header() { expectHeader_ = false; }
    // The first place, in the order of the file, where the file was not as
    // the writer writes it (what, at line, in section), though the reading
    // went on.
    void NotReadAsWritten(long line, const std::string& section, const std::string& what) {
        if (notAsWritten_.empty())
            notAsWritten_ = "was not read as written at line " + std::to_string(line) + ", section \"" +
                            section + "\": " + what;
    }
    // That first place, as a problem for ReportRead; empty when there was none.
    const std::string& NotAsWritten() const { return notAsWritten_; }
    bool Stopped() const { return !damage_.empty(); }
    const std::string& Damage() const { return damage_; }
    const std::vector<std::string>& Corrections() const { return corrections_; }
    // The characters of six-bit texts replaced by "*", each once per text.
    const std::string& Replaced6BitChars() const { return replaced6Bit_; }
    // The characters of the EPIRB hex id replaced by "0", every one.
    const std::string& ReplacedHexChars() const { return replacedHex_; }

    void Item(Integer& v) override {
        if (auto d = Number()) {
            if (*d < -32768.5 || *d >= 32767.5) return DoesNotFit();
            v = CInt(*d);
        }
    }
    void Item(Long& v) override {
        if (auto d = Number()) {
            if (*d < -2147483648.5 || *d >= 2147483647.5) return DoesNotFit();
            v = CLng(*d);
        }
    }
    void Item(Single& v) override {
        const SetupItem* it = Next();
        if (!it) return;
        if (auto f = Item_ToSingle(it->Text)) {
            v = *f;
        } else {
            Stop(Where() + "is not a number that fits its field");
        }
    }
    void Item(Double& v) override {
        if (auto d = Number()) v = *d;
    }
    void Item(bool& v) override {
        const SetupItem* it = Next();
        if (!it) return;
        if (auto b = Item_ToBool(it->Text)) {
            v = *b;
        } else {
            Stop(Where() + "is not True or False");
        }
    }
    void Item(const TextItem& t) override {
        const SetupItem* it = Next();
        if (!it) return;
        t.Value = it->Text;
        const std::size_t width =
            t.Width > 0 ? static_cast<std::size_t>(t.Width) : SetupItemReader::MaxItemLength;
        if (it->Length > width) {
            Corrected(std::string(t.Name) + ": " + std::to_string(it->Length) + " characters cut to " +
                      std::to_string(width));
            t.Value.resize(std::min(t.Value.size(), width));
        }
        // Stored as it goes on air, so that the file saved at exit holds
        // it and no later start reports it again.
        if (t.Kind == TextKind::SixBit) {
            // Each character once per text, however often it stands there.
            std::string once;
            for (char c : ReplaceUncarriedChars(t.Value))
                if (once.find(c) == std::string::npos) once += c;
            replaced6Bit_ += once;
        } else if (t.Kind == TextKind::HexDigits) {
            replacedHex_ += ReplaceNonHexDigits(t.Value);
        }
    }
    void Item(const DateItem& d) override {
        const SetupItem* it = Next();
        if (!it) return;
        if (auto v = Item_ToDate(it->Text)) {
            d.Value = *v;
            if (!IsCalendarDate(*v)) {
                d.Value = std::clamp(*v, MinDate, MaxDate);
                Corrected(std::string(d.Name) + ": " + item_.Text + " -> " + Item_Date(d.Value));
            }
        } else {
            Stop(Where() + "is not a date");
        }
    }
    void Item(const RangedItem& r) override {
        if (auto d = Number()) {
            if (r.HasNotAvailable && *d == r.NotAvailable) {
                r.Value = static_cast<Integer>(r.NotAvailable);
            } else {
                r.Value = static_cast<Integer>(Clamp(*d, r.Lo, r.Hi, r.Name));
            }
        }
    }
    void Item(const RangedLongItem& r) override {
        if (auto d = Number()) {
            bool outside = false;
            long v = Within(*d, r.Lo, r.Hi, outside);
            if (r.Unit != 0) {
                v = v / r.Unit * r.Unit;
                if (v == 0) v = r.ZeroAs;
            }
            if (outside) Corrected(std::string(r.Name) + ": " + item_.Text + " -> " + std::to_string(v));
            r.Value = static_cast<Long>(v);
        }
    }
    void EndLine() override {}

    void ObjectsPassedOver() override {
        objectsPassedOver_ = true;
        if (firstPassedOver_.empty()) firstPassedOver_ = section_;
    }
    // The first section whose object lines were passed over, or empty.
    const std::string& FirstPassedOver() const { return firstPassedOver_; }
    // Each value is compared with the one read first.
    void Repeated(Integer value, const char* name) override {
        if (Stopped()) return;
        const auto [first, isFirst] = repeated_.try_emplace(name, FirstRead{value, item_.Line, section_});
        if (isFirst || first->second.Value == value) return;
        NotReadAsWritten(item_.Line, section_,
                         std::string(name) + " is " + std::to_string(value) + " there but " +
                             std::to_string(first->second.Value) + " at line " +
                             std::to_string(first->second.Line) + ", section \"" + first->second.Section +
                             "\"; the later value was taken");
    }
    void At(const std::string& record) override { record_ = record; }
    void Corrected(const std::string& what) override {
        std::string line = record_.empty() ? what : record_ + " " + what;
        for (const auto& c : corrections_)
            if (c == line) return;
        corrections_.push_back(line);
    }

  private:
    // The next item, or nothing once reading has stopped.
    const SetupItem* Next() {
        if (Stopped()) return nullptr;
        if (!items_.Next(item_)) {
            Stop("the file ends inside the section \"" + section_ + "\"");
            return nullptr;
        }
        return &item_;
    }
    std::optional<double> Number() {
        const SetupItem* it = Next();
        if (!it) return std::nullopt;
        auto d = Item_ToDouble(it->Text);
        if (!d) Stop(Where() + "is not a number");
        return d;
    }
    // Whole number nearest to d within lo..hi; `outside` tells whether d lay outside.
    static long Within(double d, long lo, long hi, bool& outside) {
        outside = d < static_cast<double>(lo) || d > static_cast<double>(hi);
        if (d < static_cast<double>(lo)) return lo;
        if (d > static_cast<double>(hi)) return hi;
        return static_cast<long>(CLng(d));
    }
    // The same, a value outside noted.
    long Clamp(double d, long lo, long hi, const char* name) {
        bool outside = false;
        const long v = Within(d, lo, hi, outside);
        if (outside) Corrected(std::string(name) + ": " + item_.Text + " -> " + std::to_string(v));
        return v;
    }
    std::string Where() const {
        std::string shown = item_.Text.size() > 40 ? item_.Text.substr(0, 40) + "..." : item_.Text;
        return "line " + std::to_string(item_.Line) + " of the file, in the section \"" + section_ +
               "\": \"" + shown + "\" ";
    }
    void DoesNotFit() { Stop(Where() + "does not fit its field"); }
    void Stop(const std::string& reason) {
        if (damage_.empty()) damage_ = reason;
    }

    SetupItemReader& items_;
    SetupItem item_;
    int noOfObjects_ = 0;
    std::string section_;
    std::string record_;
    std::string damage_;
    std::vector<std::string> corrections_;
    std::string replaced6Bit_;
    std::string replacedHex_;
    bool objectsPassedOver_ = false;
    bool expectHeader_ = false;
    std::string notAsWritten_;
    std::string firstPassedOver_;
    struct FirstRead {
        Integer Value;
        long Line;
        std::string Section;
    };
    std::map<std::string, FirstRead> repeated_;
};

// A line that starts a section: one item alone on it that begins "REM ",
// whether the reader knows the section or not.
inline bool IsHeaderLine(const SetupItem& item) {
    return item.LineStart && item.LineEnd && item.Text.starts_with("REM ");
}

const SetupSection* FindSection(const std::string& header);

// Said of a file read only in part, which is kept as it is: the partial
// state would replace the user's settings if it were saved over it at exit.
inline constexpr const char* NotWrittenOverText =
    " The settings will not be saved when the program ends, so that no file is written over; File Save or "
    "Save As stores them.";

// One box after the read for everything that was not as it should be: the
// problem that cut the read short (a text after "The configuration file
// <name> ", or empty) and the values that were corrected. Before it, each
// character of a six-bit text replaced by "*" is reported once, and the
// characters of the EPIRB hex id replaced by "0" together in one, in boxes
// that do not hold the start up.
void ReportRead(Global_Module& g, const std::string& fileName, const ReaderIO& io,
                const std::string& problem = {});

}  // namespace kw
