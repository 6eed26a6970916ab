#include "shell/x_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>

#if defined(KELPWIND_READS_X) && QT_CONFIG(xcb)
#include <poll.h>
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace kw {

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

#if defined(KELPWIND_READS_X) && QT_CONFIG(xcb)

namespace {

// The toolkit's own connection to the server, where its windows were made.
xcb_connection_t* Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window's X window, once the toolkit has made it; none before.
xcb_window_t WindowOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->handle()) return XCB_NONE;
    return static_cast<xcb_window_t>(handle->winId());
}

qreal Scale(const QWidget* window) { return window->windowHandle()->devicePixelRatio(); }

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// The atoms the program uses, interned once on the toolkit's connection.
struct Atoms {
    xcb_atom_t frameExtents = XCB_ATOM_NONE;    // _NET_FRAME_EXTENTS, the edges told
    xcb_atom_t requestExtents = XCB_ATOM_NONE;  // _NET_REQUEST_FRAME_EXTENTS, the question
    xcb_atom_t supported = XCB_ATOM_NONE;       // _NET_SUPPORTED, what the manager does
};
const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms{Atom(c, "_NET_FRAME_EXTENTS"), Atom(c, "_NET_REQUEST_FRAME_EXTENTS"),
                             Atom(c, "_NET_SUPPORTED")};
    return atoms;
}

// Whether the manager running now lists the question among what it does.
bool AnswersFrameRequests(xcb_connection_t* c, const Atoms& atoms) {
    if (atoms.requestExtents == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* list = xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), atoms.supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool listed = false;
    if (list && list->type == XCB_ATOM_ATOM && list->format == 32) {
        const auto* ids = static_cast<const xcb_atom_t*>(xcb_get_property_value(list));
        const int count = xcb_get_property_value_length(list) / 4;
        for (int i = 0; i < count && !listed; ++i) listed = ids[i] == atoms.requestExtents;
    }
    free(list);
    return listed;
}

// A connection of the program's own, on which it hears the manager answer:
// the toolkit reads the events of its own connection on a thread of its
// own. Made at the first question; none where the server cannot be reached.
xcb_connection_t* Listener() {
    static xcb_connection_t* c = [] {
        xcb_connection_t* made = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(made)) {
            xcb_disconnect(made);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return made;
    }();
    return c;
}

// Waits up to ms for the server to tell the listener that the edges were
// written anew for the window after they were cleared: an answer to the
// question asked after the clearing, not a word about the edges from before
// it that was still on its way.
bool HearEdgesTold(xcb_connection_t* listener, xcb_window_t id, xcb_atom_t extents, int ms) {
    QElapsedTimer clock;
    clock.start();
    bool cleared = false;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(listener)) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            const bool edges =
                (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == id && p->atom == extents;
            const bool deleted = edges && p->state == XCB_PROPERTY_DELETE;
            free(e);
            if (edges && !deleted && cleared) return true;
            cleared = cleared || deleted;
        }
        const qint64 left = ms - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(listener)) return false;
        pollfd fd{xcb_get_file_descriptor(listener), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
}

// Where the server shows the window's contents, in its own pixels, once
// the window is viewable.
std::optional<QPoint> ShownAt(const QWidget* window) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!c || id == XCB_NONE) return std::nullopt;
    const auto mapped = xcb_get_window_attributes(c, id);
    const auto where = xcb_translate_coordinates(c, id, Root(c), 0, 0);
    xcb_get_window_attributes_reply_t* state = xcb_get_window_attributes_reply(c, mapped, nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(c, where, nullptr);
    std::optional<QPoint> place;
    if (state && at && state->map_state == XCB_MAP_STATE_VIEWABLE) place = QPoint(at->dst_x, at->dst_y);
    free(state);
    free(at);
    return place;
}

// A place of the server's pixels in the toolkit's.
QPoint ToolkitPlace(const QWidget* window, const QPoint& shown) {
    return (QPointF(shown) / Scale(window)).toPoint();
}

