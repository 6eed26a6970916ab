/*
 * Sends AIR interrogation sentences through the fixture's receive path and compares what the host
 * recorded: transmissions, ABK acknowledgements and the last status text. The first test runs a
 * table of sentences under different acknowledgement modes against one shared global state, so
 * leftovers of a previous row are cleared before the next sentence goes in. The second test
 * changes the number of vessels to reach stations that the table does not use.
 */
#include "decode/handle_air.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/reply_fixture.h"

namespace kw {
namespace {

using namespace UserSlots;

class HandleAIRTest : public test::ReplyTest {};

// Every acknowledgement mode against the interrogations an application makes.
// Objects: Class A 258000101-103, base station 258000111, AIS-SART 970000001.
TEST_F(HandleAIRTest, AcknowledgementModesAndRequests) {
    // In the air sentences, fields 1, 2 and 4 hold the first station and its two requests, fields
    // 6 and 7 the second station and its request, and field 9 the channel. The last ABK field
    // before the checksum is 3 where a message went out and 2 where none did. For example,
    // requests 5 and 24 to 258000101 give VDM 5, 24A and 24B, then a single ABK with 15 and 3.
    const struct {
        const char* what;
        Integer mode;
        const char* air;
        std::vector<std::string> out;
        const char* status;  // "" when none is written
    } cases[] = {
        {"mode None", AckMode::None, "$ECAIR,258000101,5,,,,,,,,,,", {}, ""},
        {"No Transmit: only the ABK",
         AckMode::NoTransmit,
         "$ECAIR,258000101,5,,,,,,,,,,",
         {"$AIABK,258000101,,5,,2*54"},
         ""},
        {"No Transmit, two requests and two stations: one ABK, of the first request",
         AckMode::NoTransmit,
         "$ECAIR,258000101,5,,24,,258001,4,,A,,,",
         {"$AIABK,258000101,,5,,2*54"},
         ""},
        {"No Transmit, a request that cannot be: acknowledged as received",
         AckMode::NoTransmit,
         "$ECAIR,258000101,0,,,,258000111,4,,,,,",
         {"$AIABK,258000101,,0,,2*51"},
         ""},
        {"No Transmit, empty fields stay empty",
         AckMode::NoTransmit,
         "$ECAIR,,,,,,258000111,4,,,,,",
         {"$AIABK,,,,,2*5E"},
         ""},
        {"two messages of one station: message 15 in the ABK",
         AckMode::Transmit,
         "$ECAIR,258000101,5,,24,,,,,A,,,",
         {"VDM 5 from 258000101 on A", "VDM 24A from 258000101 on A", "VDM 24B from 258000101 on A",
          "$AIABK,258000101,,15,,3*64"},
         "12:00:00 - OBJECT 1 was interrogated of a Msg type 24. Message sent!"},
        {"two stations: each answered and acknowledged in turn",
         AckMode::TransmitAndReceive,
         "$ECAIR,258000101,3,,,,258000111,4,,,,,",
         {"VDM 3 from 258000101 on A", "$AIABK,258000101,,3,,3*53", "VDM 4 from 258000111 on A",
          "$AIABK,258000111,,4,,3*55"},
         "12:00:00 - OBJECT 11 was interrogated of a Msg type 4. Message sent!"},
        {"channel B",
         AckMode::Transmit,
         "$ECAIR,258000102,1,,,,,,,B,,,",
         {"VDM 1 from 258000102 on B", "$AIABK,258000102,,1,,3*52"},
         "12:00:00 - OBJECT 2 was interrogated of a Msg type 1. Message sent!"},
        {"any other channel text is A",
         AckMode::Transmit,
         "$ECAIR,258000102,1,,,,,,,b,,,",
         {"VDM 1 from 258000102 on A", "$AIABK,258000102,,1,,3*52"},
         "12:00:00 - OBJECT 2 was interrogated of a Msg type 1. Message sent!"},
        {"a message the kind does not send",
         AckMode::Transmit,
         "$ECAIR,258000111,5,,,,,,,,,,",
         {"$AIABK,258000111,,5,,2*55"},
         "12:00:00 - OBJECT 11 was interrogated of an irrelevant Msg type 5. No action!"},
        {"an AIS-SART is never interrogated",
         AckMode::Transmit,
         "$ECAIR,970000001,1,,,,,,,,,,",
         {"$AIABK,970000001,,1,,2*50"},
         "12:00:00 - MMSI 970000001 was interrogated of a Msg type 1. No MMSI match with current vessels. "
         "No action!"},
        {"no request of station 1: no ABK for it",
         AckMode::Transmit,
         "$ECAIR,258000101,,,,,258000102,5,,,,,",
         {"VDM 5 from 258000102 on A", "$AIABK,258000102,,5,,3*56"},
         "12:00:00 - OBJECT 2 was interrogated of a Msg type 5. Message sent!"},
        {"requests that cannot be: nothing",
         AckMode::Transmit,
         "$ECAIR,258000101,0,,22,,258000102,-1,,,,,",
         {},
         ""},
        {"eight fields, without checksum",
         AckMode::Transmit,
         "$ECAIR,258000101,1,,,,,,",
         {"VDM 1 from 258000101 on A", "$AIABK,258000101,,1,,3*51"},
         "12:00:00 - OBJECT 1 was interrogated of a Msg type 1. Message sent!"},
    };
    // The boxes are not cleared between rows, so an error box raised by one row also fails the
    // rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.AcknowledgementMode = c.mode;
        host.written.clear();
        host.statusTexts.clear();
        Receive({std::string(c.air) + "\r\n"});
        // Compares the whole list, so an extra sentence or an ABK ahead of its VDM fails too.
        EXPECT_EQ(Outputs(), c.out);
        EXPECT_EQ(LastStatus(), c.status);
        EXPECT_TRUE(host.boxes.empty());
    }
}

// Message 24 is the sole request to 258000119 here, so its ABK carries 24 although two sentences,
// 24A and 24B, are sent; 15 appears when one station gets two requests.
TEST_F(HandleAIRTest, LastClassASlotAndClassBMessage24) {
    // Object numbers follow the last digits of the MMSI, so 258000110 is object 10. The count must
    // be raised before the sentence arrives, because Class A objects beyond it are not active and
    // would not answer.
    g.NoOfVessels = 10;
    g.AcknowledgementMode = AckMode::Transmit;
    Receive({"$ECAIR,258000110,1,,,,258000119,24,,,,,\r\n"});
    EXPECT_EQ(Outputs(),
              (std::vector<std::string>{"VDM 1 from 258000110 on A", "$AIABK,258000110,,1,,3*51",
                                        "VDM 24A from 258000119 on A", "VDM 24B from 258000119 on A",
                                        "$AIABK,258000119,,24,,3*6F"}));
}

}  // namespace
}  // namespace kw
