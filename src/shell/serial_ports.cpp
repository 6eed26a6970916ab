#include "shell/serial_ports.h"

#include <QCollator>
#include <QSerialPortInfo>
#include <algorithm>

namespace kw {

QStringList SerialDevices() {
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) devices << info.systemLocation();
    // Natural order (ttyS2 before ttyS10), so that numbers stay put while the
    // same devices are present.
    QCollator order;
    order.setNumericMode(true);
    std::sort(devices.begin(), devices.end(),
              [&](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    return devices;
}

QString ComPortDevice(int n) {
    const QByteArray chosen = qgetenv(("KELPWIND_COM" + QByteArray::number(n)).constData());
    if (!chosen.isEmpty()) return QString::fromLocal8Bit(chosen);
    const QStringList devices = SerialDevices();
    if (n < 1 || n > devices.size()) return {};
    return devices[n - 1];
}

}  // namespace kw
