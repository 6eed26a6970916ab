#pragma once
// Replies of the simulated stations to what is addressed to them: the two
// searches for the station of an MMSI, and the binary replies to function
// and capability requests.
#include <string>

#include "core/vb_types.h"
#include "encode/ais_message.h"

namespace kw {

struct Global_Module;
struct AISObject;
struct ABKRecord;

// Writes sentences that no object window sends (binary replies,
// acknowledgements, pass-ons) through Output_Message.
void Output_Reply(Global_Module& g, AISMessageArray& AISMessage, Integer NoOfSplit);

// One ABK sentence to the connected application.
void Send_ABK(Global_Module& g, const ABKRecord& ABK);

// Acknowledgement (message 7 or 13) of sequence number SeqNo to SourceMMSI,
// sent by Sender.
void Send_Ack(Global_Module& g, AISObject& Sender, Integer AckMsgType, Integer SeqNo, Long SourceMMSI,
              const std::string& cChannel);
// The same in the name of the station DestMMSI, which need not be simulated
// here; it goes out as a VDM, as if received from that station.
void Send_AckInNameOf(Global_Module& g, Long DestMMSI, Integer AckMsgType, Integer SeqNo, Long SourceMMSI,
                      const std::string& cChannel);

// The first active user-controlled Class A vessel, base station, SAR
// aircraft, Class B vessel or aid to navigation (searched in that order) whose
// MMSI is MMSI; 0 when none. AIS-SART and long-range objects are not searched.
int Find_ObjectByMMSI(const Global_Module& g, Long MMSI);

// The station that answers a request to MMSI: an active Class A vessel first;
// else, of the base stations, SAR aircraft, Class B vessels, aids to
// navigation and AIS-SART objects, the kind searched last that has one.
// Long-range objects never answer. 0 when none.
int Find_ReplyStation(const Global_Module& g, Long MMSI);

// The station of DestMMSI sends message 6 with RequestedDAC and RequestedFI
// (which stay its DAC and FI) to SourceMMSI, on channel "A". Nothing when no
// station answers or no channel is configured.
void Send_FI_Reply(Global_Module& g, Long DestMMSI, Long SourceMMSI, Integer RequestedDAC,
                   Integer RequestedFI);
// The same with DAC 1 and FI 4: the station's capability reply.
void Send_CapabilityReply(Global_Module& g, Long DestMMSI, Long SourceMMSI);

}  // namespace kw
