// The reporting timers, AIS-SART bursts, transmit pause, send-once buttons,
// assigned mode and scheduled message 26, run in virtual time from a fresh
// load of the object's window.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "decode/input_dispatch.h"
#include "encode/sentences.h"
#include "object_window/object_entry.h"
#include "object_window/vessel_form.h"
#include "support/every_slot.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// One message as it reached the channel: when, on which channel, which type.
struct Sent {
    std::int64_t ms;
    std::string channel;
    int type;
    std::string sentence;
    bool operator==(const Sent& o) const { return ms == o.ms && channel == o.channel && type == o.type; }
};

void PrintTo(const Sent& s, std::ostream* os) {
    *os << "{" << s.ms << " " << s.channel << " " << s.type << "}";
}

// Field n (0-based) of a sentence.
std::string Field(const std::string& s, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = s.find(',', start) + 1;
    return s.substr(start, s.find(',', start) - start);
}

// Records the first sentence of each message with the virtual time.
class TimedHost : public test::RecordingHost {
  public:
    explicit TimedHost(const TimerHub* hub) : RecordingHost(hub), hub_(hub) {}
    bool WriteChannel(const std::string& text) override {
        const std::string s = text.substr(0, text.find('\r'));
        if (Field(s, 2) == "1") {
            int type = Field(s, 5).at(0) - 48;
            if (type > 40) type -= 8;
            sent.push_back({hub_->NowMs(), Field(s, 4), type, s});
        }
        return RecordingHost::WriteChannel(text);
    }
    std::vector<Sent> Of(int type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent) {
            if (s.type == type) out.push_back(s);
        }
        return out;
    }
    std::vector<Sent> sent;

  private:
    const TimerHub* hub_;
};

class TimersTest : public ::testing::Test {
  protected:
    TimersTest() : host(&g.hub) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        Init_AISTables(g);
        test::ActivateEverySlot(g);
        for (int slot = 1; slot <= 30; ++slot) {
            AISObject& v = g.AISObjects[slot];
            v.MMSI = 211000000 + slot;
            v.Lat = 54.5;
            v.Lon = 10.25;
            v.SOG = 10;
            v.COG = 45;
            v.ROT = AISObject::ROTNotAvailable;
        }
    }
    AISVesselForm& Form(int slot) { return g.VesselForm[slot]; }
    AISObject& Obj(int slot) { return g.AISObjects[slot]; }
    // Advances to the virtual time ms since the start.
    void RunTo(std::int64_t ms) { g.hub.Advance(ms - g.hub.NowMs()); }

    Global_Module g;
    TimedHost host;
};

TEST_F(TimersTest, ClassAReportsPositionEveryTenSecondsAndStaticDataEverySixMinutesFromItsLoad) {
    Form(3).Load();
    RunTo(740000);
    const std::vector<Sent> msg1 = host.Of(1);
    ASSERT_EQ(msg1.size(), 73u);
    for (std::size_t i = 0; i < msg1.size(); ++i) {
        EXPECT_EQ(msg1[i].ms, 12000 + 10000 * static_cast<std::int64_t>(i)) << i;
        EXPECT_EQ(msg1[i].channel, i % 2 == 0 ? "B" : "A") << i;
    }
    EXPECT_EQ(host.Of(5),
              (std::vector<Sent>{{15000, "B", 5, ""}, {375000, "A", 5, ""}, {735000, "B", 5, ""}}));
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 1).Text, " 10 sec");
    EXPECT_EQ(Form(3).Timer1->Interval(), 10000);
    EXPECT_EQ(Obj(3).ReportOffset, 0);
}

TEST_F(TimersTest, AnEditBeforeTheFirstReportDropsTheFirstReportDelay) {
    Form(7).Load();  // 10 s plus 6 s
    RunTo(3000);
    Obj(7).SOG = 20;
    Form(7).Init_MsgInterval();
    EXPECT_EQ(Form(7).MsgMonitorCell(1, 1).Text, " 6 sec");
    RunTo(30000);
    EXPECT_EQ(host.Of(1),
              (std::vector<Sent>{
                  {9000, "B", 1, ""}, {15000, "A", 1, ""}, {21000, "B", 1, ""}, {27000, "A", 1, ""}}));
}

