// Every box the program raises through its host, with a text taller than
// the screen and with a number that runs on without a break at every
// length: the box lies within the screen's available area, its text
// wrapped at a readable width, every character of it within the lines and
// in view by scrolling down alone, and each of its buttons can be brought
// into view and clicked. The ctest runs on a laptop screen and at scale 1.5
// on a small one say which screen this is, offscreen and on a real X server
// with a window manager (tests/e2e/real_screen_test.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/vb.h"
#include "shell/frmAbout.h"
#include "shell/frmCommSetup.h"
#include "shell/frmMain.h"
#include "shell/frmMsgBox.h"
#include "shell/on_screen.h"
#include "shell/program.h"
#include "shell/qt_host.h"
#include "shell/shell_fixture.h"
#include "shell/twips.h"
#include "sim/comm_setup.h"
#include "support/rect_text.h"
#include "support/server_frames.h"

namespace kw {
namespace {

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A real screen's server, and the program laying out a long text, may take
// long to show what the program did on a busy machine: a wait ends as soon
// as it does, and only the run's own limit stops one that never ends.
constexpr int kServerMs = test::kUntilTheRunEnds;

// Whether the frame the window manager gave the window is known: on X, the
// application learns it from the manager some time after the window is
// shown (ManagerFrame).
bool FrameKnown(const QWidget* box) { return Framed(box); }

// The real boxes, once the program has started (its first-start notice
// answered unseen).
class RealBoxHost : public QtHost {
  public:
    bool real = false;

  protected:
    int ShowBox(const QString& text, int style, const QString& title) override {
        return real ? QtHost::ShowBox(text, style, title) : vbOK;
    }
    void ShowOwnBox(const std::string& text, int style) override {
        if (real) QtHost::ShowOwnBox(text, style);
    }
    std::optional<QString> AskText(const QString& prompt, const QString& title,
                                   const QString& text) override {
        if (!real) return std::nullopt;
        return QtHost::AskText(prompt, title, text);
    }
};

class Boxes : public ::testing::Test {
  public:
    // A kind of box the host shows: raised with a text through the host's
    // own functions (or the engine's checks that call them), the box's
    // class, the button that closes it, whether raising it returns only once
    // it has closed, and the text it then shows.
    struct Kind {
        const char* id;
        const char* name;
        const QMetaObject* type;
        QString click;
        bool waits;
        void (*raise)(Boxes&, const std::string&);
        std::string (*shows)(const std::string&);
    };
    static const std::vector<Kind>& Kinds();

  protected:
    Boxes() : program(g, host, dir.path()) {
        g.host = &host;
        program.Start();
        host.real = true;
        // A user meets a box once the window manager has framed the main
        // window; from then on, the program knows how the manager frames
        // windows before it shows a box.
        if (QGuiApplication::platformName() == "xcb") {
            for (const QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && !qobject_cast<const QDialog*>(w)) {
                    EXPECT_TRUE(test::WaitFor([w] { return FrameKnown(w); }, kServerMs));
                }
            }
        }
    }
    ~Boxes() override { host.ReceivingInput = 0; }

    // A text of words that no box as wide as half the screen shows whole on it.
    static QString TallText() {
        const QFontMetrics metrics(QApplication::font());
        const QString word = "Invalid ";
        const qsizetype words = 4 * qsizetype(Area().width()) * Area().height() /
                                (metrics.horizontalAdvance(word) * metrics.lineSpacing());
        return word.repeated(words).trimmed();
    }

    // Raises a box of the kind with text and hands it to look once it is up
    // and has settled; closes it if look left it open.
    void Raise(const Kind& kind, const std::string& text, const std::function<void(QWidget*)>& look);
    // Raises a box of the kind with text, reads it and closes it by its button.
    void ExpectReadAndClosed(const Kind& kind, const std::string& text);

