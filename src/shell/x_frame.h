#pragma once
// What the program reads from and asks of the X server about its windows:
// where the server shows a window, and the frame the window manager gives
// it, or will give it once it is shown. The toolkit reads a window's frame
// lazily and may keep one read before the manager framed the window, and
// it keeps as a window's place one it read while the manager was framing
// it: these read the server itself. Where the program does not run on X
// (or was built without its headers) each of them knows nothing.
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

class QWidget;

namespace kw {

// Whether the program's windows are shown on an X server, where a window
// manager of its own frames them a moment after they are mapped.
bool OnX();

// Where the server shows the window's contents, in the toolkit's pixels,
// once the window is viewable (its frame mapped); none before.
std::optional<QPoint> SeenPlace(const QWidget* window);

// Where the server shows the window's frame, its top-left corner (the
// contents' place less the edges the manager told, both in the server's
// pixels), in the toolkit's pixels and not rounded to a whole one: at a
// scale that is not a whole number a screen pixel may lie between two of
// the toolkit's. None before the window is viewable, or where the manager
// has told no edges.
std::optional<QPointF> ShownFrameCorner(const QWidget* window);

// The toolkit keeps as a window's place the one it read at the server's
// last word about it. While the manager frames a window, the window passes
// through places it is not seen at (inside a new frame still at the
// screen's corner), and a word read then, on a busy machine, may be read
// late and kept: each resize would then send the window there. Gives the
// toolkit the place where the server shows the shown window: a move to
// where it stands, which the screen does not show, where the move lands on
// the place. Else (at a scale that is not a whole number such a move could
// land a screen pixel away) nothing is done, and the toolkit takes the
// place at the manager's next word. Whether the toolkit has that place now.
// A window maximised, full screen or minimised is the manager's: the
// program does not call this for it, as a move would take it out of that
// state.
bool KeepSeenPlace(QWidget* window);

// What the toolkit last asked the server for the window's place and size,
// in the server's pixels, and whether the place is the frame's top-left
// corner (the manager puts the frame there: a window placed before it was
// made) or the contents' (the frame goes round them). The server keeps the
// request as it came, while the manager deals with it, so this tells where
// a window not yet shown is going to be. None where it has asked none.
struct AskedPlace {
    QRect place;
    bool byFrame = false;
};
std::optional<AskedPlace> AskedPlaceOf(const QWidget* window);

// The edges of the frame the window manager last told for the window, in
// the toolkit's pixels: it tells them as it frames the window and whenever
// they change, and, before the window is shown, in answer to
// AskFrameEdges. None where it has told none.
std::optional<QMargins> ToldFrameEdges(const QWidget* window);

// Asks the window manager for the edges of the frame it will give the
// window, which is not yet shown, as the window is now (its kind, whether
// it can be resized), and waits until the manager has dealt with the
// question; the window is then where the toolkit last asked it to be, at
// that size, whatever the manager did to it to answer. Whether the manager
// answered: one that does not list the request among those it supports is
// not asked, and one that leaves it unanswered is waited for no longer
// than it takes to deal with it.
bool AskFrameEdges(const QWidget* window);

}  // namespace kw
