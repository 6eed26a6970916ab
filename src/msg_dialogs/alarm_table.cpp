#include "msg_dialogs/alarm_table.h"

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/other_sentences.h"
#include "sim/output_message.h"

namespace kw {

namespace {

std::string ShownState(const std::string& s) { return s.empty() ? "V" : s; }
std::string StoredState(const std::string& cell) { return cell == "V" ? "V" : "A"; }

}  // namespace

AlarmTable::AlarmTable(Global_Module& gm) : g(gm) {
    for (int id = 1; id <= AlarmCount; ++id) {
        const std::string& text = g.Tables.AlarmText[id];
        if (text.empty()) continue;
        const ALRSetting& s = g.ALRSettings[id];
        rows_[id] = {ShownState(s.Condition), ShownState(s.Acknowledge), text, s.Send};
    }
}

std::string AlarmTable::IdText(int id) { return "    " + Str(id); }

std::string AlarmTable::CellText(int id, int col) const {
    const AlarmRow& r = rows_[id];
    switch (col) {
        case ColCondition:
            return r.Condition;
        case ColAcknowledge:
            return r.Acknowledge;
        case ColText:
            return r.Text;
        case ColSend:
            return r.Send ? SendMark : "";
        default:
            return IdText(id);
    }
}

void AlarmTable::Cell_Click(int id, int col) {
    if (sending_ || id < 1 || id > AlarmCount) return;
    AlarmRow& r = rows_[id];
    if (r.Text.empty()) return;
    const auto toggle = [](std::string& s) { s = s == "V" ? "A" : "V"; };
    if (col == ColCondition) {
        toggle(r.Condition);
    } else if (col == ColAcknowledge) {
        toggle(r.Acknowledge);
    } else if (col == ColText || col == ColSend) {
        r.Send = !r.Send;
    }
}

bool AlarmTable::cmdSend_Click(const std::function<void()>& yield) {
    // The sender yields between sentences: a second press meanwhile must not
    // start a second run over the same alarms.
    if (sending_) return false;
    sending_ = true;
    ALRRecord alr;
    alr.Talker = g.TalkerID;
    for (int id = 1; id <= AlarmCount; ++id) {
        const AlarmRow& r = rows_[id];
        ALRSetting& s = g.ALRSettings[id];
        // Only "V" reads as not set: the empty cells of a row without an
        // alarm store "A".
        s.Condition = StoredState(r.Condition);
        s.Acknowledge = StoredState(r.Acknowledge);
        s.Send = r.Send;
        if (!r.Send) continue;
        alr.AlarmID = id;
        alr.Time = FormatDate(g.host->Now(), "hh:mm:ss");
        alr.Condition = s.Condition;
        alr.Acknowledge = s.Acknowledge;
        alr.Text = g.Tables.AlarmText[id];
        AISMessageArray sentence;
        sentence[1] = GenerateALR(g, alr, g.ChecksumDisabled);
        Output_Message(g, TypeOfTarget::NoObject, TypeOfTarget::NoObject, sentence, 1);
        if (yield) yield();
    }
    sending_ = false;
    return true;
}

}  // namespace kw
