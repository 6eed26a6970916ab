#include "shell/twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPointF>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/vb.h"
#include "shell/on_screen.h"
#include "shell/x_frame.h"

namespace kw {

namespace {

// The design's font at 15 twips a pixel: 6 pixels for the average letter,
// lines 13 pixels high.
constexpr double kDesignLetterWidth = 6.0;
constexpr double kDesignLineHeight = 13.0;

struct Scale {
    QFont font;
    double twipsPerPixel = kDesignTwipsPerPixel;
};

Scale& TheScale() {
    static Scale s;
    return s;
}

double AverageLetterWidth(const QFontMetricsF& m) {
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return m.horizontalAdvance(letters) / letters.size();
}

int ReadTwips(QSettings& s, const QString& key, int def) {
    bool ok = false;
    const int v = s.value(key, QString::number(def)).toString().toInt(&ok);
    return ok ? v : def;
}

}  // namespace

void UseProgramFont() {
    QFont font("Liberation Sans");
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    const QFontMetricsF m(font);
    // A wider or taller font gets fewer twips a pixel, never more than the design's.
    const double wide = AverageLetterWidth(m) / kDesignLetterWidth;
    const double tall = m.height() / kDesignLineHeight;
    TheScale() = {font, kDesignTwipsPerPixel / std::max({1.0, wide, tall})};
}

const QFont& ProgramFont() { return TheScale().font; }

double TwipsPerPixel() { return TheScale().twipsPerPixel; }

int Px(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

int ToTwips(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel())); }

QRect PxRect(int left, int top, int width, int height) {
    return QRect(QPoint(Px(left), Px(top)), QPoint(Px(left + width) - 1, Px(top + height) - 1));
}

void StandsOver(QWidget* w) {
    w->setProperty(kStandsOverProperty, true);
    if (qobject_cast<QGroupBox*>(w)) w->setAutoFillBackground(true);
    w->raise();
}

void SetLargestValues(QWidget* box, const QStringList& texts) {
    box->setProperty(kLargestValuesProperty, texts);
}

void WideEnoughFor(QWidget* box, const QString& sample) {
    SetLargestValues(box, {sample});
    // The box's frame and its text margins take a few pixels either side.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(sample) + 12);
}

QRect ReadPlacement(const char* prefix, const QRect& defaultTwips) {
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    const QString p(prefix);
    return QRect(Px(ReadTwips(s, p + "Left", defaultTwips.x())),
                 Px(ReadTwips(s, p + "Top", defaultTwips.y())),
                 Px(ReadTwips(s, p + "Width", defaultTwips.width())),
                 Px(ReadTwips(s, p + "Height", defaultTwips.height())));
}

void SavePlacement(const char* prefix, const QWidget& w) {
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    const QString p(prefix);
    // Where its frame stands, as the server shows it; else as the window
    // manager tells it: the toolkit's own place for a window may leave out
    // a frame it has not read yet.
    const std::optional<QPointF> shown = w.isWindow() ? ShownFrameCorner(&w) : std::nullopt;
    const QPointF place = shown ? *shown : QPointF(ManagerFrame(&w).topLeft());
    const auto twips = [](qreal pixels) { return QString::number(std::lround(pixels * TwipsPerPixel())); };
    s.setValue(p + "Left", twips(place.x()));
    s.setValue(p + "Top", twips(place.y()));
    s.setValue(p + "Width", QString::number(ToTwips(w.width())));
    s.setValue(p + "Height", QString::number(ToTwips(w.height())));
}

}  // namespace kw
