#include "object_window/vessel_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/random.h"
#include "core/settings.h"
#include "encode/sentences.h"
#include "sim/comment_block.h"
#include "support/every_slot.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"
#include "table/object_table.h"

namespace kw {
namespace {

// One list of everything the transmitter shows or writes, in order.
class SequenceHost : public test::RecordingHost {
  public:
    using RecordingHost::RecordingHost;
    bool WriteChannel(const std::string& text) override {
        events.push_back("write");
        return RecordingHost::WriteChannel(text);
    }
    void SetTableCell(int grid, int row, int col, const std::string& text) override {
        events.push_back("cell");
        RecordingHost::SetTableCell(grid, row, col, text);
    }
    void SetStatusText(int panel, const std::string& text) override {
        events.push_back("status");
        RecordingHost::SetStatusText(panel, text);
    }
    std::vector<std::string> events;
};

class MonitorView : public VesselFormView {
  public:
    explicit MonitorView(std::vector<std::string>& events) : events(events) {}
    void MsgMonitorChanged(int row, int col) override {
        events.push_back("monitor " + std::to_string(row) + "," + std::to_string(col));
    }
    std::vector<std::string>& events;
};

// Local 2026-12-14 12:00:07; with UTCOffset -60 the UTC time is 11:00:07.
constexpr double kClock = 46370.5 + 7.0 / 86400.0;

class SendMsgTest : public ::testing::Test {
  protected:
    SendMsgTest() : host(&g.hub, kClock) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        g.UTCOffset = -60;
        test::ActivateEverySlot(g);
        for (int slot = 1; slot <= 30; ++slot) {
            AISObject& v = g.AISObjects[slot];
            v.MMSI = 211000000 + slot;
            v.Name = "VESSEL " + std::to_string(slot);
            v.Lat = 54.5;
            v.Lon = 10.25;
            v.SOG = 12.3f;
            v.COG = 45;
            v.Heading = 44;
            v.TimeStamp = 7;
        }
    }
    AISVesselForm& Form(int slot) { return g.VesselForm[slot]; }