// Tells the toolkit that the window stands at `shown`, where the server
// shows it, as a window manager tells a window it has moved with its
// frame: sent to the window, where the toolkit reads it a moment later.
// Moves nothing on the screen.
void TellToolkitWhereSeen(const QWidget* window, const QPoint& shown) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (geometry) {
        xcb_configure_notify_event_t told{};
        told.response_type = XCB_CONFIGURE_NOTIFY;
        told.event = id;
        told.window = id;
        told.above_sibling = XCB_NONE;
        told.x = static_cast<int16_t>(shown.x());
        told.y = static_cast<int16_t>(shown.y());
        told.width = geometry->width;
        told.height = geometry->height;
        xcb_send_event(c, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
        xcb_flush(c);
    }
    free(geometry);
}

}  // namespace

std::optional<QPoint> SeenPlace(const QWidget* window) {
    const std::optional<QPoint> shown = ShownAt(window);
    if (!shown) return std::nullopt;
    return ToolkitPlace(window, *shown);
}

bool KeepSeenPlace(QWidget* window) {
    const std::optional<QPoint> shown = ShownAt(window);
    if (!shown) return false;
    const QPoint seen = ToolkitPlace(window, *shown);
    const QPoint kept = window->geometry().topLeft();
    if (seen == kept) return true;
    // A move in the toolkit's pixels lands where it is seen, or, at a scale
    // that is not a whole number, maybe a screen pixel away.
    if ((QPointF(seen) * Scale(window)).toPoint() == *shown) {
        window->move(window->pos() + (seen - kept));
        return true;
    }
    // Within what such a scale rounds to, the toolkit has it as near as it can.
    if ((seen - kept).manhattanLength() <= 2) return true;
    TellToolkitWhereSeen(window, *shown);
    return false;
}

std::optional<QMargins> ToldFrameEdges(const QWidget* window) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!c || id == XCB_NONE) return std::nullopt;
    xcb_get_property_reply_t* told = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, AtomsOf(c).frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> edges;
    if (told && told->type == XCB_ATOM_CARDINAL && told->format == 32 &&
        xcb_get_property_value_length(told) == 16) {
        // Told as left, right, top, bottom, in the server's pixels.
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(told));
        const qreal scale = Scale(window);
        const auto px = [scale](uint32_t v) { return static_cast<int>(std::lround(v / scale)); };
        edges = QMargins(px(e[0]), px(e[2]), px(e[1]), px(e[3]));
    }
    free(told);
    return edges;
}

bool AskFrameEdges(const QWidget* window) {
    // A manager that answers does so at once; one on a machine busy with
    // other work may take a moment. One that left a question unanswered
    // this long answers none.
    constexpr int kAnswerMs = 5000;
    static bool unanswered = false;
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (unanswered || !c || id == XCB_NONE) return false;
    const Atoms& atoms = AtomsOf(c);
    if (!AnswersFrameRequests(c, atoms)) return false;
    xcb_connection_t* listener = Listener();
    if (!listener) return false;
    // The listener hears the window's properties change from before the question.
    const uint32_t hear = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_generic_error_t* error = xcb_request_check(
        listener, xcb_change_window_attributes_checked(listener, id, XCB_CW_EVENT_MASK, &hear));
    if (error) {
        free(error);
        return false;
    }
    // The edges told before are cleared first (written, so that there are
    // some to clear, and removed), so that the answer is told apart from
    // them. Asked on the toolkit's connection, after what it last told the
    // server of the window (its kind, its least and largest sizes), which
    // the manager reads to frame it.
    const uint32_t cleared[4] = {0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.frameExtents, XCB_ATOM_CARDINAL, 32, 4, cleared);
    xcb_delete_property(c, id, atoms.frameExtents);
    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = 32;
    question.window = id;
    question.type = atoms.requestExtents;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&question));
    xcb_flush(c);
    const bool answered = HearEdgesTold(listener, id, atoms.frameExtents, kAnswerMs);
    const uint32_t deaf = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(listener, id, XCB_CW_EVENT_MASK, &deaf);
    xcb_flush(listener);
    // What the listener heard of the window meanwhile is of no further use.
    while (xcb_generic_event_t* e = xcb_poll_for_event(listener)) free(e);
    unanswered = !answered;
    return answered;
}

#else

std::optional<QPoint> SeenPlace(const QWidget*) { return std::nullopt; }
bool KeepSeenPlace(QWidget*) { return false; }
std::optional<QMargins> ToldFrameEdges(const QWidget*) { return std::nullopt; }
bool AskFrameEdges(const QWidget*) { return false; }

#endif

}  // namespace kw