    bool ready_ = [] {
        test::App();
        return true;
    }();
    QTemporaryDir dir;
    Global_Module g;
    RealBoxHost host;
    Program program;
};

// The part of w within the screen's area and within each widget it lies in
// (a scrolled view's viewport among them), in global coordinates.
QRect Seen(const QWidget* w) {
    QRect seen(w->mapToGlobal(QPoint(0, 0)), w->size());
    // Up to its window: a box's owner (the main window) does not clip it.
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget())
        seen &= QRect(c->parentWidget()->mapToGlobal(QPoint(0, 0)), c->parentWidget()->size());
    return seen & Area();
}

// A readable line holds some twenty characters.
int ReadableWidth(const QWidget* w) { return 20 * w->fontMetrics().averageCharWidth(); }

// The text a label shows: its own, without the marks that draw nothing
// (a break allowed where the text has none).
QString ShownText(const QLabel* label) {
    QString shown = label->text();
    shown.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return shown;
}

// The box's label that shows text, or none.
const QLabel* TextLabel(const QWidget* box, const QString& text) {
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (ShownText(label) == text) return label;
    return nullptr;
}

// The label's text laid out as the label draws it (broken at its breaks
// within the label's width where it wraps): each line lies within that
// width, the lines hold every character and the label is high enough for
// all of them. Gives the number of lines.
int ExpectEveryCharacterWithinTheLines(const QLabel* label) {
    const QRect room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0, widest = 0;
    int characters = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        widest = std::max(widest, line.naturalTextWidth());
        characters += line.textLength();
        height += line.height();
    }
    layout.endLayout();
    EXPECT_LT(widest, room.width() + 1)
        << "a line runs past the label's width by a pixel or more: its end is cut";
    EXPECT_EQ(characters, label->text().size());
    EXPECT_LE(height, room.height() + 1) << "the label is too low for its lines";
    return layout.lineCount();
}

// The box's frame where the application knows it; its contents' place,
// which the server always reports, where it does not.
QRect KnownFrame(const QWidget* box) { return FrameKnown(box) ? ManagerFrame(box) : box->geometry(); }

// What the user sees of the shown box with text; then the button named
// `click` (if one is named) is scrolled into view, where the pointer finds
// it, and clicked.
void ExpectReadableAndClickable(QWidget* box, const QString& text, const QString& click) {
    QApplication::processEvents();  // placed once shown
    const QRect frame = KnownFrame(box);
    SCOPED_TRACE(QString("%1, frame %2,%3 %4x%5")
                     .arg(box->metaObject()->className())
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(frame.width())
                     .arg(frame.height())
                     .toStdString());
    EXPECT_TRUE(Area().contains(frame)) << "the box leaves the screen";
    const QLabel* label = TextLabel(box, text);
    ASSERT_NE(label, nullptr) << "no label holds the text";
    EXPECT_TRUE(label->isVisible());
    // A text of more than a line is wrapped at a width that reads.
    if (ExpectEveryCharacterWithinTheLines(label) > 1) {
        EXPECT_GE(box->width(), ReadableWidth(box)) << "the box is too narrow to read";
        EXPECT_GE(label->width(), ReadableWidth(label)) << "the text is wrapped too narrow";
    }
    EXPECT_EQ(Seen(label).width(), label->width()) << "the lines must be scrolled sideways";
    for (const QScrollArea* view : box->findChildren<QScrollArea*>())
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the box scrolls sideways";
    EXPECT_GE(Seen(label).height(), std::min(label->height(), 3 * label->fontMetrics().lineSpacing()))
        << "too few lines show";
    // As the box appears, its buttons are in view below the text, which
    // scrolls alone.
    for (const QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (b->isVisible()) {
            EXPECT_EQ(Seen(b), QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))
                << b->text().toStdString() << " is not wholly in view before any scrolling";
        }
    }

    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        // Each button comes into view whole.
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
            if (auto* view = qobject_cast<QScrollArea*>(p)) view->ensureWidgetVisible(b, 0, 0);
        const QRect whole(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_EQ(Seen(b), whole) << b->text().toStdString() << " out of reach";
        // Where the pointer finds it: on a real screen, once the server
        // shows the box where the program has put it.
        EXPECT_TRUE(test::WaitFor([&] { return QApplication::widgetAt(whole.center()) == b; }, kServerMs))
            << b->text().toStdString() << " is not where the pointer finds it";
        if (b->text().remove('&') == click) button = b;
    }
    if (click.isEmpty()) return;
    ASSERT_NE(button, nullptr) << click.toStdString();
    for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
        if (auto* view = qobject_cast<QScrollArea*>(p)) view->ensureWidgetVisible(button, 0, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible()) << "the button did not close the box";
}

