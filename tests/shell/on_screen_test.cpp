// Windows open where the user can reach them: within the screen's available
// area, whatever their own code asked for.
#include "shell/on_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#if defined(KELPWIND_READS_X)
#include <xcb/xcb.h>
#endif

#include "shell/shell_fixture.h"
#include "shell/x_frame.h"
#include "support/rect_text.h"
#include "support/server_frames.h"

namespace kw {
namespace {

TEST(OnScreen, AWindowIsMovedTheLeastIntoTheArea) {
    const QRect area(0, 20, 1280, 980);
    const struct {
        QRect frame, expected;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},    // inside: stays
        {{100, 800, 400, 300}, {100, 700, 400, 300}},    // below the bottom: up
        {{1000, 100, 400, 300}, {880, 100, 400, 300}},   // beyond the right: left
        {{-50, 0, 400, 300}, {0, 20, 400, 300}},         // above and left: down and right
        {{100, 300, 400, 1200}, {100, 20, 400, 1200}},   // taller, its top inside: at the area's
        {{100, -40, 400, 1200}, {100, 20, 400, 1200}},   // taller, its top above: at the area's
        {{-10, 1010, 1400, 1100}, {0, 20, 1400, 1100}},  // larger and off: its top left at the area's
    };
    for (const auto& c : cases) EXPECT_EQ(WithinArea(c.frame, area), c.expected) << c.frame.y();
}

// Every top-level window is kept on its screen when it is shown; the runs
// with a screen of a given size say so (KELPWIND_SCREEN_HEIGHT).
TEST(OnScreen, AShownDialogLiesWithinTheScreen) {
    test::App();
    const QRect area = WholeArea(*QGuiApplication::primaryScreen());
    if (const QByteArray height = qgetenv("KELPWIND_SCREEN_HEIGHT"); !height.isEmpty()) {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().height(), height.toInt());
    }
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.move(area.left() + 10, area.bottom() - 50);  // most of it below the bottom
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.frameGeometry().bottom(), area.bottom());  // moved up, no further
}

