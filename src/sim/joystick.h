#pragma once
// Joystick access on the Linux joystick device (/dev/input/jsN). The device
// is read without blocking: every request drains the events queued since the
// last one and keeps the latest position and buttons. Positions are given in
// the classic 0..65535 range with the centre at 32768.
#include <array>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

class Joystick_Module {
  public:
    Joystick_Module() = default;
    Joystick_Module(const Joystick_Module&) = delete;
    Joystick_Module& operator=(const Joystick_Module&) = delete;
    ~Joystick_Module();

    // Where device N is found; a test points it at a fake device.
    std::string DeviceDir = "/dev/input/js";

    Long JoystickID = 0;
    Long JoyStartX = 0, JoyStartY = 0;  // the centre
    Long JoyX = 0, JoyY = 0;            // the last read
    std::array<bool, 16> JoyButton{};   // 0..15

    // Capabilities learnt from the device (0 when it does not tell).
    int AxisCount = 0;
    int ButtonCount = 0;

    // One position request: opens the device when needed and drains its
    // events. False when the device does not answer; the last known
    // position and buttons are kept either way.
    bool Request();
    void Close();

    Long PosX() const { return posX_; }
    Long PosY() const { return posY_; }
    uint32_t ButtonWord() const { return buttons_; }

  private:
    bool Open();
    int fd_ = -1;
    Long posX_ = 32768, posY_ = 32768;
    uint32_t buttons_ = 0;
};

// True when joystick JoyID answers; takes its present position as the centre.
// Without a device it returns false and leaves the centre as it was.
bool Init_Joystick(Global_Module& g, Long JoyID);
// Reads the axes and the 16 buttons of the joystick chosen by Init_Joystick.
void Read_Joystick(Global_Module& g);

}  // namespace kw
