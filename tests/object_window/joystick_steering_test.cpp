// Joystick steering with a stick the test holds, in virtual time.
#include <gtest/gtest.h>

#include "core/vb.h"
#include "object_window/form_run.h"
#include "sim/joystick.h"
#include "table/object_table.h"

namespace kw {
namespace {

// The device as the test holds it.
class HeldStick : public JoystickDevice {
  public:
    bool Request(Long, Long& X, Long& Y, uint32_t& Buttons) override {
        X = x;
        Y = y;
        Buttons = buttons;
        return answers;
    }
    Long x = 32768, y = 32768;
    uint32_t buttons = 0;
    bool answers = true;
};

class JoystickSteeringTest : public test::FormRun {
  protected:
    JoystickSteeringTest() {
        auto device = std::make_unique<HeldStick>();
        stick = device.get();
        g.Joystick.Device = std::move(device);
        Init_Tables(g);
    }
    // The slot's window loaded and steering, the stick centred at 32768.
    AISVesselForm& Steer(int slot) {
        EXPECT_TRUE(Init_Joystick(g, 0));
        Form(slot).Load();
        Form(slot).chkJoystick_Click(true);
        return Form(slot);
    }
    // Polls of the joystick: 200 ms each.
    void Ticks(int n) { RunTo(g.hub.NowMs() + 200 * n); }
    const TableCell& Cell(TableGrid::Value grid, int row, int col) {
        return g.Table.Grids[grid].Cell(row, col);
    }

    HeldStick* stick = nullptr;
};

TEST_F(JoystickSteeringTest, SidewaysDeflectionTurnsBySteps) {
    Steer(3);
    stick->x = 32768 + 5000;  // small: 0.1 degree per minute a poll
    Ticks(5);
    EXPECT_NEAR(Obj(3).ROT, 0.5, 1e-4);
    EXPECT_EQ(Cell(TableGrid::hfgAISVessels, 3, 7), (TableCell{"0.5", kCellGreen}));

    struct Case {
        Long x;
        Single start;
        std::vector<Single> want;  // after each poll
    };
    const Case cases[] = {
        {65535, 0, {100, 200, 300, 400, 500, 600, 700, 708, 708}},  // full: 708 within 8 polls
        {32768 + 15000, 0, {1, 2}},
        {32768 - 25000, 0, {-10, -20}},
        {0, -650, {-708}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Obj(3).ROT = c.start;
        stick->x = c.x;
        for (Single w : c.want) {
            Ticks(1);
            EXPECT_FLOAT_EQ(Obj(3).ROT, w);
        }
    }
    EXPECT_EQ(Cell(TableGrid::hfgAISVessels, 3, 7), (TableCell{"-708.0", kCellRed}));
}

TEST_F(JoystickSteeringTest, TheOtherAxisChangesTheSpeedWithinItsLimits) {
    struct Case {
        int slot;
        Long y;
        Single start;
        Single want;  // after two polls
        TableGrid::Value grid;
        int row;
    };
    const Case cases[] = {
        {3, 32768 - 5000, 10, 10.2f, TableGrid::hfgAISVessels, 3},  // forward: faster by 0.1
        {3, 0, 10, 12, TableGrid::hfgAISVessels, 3},                // far forward: by 1
        {3, 65535, 0.5f, 0, TableGrid::hfgAISVessels, 3},           // back: never below 0
        {3, 0, 101.5f, 102.2f, TableGrid::hfgAISVessels, 3},
        {20, 0, 102, 102.2f, TableGrid::hfgClassB, 2},
        {17, 0, 1021.5f, 1022, TableGrid::hfgSARAircraft, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Steer(c.slot);
        Obj(c.slot).SOG = c.start;
        stick->y = c.y;
        Ticks(2);
        EXPECT_NEAR(Obj(c.slot).SOG, c.want, 1e-4);
        EXPECT_EQ(Cell(c.grid, c.row, 4).Text, Format(c.want, "0.0"));
        stick->y = 32768;
    }
}

TEST_F(JoystickSteeringTest, ButtonsSetFixedValuesAndALaterOneWins) {
    Steer(3);
    Obj(3).ROT = 30;
    stick->buttons = 1u << 0;
    Ticks(1);
    EXPECT_EQ(Obj(3).ROT, 0);
    EXPECT_EQ(Obj(3).SOG, 0);
    EXPECT_EQ(Cell(TableGrid::hfgAISVessels, 3, 4).Text, "0.0");
    EXPECT_EQ(Cell(TableGrid::hfgAISVessels, 3, 7), (TableCell{"0.0", kCellBlack}));
    stick->buttons = (1u << 2) | (1u << 3);
    Ticks(1);
    EXPECT_EQ(Obj(3).ROT, 708);
    stick->buttons = 1u << 2;
    Ticks(1);
    EXPECT_EQ(Obj(3).ROT, -708);
    stick->buttons = (1u << 1) | (1u << 2);
    Ticks(1);
    EXPECT_EQ(Obj(3).ROT, -708);
}

TEST_F(JoystickSteeringTest, AStickAtRestOrGoneChangesNothing) {
    Steer(3);
    Obj(3).ROT = 12;
    host.tableCells.clear();
    stick->x = 32768 + 900;  // within the dead zone
    stick->y = 32768 - 900;
    Ticks(10);
    stick->x = 0;
    stick->buttons = 1;
    stick->answers = false;  // unplugged: centred, released
    Ticks(10);
    EXPECT_EQ(Obj(3).ROT, 12);
    EXPECT_EQ(Obj(3).SOG, 10);
    EXPECT_TRUE(host.tableCells.empty());
}

TEST_F(JoystickSteeringTest, OneObjectAtATime) {
    AISVesselForm& first = Steer(3);
    EXPECT_EQ(g.JoystickObjectNo, 3);
    EXPECT_TRUE(first.chkJoystick);
    AISVesselForm& second = Steer(17);
    EXPECT_EQ(g.JoystickObjectNo, 17);
    EXPECT_FALSE(first.chkJoystick);
    EXPECT_FALSE(first.timerJoystick->Enabled());
    EXPECT_TRUE(second.timerJoystick->Enabled());
    stick->x = 65535;
    Ticks(1);
    EXPECT_EQ(Obj(3).ROT, 0);
    EXPECT_EQ(Obj(17).ROT, 100);
    second.chkJoystick_Click(false);
    EXPECT_EQ(g.JoystickObjectNo, 0);
}

TEST_F(JoystickSteeringTest, ASteeredObjectKeepsReporting) {
    Steer(3);
    // Held to the right for a minute: the object turns faster and faster,
    // its reporting interval changes once (turning) and its reports go on.
    stick->x = 32768 + 5000;
    RunTo(60000);
    std::vector<std::int64_t> at;
    for (const test::TimedLine& l : host.Of({"VDM"})) {
        if (l.text.compare(0, 15, "!AIVDM,1,1,,A,1") == 0 || l.text.compare(0, 15, "!AIVDM,1,1,,B,1") == 0)
            at.push_back(l.ms);
    }
    ASSERT_GE(at.size(), 15u);
    for (std::size_t i = 2; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 3300) << i;
    EXPECT_NEAR(Obj(3).ROT, 30, 0.01);
}

}  // namespace
}  // namespace kw
