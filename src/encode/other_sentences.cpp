/*
 * Builds single sentences by appending comma-separated fields to a string and passing it to Finish
 * for the checksum. The alarm text and the ship's call sign, name and source id go through
 * NMEA_FieldText first, so a comma typed by a user cannot shift the later fields. VDM_To_VDO
 * builds nothing new: it rewrites a received sentence in place and closes it the same way.
 */
#include "encode/other_sentences.h"

#include <algorithm>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "encode/sentences.h"

namespace kw {

namespace {

std::string Finish(std::string s, bool ChecksumDisabled) {
    AppendChecksum(s, ChecksumDisabled);
    return s;
}

}  // namespace

std::string NMEA_FieldText(std::string_view Text) {
    std::string s(Text);
    for (char& ch : s) {
        switch (ch) {
            // Each delimiter becomes one blank, so the text keeps its length: "A,B*C" gives "A B
            // C".
            case ',':
            case '*':
            case '$':
            case '!':
            case '\\':
            case '^':
            case '~':
            case '\r':
            case '\n':
                ch = ' ';
                break;
            default:
                break;
        }
    }
    return s;
}

std::string Make_ABK(const ABKRecord& ABK, bool ChecksumDisabled) {
    std::string s = "$" + ABK.Talker + "ABK,";
    s += FormatNMEA(ABK.MMSI, "000000000");
    s += ',';
    // The channel is text, so its "-9999" is blanked here, not by FormatNMEA.
    s += BlankNotAvailable(ABK.Channel);
    s += ',';
    s += FormatNMEA(ABK.MsgID, "0");
    s += ',';
    s += FormatNMEA(ABK.SeqNo, "0");
    s += ',';
    s += FormatNMEA(ABK.AckType, "0");
    return Finish(std::move(s), ChecksumDisabled);
}

std::string GenerateALR(Global_Module& g, const ALRRecord& ALR, bool ChecksumDisabled) {
    std::string s = "$" + ALR.Talker + "ALR,";
    s += FormatDate(g.host->Now(), "hhnnss");
    s += ',';
    s += FormatNMEA(ALR.AlarmID, "000");
    s += ',';
    s += ALR.Condition;
    s += ',';
    s += ALR.Acknowledge;
    s += ',';
    s += NMEA_FieldText(ALR.Text);
    return Finish(std::move(s), ChecksumDisabled);
}

std::string GenerateTLB(const TLBRecord& TLB, Integer NoOfLabels, bool ChecksumDisabled) {
    std::string s = "$" + TLB.Talker + "TLB";
    // Keeps i inside the arrays' bounds of 1 to 10: a count of 12 writes ten labels, a negative
    // one none.
    const int n = std::clamp<int>(NoOfLabels, 0, MaxTLBLabels);
    for (int i = 1; i <= n; ++i) {
        s += ',';
        s += FormatNMEA(TLB.TargetNo[i], "00");
        s += ',';
        s += TLB.Label[i];
    }
    return Finish(std::move(s), ChecksumDisabled);
}

std::string GenerateSSD(const SSDRecord& SSD, std::string_view Talker, bool ChecksumDisabled) {
    std::string s = "$";
    s += Talker;
    s += "SSD,";
    s += NMEA_FieldText(SSD.CallSign);
    s += ',';
    s += NMEA_FieldText(SSD.Name);
    for (Integer v : {SSD.A, SSD.B, SSD.C, SSD.D, SSD.DTE}) {
        s += ',';
        s += std::to_string(v);
    }
    s += ',';
    s += NMEA_FieldText(SSD.SourceId);
    return Finish(std::move(s), ChecksumDisabled);
}

std::string VDM_To_VDO(std::string_view Talker, std::string_view Sentence) {
    // Characters 4 to 6 hold the formatter. A match also proves that the text has at least six
    // characters, which the index writes and the replace below rely on.
    if (Mid(Sentence, 4, 3) != "VDM") return std::string(Sentence);
    std::string s(Sentence);
    // Mid assignment: at most the two talker characters are replaced.
    for (std::size_t i = 0; i < 2 && i < Talker.size(); ++i) s[1 + i] = Talker[i];
    s.replace(3, 3, "VDO");
    // The changed letters make the old checksum wrong, so it goes, star included.
    const std::size_t star = s.find('*');
    if (star != std::string::npos) s.erase(star);
    // A received line keeps its line end; it must not end up inside the sentence.
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return Finish(std::move(s), false);
}

}  // namespace kw
