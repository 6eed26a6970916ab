#include "sim/joystick.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "core/global_module.h"

namespace kw {

namespace {
// A stream that never runs dry (a wrong path, a busy device) must not hold
// the caller: one request reads at most this many events.
constexpr int kMaxEventsPerRequest = 4096;

Long AxisPosition(int16_t value) { return static_cast<Long>(value) + 32768; }
}  // namespace

LinuxJoystick::~LinuxJoystick() { Close(); }

void LinuxJoystick::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LinuxJoystick::Open(Long JoyID) {
    if (fd_ >= 0 && openID_ == JoyID) return true;
    Close();
    openID_ = JoyID;
    const std::string path = DeviceDir + std::to_string(JoyID);
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return false;
    unsigned char axes = 0, buttons = 0;
    // A fake device (a pipe or a file) does not answer these; it still
    // delivers events.
    AxisCount = ::ioctl(fd_, JSIOCGAXES, &axes) == 0 ? axes : 0;
    ButtonCount = ::ioctl(fd_, JSIOCGBUTTONS, &buttons) == 0 ? buttons : 0;
    return true;
}

bool LinuxJoystick::Request(Long JoyID, Long& X, Long& Y, uint32_t& Buttons) {
    X = posX_;
    Y = posY_;
    Buttons = buttons_;
    if (!Open(JoyID)) return false;
    for (int n = 0; n < kMaxEventsPerRequest; ++n) {
        js_event e{};
        const ssize_t got = ::read(fd_, &e, sizeof e);
        if (got == static_cast<ssize_t>(sizeof e)) {
            const auto type = static_cast<uint8_t>(e.type & ~JS_EVENT_INIT);
            if (type == JS_EVENT_AXIS) {
                if (e.number == 0) posX_ = AxisPosition(e.value);
                if (e.number == 1) posY_ = AxisPosition(e.value);
            } else if (type == JS_EVENT_BUTTON && e.number < 32) {
                const uint32_t bit = uint32_t{1} << e.number;
                buttons_ = e.value ? (buttons_ | bit) : (buttons_ & ~bit);
            }
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // Unplugged: answer "no joystick" until it can be opened again.
            Close();
            return false;
        }
        break;  // drained (or a torn record at the end of a fake device)
    }
    X = posX_;
    Y = posY_;
    Buttons = buttons_;
    return true;
}

bool Init_Joystick(Global_Module& g, Long JoyID) {
    Joystick_Module& j = g.Joystick;
    j.JoystickID = JoyID;
    Long x = 0, y = 0;
    uint32_t buttons = 0;
    if (!j.Device->Request(JoyID, x, y, buttons)) return false;
    j.JoyStartX = x;
    j.JoyStartY = y;
    return true;
}

void Read_Joystick(Global_Module& g) {
    Joystick_Module& j = g.Joystick;
    Long x = 0, y = 0;
    uint32_t buttons = 0;
    if (!j.Device->Request(j.JoystickID, x, y, buttons)) {
        x = j.JoyStartX;
        y = j.JoyStartY;
        buttons = 0;
    }
    for (int i = 0; i < 16; ++i) j.JoyButton[i] = (buttons >> i) & 1u;
    j.JoyX = x;
    j.JoyY = y;
}

}  // namespace kw
