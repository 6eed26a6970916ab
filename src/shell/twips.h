#pragma once
// Window geometry in twips, the unit of the layouts and of the placements
// kept in the settings (group "Settings"), and the one font that every
// window draws its captions with.
#include <QFont>
#include <QRect>
#include <QStringList>

class QWidget;

namespace kw {

// The layouts were made for 15 twips a pixel with an 8-point sans serif of
// narrow metrics; the program draws them with its own font (UseProgramFont)
// at a scale taken from that font, so that the captions keep their room.
inline constexpr int kDesignTwipsPerPixel = 15;

// Makes the program font (Liberation Sans, 8 points) the application's
// font and derives the twips scale from its metrics. Called once, after the
// application is made and before any window.
void UseProgramFont();
const QFont& ProgramFont();
// Twips per pixel: 15 when the font is as narrow as the design's, fewer when
// it is wider, so that windows grow with their captions.
double TwipsPerPixel();
int Px(int twips);
int ToTwips(int pixels);
// A control's place in pixels. Its edges are rounded, not its size, so that
// neighbours sharing a border line in twips share it in pixels.
QRect PxRect(int left, int top, int width, int height);

// Marks a control that the layout places over its siblings (it is drawn in
// front of them, and hides what it covers); a frame so marked is opaque.
void StandsOver(QWidget* w);
inline constexpr const char* kStandsOverProperty = "standsOver";

// The texts of the largest values a box or a list legally holds (the widest
// of them decides): the box must show each whole, and the fit check measures
// the box with them. An empty list says the box holds free text, which
// scrolls; a box that holds numbers declares them.
inline constexpr const char* kLargestValuesProperty = "largestValues";
void SetLargestValues(QWidget* box, const QStringList& texts);

// Makes a box at least wide enough to show sample whole ("255.255.255.255"),
// its largest value.
void WideEnoughFor(QWidget* box, const QString& sample);

// The placement kept under <prefix>Left, <prefix>Top, <prefix>Width and
// <prefix>Height, in pixels; a key that is missing or holds no whole number
// takes its value from defaultTwips.
QRect ReadPlacement(const char* prefix, const QRect& defaultTwips);

// Keeps the window's position and size under the same keys, in twips. A
// window of its own shown on X keeps where the server shows its frame's
// top-left corner, in twips of the toolkit's pixels, not first rounded to
// a whole one of them. Read back and rounded, that place lands on the
// screen pixel kept, or, at a scale that is not a whole number, where no
// place of the toolkit's lands on it, on one beside it: start after start
// the window comes back there, and goes no further.
void SavePlacement(const char* prefix, const QWidget& w);

}  // namespace kw
