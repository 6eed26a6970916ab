#pragma once
// The sentences besides AIS messages and own-ship sensor data: the
// acknowledgement ABK, the alarm ALR, the radar target label TLB, the ship
// static data SSD and the relay of a received VDM as the own ship's VDO.
// Each builder returns one sentence without CR LF; the output path adds it.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Answer to an application's AIR, ABM or BBM sentence. -9999 (or the text
// "-9999" for the channel) leaves a field empty.
struct ABKRecord {
    std::string Talker;   // two characters
    Long MMSI = 0;        // of the addressed station
    std::string Channel;  // AIS channel of reception
    Integer MsgID = 0;    // message identifier acknowledged
    Integer SeqNo = 0;    // message sequence number
    Integer AckType = 0;  // type of acknowledgement
};

// One alarm of the alarm dialog.
struct ALRRecord {
    std::string Talker;       // two characters
    std::string Time;         // "hh:mm:ss" as the dialog shows it; the sentence takes the clock
    Integer AlarmID = 0;      // 1-40
    std::string Condition;    // "A" or "V"
    std::string Acknowledge;  // "A" or "V"
    std::string Text;         // alarm description
};

// Radar target labels of one object window.
struct TLBRecord {
    std::string Talker;  // copied from TalkerID when the label option is switched on
    VBArray<Integer, 1, 10> TargetNo;
    VBArray<std::string, 1, 10> Label;
};
inline constexpr int MaxTLBLabels = 10;

// Ship static data of the own ship.
struct SSDRecord {
    std::string CallSign;
    std::string Name;
    Integer A = 0;  // dimensions in metres
    Integer B = 0;
    Integer C = 0;
    Integer D = 0;
    Integer DTE = 0;       // 0 or 1
    std::string SourceId;  // two characters, "AI" by default
};

// A user's text made safe for one sentence field: the characters that
// delimit sentences and fields (, * $ ! \ ^ ~ CR LF) become blanks.
std::string NMEA_FieldText(std::string_view Text);

std::string Make_ABK(const ABKRecord& ABK, bool ChecksumDisabled);
// The time field is the local clock (no UTC offset).
std::string GenerateALR(Global_Module& g, const ALRRecord& ALR, bool ChecksumDisabled);
// The first NoOfLabels (0-10) labels.
std::string GenerateTLB(const TLBRecord& TLB, Integer NoOfLabels, bool ChecksumDisabled);
std::string GenerateSSD(const SSDRecord& SSD, std::string_view Talker, bool ChecksumDisabled);

// A received VDM sentence ("!" talker "VDM" ...) relayed as the own ship's
// VDO with the given talker and a fresh checksum, whatever the checksum
// option. Any other text comes back unchanged.
std::string VDM_To_VDO(std::string_view Talker, std::string_view Sentence);

}  // namespace kw
