// A window manager that says it tells the frame a window will get
// (_NET_REQUEST_FRAME_EXTENTS among what it supports) and never does, as
// some managers do for a window they do not manage yet. It frames nothing:
// it shows every window asked to be shown and grants every move and resize,
// as a manager does for a window it does not manage, and gives the window
// shown last the keyboard. It prints a line for
// each question and each window shown, with the milliseconds since it
// started: "asked <window> <ms>", "shown <window> <ms>".
//   quiet_manager        (on $DISPLAY; runs until the server goes)
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(r);
    return atom;
}

}  // namespace

int main() {
    const auto start = std::chrono::steady_clock::now();
    const auto ms = [start] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count());
    };
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* e =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        free(e);
        std::fprintf(stderr, "another window manager runs\n");
        return 1;
    }
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    // What it says it supports, and the window that says a manager runs.
    const std::vector<xcb_atom_t> supported = {request, Atom(c, "_NET_FRAME_EXTENTS"), check};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(supported.size()), supported.data());
    const xcb_window_t own = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, own, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, own, check, XCB_ATOM_WINDOW, 32, 1, &own);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &own);
    xcb_flush(c);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const auto* m = reinterpret_cast<xcb_map_request_event_t*>(e);
                xcb_map_window(c, m->window);
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, m->window, XCB_CURRENT_TIME);
                std::printf("shown %u %lld\n", m->window, ms());
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
                std::vector<uint32_t> values;
                uint16_t used = 0;
                const auto add = [&](uint16_t flag, int32_t v) {
                    if (!(r->value_mask & flag)) return;
                    used |= flag;
                    values.push_back(static_cast<uint32_t>(v));
                };
                add(XCB_CONFIG_WINDOW_X, r->x);
                add(XCB_CONFIG_WINDOW_Y, r->y);
                add(XCB_CONFIG_WINDOW_WIDTH, r->width);
                add(XCB_CONFIG_WINDOW_HEIGHT, r->height);
                add(XCB_CONFIG_WINDOW_BORDER_WIDTH, r->border_width);
                add(XCB_CONFIG_WINDOW_SIBLING, static_cast<int32_t>(r->sibling));
                add(XCB_CONFIG_WINDOW_STACK_MODE, r->stack_mode);
                xcb_configure_window(c, r->window, used, values.data());
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m->type == request) std::printf("asked %u %lld\n", m->window, ms());
                break;
            }
            default:
                break;
        }
        free(e);
        xcb_flush(c);
    }
    return 0;
}
