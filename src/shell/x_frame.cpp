#include "shell/x_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointF>
#include <QRect>
#include <QScreen>
#include <QSizeF>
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

// A window of the listener's that is never shown, moved by the program
// after each question: the manager moves it in turn (the server leaves
// moving a window not yet shown to the manager), after the question, and
// the listener hears it. None where it cannot be made.
xcb_window_t Mark(xcb_connection_t* listener) {
    static xcb_window_t mark = [listener] {
        const xcb_window_t made = xcb_generate_id(listener);
        const uint32_t hear = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            listener, xcb_create_window_checked(listener, XCB_COPY_FROM_PARENT, made, Root(listener), -100,
                                                -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                                                XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &hear));
        if (!error) return made;
        free(error);
        return static_cast<xcb_window_t>(XCB_NONE);
    }();
    return mark;
}

// What the listener heard after the question: the edges written anew for
// the window after they were cleared (an answer, not a word about the edges
// from before it that was still on its way), or the mark moved, which the
// manager does only once it has dealt with the question asked before (one
// that does not answer has then left it unanswered).
enum class Heard { Answer, NoAnswer, Nothing };

// Waits for the manager's answer, or for its word that it dealt with the
// question without one, up to ms.
Heard HearAnswer(xcb_connection_t* listener, xcb_window_t id, xcb_atom_t extents, xcb_window_t marker,
                 int16_t mark, int ms) {
    QElapsedTimer clock;
    clock.start();
    bool cleared = false;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(listener)) {
            const int type = e->response_type & 0x7f;
            const bool sent = (e->response_type & 0x80) != 0;
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            const bool edges = type == XCB_PROPERTY_NOTIFY && p->window == id && p->atom == extents;
            const bool deleted = edges && p->state == XCB_PROPERTY_DELETE;
            const bool done = type == XCB_CONFIGURE_NOTIFY && !sent && c->window == marker && c->x == mark;
            free(e);
            if (edges && !deleted && cleared) return Heard::Answer;
            if (done) return Heard::NoAnswer;
            cleared = cleared || deleted;
        }
        const qint64 left = ms - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(listener)) return Heard::Nothing;
        pollfd fd{xcb_get_file_descriptor(listener), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
}

// The place and size the toolkit last asked for the window, in the
// server's pixels, as it sent them to the server.
QRect PlacedOnServer(const QWidget* window) {
    if (const std::optional<AskedPlace> asked = AskedPlaceOf(window)) return asked->place;
    const qreal scale = Scale(window);
    const QRect g = window->geometry();
    return QRect((QPointF(g.topLeft()) * scale).toPoint(), (QSizeF(g.size()) * scale).toSize());
}

// Where the server shows the window's contents, and their size, in its own
// pixels, once the window is viewable.
std::optional<QRect> ShownAt(const QWidget* window) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!c || id == XCB_NONE) return std::nullopt;
    const auto mapped = xcb_get_window_attributes(c, id);
    const auto where = xcb_translate_coordinates(c, id, Root(c), 0, 0);
    const auto size = xcb_get_geometry(c, id);
    xcb_get_window_attributes_reply_t* state = xcb_get_window_attributes_reply(c, mapped, nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(c, where, nullptr);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, size, nullptr);
    std::optional<QRect> shown;
    if (state && at && g && state->map_state == XCB_MAP_STATE_VIEWABLE)
        shown = QRect(at->dst_x, at->dst_y, g->width, g->height);
    free(state);
    free(at);
    free(g);
    return shown;
}

// A place of the server's pixels in the toolkit's.
QPoint ToolkitPlace(const QWidget* window, const QPoint& shown) {
    return (QPointF(shown) / Scale(window)).toPoint();
}

// The edges of the frame the manager last told for the window, in the
// server's pixels.
std::optional<QMargins> EdgesOnServer(const QWidget* window) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!c || id == XCB_NONE) return std::nullopt;
    xcb_get_property_reply_t* told = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, AtomsOf(c).frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> edges;
    if (told && told->type == XCB_ATOM_CARDINAL && told->format == 32 &&
        xcb_get_property_value_length(told) == 16) {
        // Told as left, right, top, bottom.
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(told));
        const auto at = [e](int i) { return static_cast<int>(e[i]); };
        edges = QMargins(at(0), at(2), at(1), at(3));
    }
    free(told);
    return edges;
}

}  // namespace

std::optional<QPoint> SeenPlace(const QWidget* window) {
    const std::optional<QRect> shown = ShownAt(window);
    if (!shown) return std::nullopt;
    return ToolkitPlace(window, shown->topLeft());
}

std::optional<QPointF> ShownFrameCorner(const QWidget* window) {
    const std::optional<QRect> shown = ShownAt(window);
    const std::optional<QMargins> edges = EdgesOnServer(window);
    if (!shown || !edges) return std::nullopt;
    const QPoint corner = shown->topLeft() - QPoint(edges->left(), edges->top());
    // Scaled from the screen's corner, which the toolkit's pixels and the
    // server's share, as the toolkit maps its places to the server's.
    const QScreen* screen = window->windowHandle()->screen();
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    return (QPointF(corner) - origin) / Scale(window) + origin;
}