// The box shown without waiting, of type W.
template <class W>
W* Shown() {
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<W*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Whether the box's text, or its controls, scroll.
bool Scrolls(QWidget* box) {
    for (const QScrollArea* view : box->findChildren<QScrollArea*>())
        if (view->verticalScrollBar()->maximum() > 0) return true;
    return ControlsOf(box) != box;
}

// The sizes a box of a type showed on the screen, from the moment it
// appeared: its own, without the frame, at each move, resize and exposure
// while the box's window is exposed. (Where the window manager puts a short
// box for a moment before it stands at its place is the manager's doing;
// a box laid out taller than the screen before it is fitted is the
// program's.)
class ShownSizes : public QObject {
  public:
    explicit ShownSizes(const QMetaObject* type) : type_(type) { qApp->installEventFilter(this); }
    // The first size larger than the screen's area, if any.
    std::optional<QSize> FirstLargerThanTheScreen() const {
        const QSize area = Area().size();
        for (const QSize& size : sizes_)
            if (size.width() > area.width() || size.height() > area.height()) return size;
        return std::nullopt;
    }
    bool Any() const { return !sizes_.isEmpty(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Expose) return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!type_->cast(w) || (watched != w && watched != w->windowHandle())) continue;
            if (w->windowHandle() && w->windowHandle()->isExposed()) sizes_.append(w->size());
        }
        return false;
    }

  private:
    const QMetaObject* type_;
    QList<QSize> sizes_;
};

// Lets a shown box settle as the user sees it: once the program has done
// bringing it within the screen as the window manager frames it (its frame
// stood there, or the program gave up on a frame that never came), and the
// frame is known. Only a real screen's manager frames a window late.
void Settle(const QWidget* box) {
    if (QGuiApplication::platformName() == "xcb") {
        EXPECT_TRUE(test::WaitFor([box] { return !AwaitingFrame(box); }, kServerMs));
        EXPECT_TRUE(test::WaitFor([box] { return FrameKnown(box); }, kServerMs));
    }
    QApplication::processEvents();
}

void Boxes::Raise(const Kind& kind, const std::string& text, const std::function<void(QWidget*)>& look) {
    const auto up = [&kind](QWidget* w) { return w && w->isVisible() && kind.type->cast(w); };
    const ShownSizes shown(kind.type);
    test::ServerFrames server;
    const auto lookAndClose = [&look, &shown, &server](QWidget* box) {
        // It appears fitted to the screen, not first at the size of its text.
        EXPECT_TRUE(test::WaitFor([&shown] { return shown.Any(); }, kServerMs)) << "the box never showed";
        Settle(box);
        if (const auto large = shown.FirstLargerThanTheScreen())
            ADD_FAILURE() << "the box showed larger than the screen: " << large->width() << "x"
                          << large->height();
        // On a real screen, it appears once, at its place, within the screen.
        if (server.Watching()) {
            EXPECT_EQ(server.OnePlaceOnTheScreen(server.ShownOf(static_cast<uint32_t>(box->winId()))), "")
                << "the box's frame on the server";
        }
        look(box);
        if (box->isVisible()) static_cast<QDialog*>(box)->reject();
    };
    if (kind.waits) {
        bool seen = false;
        // A timer's own event, not a posted one: what the box's show posted runs first.
        QTimer::singleShot(10, [&] {
            ASSERT_TRUE(test::WaitFor([&] { return up(QApplication::activeModalWidget()); }));
            seen = true;
            lookAndClose(QApplication::activeModalWidget());
        });
        kind.raise(*this, text);
        EXPECT_TRUE(seen);
        return;
    }
    kind.raise(*this, text);
    QApplication::processEvents();
    QWidget* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (up(w)) box = w;
    ASSERT_NE(box, nullptr);
    lookAndClose(box);
    // Closed, it is gone: the next of its kind is a new box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Boxes::ExpectReadAndClosed(const Kind& kind, const std::string& text) {
    Raise(kind, text, [&](QWidget* box) {
        ExpectReadableAndClickable(box, QString::fromStdString(kind.shows(text)), kind.click);
    });
}