    Global_Module g;
    SequenceHost host;
};

TEST_F(SendMsgTest, BookkeepingByMessageType) {
    using G = TableGrid::Value;
    struct Case {
        int slot;
        Integer msgType;
        int counter;  // element of TxCount that counts, 0 none
        G grid;       // cell written, 0 none
        int row, col;
        const char* text;
        int monitorRow;  // 0 none
    };
    const Case cases[] = {
        {3, 1, 1, TableGrid::hfgAISVessels, 3, 8, " 12/07", 1},
        {3, 2, 1, TableGrid::hfgAISVessels, 3, 8, " 12/07", 1},
        {3, 3, 1, TableGrid::hfgAISVessels, 3, 8, " 12/07", 1},
        {26, 1, 1, TableGrid::hfgAIS_SART, 2, 6, " 12/07", 1},
        {12, 4, 4, TableGrid::hfgBaseStation, 2, 4, " 12/07", 1},
        {3, 5, 5, TableGrid::hfgAISVessels, 3, 9, " 12", 2},
        {17, 5, 5, TableGrid::hfgSARAircraft, 2, 9, " 12", 2},
        {17, 9, 9, TableGrid::hfgSARAircraft, 2, 8, " 12/07", 1},
        {26, 14, 14, TableGrid::hfgAIS_SART, 2, 7, " 12", 2},
        {3, 14, 0, G{}, 0, 0, "", 0},
        {20, 18, 18, TableGrid::hfgClassB, 2, 8, " 12/07", 1},
        {20, 19, 19, TableGrid::hfgClassB, 2, 9, " 12/07", 2},
        {23, 21, 21, TableGrid::hfgNavAid, 2, 4, " 12/07", 1},
        {29, 27, 27, TableGrid::hfgLongrange, 2, 6, " 12", 1},
        {20, 240, 24, TableGrid::hfgClassB, 2, 9, " 12", 2},
        {3, 240, 24, G{}, 0, 0, "", 0},
        {20, 241, 0, G{}, 0, 0, "", 3},
        {3, 241, 0, G{}, 0, 0, "", 0},
        {3, 6, 0, G{}, 0, 0, "", 0},
        {3, 8, 0, G{}, 0, 0, "", 0},
        {12, 66, 0, G{}, 0, 0, "", 0},
        {12, 616, 0, G{}, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " message " + std::to_string(c.msgType));
        AISObject& v = g.AISObjects[c.slot];
        for (int m = 1; m <= 27; ++m) v.TxCount[m] = 11;
        AISVesselForm& f = Form(c.slot);
        f.Unload();
        host.tableCells.clear();
        host.statusTexts.clear();

        f.Send_Msg(c.msgType, "B");

        for (int m = 1; m <= 27; ++m) EXPECT_EQ(v.TxCount[m], m == c.counter ? 12 : 11) << "element " << m;
        if (c.grid != G{}) {
            ASSERT_EQ(host.tableCells.size(), 1u);
            EXPECT_EQ(host.tableCells[0], (test::RecordingHost::TableCell{c.grid, c.row, c.col, c.text}));
        } else {
            EXPECT_TRUE(host.tableCells.empty());
        }
        for (int r = 1; r <= 3; ++r) {
            const bool sent = r == c.monitorRow;
            EXPECT_EQ(f.MsgMonitorCell(r, 2).Text, sent ? " B" : "") << "row " << r;
            EXPECT_EQ(f.MsgMonitorCell(r, 2).BackColor, sent ? vbGreen : NoColor) << "row " << r;
            EXPECT_EQ(f.MsgMonitorCell(r, 3).Text, sent ? " UTC 11:00:07" : "") << "row " << r;
            EXPECT_EQ(f.timerFlash[r]->Interval(), sent ? 100 : 0) << "row " << r;
        }
        EXPECT_TRUE(host.statusTexts.empty());
    }
}

TEST_F(SendMsgTest, StepsInOrderAndMonitorFlash) {
    MonitorView view(host.events);
    AISVesselForm& f = Form(3);
    f.SetView(&view);
    f.Send_Msg(1, "A");
    f.SetView(nullptr);
    const std::vector<std::string> expected = {"write", "cell", "monitor 1,2", "monitor 1,3"};
    EXPECT_EQ(host.events, expected);
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].substr(0, 15), "!AIVDM,1,1,,A,1");
    EXPECT_EQ(host.written[0].substr(host.written[0].size() - 2), "\r\n");

    // The flash ends a tenth of a second later: red, and the timer stops.
    g.hub.Advance(99);
    EXPECT_EQ(f.MsgMonitorCell(1, 2).BackColor, vbGreen);
    g.hub.Advance(1);
    EXPECT_EQ(f.MsgMonitorCell(1, 2).BackColor, vbRed);
    EXPECT_EQ(f.MsgMonitorCell(1, 2).Text, " A");
    EXPECT_EQ(f.timerFlash[1]->Interval(), 0);
}

TEST_F(SendMsgTest, StatusTextsOfInquiryReplyAndInterrogation) {
    g.ApplicationMMSI = 219000123;
    struct Case {
        Integer msgType;
        const char* text;
    };
    const Case cases[] = {
        {10, "11:00:07 - Msg 10, UTC & date inquiry, sent from VESSEL 4 to MMSI 219000123"},
        {11,
         "11:00:07 - Msg 11, UTC/Date response, sent from VESSEL 4 as a reply to a received Msg 10, UTC/Date "
         "inquiry"},
        {15, "11:00:07 - Msg 15, Interrogation, sent from VESSEL 4"},
    };
    for (const Case& c : cases) {
        host.statusTexts.clear();
        Form(4).Send_Msg(c.msgType, "A");
        ASSERT_EQ(host.statusTexts.size(), 1u);
        EXPECT_EQ(host.statusTexts[0], std::make_pair(2, std::string(c.text)));
    }
    for (int m = 1; m <= 27; ++m) EXPECT_EQ(g.AISObjects[4].TxCount[m], 0);
    EXPECT_TRUE(host.tableCells.empty());
    EXPECT_EQ(Form(4).MsgMonitorCell(1, 2).Text, "");
}