// An edit or a received voyage data sentence sets the object's schedule
// again. However often that comes, and wherever within the interval, the
// position reports stay at most one interval apart.
TEST_F(TimersTest, AScheduleSetAgainPutsOffNoReportThatWasDue) {
    auto typeSpeed = [this](int slot, int n) {
        ObjectEntry(g, slot).txtData_Commit(3, n % 2 == 0 ? "10.0" : "12.0");
    };
    struct Case {
        const char* what;
        int slot;
        int type;  // message number of the position report
        std::int64_t interval;
        std::int64_t phase;                     // of the first re-schedule after the minute
        std::int64_t every;                     // between two re-schedules
        std::function<void(int n)> reschedule;  // the n-th
    };
    const Case cases[] = {
        {"own ship, voyage data every 10 s", 2, 1, 1000, 10900, 10000,
         [this](int n) {
             std::string vsd =
                 "$ECVSD,70,12.5,25,HAMBURG,143000,17,05," + std::to_string(n % 2 == 0 ? 0 : 8) + ",0";
             AppendChecksum(vsd);
             vsd += "\r\n";
             Handle_InputSentence(g, vsd);
         }},
        {"Class A, speed typed every 9.5 s", 3, 1, 10000, 9500, 9500, [&](int n) { typeSpeed(3, n); }},
        {"Class A, status chosen every 9.5 s", 4, 1, 10000, 9500, 9500,
         [this](int n) { ObjectEntry(g, 4).cmbNavigationalStatus_Click(n % 2 == 0 ? 0 : 8); }},
        {"Class B, speed typed every 25 s", 19, 18, 30000, 25000, 25000, [&](int n) { typeSpeed(19, n); }},
        {"base station, speed typed every 9.5 s", 15, 4, 10000, 9500, 9500, [&](int n) { typeSpeed(15, n); }},
    };
    constexpr std::int64_t kStart = 60000;  // the first reports are out
    constexpr int kTimes = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t start = g.hub.NowMs() + kStart;
        Obj(2).OwnShip = c.slot == 2;
        Form(c.slot).Load();
        host.sent.clear();
        host.boxes.clear();
        RunTo(start);
        for (int n = 0; n < kTimes; ++n) {
            RunTo(start + c.phase + n * c.every);
            c.reschedule(n);
        }
        const std::int64_t end = start + c.phase + kTimes * c.every + c.interval;
        RunTo(end);
        Form(c.slot).Unload();
        if (c.slot == 2) {
            EXPECT_EQ(host.boxes.size(), static_cast<std::size_t>(kTimes));
        }

        std::vector<std::int64_t> at{start};
        for (const Sent& s : host.Of(c.type)) {
            if (s.ms >= start) at.push_back(s.ms);
        }
        at.push_back(end);
        for (std::size_t i = 1; i < at.size(); ++i) {
            EXPECT_LE(at[i] - at[i - 1], c.interval) << "after the report at " << at[i - 1] << " ms";
        }
    }
}