const std::vector<Boxes::Kind>& Boxes::Kinds() {
    const auto typed = [](const std::string& text) { return text; };
    static const std::vector<Kind> kinds = {
        {"port_error", "the TCP/IP port's error (communication set-up)", &QMessageBox::staticMetaObject, "OK",
         true,
         [](Boxes& b, const std::string& text) {
             std::string port = text;
             CommSetup_TCPPortLostFocus(b.g, port);
         },
         [](const std::string& text) { return PortNumberError(text, FirstTCPPort, LastPort); }},
        {"address_error", "the UDP address's error (communication set-up)", &QMessageBox::staticMetaObject,
         "OK", true, [](Boxes& b, const std::string& text) { Validate_IPAddressBox(b.g, text); },
         [](const std::string& text) { return IPAddressError(text); }},
        {"question", "question (MsgBox)", &QMessageBox::staticMetaObject, "Yes", true,
         [](Boxes& b, const std::string& text) { b.host.MsgBox(text, vbYesNo | vbQuestion, "Setup"); },
         typed},
        {"own_box", "the program's box (ShowMsgBox)", &frmMsgBox::staticMetaObject, "OK", true,
         [](Boxes& b, const std::string& text) { b.host.ShowMsgBox(text, vbInformation); }, typed},
        {"prompt", "prompt (InputBox)", &QInputDialog::staticMetaObject, "OK", true,
         [](Boxes& b, const std::string& text) { b.host.InputBox(text, "Setup", "1"); }, typed},
        {"later", "a box that does not wait (MsgBoxLater)", &QMessageBox::staticMetaObject, "OK", false,
         [](Boxes& b, const std::string& text) {
             b.host.MsgBoxLater(text, vbOKOnly | vbCritical, "Error", [](int) {});
         },
         typed},
        {"standard_while_receiving", "standard box while input is received (MsgBox)",
         &QMessageBox::staticMetaObject, "OK", false,
         [](Boxes& b, const std::string& text) {
             b.host.ReceivingInput = 1;
             b.host.MsgBox(text, vbOKOnly, "Error ExtractVDM");
             b.host.ReceivingInput = 0;
         },
         typed},
        {"own_box_while_receiving", "the program's box while input is received (ShowMsgBox)",
         &frmMsgBox::staticMetaObject, "OK", false,
         [](Boxes& b, const std::string& text) {
             b.host.ReceivingInput = 1;
             b.host.ShowMsgBox(text, vbInformation);
             b.host.ReceivingInput = 0;
         },
         typed},
    };
    return kinds;
}

std::string ScreenName() {
    return QString("screen %1x%2").arg(Area().width()).arg(Area().height()).toStdString();
}

TEST_F(Boxes, EveryBoxWithATextTallerThanTheScreenIsReadAndClosed) {
    SCOPED_TRACE(ScreenName());
    const std::string text = TallText().toStdString();
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ExpectReadAndClosed(kind, text);
    }
}

