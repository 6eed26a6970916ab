#pragma once
// Cuts a received byte stream into lines at LF. One instance per input
// (serial port, TCP connection). A line keeps its line end: the text up to and
// including the LF, with the CR before it when the sender put one there.
//
// The pending text is bounded: a line longer than kMaxLine characters (line
// end included) is dropped up to its next LF, so that a peer that never sends
// LF cannot grow memory.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kw {

class LineSplitter {
  public:
    static constexpr std::size_t kMaxLine = 1024;
    using LineHandler = std::function<void(std::string& line)>;

    // Appends data and hands every complete line to onLine, in order. The
    // handler may feed this splitter again (a handler that yields to the event
    // loop lets the next receive event in): the buffer is brought up to date
    // before each hand-over, so the nested call goes on with the rest.
    void Feed(std::string_view data, const LineHandler& onLine);

    // A line error (break, framing, overrun): the partial line is lost.
    void Clear();

    // Characters received after the last complete line.
    std::size_t PendingSize() const { return buf_.size() - head_; }
    // Lines dropped for being too long, since the splitter was made.
    std::size_t DroppedLines() const { return dropped_; }

  private:
    std::string buf_;
    std::size_t head_ = 0;   // start of the pending text in buf_
    bool skipping_ = false;  // inside an overlong line, up to its LF
    int depth_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace kw
