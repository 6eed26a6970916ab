#include "shell/twips.h"

#include <QSettings>
#include <QWidget>

#include "core/vb.h"

namespace kw {

namespace {

int ReadTwips(QSettings& s, const QString& key, int def) {
    bool ok = false;
    const int v = s.value(key, QString::number(def)).toString().toInt(&ok);
    return ok ? v : def;
}

}  // namespace

QRect ReadPlacement(const char* prefix, const QRect& defaultTwips) {
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    const QString p(prefix);
    return QRect(ReadTwips(s, p + "Left", defaultTwips.x()) / kTwipsPerPixel,
                 ReadTwips(s, p + "Top", defaultTwips.y()) / kTwipsPerPixel,
                 ReadTwips(s, p + "Width", defaultTwips.width()) / kTwipsPerPixel,
                 ReadTwips(s, p + "Height", defaultTwips.height()) / kTwipsPerPixel);
}

void SavePlacement(const char* prefix, const QWidget& w) {
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    const QString p(prefix);
    s.setValue(p + "Left", QString::number(w.x() * kTwipsPerPixel));
    s.setValue(p + "Top", QString::number(w.y() * kTwipsPerPixel));
    s.setValue(p + "Width", QString::number(w.width() * kTwipsPerPixel));
    s.setValue(p + "Height", QString::number(w.height() * kTwipsPerPixel));
}

}  // namespace kw
