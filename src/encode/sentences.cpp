/*
 * Builds the text of one VDM or VDO sentence from its parts and closes it with the NMEA checksum.
 * The writer appends the fields in order to a string supplied by the caller, then has the checksum
 * computed over what it has just written. The variant that returns a string is a thin wrapper
 * around it.
 */
#include "encode/sentences.h"

namespace kw {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Single digits, the usual case in these sentences, take the short way. Longer numbers are
// collected from the last digit and appended backwards: 137 is stored as 7, 3, 1.
void AppendNumber(std::string& s, int n) {
    if (n >= 0 && n <= 9) {
        s += static_cast<char>('0' + n);
        return;
    }
    if (n < 0) {
        s += '-';
        n = -n;
    }
    char buf[12];
    int len = 0;
    do {
        buf[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (len > 0) s += buf[--len];
}

}  // namespace

std::string NMEA_Checksum(std::string_view Sentence) {
    const std::size_t star = Sentence.find('*');
    const std::size_t end = star == std::string_view::npos ? Sentence.size() : star;
    // With at most one character before the star or the end, the loop would have nothing to cover.
    if (end <= 1) return "XX";
    unsigned sum = 0;
    // Starts at 1 to leave out the leading "!". For "!AB" the codes 41 and 42 hexadecimal combine
    // to 03.
    for (std::size_t i = 1; i < end; ++i) sum ^= static_cast<unsigned char>(Sentence[i]);
    return std::string{kHex[(sum >> 4) & 0xF], kHex[sum & 0xF]};
}

void AppendChecksum(std::string& Sentence, bool ChecksumDisabled) {
    if (ChecksumDisabled) return;
    const std::string cs = NMEA_Checksum(Sentence);
    Sentence += '*';
    Sentence += cs;
}

std::string Make_VDMSentence(std::string_view Talker, int Total, int Number, int SeqId,
                             std::string_view Channel, std::string_view Payload, int FillBits,
                             bool ChecksumDisabled, bool OwnShip, bool ForceVDM) {
    std::string s;
    Write_VDMSentence(s, Talker, Total, Number, SeqId, Channel, Payload, FillBits, ChecksumDisabled, OwnShip,
                      ForceVDM);
    return s;
}

void Write_VDMSentence(std::string& s, std::string_view Talker, int Total, int Number, int SeqId,
                       std::string_view Channel, std::string_view Payload, int FillBits,
                       bool ChecksumDisabled, bool OwnShip, bool ForceVDM) {
    // Clearing comes first, so Talker, Channel and Payload must not be views into s itself.
    s.clear();
    // The 24 covers 13 fixed characters, checksum included, and leaves 11 for the four numbers.
    s.reserve(Talker.size() + Channel.size() + Payload.size() + 24);
    s += '!';
    s += Talker;
    s += (ForceVDM || !OwnShip) ? "VDM," : "VDO,";
    AppendNumber(s, Total);
    s += ',';
    AppendNumber(s, Number);
    s += ',';
    // Only the number is left out; its comma still follows, so later fields keep their place, as
    // in "1,1,,A,".
    if (SeqId != -1) AppendNumber(s, SeqId);
    s += ',';
    s += Channel;
    s += ',';
    s += Payload;
    s += ',';
    AppendNumber(s, FillBits);
    AppendChecksum(s, ChecksumDisabled);
}

}  // namespace kw