TEST_F(TimersTest, AidToNavigationReportsByItsReportingMode) {
    struct Case {
        Integer mode;
        std::vector<Sent> expected;
    };
    const Case cases[] = {
        {0, {{4000, "B", 21, ""}, {184000, "A", 21, ""}, {364000, "B", 21, ""}}},
        {1,
         {{4000, "B", 21, ""},
          {184000, "A", 21, ""},
          {188000, "B", 21, ""},
          {368000, "A", 21, ""},
          {372000, "B", 21, ""}}},
        {2, {{4000, "A", 21, ""}, {184000, "A", 21, ""}, {364000, "A", 21, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Global_Module fresh;
        TimedHost h(&fresh.hub);
        fresh.host = &h;
        fresh.TalkerID = "AI";
        fresh.CommType = CommKind::TCPServer;
        fresh.AtoNReportingMode[22] = c.mode;
        fresh.AISObjects[22].MMSI = 992110001;
        fresh.VesselForm[22].Load();
        fresh.hub.Advance(380000);
        EXPECT_EQ(h.sent, c.expected);
    }
}

// Slot time-out of a message 1 from gpsd's raw communication state.
int SlotTimeout(const test::GpsdObject& m) { return (std::stoi(m.at("radio")) >> 14) & 7; }

TEST_F(TimersTest, AISSARTSendsABurstOfEightEveryMinuteWithMessages14InEveryFourthBurst) {
    AISObject& v = Obj(25);
    v.MMSI = 974123456;
    v.NavStatus = 14;  // the load makes the text of the status
    g.EPIRBHexId = "123456789ABCDEF";
    Form(25).Load();
    RunTo(9 * 60000);  // nine bursts: a whole cycle and the next burst 0
    ASSERT_EQ(host.sent.size(), 72u);
    std::vector<std::string> sentences;
    for (const Sent& s : host.sent) sentences.push_back(s.sentence);
    const auto decoded = test::GpsDecode(sentences);
    ASSERT_EQ(decoded.size(), 72u);
    for (int burst = 0; burst < 9; ++burst) {
        SCOPED_TRACE(burst);
        for (int r = 0; r < 8; ++r) {
            const std::size_t i = static_cast<std::size_t>(burst * 8 + r);
            const Sent& s = host.sent[i];
            // The first burst starts 15 s after the load; reports 2 s apart.
            EXPECT_EQ(s.ms, 15000 + 60000 * burst + 2000 * (r + 1)) << r;
            EXPECT_EQ(s.channel, r % 2 == 0 ? "A" : "B") << r;
            const bool safety = (burst % 8 == 0 || burst % 8 == 4) && (r == 4 || r == 5);
            EXPECT_EQ(s.type, safety ? 14 : 1) << r;
            if (safety) {
                // The beacon's identifier first, then its status text.
                EXPECT_EQ(decoded[i].at("text"), r == 4 ? "123456789ABCDEF" : "EPIRB ACTIVE") << r;
            } else {
                EXPECT_EQ(SlotTimeout(decoded[i]), 7 - burst % 8) << r;
            }
        }
    }
    EXPECT_EQ(v.Text, "EPIRB ACTIVE ");
    EXPECT_EQ(Form(25).MsgMonitorCell(2, 2).Text, " B");
}

TEST_F(TimersTest, TheLoadGivesAnAISSARTTheTextOfItsVariantAndStatus) {
    struct Case {
        Long mmsi;
        Integer status;
        const char* text;
    };
    const Case cases[] = {
        {970000000, 14, "SART ACTIVE "},
        {970999999, 15, "SART TEST MODE "},
        {972001234, 15, "MOB TEST MODE "},
        {974000000, 14, "EPIRB ACTIVE "},
        {123456789, 14, " ACTIVE "},
        {971000000, 15, " TEST MODE "},
        {970000000, 0, "  "},
        {972000000, 13, "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmsi);
        Obj(27).MMSI = c.mmsi;
        Obj(27).NavStatus = c.status;
        Obj(27).Text = "left from before";
        Form(27).Load();
        EXPECT_EQ(Obj(27).Text, c.text);
        Form(27).Unload();
    }
}

TEST_F(TimersTest, ABurstWhilePausedSendsNothingButTheCycleGoesOn) {
    Obj(26).MMSI = 970123456;
    Obj(26).NavStatus = 14;
    Form(26).Load();  // bursts from 30 s on
    Obj(26).CommStateManual = true;
    Obj(26).SlotTimeout = 2;
    RunTo(4 * 60000);
    Form(26).cmdPause_Click();  // burst 4 (at 4 min 30 s) is paused
    RunTo(4 * 60000 + 50000);
    Form(26).cmdPause_Click();
    RunTo(8 * 60000 + 50000);
    // Bursts 0-3 and 5-8; messages 14 in bursts 0 and 8 only.
    std::vector<Sent> msg14 = host.Of(14);
    ASSERT_EQ(msg14.size(), 4u);
    EXPECT_EQ(msg14[0].ms, 40000);
    EXPECT_EQ(msg14[2].ms, 8 * 60000 + 40000);
    EXPECT_EQ(host.sent.size(), 8u * 8u);
    // A communication state set by hand keeps its slot time-out.
    EXPECT_EQ(Obj(26).SlotTimeout, 2);
    EXPECT_EQ(Obj(26).Text, "SART ACTIVE ");
}

TEST_F(TimersTest, ClassBSendsMessage24PartBTenSecondsAfterPartAOnTheSameChannel) {
    Obj(19).SOG = 1;  // every third minute
    Form(19).Load();
    RunTo(20000);
    EXPECT_EQ(host.sent, (std::vector<Sent>{{6000, "B", 24, ""}, {16000, "B", 24, ""}}));
    // The button: a dialog closed unsent sends neither part.
    host.sent.clear();
    Form(19).cmdMsg24_Click([&] { g.Msg24Channel = "X"; });
    RunTo(40000);
    EXPECT_TRUE(host.sent.empty());
    Form(19).cmdMsg24_Click([&] { g.Msg24Channel = "A"; });
    EXPECT_EQ(g.CurrentObjectNo, 19);
    Form(19).cmdPause_Click();
    RunTo(60000);
    EXPECT_EQ(host.sent, (std::vector<Sent>{{40000, "A", 24, ""}, {50000, "A", 24, ""}}));
    EXPECT_EQ(Obj(19).TxCount[24], 2);  // part B is not counted
}

TEST_F(TimersTest, TransmitPauseSkipsReportsButKeepsTheMinuteRhythm) {
    Obj(2).SOG = 0;
    Obj(2).NavStatus = 1;  // at anchor: every third minute
    Form(2).Load();
    Form(28).Load();  // long range: 6 s after the load, then every third minute
    RunTo(170000);
    Form(2).cmdPause_Click();
    Form(28).cmdPause_Click();
    EXPECT_EQ(Form(2).cmdPauseCaption(), "Cont Tx");
    EXPECT_TRUE(Form(2).lblVesselPauseVisible());
    RunTo(240000);
    Form(2).cmdPause_Click();
    Form(28).cmdPause_Click();
    EXPECT_EQ(Form(2).cmdPauseCaption(), "Tx Pause");
    RunTo(430000);
    // Class A: 180 s skipped, the next at 360 s. Long range: 186 s skipped,
    // then the first tick after the pause (246 s) and three minutes later.
    EXPECT_EQ(host.Of(1), (std::vector<Sent>{{360000, "B", 1, ""}}));
    EXPECT_EQ(host.Of(27),
              (std::vector<Sent>{{6000, "A", 27, ""}, {246000, "B", 27, ""}, {426000, "A", 27, ""}}));
}

TEST_F(TimersTest, AWindowLoadedAgainAfterAPausedUnloadTransmits) {
    Form(4).Load();
    Form(4).cmdPause_Click();
    Form(4).Unload();
    Form(4).Load();
    EXPECT_FALSE(Form(4).TxPaused);
    EXPECT_EQ(Form(4).cmdPauseCaption(), "Tx Pause");
    RunTo(14000);
    EXPECT_EQ(host.Of(1).size(), 1u);
}

TEST_F(TimersTest, PauseAllSwitchesTheRegularTimersExplicitly) {
    const int slots[] = {3, 11, 16, 19, 22, 25, 28};
    for (int slot : slots) Form(slot).Load();
    RunTo(7000);
    host.sent.clear();
    g.PauseAll = true;
    for (int slot = 1; slot <= 30; ++slot) Form(slot).Switch_ReportingTimers();
    // A schedule recomputed while paused starts nothing.
    Form(3).Init_MsgInterval();
    Form(19).Init_MsgInterval();
    RunTo(600000);
    // Only the part B of the part A sent at 6 s went on.
    EXPECT_EQ(host.sent, (std::vector<Sent>{{16000, "B", 24, ""}}));
    host.sent.clear();
    for (int slot : slots) {
        AISVesselForm& f = Form(slot);
        for (const Timer* t : {f.Timer1, f.Timer4, f.Timer5, f.Timer9, f.Timer18, f.Timer24A, f.Timer21,
                               f.timerSART, f.Timer27}) {
            if (t->Interval() != 0) {
                EXPECT_FALSE(t->Enabled()) << t->Name();
            }
        }
    }
    // An unloaded window stays as designed.
    EXPECT_FALSE(Form(4).Timer1->Enabled());

    g.PauseAll = false;
    for (int slot = 1; slot <= 30; ++slot) Form(slot).Switch_ReportingTimers();
    EXPECT_FALSE(Form(4).Timer1->Enabled());
    // Once more while running: no timer restarts its countdown.
    RunTo(605000);
    for (int slot = 1; slot <= 30; ++slot) Form(slot).Switch_ReportingTimers();
    RunTo(611000);
    // One interval after CONTINUE.
    EXPECT_EQ(host.Of(1), (std::vector<Sent>{{610000, "B", 1, ""}}));
    EXPECT_EQ(host.Of(4), (std::vector<Sent>{{610000, "A", 4, ""}}));
}

TEST_F(TimersTest, TidewellGetsTheLinkedObjectsUpdateAfterEachPositionReport) {
    g.TidewellLink[3] = 5;
    g.TidewellLink[22] = 7;
    Obj(22).SOG = 0;
    Obj(22).COG = 0;
    Obj(3).Lat = -33.25;
    Form(3).Load();
    Form(4).Load();  // not linked
    Form(22).Load();
    RunTo(13000);
    EXPECT_TRUE(host.tidewell.empty());  // the link is down
    g.TidewellConnected = true;
    RunTo(23000);
    EXPECT_EQ(host.tidewell, (std::vector<std::string>{"UPDATED TARGET, 5,-33.25, 10.25, 10, 45"}));
    host.tidewell.clear();
    Form(22).Init_MsgInterval();
    RunTo(27000);
    EXPECT_EQ(host.tidewell, (std::vector<std::string>{"UPDATED TARGET, 7, 54.5, 10.25, 0, 0"}));
}

TEST_F(TimersTest, SendOnceButtonsSendTheKindsMessageOnChannelAAlsoWhilePaused) {
    struct Case {
        int slot;
        std::vector<int> types;
        bool box;
    };
    Obj(25).MMSI = 974000001;
    Obj(25).Text = "EPIRB TEST MODE ";
    g.EPIRBHexId = "0123456789ABCDE";
    const Case cases[] = {{3, {5}, false},   {16, {5}, false},     {19, {19}, true},
                          {22, {21}, false}, {25, {1, 14}, false}, {28, {27}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        host.sent.clear();
        host.boxes.clear();
        Form(c.slot).TxPaused = true;
        Form(c.slot).cmdMsg5_Click();
        std::vector<int> types;
        for (const Sent& s : host.sent) {
            types.push_back(s.type);
            EXPECT_EQ(s.channel, "A");
            EXPECT_EQ(s.sentence.front(), '!');  // no comment block
        }
        EXPECT_EQ(types, c.types);
        ASSERT_EQ(host.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(
                host.boxes[0].text,
                "From ITU-R M.1371-5 this message is defined as not to be used any more. All contents is "
                "covered by Msg 18, Msg 24A and 24B. However still possible to send from here to comply "
                "with equipment not upgraded to M.1371-5.");
            EXPECT_EQ(host.boxes[0].style, vbInformation);
        }
    }
    // The EPIRB button left the identifier in the text; the next swap finds
    // no status text and puts back the one set aside.
    EXPECT_EQ(Obj(25).Text, "0123456789ABCDE");
    Form(25).EPIRB_Msg14();
    EXPECT_EQ(Obj(25).Text, "EPIRB TEST MODE ");
}

TEST_F(TimersTest, AssignedModeReportsMessage2AtTheAssignedIntervalForItsMinutes) {
    Form(3).Load();
    RunTo(12000);  // the first report
    host.sent.clear();
    Form(3).Start_AssignedMode(2);
    const AISObject& v = Obj(3);
    ASSERT_GE(v.AssignedModeMinutes, 4);
    ASSERT_LE(v.AssignedModeMinutes, 8);
    EXPECT_TRUE(Form(3).lblAssignedMode.Visible);
    EXPECT_EQ(Form(3).lblAssignedMode.Caption.rfind("In Assigned mode by BStn Msg16 until ", 0), 0u);
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 0).Text, "   2  ");
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 1).Text, " 2 sec");
    const std::int64_t end = 12000 + static_cast<std::int64_t>(v.AssignedModeMinutes) * 60000;
    RunTo(end - 1);
    const std::vector<Sent> msg2 = host.Of(2);
    EXPECT_EQ(msg2.size(), static_cast<std::size_t>((end - 1 - 12000) / 2000));
    EXPECT_TRUE(host.Of(1).empty());
    RunTo(end);
    EXPECT_FALSE(v.AssignedMode);
    EXPECT_FALSE(Form(3).lblAssignedMode.Visible);
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 0).Text, "   1  ");
    host.sent.clear();
    RunTo(end + 20000);
    EXPECT_EQ(host.Of(1).size(), 2u);
    EXPECT_TRUE(host.Of(2).empty());

    // An aid to navigation re-sends message 21 as its list changes.
    Form(22).Load();
    host.sent.clear();
    Form(22).Start_AssignedMode(30);
    EXPECT_EQ(Obj(22).AssignedModeFlag, 1);
    Form(22).End_AssignedMode();
    EXPECT_EQ(Obj(22).AssignedModeFlag, 0);
    EXPECT_EQ(host.Of(21).size(), 2u);
}

TEST_F(TimersTest, ScheduledMessage26GoesOutEveryChosenMinutesUntilCeased) {
    g.UTCOffset = -60;  // the clock starts at 12:00:00 local time
    Form(3).Schedule_Msg26(2);
    RunTo(250000);
    EXPECT_EQ(host.Of(26), (std::vector<Sent>{{120000, "A", 26, ""}, {240000, "B", 26, ""}}));
    EXPECT_EQ(Form(3).lblMsg26sent.Caption, "Scheduled Msg 26 sent 11:04:00");
    Form(3).Cease_Msg26();
    RunTo(600000);
    EXPECT_EQ(host.Of(26).size(), 2u);
    EXPECT_FALSE(Obj(3).Msg26Scheduled);
}

}  // namespace
}  // namespace kw
