#pragma once

// The places where the window manager showed windows on a real X server,
// read as the server tells every client that watches the screen (as
// `xev -root -event substructure` prints them), from the moment the watch
// began: each frame (a child of the root) with every place and size it had
// while mapped, in the screen's own pixels (on the screen's side of any
// scale), its border included. It also asks the manager, as a user's tool
// would, to put a window in a state (maximised, full screen). Without an X
// server, or built without its headers, nothing is watched.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#if defined(KELPWIND_READS_X)
#include <xcb/xcb.h>
#endif

#include "support/rect_text.h"

namespace kw::test {

class ServerFrames {
  public:
    // Watches the server the display names (the environment's where empty).
    explicit ServerFrames(const QString& display = QString()) {
#if defined(KELPWIND_READS_X)
        const QByteArray name = display.toLocal8Bit();
        c_ = xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
        if (xcb_connection_has_error(c_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        root_ = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error =
            xcb_request_check(c_, xcb_change_window_attributes_checked(c_, root_, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            free(error);
            return;
        }
        screen_ = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
#else
        Q_UNUSED(display);
#endif
    }
    ~ServerFrames() {
#if defined(KELPWIND_READS_X)
        if (c_) xcb_disconnect(c_);
#endif
    }
    ServerFrames(const ServerFrames&) = delete;
    ServerFrames& operator=(const ServerFrames&) = delete;

    bool Watching() const { return !screen_.isEmpty(); }
    const QRect& Screen() const { return screen_; }

    // Every frame mapped since the watch began, with each place and size it
    // had while mapped; a frame mapped again goes on in its list.
    const std::map<uint32_t, std::vector<QRect>>& Shown() {
        Read();
        return shown_;
    }

    // The places and sizes of the frame that holds the window (its id on
    // the server) while mapped.
    std::vector<QRect> ShownOf(uint32_t window) {
        Read();
        const auto it = shown_.find(FrameOf(window));
        return it == shown_.end() ? std::vector<QRect>() : it->second;
    }

    // The frame (a child of the root) that holds the window (its id on the
    // server) now: its places stay in Shown() once the window is gone.
    uint32_t FrameHolding(uint32_t window) { return FrameOf(window); }

    // What a test says of a frame's places: "" when it stood at one place and
    // size, wholly on the screen, from the moment it was mapped; else what
    // it did, with every place it had.
    std::string OnePlaceOnTheScreen(const std::vector<QRect>& frames) const {
        std::string seen;
        bool moved = false, off = false;
        for (const QRect& r : frames) {
            seen += " " + RectText(r);
            moved = moved || r != frames.front();
            off = off || !screen_.contains(r);
        }
        if (frames.empty()) return "no frame was seen";
        if (moved) return "moved or changed its size after it appeared:" + seen;
        if (off) return "left the screen " + RectText(screen_) + ":" + seen;
        return "";
    }

    // Where the server shows the window's own contents (its id on the
    // server) now, in the screen's pixels, or nothing.
    std::optional<QRect> ContentsOf(uint32_t window) {
#if defined(KELPWIND_READS_X)
        if (!Watching()) return std::nullopt;
        xcb_translate_coordinates_reply_t* at =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr);
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
        std::optional<QRect> contents;
        if (at && g) contents = QRect(at->dst_x, at->dst_y, g->width, g->height);
        free(at);
        free(g);
        return contents;
#else
        Q_UNUSED(window);
        return std::nullopt;
#endif
    }

    // The window (its id on the server) the manager holds in the frame: the
    // one within it that has the state a manager gives the windows it
    // manages, or 0.
    uint32_t ClientIn(uint32_t frame) {
#if defined(KELPWIND_READS_X)
        if (!Watching()) return 0;
        const xcb_atom_t state = Atom("WM_STATE", true);
        if (state == XCB_ATOM_NONE) return 0;
        std::vector<xcb_window_t> look = {frame};
        while (!look.empty()) {
            const xcb_window_t w = look.back();
            look.pop_back();
            xcb_get_property_reply_t* has =
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, state, XCB_ATOM_ANY, 0, 0), nullptr);
            const bool managed = has && has->type != XCB_ATOM_NONE;
            free(has);
            if (managed) return w;
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
            if (!tree) continue;
            const xcb_window_t* children = xcb_query_tree_children(tree);
            look.insert(look.end(), children, children + xcb_query_tree_children_length(tree));
            free(tree);
        }
        return 0;
#else
        Q_UNUSED(frame);
        return 0;
#endif
    }

    // What a test says of the place of a frame that stood at one place:
    // "" when its top-left corner lies within 2 pixels of `corner`, the
    // place the program gave it, or, along an axis where the frame would
    // pass the screen's edge there, when it touches that edge (within 2
    // pixels); else where it stands and where it should.
    std::string AtOrPushedIn(const QRect& frame, const QPoint& corner) const {
        constexpr int kNear = 2;
        const auto along = [&](int start, int size, int placed, int screenStart, int screenSize) {
            const int expected = placed < screenStart                       ? screenStart
                                 : placed + size > screenStart + screenSize ? screenStart + screenSize - size
                                                                            : placed;
            return std::abs(start - expected) <= kNear;
        };
        if (along(frame.x(), frame.width(), corner.x(), screen_.x(), screen_.width()) &&
            along(frame.y(), frame.height(), corner.y(), screen_.y(), screen_.height()))
            return "";
        return "stands at " + RectText(frame) + ", placed at " + std::to_string(corner.x()) + "," +
               std::to_string(corner.y()) + " within the screen " + RectText(screen_);
    }