// A number typed without blanks in the communication set-up's port or
// address comes back in its box, and any box may show a run of digits: at
// every length, the box lies within the screen, its text whole by scrolling
// down alone and its buttons in reach. The lengths: every few digits while
// such a run may still fit some box's line (one a little wider than a
// box's label breaks within the label, not the box), doubling up to 8,000,
// and about the length at which the box, as it finds itself, begins to
// scroll: there its wrapped text is just taller than the screen.
class BoxAtEveryLength : public Boxes, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BoxAtEveryLength, ShowsANumberWithoutBreaksWhole) {
    const Kind& kind = Kinds()[GetParam()];
    SCOPED_TRACE(ScreenName());
    SCOPED_TRACE(kind.name);
    constexpr int kLongest = 8000;
    const int digit = QFontMetrics(QApplication::font()).horizontalAdvance('7');
    std::set<int> checked;
    int perLine = 1;  // the digits a line of the box's label holds, as last seen
    // Checks the box with a number of n digits; whether it scrolls.
    const auto check = [&](int n) {
        SCOPED_TRACE(std::to_string(n) + " digits");
        checked.insert(n);
        const std::string typed(std::size_t(n), '7');
        const QString text = QString::fromStdString(kind.shows(typed));
        bool scrolls = false;
        Raise(kind, typed, [&](QWidget* box) {
            scrolls = Scrolls(box);
            if (const QLabel* label = TextLabel(box, text))
                perLine = std::max(1, label->contentsRect().width() / digit);
            ExpectReadableAndClickable(box, text, kind.click);
        });
        return scrolls;
    };
    // From five digits: a port of four is one the set-up takes.
    for (int n = 5; n <= Area().width() / digit + 5; n += 5) check(n);
    int fits = 0, scrolls = 0;
    for (int n = 250; n <= kLongest; n *= 2) {
        if (check(n))
            scrolls = scrolls ? scrolls : n;
        else if (!scrolls)
            fits = n;
    }
    ASSERT_GT(scrolls, 0) << kLongest << " digits fit the screen";
    // The least length that scrolls, to a third of a line, and from a third
    // of a line below it to a line and a third above.
    const auto third = [&] { return std::max(1, perLine / 3); };
    while (scrolls - fits > third()) {
        const int n = (fits + scrolls) / 2;
        (check(n) ? scrolls : fits) = n;
    }
    const int step = third();
    for (int n = scrolls - step; n <= scrolls + 4 * step; n += step)
        if (!checked.count(n)) check(n);
}

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxAtEveryLength, ::testing::Range(std::size_t(0), Boxes::Kinds().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(Boxes::Kinds()[info.param].id);
                         });

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// A box whose text scrolls keeps the size it appeared at when it is brought
// onto its screen again though the toolkit reads it a pixel larger, as it
// does at a scale that is not a whole number on X where the window's edges
// fall between the toolkit's pixels (the window manager's frame, 38 of the
// screen's pixels high at scale 1.5, puts them there): no wider by a scroll
// bar at each look, its text wrapped anew each time.
TEST_F(Boxes, ABoxWhoseTextScrollsKeepsItsSizeWhenReadAPixelLarger) {
    SCOPED_TRACE(ScreenName());
    const std::string text = TallText().toStdString();
    for (const Kind& kind : Kinds()) {
        if (kind.waits) continue;
        SCOPED_TRACE(kind.name);
        Raise(kind, text, [](QWidget* box) {
            ASSERT_TRUE(Scrolls(box));
            const QSize appeared = box->size();
            for (int look = 0; look < 3; ++look) {
                box->windowHandle()->resize(appeared + QSize(1, 1));
                QApplication::processEvents();
                BringOntoScreen(box);
                QApplication::processEvents();
                EXPECT_EQ(SizeText(box->size()), SizeText(appeared)) << "look " << look;
            }
        });
    }
}

