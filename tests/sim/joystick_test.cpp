#include "sim/joystick.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "core/global_module.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

// A fake joystick 0: a named pipe the test writes js_event records into.
class JoystickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kw_js_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto device = std::make_unique<LinuxJoystick>();
        device->DeviceDir = (dir / "js").string();
        stick = device.get();
        g.Joystick.Device = std::move(device);
    }
    void TearDown() override {
        if (writer >= 0) ::close(writer);
        stick->Close();
        fs::remove_all(dir);
    }
    void MakeDevice() { ASSERT_EQ(::mkfifo((dir / "js0").c_str(), 0600), 0); }
    // The reader must be open before a non-blocking writer can open.
    void OpenWriter() {
        writer = ::open((dir / "js0").c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(writer, 0);
    }
    void Send(std::vector<js_event> events) {
        const auto bytes = static_cast<ssize_t>(events.size() * sizeof(js_event));
        ASSERT_EQ(::write(writer, events.data(), events.size() * sizeof(js_event)), bytes);
    }
    static js_event Axis(uint8_t n, int16_t v) { return {0, v, JS_EVENT_AXIS, n}; }
    static js_event Button(uint8_t n, bool on) { return {0, int16_t(on ? 1 : 0), JS_EVENT_BUTTON, n}; }

    Global_Module g;
    LinuxJoystick* stick = nullptr;
    fs::path dir;
    int writer = -1;
};

TEST_F(JoystickTest, NoDeviceMeansNoJoystickAndKeepsTheCentre) {
    g.Joystick.JoyStartX = 5;
    g.Joystick.JoyStartY = 6;
    EXPECT_FALSE(Init_Joystick(g, 0));
    EXPECT_EQ(g.Joystick.JoyStartX, 5);
    EXPECT_EQ(g.Joystick.JoyStartY, 6);
    Read_Joystick(g);  // harmless without a device
}

TEST_F(JoystickTest, CentreIsTheStickPositionAtEachInit) {
    MakeDevice();
    ASSERT_TRUE(Init_Joystick(g, 0));  // opens the reader: a centred stick
    EXPECT_EQ(g.Joystick.JoyStartX, 32768);
    EXPECT_EQ(g.Joystick.JoyStartY, 32768);
    OpenWriter();
    // Held off centre (the device's start-up events carry the init flag).
    Send({{0, -32767, JS_EVENT_AXIS | JS_EVENT_INIT, 0}, Axis(1, 32767), Axis(2, 100)});
    ASSERT_TRUE(Init_Joystick(g, 0));
    EXPECT_EQ(g.Joystick.JoyStartX, 1);
    EXPECT_EQ(g.Joystick.JoyStartY, 65535);
}

TEST_F(JoystickTest, ReadGivesAxesAndSixteenButtons) {
    MakeDevice();
    ASSERT_TRUE(Init_Joystick(g, 0));
    OpenWriter();
    std::vector<js_event> ev;
    for (uint8_t b = 0; b < 20; ++b) ev.push_back(Button(b, true));  // bits above 15 are ignored
    ev.push_back(Axis(0, 1000));
    ev.push_back(Axis(1, -1000));
    Send(ev);
    Read_Joystick(g);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(g.Joystick.JoyButton[i]) << i;
    EXPECT_EQ(g.Joystick.JoyX, 33768);
    EXPECT_EQ(g.Joystick.JoyY, 31768);

    Send({Button(3, false)});
    Read_Joystick(g);
    EXPECT_FALSE(g.Joystick.JoyButton[3]);
    EXPECT_TRUE(g.Joystick.JoyButton[4]);
    // Nothing new: the last values are read again.
    Read_Joystick(g);
    EXPECT_EQ(g.Joystick.JoyX, 33768);
    EXPECT_FALSE(g.Joystick.JoyButton[3]);

    // Gone: a centred stick with every button released.
    ::close(writer);
    writer = -1;
    stick->Close();
    fs::remove(dir / "js0");
    Read_Joystick(g);
    EXPECT_EQ(g.Joystick.JoyX, g.Joystick.JoyStartX);
    EXPECT_EQ(g.Joystick.JoyY, g.Joystick.JoyStartY);
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(g.Joystick.JoyButton[i]) << i;
}

}  // namespace
}  // namespace kw