bool KeepSeenPlace(QWidget* window) {
    const std::optional<QRect> shown = ShownAt(window);
    if (!shown) return false;
    const qreal scale = Scale(window);
    const QPoint seen = ToolkitPlace(window, shown->topLeft());
    const QPoint kept = window->geometry().topLeft();
    if (seen == kept) return true;
    // A move in the toolkit's pixels that lands where the window stands
    // gives the toolkit the place at once, and shows nothing; at a scale
    // that is not a whole number, where no such move lands there, the
    // window is left to the manager, whose word gives the toolkit the place.
    if ((QPointF(seen) * scale).toPoint() != shown->topLeft()) return false;
    window->move(window->pos() + (seen - kept));
    return true;
}

std::optional<AskedPlace> AskedPlaceOf(const QWidget* window) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (!c || id == XCB_NONE) return std::nullopt;
    // The size hints, as the toolkit writes them with each place it asks:
    // flags, place, size, ..., and last the gravity.
    constexpr uint32_t kUserPlace = 1 << 0, kProgramPlace = 1 << 2, kUserSize = 1 << 1, kProgramSize = 1 << 3,
                       kGravity = 1 << 9;
    constexpr uint32_t kNorthWest = 1;
    xcb_get_property_reply_t* hints = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    std::optional<AskedPlace> asked;
    if (hints && hints->type == XCB_ATOM_WM_SIZE_HINTS && hints->format == 32 &&
        xcb_get_property_value_length(hints) == 18 * 4) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(hints));
        const auto at = [v](int i) { return static_cast<int32_t>(v[i]); };
        if (v[0] & (kUserPlace | kProgramPlace) && v[0] & (kUserSize | kProgramSize))
            asked = AskedPlace{QRect(at(1), at(2), at(3), at(4)), (v[0] & kGravity) && v[17] == kNorthWest};
    }
    free(hints);
    return asked;
}

std::optional<QMargins> ToldFrameEdges(const QWidget* window) {
    const std::optional<QMargins> edges = EdgesOnServer(window);
    if (!edges) return std::nullopt;
    const qreal scale = Scale(window);
    const auto px = [scale](int v) { return static_cast<int>(std::lround(v / scale)); };
    return QMargins(px(edges->left()), px(edges->top()), px(edges->right()), px(edges->bottom()));
}

bool AskFrameEdges(const QWidget* window) {
    // The manager deals with the question, then with the program's word of
    // where the window stands, in turn, however busy the machine: the wait
    // ends with the second. A manager that has dealt with neither this long
    // deals with no window (nor shows one): it is asked no more.
    constexpr int kDealtWithMs = 60000;
    static bool deaf = false;
    xcb_connection_t* c = Connection();
    const xcb_window_t id = WindowOf(window);
    if (deaf || !c || id == XCB_NONE) return false;
    const Atoms& atoms = AtomsOf(c);
    if (!AnswersFrameRequests(c, atoms)) return false;
    xcb_connection_t* listener = Listener();
    const xcb_window_t marker = listener ? Mark(listener) : XCB_NONE;
    if (marker == XCB_NONE) return false;
    // The listener hears the window's properties change from before the
    // question.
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
    // server of the window (its kind, its least and largest sizes, its
    // place), which the manager reads to frame it.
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
    // To answer, a manager may frame the window for a moment and leave it
    // elsewhere, at another size (at the screen's corner, its size rounded
    // to the steps the toolkit asks). The window is put back where the
    // program placed it, at its size: the manager does that after the
    // question and before it shows the window, which it is asked to later.
    const QRect placed = PlacedOnServer(window);
    const uint32_t where[4] = {static_cast<uint32_t>(placed.x()), static_cast<uint32_t>(placed.y()),
                               static_cast<uint32_t>(placed.width()), static_cast<uint32_t>(placed.height())};
    xcb_configure_window(
        c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
        where);
    // Then the mark is moved to a place of its own, after the question and
    // on the same connection.
    static int16_t mark = -100;
    mark = static_cast<int16_t>(mark == -200 ? -100 : mark - 1);
    const uint32_t markAt = static_cast<uint32_t>(static_cast<int32_t>(mark));
    xcb_configure_window(c, marker, XCB_CONFIG_WINDOW_X, &markAt);
    xcb_flush(c);
    const Heard heard = HearAnswer(listener, id, atoms.frameExtents, marker, mark, kDealtWithMs);
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(listener, id, XCB_CW_EVENT_MASK, &none);
    xcb_flush(listener);
    // What the listener heard of the window meanwhile is of no further use.
    while (xcb_generic_event_t* e = xcb_poll_for_event(listener)) free(e);
    deaf = heard == Heard::Nothing;
    // A manager that answers after the program's word (none known does) is
    // heard all the same: the frame is read from the server when needed.
    return heard == Heard::Answer || ToldFrameEdges(window).has_value();
}

#else

std::optional<QPoint> SeenPlace(const QWidget*) { return std::nullopt; }
std::optional<QPointF> ShownFrameCorner(const QWidget*) { return std::nullopt; }
bool KeepSeenPlace(QWidget*) { return false; }
std::optional<AskedPlace> AskedPlaceOf(const QWidget*) { return std::nullopt; }
std::optional<QMargins> ToldFrameEdges(const QWidget*) { return std::nullopt; }
bool AskFrameEdges(const QWidget*) { return false; }

#endif

}  // namespace kw
