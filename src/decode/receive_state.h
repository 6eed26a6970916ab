#pragma once
// What the reception of sentences keeps between received lines: the partly
// assembled VDM/VDO messages and the counters of dropped input. A member of
// the state object (Global_Module::Rx); nothing else outlives a sentence.
#include <cstdint>
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

// One message of two or more sentences waiting for its next sentence.
struct VDMPartial {
    bool Used = false;
    int Source = 0;  // where its sentences came from (ReceiveState::Source)
    char Channel = ' ';
    Integer SeqMsgId = 0;        // -9999 when the field was empty
    Integer TotalSentences = 0;  // 2 up to VDMReassembly::MaxSentences
    Integer NextSentence = 0;    // the number the next sentence must carry
    std::int64_t StartMs = 0;    // virtual time of its first sentence
    std::uint64_t Order = 0;     // rank of its first sentence among all, for "oldest"
    // The payload characters so far, cut after the ones that are de-armoured;
    // NoOfChars counts them all.
    std::string Payload;
    int NoOfChars = 0;
    // The sentences so far as received, for an own ship that passes the
    // message on once it is whole.
    std::vector<std::string> Sentences;
};

// Reassembly of multi-sentence messages, bounded so that lost or forged
// sentences cannot spoil later messages or grow memory: one partial message
// per source, channel letter and sequential identifier, each dropped when a
// new first sentence arrives for it, when the next sentence's numbers do not
// fit, or kTimeoutMs after its first sentence. One source holds at most
// kPerSource of them (a further one drops that source's oldest): as many as
// one talker may have under way, sequential identifiers 0 to 9 on channels
// A and B. All sources together hold at most kSlots. When all are held, a
// new one drops the oldest of the source holding the most (of equally busy
// ones, the source whose oldest is oldest): a sender with one message under
// way keeps it however many others start theirs, as long as fewer than
// kSlots sources are mid-message.
struct VDMReassembly {
    static constexpr int kPerSource = 20;
    static constexpr int kSlots = 256;
    static constexpr std::int64_t kTimeoutMs = 5000;
    // VDM and VDO: up to three sentences; an application's ABM or BBM message
    // up to nine.
    explicit VDMReassembly(int maxSentences = 3) : MaxSentences(maxSentences) {}
    int MaxSentences;
    std::vector<VDMPartial> Partials = std::vector<VDMPartial>(kSlots);
    std::uint64_t NextOrder = 0;
};

struct ReceiveState {
    VDMReassembly VDM;
    // The encapsulated data of ABM and BBM messages, apart by sentence type.
    VDMReassembly ABM{9};
    VDMReassembly BBM{9};

    // Where the sentence being handled came from: one number per serial port,
    // TCP connection and UDP peer, so that parts of messages from two senders
    // are never joined. 0: not known (one source).
    int Source = 0;

    // Counted for the traffic monitor's status (Host::InputStatusChanged).
    long ChecksumErrors = 0;          // sentences dropped for a wrong checksum
    long DroppedPartialMessages = 0;  // multi-sentence messages never completed
    long DroppedSentences = 0;        // sentences that belonged to no message
    long DroppedOverLimit = 0;        // UDP lines that arrived faster than they could be handled

    // Errors of the parsers: the first one opens its box; while that box is
    // open further errors are only counted and shown in the status bar; the
    // count starts again with the next box, and its text goes when the box
    // closes (unless another text has replaced it meanwhile).
    bool ErrorBoxOpen = false;
    long ErrorsWhileBoxOpen = 0;
    std::string ErrorCountStatus;
};

}  // namespace kw