TEST_F(SendMsgTest, LoadingNoChannelHiddenGUIAndMissingRow) {
    AISObject& v = g.AISObjects[5];

    // While the window loads nothing is encoded, sent or counted.
    Form(5).FormLoading = true;
    Form(5).Send_Msg(1, "A");
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(v.TxCount[1], 0);
    Form(5).FormLoading = false;

    // No channel: nothing written, the bookkeeping all the same.
    g.CommType = CommKind::None;
    Form(5).Send_Msg(1, "A");
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(v.TxCount[1], 1);
    EXPECT_EQ(host.tableCells.size(), 1u);
    EXPECT_EQ(Form(5).MsgMonitorCell(1, 2).Text, " A");
    g.CommType = CommKind::TCPServer;

    // GUI updates off: no position cell, but the monitor and the other cells.
    g.DisableGUIUpdate = true;
    host.tableCells.clear();
    Form(5).Send_Msg(1, "B");
    EXPECT_TRUE(host.tableCells.empty());
    EXPECT_EQ(Form(5).MsgMonitorCell(1, 2).Text, " B");
    Form(5).Send_Msg(5, "B");
    EXPECT_EQ(host.tableCells.size(), 1u);
    g.DisableGUIUpdate = false;

    // A row the table does not have ends the call after the output and the count.
    g.NoOfVessels = 3;
    host.written.clear();
    host.tableCells.clear();
    Form(5).Unload();
    Form(5).Send_Msg(1, "A");
    EXPECT_EQ(host.written.size(), 1u);
    EXPECT_EQ(v.TxCount[1], 3);
    EXPECT_TRUE(host.tableCells.empty());
    EXPECT_EQ(Form(5).MsgMonitorCell(1, 2).Text, "");
    // A base station's message 1 has no Class A row either.
    Form(11).Send_Msg(1, "A");
    EXPECT_EQ(g.AISObjects[11].TxCount[1], 1);
    EXPECT_TRUE(host.tableCells.empty());
    EXPECT_EQ(Form(11).MsgMonitorCell(1, 2).Text, "");
}

TEST_F(SendMsgTest, CommentBlockGoesBeforeTheFaultAndTheObjectTransmitsAsUserObject) {
    g.TagSourceOn = true;
    g.TagCounterOn = true;
    g.AISObjects[15].MMSI = 258005;
    const std::string block = GenerateCommentBlock(g);
    ASSERT_EQ(block, "\\s:Kelpwind 258005,x: 1*3A\\");

    Form(2).Send_Msg(1, "A", block);
    ASSERT_EQ(host.written.size(), 1u);
    const std::string clean = host.written[0];
    EXPECT_EQ(clean.substr(0, block.size()), block);
    // A single sentence leaves the group counter alone.
    EXPECT_EQ(g.TagGroupCounter, 0);

    // Message 5 takes two sentences: both carry the next group number.
    host.written.clear();
    Form(2).Send_Msg(5, "A", block);
    EXPECT_EQ(g.TagGroupCounter, 1);
    ASSERT_EQ(host.written.size(), 2u);
    for (int i = 1; i <= 2; ++i) {
        const std::string head = "\\" + std::to_string(i) + "G2: 1,s:Kelpwind 258005,x: 1";
        const std::string split = head + "*" + NMEA_Checksum(head) + "\\";
        EXPECT_EQ(host.written[i - 1].substr(0, split.size() + 11),
                  split + "!AIVDM,2," + std::to_string(i) + ",");
    }
    EXPECT_EQ(g.AISObjects[2].TxCount[5], 1);

    // Faulty checksum: the block stays intact, the sentence's last digit is falsified.
    g.FaultyChecksum = true;
    host.written.clear();
    g.AISObjects[2].TimeStamp = 7;
    Form(2).Send_Msg(1, "A", block);
    ASSERT_EQ(host.written.size(), 1u);
    const std::string faulty = host.written[0];
    ASSERT_EQ(faulty.size(), clean.size());
    const char last = clean[clean.size() - 3];
    EXPECT_EQ(faulty[faulty.size() - 3], last == 'F' ? 'E' : 'F');
    EXPECT_EQ(faulty.substr(0, faulty.size() - 3), clean.substr(0, clean.size() - 3));

    // Merged messages lose their line end: only the object transmitters' sentences do.
    g.FaultyChecksum = false;
    g.MergedMsgs = true;
    host.written.clear();
    Form(2).Send_Msg(1, "A");
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_NE(host.written[0].back(), '\n');
}