// A window whose controls the design places, higher than the screen: as high
// as the screen's available area, its controls at their places in a view
// that scrolls them to the button at its foot, a hidden one still hidden, one
// raised over the others still over them, the focus in its order; a new
// width for its controls widens the view, a new size scrolls as far, and
// controls that fit again leave no bars. Where it fits, it stays as it is.
TEST(OnScreen, AWindowHigherThanTheScreenScrollsItsControls) {
    test::App();
    const QRect area = WholeArea(*QGuiApplication::primaryScreen());
    for (const int beyond : {-100, 200}) {
        SCOPED_TRACE(beyond);
        QDialog dialog;
        const QSize design(400, area.height() + beyond);
        dialog.setFixedSize(design);
        auto* raised = new QLineEdit(&dialog);  // first in the focus chain
        raised->setGeometry(10, 10, 100, 30);
        auto* under = new QLineEdit(&dialog);
        under->setGeometry(10, 20, 100, 30);
        raised->raise();
        auto* hidden = new QLabel("hidden", &dialog);
        hidden->setGeometry(10, 60, 100, 20);
        hidden->hide();
        auto* send = new QPushButton("SEND", &dialog);
        send->setGeometry(10, design.height() - 40, 100, 30);
        dialog.show();
        QApplication::processEvents();

        EXPECT_TRUE(area.contains(dialog.frameGeometry()));
        QWidget* controls = ControlsOf(&dialog);
        if (beyond < 0) {
            EXPECT_EQ(controls, &dialog);
            EXPECT_EQ(dialog.size(), design);
            // Widened past the screen while a box has the focus, it scrolls
            // its controls, and the box keeps the focus.
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            under->setFocus();
            ASSERT_TRUE(under->hasFocus());
            FixControlsWidth(&dialog, area.width() + 100);
            EXPECT_NE(ControlsOf(&dialog), &dialog);
            EXPECT_TRUE(under->hasFocus())
                << (QApplication::focusWidget() ? "another control has it" : "none has it");
            continue;
        }
        ASSERT_NE(controls, &dialog);
        EXPECT_EQ(dialog.frameGeometry().height(), area.height());
        EXPECT_EQ(send->parentWidget(), controls);
        EXPECT_EQ(send->geometry(), QRect(10, design.height() - 40, 100, 30));
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_TRUE(under->isVisible());
        const QObjectList stack = controls->children();
        EXPECT_GT(stack.indexOf(raised), stack.indexOf(under));
        std::vector<QWidget*> chain;
        for (QWidget* w = raised->nextInFocusChain(); w != raised; w = w->nextInFocusChain())
            if (w == under || w == send) chain.push_back(w);
        EXPECT_EQ(chain, (std::vector<QWidget*>{under, send}));

        auto* view = dialog.findChild<QScrollArea*>();
        ASSERT_NE(view, nullptr);
        view->ensureWidgetVisible(send, 0, 0);
        const QRect seen(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
        EXPECT_TRUE(seen.contains(QRect(send->mapToGlobal(QPoint(0, 0)), send->size())));
        EXPECT_TRUE(area.contains(seen));

        // Wider controls widen the window that scrolls them, and keep their
        // height: the button at the foot is still reached.
        FixControlsWidth(&dialog, 500);
        QApplication::processEvents();
        EXPECT_EQ(controls->width(), 500);
        EXPECT_EQ(controls->height(), design.height());
        EXPECT_EQ(view->viewport()->width(), 500);
        EXPECT_TRUE(area.contains(dialog.frameGeometry()));
        const auto reached = [&] {
            view->ensureWidgetVisible(send, 0, 0);
            const QRect seen(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
            return seen.contains(QRect(send->mapToGlobal(QPoint(0, 0)), send->size()));
        };
        EXPECT_TRUE(reached());

        // Taller controls scroll further, to the button at their new foot;
        // controls that fit again give the window their size, without bars.
        send->move(10, design.height() + 260);
        FixControlsSize(&dialog, QSize(500, design.height() + 300));
        QApplication::processEvents();
        EXPECT_EQ(controls->height(), design.height() + 300);
        EXPECT_TRUE(reached());
        send->move(10, 160);
        FixControlsSize(&dialog, QSize(300, 200));
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), QSize(300, 200));
        EXPECT_FALSE(view->verticalScrollBar()->isVisible());
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(reached());
    }
}

// A window shown again while a box it owns is up is fitted to the screen by
// its own controls: the box, a window of its own among the window's
// children, keeps its size and its text as it shows it, whole where it fits
// and scrolled where it is taller than the screen; and the window keeps
// its size where it fits, or scrolls its controls where it is taller.
TEST(OnScreen, AWindowShownAgainLeavesTheBoxItOwnsAsItIs) {
    test::App();
    const QRect area = WholeArea(*QGuiApplication::primaryScreen());
    const struct {
        const char* name;
        int windowHeight;  // the height its controls need
        QString text;      // the box's
    } cases[] = {
        {"a window that fits, a box whose text scrolls", 200,
         QString("Invalid\n").repeated(area.height() / 4).trimmed()},
        {"a window taller than the screen, a box whose text fits", area.height() + 200,
         "Binary message received from 258001\nand from 258002\nand from 258003\nand from 258004\n"
         "and from 258005\nand from 258006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel("Own ship"));
        auto* filler = new QWidget;
        filler->setMinimumHeight(100);
        layout->addWidget(filler);
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
        ASSERT_EQ(window.size(), QSize(400, 300));

        QDialog box(&window);
        auto* boxLayout = new QVBoxLayout(&box);
        auto* text = new QLabel(c.text);
        text->setWordWrap(true);
        ScrollsAlone(text);
        boxLayout->addWidget(text);
        boxLayout->addWidget(new QPushButton("OK"));
        box.show();
        QApplication::processEvents();
        ASSERT_TRUE(area.contains(box.frameGeometry()));
        const QSize boxSize = box.size();
        const auto whole = [text] { return text->visibleRegion().boundingRect() == text->rect(); };
        const bool wasWhole = whole();

        window.hide();
        filler->setMinimumHeight(c.windowHeight);
        window.resize(400, std::max(300, c.windowHeight + 50));
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(window.frameGeometry()));
        if (c.windowHeight < area.height()) {
            EXPECT_EQ(window.size(), QSize(400, 300)) << "the window took a size of the box's";
        } else {
            EXPECT_NE(ControlsOf(&window), &window) << "the window does not scroll its controls";
        }
        EXPECT_EQ(box.size(), boxSize) << "the box's size changed";
        EXPECT_EQ(whole(), wasWhole) << (wasWhole ? "the box's text is cut"
                                                  : "the box's text no longer scrolls");
    }
}

