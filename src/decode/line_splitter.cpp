#include "decode/line_splitter.h"

namespace kw {

void LineSplitter::Feed(std::string_view data, const LineHandler& onLine) {
    if (skipping_) {
        const auto lf = data.find('\n');
        if (lf == std::string_view::npos) return;
        data.remove_prefix(lf + 1);
        skipping_ = false;
    }
    buf_.append(data);
    ++depth_;
    for (;;) {
        const auto lf = buf_.find('\n', head_);
        if (lf == std::string::npos) break;
        const std::size_t len = lf + 1 - head_;
        if (len > kMaxLine) {
            ++dropped_;
            head_ = lf + 1;
            continue;
        }
        std::string line = buf_.substr(head_, len);
        head_ = lf + 1;
        onLine(line);
    }
    --depth_;
    if (PendingSize() > kMaxLine) {
        // No LF within the limit: drop what we have and the rest up to the LF.
        ++dropped_;
        buf_.resize(head_);
        skipping_ = true;
    }
    if (depth_ == 0) {
        buf_.erase(0, head_);
        head_ = 0;
    }
}

void LineSplitter::Clear() {
    buf_.resize(head_);
    skipping_ = false;
}

}  // namespace kw
