#pragma once
// Port numbers (COM1, COM2 ...) as the program shows them, mapped to the
// machine's serial devices.
#include <QString>
#include <QStringList>

namespace kw {

// The machine's serial devices in the order that gives them their numbers:
// COMn is element n - 1.
QStringList SerialDevices();

// The device of port number n. The environment variable KELPWIND_COM<n>
// (e.g. KELPWIND_COM3=/dev/pts/7) names another device for that number, such
// as one end of a pseudo-terminal pair. Empty when there is none.
QString ComPortDevice(int n);

}  // namespace kw