#if defined(KELPWIND_READS_X)
// The frame of a shown window is the one the window manager tells on the
// server: its left, right, top and bottom edges each on its own side of the
// window, where the server shows it, in the toolkit's pixels. Told here for
// a frame wider on the left than on the right, as a manager may draw one.
// Only a real screen has a server to tell it.
TEST(OnScreen, AShownWindowsFrameHasEachEdgeTheManagerTellsOnItsSide) {
    test::App();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(
        test::WaitFor([&] { return !AwaitingFrame(&dialog) && Framed(&dialog); }, test::kUntilTheRunEnds));
    const std::optional<QPoint> seen = SeenPlace(&dialog);
    ASSERT_TRUE(seen);
    // Left, right, top, bottom, in the server's pixels.
    const std::array<uint32_t, 4> told = {12, 3, 30, 6};
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dialog.winId()), atom->atom,
                        XCB_ATOM_CARDINAL, 32, 4, told.data());
    free(atom);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the server has it
    xcb_disconnect(c);
    const qreal scale = dialog.devicePixelRatioF();
    const auto px = [scale](uint32_t v) { return static_cast<int>(std::lround(v / scale)); };
    const QRect expected = QRect(*seen, dialog.size())
                               .marginsAdded(QMargins(px(told[0]), px(told[2]), px(told[1]), px(told[3])));
    EXPECT_EQ(test::RectText(ManagerFrame(&dialog)), test::RectText(expected));
}

// The X server and window manager as another client sees them, in the
// server's pixels.
class ServerView {
  public:
    ServerView() : c_(xcb_connect(nullptr, nullptr)) {}
    ~ServerView() { xcb_disconnect(c_); }
    bool Ready() const { return !xcb_connection_has_error(c_); }
    QSize Screen() const {
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        return QSize(s->width_in_pixels, s->height_in_pixels);
    }
    // The window's frame, as the manager tells its edges round where the
    // server shows the window.
    std::optional<QRect> Frame(xcb_window_t id) const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_translate_coordinates_reply_t* at =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, id, root, 0, 0), nullptr);
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr);
        xcb_get_property_reply_t* e = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, id, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
        std::optional<QRect> frame;
        if (at && g && e && xcb_get_property_value_length(e) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(e));
            const auto edge = [v](int i) { return static_cast<int>(v[i]); };
            frame = QRect(at->dst_x - edge(0), at->dst_y - edge(2), g->width + edge(0) + edge(1),
                          g->height + edge(2) + edge(3));
        }
        free(at);
        free(g);
        free(e);
        return frame;
    }
    // Asks the manager to move the window's frame, as a user's tool does.
    void MoveAsTheUser(xcb_window_t id, const QPoint& place) const {
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = id;
        ask.type = Atom("_NET_MOVERESIZE_WINDOW");
        constexpr uint32_t kNorthWest = 1, kPlace = (1 << 8) | (1 << 9), kFromTheUser = 2 << 12;
        ask.data.data32[0] = kNorthWest | kPlace | kFromTheUser;
        ask.data.data32[1] = static_cast<uint32_t>(place.x());
        ask.data.data32[2] = static_cast<uint32_t>(place.y());
        Send(ask);
    }

    // Waits until the manager has dealt with all that reached the server
    // before: it answers, in turn, a question about a window of the view's
    // own that is never shown.
    bool ManagerDealtWithAllBefore() const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_window_t probe = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = probe;
        ask.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
        Send(ask);
        const bool answered = Until([&] {
            xcb_get_property_reply_t* e = xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, probe, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
                nullptr);
            const bool told = e && xcb_get_property_value_length(e) == 16;
            free(e);
            return told;
        });
        xcb_destroy_window(c_, probe);
        xcb_flush(c_);
        return answered;
    }

    // Waits until what the server shows meets cond, reading it alone: the
    // toolkit reads nothing meanwhile. False past the manager's limit.
    template <class Cond>
    static bool Until(Cond cond) {
        QElapsedTimer waited;
        waited.start();
        while (!cond()) {
            if (waited.elapsed() >= 60000) return false;
            QTest::qSleep(5);
        }
        return true;
    }

  private:
    void Send(const xcb_client_message_event_t& ask) const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_send_event(c_, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c_);
    }
    xcb_atom_t Atom(const char* name) const {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(r);
        return atom;
    }
    xcb_connection_t* c_;
};