// A box that shows a newer text of its kind takes the size that text needs:
// short, taller than the screen, one without breaks (shown whole), short
// again; the last one as high as a box made for it, without scroll bars.
TEST_F(Boxes, ANewerTextOfABoxThatWaitsForNobodyTakesTheSizeItNeeds) {
    host.ReceivingInput = 1;
    const QString tall = TallText();
    const QString shortText = "Binary message received from 258001";
    const QString unbroken =
        QString::fromStdString(PortNumberError(std::string(3500, '7'), FirstTCPPort, LastPort));
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "the program's box" : "standard box");
        const auto raise = [&](const QString& text) {
            if (own)
                host.ShowMsgBox(text.toStdString(), vbInformation);
            else
                host.MsgBox(text.toStdString(), vbOKOnly, "Error ExtractBBM");
        };
        const auto shown = [&]() -> QDialog* {
            if (own) return Shown<frmMsgBox>();
            return Shown<QMessageBox>();
        };
        raise(shortText);
        QDialog* box = shown();
        ASSERT_NE(box, nullptr);
        Settle(box);
        const QSize fresh = box->size();
        raise(tall);
        ASSERT_EQ(shown(), box) << "one box of a kind";
        Settle(box);
        EXPECT_TRUE(Area().contains(KnownFrame(box)));
        raise(unbroken);
        ASSERT_EQ(shown(), box);
        Settle(box);
        ExpectReadableAndClickable(box, unbroken, "");
        raise(shortText);
        ASSERT_EQ(shown(), box);
        Settle(box);
        // The standard box keeps the width it wrapped the taller text at; the
        // program's box takes its size again (on a real screen, once the
        // server has given it).
        if (own) {
            EXPECT_TRUE(test::WaitFor([&] { return box->size() == fresh; }, kServerMs))
                << "the box kept the size of the taller text";
        }
        EXPECT_LE(box->height(), fresh.height()) << "the box kept the height of the taller text";
        for (const QScrollBar* bar : box->findChildren<QScrollBar*>())
            EXPECT_FALSE(bar->isVisible()) << "a scroll bar for a text that fits";
        ExpectReadableAndClickable(box, shortText, "OK");
    }
}

// Whether a window was told it moved to a place, in the toolkit's pixels.
class MovedTo : public QObject {
  public:
    MovedTo(QWidget* window, const QPoint& place) : place_(place) { window->installEventFilter(this); }
    bool Told() const { return told_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move && static_cast<QMoveEvent*>(event)->pos() == place_) told_ = true;
        return false;
    }

  private:
    QPoint place_;
    bool told_ = false;
};

// A box shown a newer text keeps its place on the screen, though the
// toolkit read a wrong one for it (as it may read a word from the server
// late while the window manager frames the box on a busy machine): the
// program places it from where the server shows it. Only a real screen
// has a server to show it.
TEST_F(Boxes, ANewerTextKeepsTheBoxWhereTheServerShowsIt) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
    host.ReceivingInput = 1;
    test::ServerFrames server;
    ASSERT_TRUE(server.Watching());
    host.MsgBox("Binary message received from 258001", vbOKOnly, "Error ExtractBBM");
    QMessageBox* box = Shown<QMessageBox>();
    ASSERT_NE(box, nullptr);
    Settle(box);
    const auto id = static_cast<uint32_t>(box->winId());
    const std::vector<QRect> first = server.ShownOf(id);
    ASSERT_EQ(server.OnePlaceOnTheScreen(first), "");
    const MovedTo wrong(box, QPoint(0, 0));
    server.TellWrongPlace(id, QPoint(0, 0));
    ASSERT_TRUE(test::WaitFor([&] { return wrong.Told(); }, kServerMs))
        << "the toolkit did not read the wrong place";

    host.MsgBox("Binary message received from 258001\nand from 258002\nand from 258003", vbOKOnly,
                "Error ExtractBBM");
    ASSERT_EQ(Shown<QMessageBox>(), box) << "one box of a kind";
    Settle(box);
    const std::vector<QRect> all = server.ShownOf(id);
    ASSERT_GT(all.size(), first.size()) << "the box took no new size for the newer text";
    EXPECT_EQ(all.back().topLeft(), first.front().topLeft())
        << "the box left its place for the one the toolkit had read wrong: " << test::RectText(first.front())
        << " then " << test::RectText(all.back());
}

