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
#include <optional>

class QWidget;

namespace kw {

// Whether the program's windows are shown on an X server, where a window
// manager of its own frames them a moment after they are mapped.
bool OnX();

// Where the server shows the window's contents, in the toolkit's pixels,
// once the window is viewable (its frame mapped); none before.
std::optional<QPoint> SeenPlace(const QWidget* window);

// Tells the toolkit where the server shows the window, as a window manager
// does once it has moved a window's frame, so that the toolkit keeps that
// place for it (it may keep one it read while the manager framed the
// window); it takes it a moment later. Moves nothing on the screen: at a
// scale that is not a whole number, a move to the place as the toolkit
// reckons it could land a screen pixel away from it.
void TellToolkitWhereSeen(const QWidget* window);

// The edges of the frame the window manager last told for the window, in
// the toolkit's pixels: it tells them as it frames the window and whenever
// they change, and, before the window is shown, in answer to
// AskFrameEdges. None where it has told none.
std::optional<QMargins> ToldFrameEdges(const QWidget* window);

// Asks the window manager for the edges of the frame it will give the
// window, which is not yet shown, as the window is now (its kind, whether
// it can be resized), and waits for the answer. Whether the manager
// answered: one that does not list the request among those it supports, or
// left it unanswered once, is asked no more, and nothing is learned.
bool AskFrameEdges(const QWidget* window);

}  // namespace kw