TEST(MessageFaults, FaultyChecksumThenCut) {
    Global_Module g;
    const std::string original[] = {"!AIVDM,2,1,3,A,abc,0*1F", "!AIVDM,2,2,3,A,def,2*2A", "\\g:1*00\\!AI*7B"};
    auto fresh = [&] {
        AISMessageArray m;
        for (int i = 1; i <= 3; ++i) m[i] = original[i - 1];
        return m;
    };

    g.FaultyChecksum = true;
    AISMessageArray m = fresh();
    Apply_MessageFaults(g, m, 3);
    EXPECT_EQ(m[1], "!AIVDM,2,1,3,A,abc,0*1E");
    EXPECT_EQ(m[2], "!AIVDM,2,2,3,A,def,2*2F");
    EXPECT_EQ(m[3], "\\g:1*00\\!AI*7F");
    // Only the sentences of the message are touched.
    m = fresh();
    Apply_MessageFaults(g, m, 2);
    EXPECT_EQ(m[3], original[2]);

    // Checksums disabled: nothing to falsify.
    g.ChecksumDisabled = true;
    m = fresh();
    Apply_MessageFaults(g, m, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m[i], original[i - 1]);

    // Cut: each sentence keeps the integer part of a fresh random fraction of
    // its length, so the falsified last character is always gone.
    g.ChecksumDisabled = false;
    g.CuttedMsgs = true;
    for (int round = 0; round < 20; ++round) {
        Random expected = g.rng;
        m = fresh();
        Apply_MessageFaults(g, m, 3);
        for (int i = 1; i <= 3; ++i) {
            const std::string& o = original[i - 1];
            const auto n = static_cast<std::size_t>(static_cast<double>(expected.Next()) * o.size());
            EXPECT_EQ(m[i], o.substr(0, n));
        }
    }
}