// Each dialog and box shown from the main window appears once, within the
// screen, where the program placed it, as the X server shows it, though the
// window manager may move a window it has yet to show as it tells the frame
// it will give it: the communication set-up where its code places it, by
// its frame's corner, from the main window's; the About box and the set-up's
// error boxes, a number typed without blanks in them, centred over the
// main window, their owner (their contents over its contents); each pushed
// in by the screen's edge only as far as the screen requires. Only a real
// screen has a server to show them.
class Placed : public Boxes {
  protected:
    // Runs `look` on the modal dialog W once it is up and active, while
    // `open`, which returns once it has closed, shows it; closes it if left
    // open.
    template <class W>
    void WhileShown(const std::function<void()>& open, const std::function<void(W&)>& look) {
        bool seen = false;
        // A timer's own event, not a posted one: what the dialog's show posted runs first.
        QTimer::singleShot(10, [&] {
            ASSERT_TRUE(
                test::WaitFor([] { return qobject_cast<W*>(QApplication::activeModalWidget()); }, kServerMs));
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            seen = true;
            Settle(w);
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            look(*w);
            if (w->isVisible()) w->reject();
        });
        open();
        EXPECT_TRUE(seen) << W::staticMetaObject.className() << " never showed";
    }

    // The window's frames on the server since the watch began: one place
    // and size within the screen; the last of them, or nothing.
    std::optional<QRect> OneFrame(const QWidget* w) {
        const std::vector<QRect> frames = server.ShownOf(static_cast<uint32_t>(w->winId()));
        const std::string seen = server.OnePlaceOnTheScreen(frames);
        EXPECT_EQ(seen, "") << w->metaObject()->className() << "'s frame on the server";
        return frames.empty() ? std::nullopt : std::optional<QRect>(frames.back());
    }

    // Its contents are centred over its owner's, or on the screen.
    void ExpectCentred(const QWidget* w) {
        const std::optional<QRect> frame = OneFrame(w);
        const std::optional<QRect> contents = server.ContentsOf(static_cast<uint32_t>(w->winId()));
        const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        const std::optional<QRect> over =
            owner ? server.ContentsOf(static_cast<uint32_t>(owner->winId())) : server.Screen();
        ASSERT_TRUE(frame && contents && over);
        const QPointF centre = QPointF(over->topLeft()) + QPointF(over->width(), over->height()) / 2;
        EXPECT_EQ(server.CentredOrPushedIn(*frame, *contents, centre), "") << w->metaObject()->className();
    }

    void SetUp() override {
        if (!server.Watching()) GTEST_SKIP() << "needs a real X server";
    }

    test::ServerFrames server;
};

TEST_F(Placed, TheAboutBoxIsCentredOverTheMainWindow) {
    SCOPED_TRACE(ScreenName());
    WhileShown<frmAbout>([this] { program.MainWindow()->mnuHelpAbout->trigger(); },
                         [this](frmAbout& about) { ExpectCentred(&about); });
}

// A state the user puts the main window in through the window manager,
// which frames it then with other edges than the box's (a maximised window
// with none but its title bar under some managers, a full-screen one with
// none): the state's names on the server, and the toolkit's.
struct OwnerState {
    const char* id;
    std::vector<std::string> states;
    Qt::WindowState toolkit;
};

void PrintTo(const OwnerState& s, std::ostream* out) { *out << s.id; }

