#pragma once
// Items of the configuration file. A line holds items separated by ","; a
// text stands in double quotes, a Boolean is #TRUE# or #FALSE#, a date
// #yyyy-mm-dd hh:mm:ss#, a number is decimal with "." whatever the locale.
// Lines end with CR LF. The reader takes items one at a time regardless of
// line breaks, so what lands where is decided by the count of items alone.
#include <ios>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

// ---- Writing ---------------------------------------------------------------

// A text in double quotes. The format has no escape for a quote inside a
// text, so one is written as "'": otherwise the text would split into two
// items and shift every later item of the file.
std::string Item_Text(std::string_view text);
std::string Item_Bool(bool value);
std::string Item_Integer(long long value);
// The shortest of 7, 8 or 9 significant digits (15, 16 or 17 for a Double)
// that reads back to the same value, in the classic layout: no "0" before
// the point (".5", "-.5"), whole values without a point, exponent form
// "1E-05" / "1.234568E+07" outside the fixed range. Not-a-number is written
// as 0 and an infinity as the largest finite value of its sign.
std::string Item_Single(Single value);
std::string Item_Double(Double value);
// #yyyy-mm-dd hh:mm:ss#; the time is left out when it is 00:00:00 and the
// date when it is 1899-12-30, the zero date itself is #1899-12-30#.
std::string Item_Date(VBDate value);

// ---- Reading ---------------------------------------------------------------

struct SetupItem {
    std::string Text;        // without the quotes of a quoted item
    bool Quoted = false;     // the item stood in double quotes
    bool LineStart = false;  // nothing but blanks before it on its line
    bool LineEnd = false;    // nothing but blanks after it on its line
    long Line = 0;           // line on which the item starts, from 1
    std::size_t Length = 0;  // its characters in the file (Text keeps at most MaxItemLength)
};

// Splits a stream into items. Blanks before an item are skipped; a quoted
// item runs to its closing quote (line breaks included) and whatever follows
// it up to the next comma or line end is dropped; any other item ends at the
// next comma or line end, trailing blanks removed. A line end separates items
// like a comma, so a comma at the end of a line (or of the file) is followed
// by an empty item, and an empty line (or one of blanks) is one. CR LF, LF or
// CR end a line. An item longer than MaxItemLength keeps its first
// MaxItemLength characters, so that no input makes memory grow unbounded. A
// UTF-8 byte-order mark at the start of the stream (put there by editors that
// save "UTF-8 with BOM") is skipped. A read the system refuses (a directory in
// the file's place, a disk or network error) ends the input there, and
// ReadError tells why.
class SetupItemReader {
  public:
    static constexpr std::size_t MaxItemLength = 65536;
    // The stream is taken this many characters at a time.
    static constexpr std::size_t ChunkSize = 16384;

    explicit SetupItemReader(std::istream& in);
    // The next item; false at the end of the file or once a read failed.
    bool Next(SetupItem& item);
    long Line() const { return line_; }
    // The system's description of the read that ended the input early;
    // empty when the input ended at the end of the file.
    const std::string& ReadError() const { return readError_; }

  private:
    static constexpr int kEof = std::char_traits<char>::eof();

    // The characters are taken from the stream a chunk at a time, so that
    // looking at and taking one is plain work on memory, inline where the
    // item is read. Fill, which takes the next chunk, is the one place that
    // catches a read the system refuses; false at the end of the input.
    bool Fill();
    int Peek() { return pos_ < end_ || Fill() ? static_cast<unsigned char>(*pos_) : kEof; }
    int Get() { return pos_ < end_ || Fill() ? static_cast<unsigned char>(*pos_++) : kEof; }
    void SkipByteOrderMark();
    // Consumes a line end whose first character is c (already peeked).
    void TakeLineEnd(int c);

    std::streambuf* buf_;  // nullptr once the input has ended
    std::unique_ptr<char[]> chunk_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    long line_ = 1;
    bool lineStart_ = true;
    std::string readError_;
};

// Conversions of an item's text. Each gives no value when the text is not of
// that kind. An empty text is a number 0, False and the zero date, as the
// classic reader takes an empty item.
// A number: optional sign, digits with at most one ".", optional exponent
// (E or D, optional sign, digits); #TRUE# and #FALSE# count as -1 and 0.
std::optional<double> Item_ToDouble(std::string_view text);
std::optional<float> Item_ToSingle(std::string_view text);
// #TRUE#, #FALSE#, True, False (any case) or a number (not 0 is true).
std::optional<bool> Item_ToBool(std::string_view text);
// #yyyy-mm-dd#, #hh:mm:ss#, #yyyy-mm-dd hh:mm:ss#, ## (the zero date), or a
// number of days; whether the date lies in the calendar is the caller's check.
std::optional<VBDate> Item_ToDate(std::string_view text);

}  // namespace kw
