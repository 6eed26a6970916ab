#include "support/recording_host.h"

namespace kw::test {

int RecordingHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    boxes.push_back({prompt, buttons, title, false});
    if (boxAnswers.empty()) return vbOK;
    int a = boxAnswers.front();
    boxAnswers.pop_front();
    return a;
}

void RecordingHost::ShowMsgBox(const std::string& text, int style) { boxes.push_back({text, style, "", true}); }

std::string RecordingHost::InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
    boxes.push_back({prompt, 0, title, false});
    if (inputAnswers.empty()) return def;
    std::string a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

bool RecordingHost::WriteChannel(const std::string& text) {
    if (!channelOpen) return false;
    written.push_back(text);
    return true;
}

void RecordingHost::SetStatusText(int panel, const std::string& text) { statusTexts.emplace_back(panel, text); }

std::string RecordingHost::StatusText(int panel) {
    for (auto it = statusTexts.rbegin(); it != statusTexts.rend(); ++it)
        if (it->first == panel) return it->second;
    return {};
}

double RecordingHost::Now() {
    double t = start_;
    if (hub_) t += static_cast<double>(hub_->NowMs()) / 86400000.0;
    return t;
}

}  // namespace kw::test