    // The same for a frame whose contents were centred on `centre`.
    std::string CentredOrPushedIn(const QRect& frame, const QRect& contents, const QPointF& centre) const {
        const QPointF corner = centre - QPointF(contents.width(), contents.height()) / 2 -
                               (contents.topLeft() - frame.topLeft());
        const std::string seen = AtOrPushedIn(frame, corner.toPoint());
        if (seen.empty()) return "";
        return seen + " (contents " + RectText(contents) + " centred on " + std::to_string(centre.x()) + "," +
               std::to_string(centre.y()) + ")";
    }

    // The frame that holds the window that has the keyboard's focus, or 0.
    uint32_t FocusedFrame() {
#if defined(KELPWIND_READS_X)
        if (!Watching()) return 0;
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t window = focus ? focus->focus : XCB_NONE;
        free(focus);
        return window == XCB_NONE || window == root_ || window == XCB_INPUT_FOCUS_POINTER_ROOT
                   ? 0
                   : FrameOf(window);
#else
        return 0;
#endif
    }

    // Tells the window (its id on the server) that it stands at a place of
    // the screen's own pixels, as a window manager tells a window it has
    // moved, though it stands elsewhere: the word a program may read while
    // the manager frames its window on a busy machine, read late.
    void TellWrongPlace(uint32_t window, const QPoint& place) {
#if defined(KELPWIND_READS_X)
        if (!Watching()) return;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
        if (!g) return;
        xcb_configure_notify_event_t told{};
        told.response_type = XCB_CONFIGURE_NOTIFY;
        told.event = window;
        told.window = window;
        told.above_sibling = XCB_NONE;
        told.x = static_cast<int16_t>(place.x());
        told.y = static_cast<int16_t>(place.y());
        told.width = g->width;
        told.height = g->height;
        free(g);
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
        xcb_flush(c_);
#else
        Q_UNUSED(window);
        Q_UNUSED(place);
#endif
    }

    // Asks the window manager to put the window (its id on the server) in
    // the states named (one or two, such as "_NET_WM_STATE_FULLSCREEN") as
    // the user would, from another client, as `wmctrl -b add,...` does.
    void AskState(uint32_t window, const std::vector<std::string>& states) {
#if defined(KELPWIND_READS_X)
        if (!Watching() || states.empty() || states.size() > 2) return;
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = window;
        ask.type = Atom("_NET_WM_STATE");
        ask.data.data32[0] = 1;  // add
        for (std::size_t i = 0; i < states.size(); ++i) ask.data.data32[1 + i] = Atom(states[i].c_str());
        ask.data.data32[3] = 2;  // asked by the user
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c_);
#else
        Q_UNUSED(window);
        Q_UNUSED(states);
#endif
    }

    // Whether the manager says on the server that the window (its id there)
    // is in every one of the states named.
    bool InState(uint32_t window, const std::vector<std::string>& states) {
#if defined(KELPWIND_READS_X)
        if (!Watching()) return false;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
        std::vector<xcb_atom_t> has;
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            has.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return std::all_of(states.begin(), states.end(), [&](const std::string& state) {
            return std::find(has.begin(), has.end(), Atom(state.c_str())) != has.end();
        });
#else
        Q_UNUSED(window);
        Q_UNUSED(states);
        return false;
#endif
    }

  private:
#if defined(KELPWIND_READS_X)
    // The server's atom of the name; none where onlyIfExists and no client
    // has named it yet.
    xcb_atom_t Atom(const char* name, bool onlyIfExists = false) {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, onlyIfExists, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(atom);
        return found;
    }

    // The root's child that holds the window: its frame.
    uint32_t FrameOf(uint32_t window) {
        xcb_window_t frame = window;
        for (;;) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, frame), nullptr);
            const xcb_window_t parent = tree ? tree->parent : root_;
            free(tree);
            if (parent == root_ || parent == XCB_NONE) return frame;
            frame = parent;
        }
    }

    void Read() {
        if (!Watching()) return;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (ev->parent == root_)
                    now_[ev->window] = Outer(ev->x, ev->y, ev->width, ev->height, ev->border_width);
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (ev->event == root_) {
                    const QRect r = Outer(ev->x, ev->y, ev->width, ev->height, ev->border_width);
                    now_[ev->window] = r;
                    if (mapped_[ev->window]) shown_[ev->window].push_back(r);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (ev->event == root_ && now_.count(ev->window)) {
                    mapped_[ev->window] = true;
                    shown_[ev->window].push_back(now_[ev->window]);
                }
            } else if (type == XCB_UNMAP_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
                if (ev->event == root_) mapped_[ev->window] = false;
            }
            free(e);
        }
    }

    // A window's place and size with its border, which the server draws
    // around it.
    static QRect Outer(int x, int y, int width, int height, int border) {
        return QRect(x, y, width + 2 * border, height + 2 * border);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    std::map<uint32_t, QRect> now_;
    std::map<uint32_t, bool> mapped_;
#else
    uint32_t FrameOf(uint32_t window) { return window; }
    void Read() {}
#endif
    std::map<uint32_t, std::vector<QRect>> shown_;
    QRect screen_;
};

}  // namespace kw::test