// The program starts as it does the first time, whatever the test before
// stored as it closed (a maximised session's place among them).
struct FirstStart {
    FirstStart() {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
};

class PlacedOverTheMainWindow : FirstStart,
                                public Placed,
                                public ::testing::WithParamInterface<OwnerState> {};

TEST_P(PlacedOverTheMainWindow, TheAboutBoxIsCentredOverIt) {
    const OwnerState& c = GetParam();
    SCOPED_TRACE(ScreenName());
    frmMain& main = *program.MainWindow();
    const auto id = static_cast<uint32_t>(main.winId());
    server.AskState(id, c.states);
    // In the state on the server, and the program has it too, with the
    // place and size the server shows the window at.
    const auto dealtWith = [&] {
        const std::optional<QRect> contents = server.ContentsOf(id);
        if (!contents || !server.InState(id, c.states) || !(main.windowState() & c.toolkit)) return false;
        const qreal ratio = main.devicePixelRatioF();
        const QRectF shown(QPointF(contents->topLeft()) / ratio, QSizeF(contents->size()) / ratio);
        const QRectF toolkit(main.geometry());
        const auto near = [](qreal a, qreal b) { return std::abs(a - b) < 1; };
        return near(toolkit.left(), shown.left()) && near(toolkit.top(), shown.top()) &&
               near(toolkit.right(), shown.right()) && near(toolkit.bottom(), shown.bottom());
    };
    ASSERT_TRUE(test::WaitFor(dealtWith, kServerMs)) << "the main window never came " << c.id;
    WhileShown<frmAbout>([&] { main.mnuHelpAbout->trigger(); },
                         [this](frmAbout& about) { ExpectCentred(&about); });
}

INSTANTIATE_TEST_SUITE_P(
    OwnerStates, PlacedOverTheMainWindow,
    ::testing::Values(OwnerState{"maximised",
                                 {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
                                 Qt::WindowMaximized},
                      OwnerState{"full_screen", {"_NET_WM_STATE_FULLSCREEN"}, Qt::WindowFullScreen}),
    [](const ::testing::TestParamInfo<OwnerState>& info) { return std::string(info.param.id); });

struct PlacedBox {
    const char* id;
    bool address;  // the UDP address's error; the TCP port's where false
    int digits;
};

void PrintTo(const PlacedBox& b, std::ostream* out) { *out << b.id; }

class PlacedOnTheScreen : public Placed, public ::testing::WithParamInterface<PlacedBox> {};

TEST_P(PlacedOnTheScreen, TheSetUpOnceWithinTheScreenAndItsErrorCentred) {
    const PlacedBox& c = GetParam();
    SCOPED_TRACE(ScreenName());
    frmMain& main = *program.MainWindow();
    WhileShown<frmCommSetup>([&] { main.mnuSetupComm->trigger(); },
                             [&](frmCommSetup& setup) {
                                 OneFrame(&setup);
                                 QLineEdit* box = setup.txtPort;
                                 if (c.address) {
                                     setup.optComm[3]->click();
                                     if (!setup.chkUDP_Unicast->isChecked()) setup.chkUDP_Unicast->click();
                                     box = setup.txtUDP_RemoteIP;
                                 } else {
                                     setup.optComm[1]->click();
                                 }
                                 box->setFocus();
                                 box->setText(QString(c.digits, '7'));
                                 // Left for another control, the box refuses the number.
                                 WhileShown<QMessageBox>([&] { setup.cmdOK->setFocus(Qt::TabFocusReason); },
                                                         [&](QMessageBox& error) { ExpectCentred(&error); });
                             });
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PlacedOnTheScreen,
    ::testing::Values(PlacedBox{"port_50", false, 50}, PlacedBox{"port_300", false, 300},
                      PlacedBox{"port_1300", false, 1300}, PlacedBox{"port_8000", false, 8000},
                      PlacedBox{"address_50", true, 50}, PlacedBox{"address_300", true, 300},
                      PlacedBox{"address_1300", true, 1300}, PlacedBox{"address_8000", true, 8000}),
    [](const ::testing::TestParamInfo<PlacedBox>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace kw