TEST_F(SendMsgTest, RepeatCopiesOnlyForMessage1) {
    AISObject& v = g.AISObjects[6];
    v.RepeatArmed = true;
    v.RepeatLatency = 5;
    AISVesselForm& f = Form(6);

    // A message 2 (assigned mode) leaves the test armed.
    f.Send_Msg(2, "A");
    EXPECT_TRUE(v.RepeatArmed);
    EXPECT_EQ(v.RepeatSentence[1], "");

    v.RepeatIndicator = 2;
    g.FaultyChecksum = true;
    host.written.clear();
    g.TagCounterOn = true;  // a block with a field, so that it goes out
    f.Send_Msg(1, "B", GenerateCommentBlock(g));
    EXPECT_FALSE(v.RepeatArmed);
    EXPECT_EQ(v.RepeatIndicator, 0);
    EXPECT_TRUE(f.timerRepeat->Enabled());
    EXPECT_EQ(f.timerRepeat->Interval(), 5000);
    ASSERT_EQ(host.written.size(), 1u);

    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    // The copies carry repeat indicators 1-3, no block and a right checksum;
    // the report keeps the indicator it had.
    for (int k = 1; k <= 3; ++k) {
        const std::string& s = v.RepeatSentence[k];
        ASSERT_EQ(s.substr(0, 15), "!AIVDM,1,1,,B,1") << k;
        const auto decoded = test::GpsDecode({s});
        ASSERT_EQ(decoded.size(), 1u) << s;
        EXPECT_EQ(decoded[0].at("repeat"), std::to_string(k));
        EXPECT_EQ(decoded[0].at("mmsi"), "211000006");
    }
    // The report itself (after its block, without CR LF), its checksum put right.
    const std::string& sent = host.written[0];
    const std::string block = "\\x: 1*" + NMEA_Checksum("\\x: 1") + "\\";
    ASSERT_EQ(sent.substr(0, block.size() + 1), block + "!");
    const std::string report = sent.substr(block.size(), sent.size() - block.size() - 2);
    const auto reportDecoded = test::GpsDecode({report.substr(0, report.size() - 2) + NMEA_Checksum(report)});
    ASSERT_EQ(reportDecoded.size(), 1u);
    EXPECT_EQ(reportDecoded[0].at("repeat"), "2");
}

TEST_F(SendMsgTest, Message24PartACarriesTheCurrentName) {
    AISObject& v = g.AISObjects[19];
    v.Name = "NEW NAME";
    v.Name24A = "OLD NAME";
    Form(19).Send_Msg(240, "A");
    EXPECT_EQ(v.Name24A, "NEW NAME");
    Form(19).Send_Msg(241, "A");
    EXPECT_EQ(v.TxCount[24], 1);
}

TEST(VesselForms, OnePerSlotWithItsTimersAsDesigned) {
    Global_Module g;
    for (int slot = 1; slot <= 30; ++slot) {
        AISVesselForm& f = g.VesselForm[slot];
        EXPECT_EQ(f.Slot(), slot);
        EXPECT_EQ(f.Tag(), std::to_string(slot));
        EXPECT_FALSE(f.Loaded);
        EXPECT_FALSE(f.FormLoading);
    }
    AISVesselForm& f = g.VesselForm[7];
    struct Design {
        Timer* t;
        int interval;
    };
    const Design designs[] = {
        {f.Timer1, 65000},    {f.Timer4, 0},        {f.Timer5, 60000},      {f.Timer9, 10000},
        {f.Timer18, 0},       {f.Timer19, 60000},   {f.Timer21, 60000},     {f.Timer24A, 1},
        {f.Timer24B, 10000},  {f.Timer26, 60000},   {f.Timer27, 60000},     {f.timerAssignedMode, 0},
        {f.timerSART, 60000}, {f.timerSART2, 2000}, {f.timerASM, 1000},     {f.timerNMEA, 1000},
        {f.timerTTD, 0},      {f.timerRepeat, 0},   {f.timerJoystick, 200}, {f.timerFlash[1], 0},
        {f.timerFlash[2], 0}, {f.timerFlash[3], 0},
    };
    for (const Design& d : designs) {
        EXPECT_EQ(d.t->Interval(), d.interval) << d.t->Name();
        // Off as designed: disabled, or at interval 0.
        EXPECT_EQ(d.t->Enabled(), d.interval == 0) << d.t->Name();
    }
    // Nothing fires by itself.
    g.hub.Advance(24 * 3600 * 1000LL);
    EXPECT_EQ(g.hub.NextDueIn(), -1);

    // Unload puts every timer back as designed.
    f.Timer1->SetEnabled(true);
    f.Timer1->Tag = "3";
    f.timerRepeat->SetInterval(5000);
    f.Loaded = true;
    f.TxPaused = true;
    f.Unload();
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.Timer1->Tag, "");
    EXPECT_EQ(f.timerRepeat->Interval(), 0);
    EXPECT_FALSE(f.Loaded);
    EXPECT_FALSE(f.TxPaused);
}

}  // namespace
}  // namespace kw