// Shows a window placed by the program and waits until the manager has
// framed it, while the program still looks for its frame.
void ShowAsItAppears(QWidget& window, const ServerView& server) {
    window.resize(400, 300);
    window.move(200, 200);
    window.show();
    const auto id = static_cast<xcb_window_t>(window.winId());
    ASSERT_TRUE(test::WaitFor([&] { return server.Frame(id).has_value(); }, test::kUntilTheRunEnds));
    ASSERT_TRUE(AwaitingFrame(&window)) << "the program stopped looking before the frame came";
}

// The user moves a window partly past an edge of the screen right as it
// appears, while the program still looks for its frame, before the program
// has read the move: the window comes in across that edge alone, from where
// the user left it, not from where the program had it before, nor by as
// much again should the program look once more before the server shows it
// back.
TEST(OnScreen, AWindowTheUserMovesPastAnEdgeAsItAppearsComesInAcrossThatEdge) {
    test::App();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
    const ServerView server;
    ASSERT_TRUE(server.Ready());
    const QSize screen = server.Screen();
    // Where the user leaves the frame, in the server's pixels.
    const struct {
        const char* edge;
        QPoint place;
    } cases[] = {
        {"left", {-150, 120}},
        {"right", {screen.width() - 150, 150}},
        {"foot", {160, screen.height() - 100}},
        {"left and foot", {-120, screen.height() - 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        QWidget window;
        ASSERT_NO_FATAL_FAILURE(ShowAsItAppears(window, server));
        const auto id = static_cast<xcb_window_t>(window.winId());
        // Until the server shows the move, the program reads nothing.
        server.MoveAsTheUser(id, c.place);
        std::optional<QRect> left;
        ASSERT_TRUE(server.Until([&] { return (left = server.Frame(id)) && left->topLeft() == c.place; }))
            << "the manager did not move the frame";
        const QPoint back(std::clamp(left->x(), 0, screen.width() - left->width()),
                          std::clamp(left->y(), 0, screen.height() - left->height()));
        ASSERT_TRUE(test::WaitFor([&] { return !AwaitingFrame(&window); }, test::kUntilTheRunEnds));
        const std::optional<QRect> shown = server.Frame(id);
        ASSERT_TRUE(shown);
        // At a scale that is not a whole number, as far as the toolkit's last whole pixel.
        EXPECT_LE((shown->topLeft() - back).manhattanLength(), 2)
            << "left at " << test::RectText(*left) << ", shown at " << test::RectText(*shown);
    }
}

// The user maximises a window right as it appears, while the program still
// looks for its frame, and the toolkit reads the manager's words about it
// late, the last of them one from before, of the place it had: the window
// stays maximised, at the frame the manager gave it.
TEST(OnScreen, AWindowTheUserMaximisesAsItAppearsStaysMaximised) {
    test::App();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
    const ServerView server;
    ASSERT_TRUE(server.Ready());
    QWidget window;
    ASSERT_NO_FATAL_FAILURE(ShowAsItAppears(window, server));
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Until the server shows the window maximised, the program reads nothing.
    test::ServerFrames frames;
    const std::vector<std::string> maximisedBothWays = {"_NET_WM_STATE_MAXIMIZED_VERT",
                                                        "_NET_WM_STATE_MAXIMIZED_HORZ"};
    frames.AskState(id, maximisedBothWays);
    std::optional<QRect> maximised;
    ASSERT_TRUE(server.Until([&] {
        return frames.InState(id, maximisedBothWays) && (maximised = server.Frame(id)) &&
               maximised->width() >= server.Screen().width();
    })) << "the manager did not maximise the window";
    // The frame the manager gives it once done maximising it.
    ASSERT_TRUE(server.ManagerDealtWithAllBefore());
    maximised = server.Frame(id);
    ASSERT_TRUE(maximised);
    const double scale = window.devicePixelRatioF();
    frames.TellWrongPlace(id, (QPointF(window.geometry().topLeft()) * scale).toPoint());
    // The program deals with all of it, and the manager with all the program asked.
    ASSERT_TRUE(test::WaitFor([&] { return !AwaitingFrame(&window); }, test::kUntilTheRunEnds));
    ASSERT_TRUE(server.ManagerDealtWithAllBefore());
    EXPECT_TRUE(frames.InState(id, maximisedBothWays)) << "maximised at " << test::RectText(*maximised);
    const std::optional<QRect> shown = server.Frame(id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(test::RectText(*shown), test::RectText(*maximised));
}
#endif

// The wheel over a list or a spin box without the focus, in a window that
// scrolls its controls, scrolls the view: the value stays, and the focus
// stays where it was; a list placed in the view after the window was made
// scrolling, made there or moved there, is no different. Over a control with
// the focus, outside the view, or in a window that fits its screen, the wheel
// turns the value.
TEST(OnScreen, TheWheelOverAControlWithoutTheFocusScrollsTheView) {
    test::App();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto value = [](QWidget* w) {
        if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText().toStdString();
        return static_cast<QSpinBox*>(w)->text().toStdString();
    };
    struct Window {
        QDialog dialog;
        QLineEdit* box = new QLineEdit(&dialog);
        QComboBox* list = new QComboBox(&dialog);
        QComboBox* typed = new QComboBox(&dialog);
        QComboBox* clicked = new QComboBox(&dialog);  // takes the focus by tab and click alone
        QSpinBox* spin = new QSpinBox(&dialog);
        explicit Window(int height) {
            dialog.setFixedSize(400, height);
            box->setGeometry(10, 10, 100, 30);
            list->addItems({"0 - n/a", "1 - operational", "2 - not operational"});
            list->setGeometry(10, 50, 150, 30);
            typed->setEditable(true);
            typed->addItems({"1", "2", "3"});
            typed->setGeometry(200, 50, 100, 30);
            clicked->setFocusPolicy(Qt::StrongFocus);
            clicked->addItems({"a", "b", "c"});
            clicked->setGeometry(200, 90, 100, 30);
            spin->setGeometry(10, 90, 100, 30);
            spin->setValue(5);
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        }
    };
    Window scrolls(area.height() + 200);
    QWidget* controls = ControlsOf(&scrolls.dialog);
    ASSERT_NE(controls, &scrolls.dialog);
    auto* later = new QComboBox(controls);
    later->addItems({"a", "b", "c"});
    later->setGeometry(10, 130, 100, 30);
    later->show();
    // A panel readied elsewhere, then moved in.
    auto* panel = new QWidget;
    auto* moved = new QComboBox(panel);
    moved->addItems({"a", "b", "c"});
    panel->ensurePolished();
    panel->setParent(controls);
    panel->setGeometry(10, 170, 100, 30);
    panel->show();
    // A list of the window that stands over the view, not in it.
    auto* over = new QComboBox(&scrolls.dialog);
    over->addItems({"a", "b", "c"});
    over->setGeometry(200, 10, 100, 30);
    over->show();
    over->raise();
    QScrollBar* bar = scrolls.dialog.findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    const struct {
        const char* what;
        QWidget* over;
        bool focused;
    } cases[] = {
        {"list", scrolls.list, false},
        {"list to type in", scrolls.typed, false},
        {"list that takes the focus by a click", scrolls.clicked, false},
        {"spin box", scrolls.spin, false},
        {"list placed later", later, false},
        {"list of a panel moved in later", moved, false},
        {"list with the focus", scrolls.list, true},
        {"spin box with the focus", scrolls.spin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bar->setValue(0);
        scrolls.list->setCurrentIndex(0);
        scrolls.typed->setCurrentIndex(0);
        scrolls.clicked->setCurrentIndex(0);
        later->setCurrentIndex(0);
        moved->setCurrentIndex(0);
        scrolls.spin->setValue(5);
        QWidget* focus = c.focused ? c.over : scrolls.box;
        focus->setFocus();
        ASSERT_TRUE(focus->hasFocus());
        const std::string before = value(c.over);
        test::WheelDown(c.over);
        if (c.focused) {
            EXPECT_NE(value(c.over), before);
            EXPECT_EQ(bar->value(), 0);
        } else {
            EXPECT_GT(bar->value(), 0) << "the view did not scroll";
            EXPECT_EQ(value(c.over), before);
            EXPECT_TRUE(scrolls.box->hasFocus()) << "the wheel took the focus from the box";
        }
    }

    // The list outside the view keeps the wheel's ways.
    scrolls.box->setFocus();
    bar->setValue(0);
    test::WheelDown(over);
    EXPECT_EQ(over->currentIndex(), 1) << "a list outside the scrolled view";
    EXPECT_EQ(bar->value(), 0);

    // A window that fits keeps the wheel's ways.
    Window fits(200);
    ASSERT_EQ(ControlsOf(&fits.dialog), &fits.dialog);
    const std::pair<const char*, QWidget*> fitting[] = {
        {"list", fits.list},
        {"list to type in", fits.typed},
        {"list that takes the focus by a click", fits.clicked},
        {"spin box", fits.spin}};
    for (const auto& [what, over] : fitting) {
        fits.box->setFocus();
        const std::string before = value(over);
        test::WheelDown(over);
        EXPECT_NE(value(over), before) << what << " in a window that fits";
    }
}

// An area such as the main window's, 600 by 400, with the scroll bars its
// windows need, shown.
void ShowArea(QMdiArea& area) {
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.resize(600, 400);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
}

// Lets the area lay out and scroll as it was asked.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A window of the main window's area that the view does not show whole
// moves the least that brings it whole into the view, up, down or sideways,
// and brings no scroll bar; one larger than the view shows its top-left
// part; one wholly in view stays put. The view is the one its new place
// leaves: beside a window out of view, it does not open under that
// window's scroll bar.
TEST(OnScreen, AWindowOfTheAreaComesWholeIntoItsView) {
    test::App();
    QMdiArea area;
    ASSERT_NO_FATAL_FAILURE(ShowArea(area));
    const QRect view = area.viewport()->rect();
    const auto noBar = [&] {
        return !area.horizontalScrollBar()->isVisible() && !area.verticalScrollBar()->isVisible();
    };
    auto* frame = area.addSubWindow(new QWidget);
    frame->show();
    frame->resize(300, 200);
    const int right = view.width() - 300, foot = view.height() - 200;
    const struct {
        QPoint at, expected;
    } cases[] = {
        {{100, view.height() + 50}, {100, foot}},  // below: up
        {{450, view.height() - 10}, {right, foot}},
        {{100, view.height() - 30}, {100, foot}},  // its title bar alone in view
        {{-40, -30}, {0, 0}},                      // above: down and right
        {{450, 100}, {right, 100}},                // the close box out: left
        {{view.width() + 80, 100}, {right, 100}},  // right of the view
        {{-400, 100}, {0, 100}},                   // left of the view
        {{100, 100}, {100, 100}},                  // wholly in view: stays
    };
    for (const auto& c : cases) {
        frame->move(c.at);
        KeepInView(frame);
        EXPECT_EQ(frame->pos(), c.expected) << c.at.x() << "," << c.at.y();
        Settle();
        EXPECT_TRUE(noBar()) << c.at.x() << "," << c.at.y();
    }

    frame->resize(view.width() + 100, view.height() + 100);
    frame->move(50, 60);
    KeepInView(frame);
    EXPECT_EQ(frame->pos(), QPoint(0, 0)) << "larger than the view";
    frame->resize(300, 200);

    // Another window right of the view keeps a bar along the view's foot.
    auto* other = area.addSubWindow(new QWidget);
    other->show();
    other->resize(100, 100);
    other->move(view.width() + 200, 0);
    frame->move(100, view.height() + 50);
    KeepInView(frame);
    Settle();
    ASSERT_TRUE(area.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area.viewport()->rect().contains(frame->geometry()))
        << frame->y() << " in a view " << area.viewport()->height() << " high";
}

// The area scrolled past its windows to one that is then closed keeps its
// scroll until a window of it stays put in view: then it scrolls back,
// down the side it went and no further than its windows let it, and the
// windows stand where they stood in its contents.
TEST(OnScreen, AnAreaScrolledPastItsWindowsScrollsBackAsFarAsTheyLet) {
    test::App();
    QMdiArea area;
    ASSERT_NO_FATAL_FAILURE(ShowArea(area));
    const QSize view = area.viewport()->size();
    QScrollBar* across = area.horizontalScrollBar();
    QScrollBar* down = area.verticalScrollBar();
    const auto window = [&](const QSize& size) {
        auto* w = area.addSubWindow(new QWidget);
        w->show();
        w->resize(size);
        return w;
    };
    // Places in the area's contents, as it stands unscrolled.
    const struct {
        const char* name;
        QPoint kept;                 // the window that stays, in view all along
        QPoint closed;               // the one the area was scrolled to
        std::optional<QPoint> open;  // another window that stays open
        QPoint scroll, expected;     // scroll values before and after
    } cases[] = {
        {"down", {50, 250}, {50, view.height() + 300}, {}, {0, 200}, {0, 0}},
        {"sideways", {250, 50}, {view.width() + 300, 50}, {}, {150, 0}, {0, 0}},
        {"down and sideways, by other amounts",
         {250, 250},
         {view.width() + 300, view.height() + 300},
         {},
         {150, 200},
         {0, 0}},
        // A window below the view's foot holds the area down: back up until
        // its foot is the view's.
        {"down, a window below the view open",
         {50, 300},
         {50, view.height() + 400},
         QPoint{300, view.height() + 100},
         {0, 300},
         {0, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        across->setValue(0);
        down->setValue(0);
        Settle();
        QMdiSubWindow* kept = window({200, 100});
        QMdiSubWindow* closed = window({200, 100});
        QMdiSubWindow* open = c.open ? window({200, 100}) : nullptr;
        kept->move(c.kept);
        closed->move(c.closed);
        if (open) open->move(*c.open);
        Settle();
        across->setValue(c.scroll.x());
        down->setValue(c.scroll.y());
        Settle();
        const auto scroll = [&] { return QPoint(across->value(), down->value()); };
        const auto text = [](const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
        ASSERT_EQ(scroll(), c.scroll) << text(scroll());
        // Closed as an object window is: hidden, kept.
        closed->setAttribute(Qt::WA_DeleteOnClose, false);
        closed->close();
        Settle();
        ASSERT_EQ(scroll(), c.scroll) << "the area scrolled by itself to " << text(scroll());
        ASSERT_TRUE(area.viewport()->rect().contains(kept->geometry())) << test::RectText(kept->geometry());

        KeepInView(kept);
        Settle();
        EXPECT_EQ(down->value(), c.expected.y()) << "the scroll down";
        EXPECT_EQ(across->value(), c.expected.x()) << "the scroll sideways";
        EXPECT_EQ(kept->pos(), c.kept - c.expected) << "the window kept at " << text(kept->pos());
        if (open) {
            EXPECT_EQ(open->pos(), *c.open - c.expected) << "the window open at " << text(open->pos());
        }

        for (QMdiSubWindow* w : area.subWindowList()) delete w;
    }
}

}  // namespace
}  // namespace kw
