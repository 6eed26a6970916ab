#pragma once
// Joystick access: the procedures the program calls (Init_Joystick,
// Read_Joystick) over one device interface, whose real form is the Linux
// joystick device (/dev/input/jsN). Positions are given in the classic
// 0..65535 range with the centre at 32768.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// One position request to joystick JoyID: true when it answered, with its X
// and Y position and its button word (bit i = button i).
class JoystickDevice {
  public:
    virtual ~JoystickDevice() = default;
    virtual bool Request(Long JoyID, Long& X, Long& Y, uint32_t& Buttons) = 0;
};

// The Linux joystick device, read without blocking: every request drains the
// events queued since the last one and keeps the latest position and buttons.
class LinuxJoystick : public JoystickDevice {
  public:
    LinuxJoystick() = default;
    LinuxJoystick(const LinuxJoystick&) = delete;
    LinuxJoystick& operator=(const LinuxJoystick&) = delete;
    ~LinuxJoystick() override;

    // Where device N is found; a test points it at a fake device.
    std::string DeviceDir = "/dev/input/js";

    // Capabilities learnt from the device (0 when it does not tell).
    int AxisCount = 0;
    int ButtonCount = 0;

    // Opens device JoyID when needed (another one closes the first) and
    // drains its events. False when the device does not answer; the last
    // known position and buttons are given either way.
    bool Request(Long JoyID, Long& X, Long& Y, uint32_t& Buttons) override;
    void Close();

  private:
    bool Open(Long JoyID);
    int fd_ = -1;
    Long openID_ = -1;
    Long posX_ = 32768, posY_ = 32768;
    uint32_t buttons_ = 0;
};

class Joystick_Module {
  public:
    // The device the procedures read; a test puts a double in its place.
    std::unique_ptr<JoystickDevice> Device = std::make_unique<LinuxJoystick>();

    Long JoystickID = 0;
    Long JoyStartX = 0, JoyStartY = 0;  // the centre
    Long JoyX = 0, JoyY = 0;            // the last read
    std::array<bool, 16> JoyButton{};   // 0..15
};

// True when joystick JoyID answers; takes its present position as the centre.
// Without a device it returns false and leaves the centre as it was.
bool Init_Joystick(Global_Module& g, Long JoyID);
// Reads the axes and the 16 buttons of the joystick chosen by Init_Joystick.
// A device that does not answer reads as a stick at its centre with every
// button released, so that an unplugged stick stops steering.
void Read_Joystick(Global_Module& g);

}  // namespace kw
