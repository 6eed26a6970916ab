// Every box the program raises through its host, with a text taller than
// the screen and with a text that runs on without a break: the box lies
// within the screen's available area, wide enough to read, its text wrapped
// at a readable width, every character of it within the lines and in view
// by scrolling down alone, and each of its buttons can be brought into view
// and clicked. The ctest runs on a laptop screen and at scale 1.5 on a small
// one say which screen this is.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/global_module.h"
#include "shell/frmMsgBox.h"
#include "shell/on_screen.h"
#include "shell/program.h"
#include "shell/qt_host.h"
#include "shell/shell_fixture.h"
#include "sim/comm_setup.h"

namespace kw {
namespace {

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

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
  protected:
    Boxes() : program(g, host, dir.path()) {
        g.host = &host;
        program.Start();
        host.real = true;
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

    void ExpectEveryKindReadAndClosed(const QString& text);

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
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        seen &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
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

// The label's text laid out as the label draws it (broken at its breaks
// within the label's width): each line lies within that width, the lines
// hold every character and the label is high enough for all of them.
void ExpectEveryCharacterWithinTheLines(const QLabel* label) {
    const QRect room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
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
    EXPECT_LE(widest, room.width()) << "a line runs past the label's width: its end is cut";
    EXPECT_EQ(characters, label->text().size());
    EXPECT_LE(height, room.height() + 1) << "the label is too low for its lines";
}

// What the user sees of the shown box with text; then the button named
// `click` (if one is named) is scrolled into view, where the pointer finds
// it, and clicked.
void ExpectReadableAndClickable(QWidget* box, const QString& text, const QString& click) {
    QApplication::processEvents();  // placed once shown
    SCOPED_TRACE(box->metaObject()->className());
    EXPECT_TRUE(Area().contains(box->frameGeometry())) << "the box leaves the screen";
    EXPECT_GE(box->width(), ReadableWidth(box)) << "the box is too narrow to read";
    const QLabel* label = nullptr;
    for (const QLabel* l : box->findChildren<QLabel*>())
        if (ShownText(l) == text) label = l;
    ASSERT_NE(label, nullptr) << "no label holds the text";
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_GE(label->width(), ReadableWidth(label)) << "the text is wrapped too narrow";
    ExpectEveryCharacterWithinTheLines(label);
    EXPECT_EQ(Seen(label).width(), label->width()) << "the lines must be scrolled sideways";
    for (const QScrollArea* view : box->findChildren<QScrollArea*>())
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the box scrolls sideways";
    EXPECT_GE(Seen(label).height(), std::min(label->height(), 3 * label->fontMetrics().lineSpacing()))
        << "too few lines show";

    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        // Each button comes into view whole.
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
            if (auto* view = qobject_cast<QScrollArea*>(p)) view->ensureWidgetVisible(b, 0, 0);
        const QRect whole(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_EQ(Seen(b), whole) << b->text().toStdString() << " out of reach";
        EXPECT_EQ(QApplication::widgetAt(whole.center()), b) << b->text().toStdString();
        if (b->text().remove('&') == click) button = b;
    }
    if (click.isEmpty()) return;
    ASSERT_NE(button, nullptr) << click.toStdString();
    for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
        if (auto* view = qobject_cast<QScrollArea*>(p)) view->ensureWidgetVisible(button, 0, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible()) << "the button did not close the box";
}

// Raises a box that waits (`raise` returns when it has closed) and checks
// it as soon as it is up.
template <class W>
void ExpectWaitingBox(const std::function<void()>& raise, const QString& text, const QString& click) {
    bool seen = false;
    // A timer's own event, not a posted one: what the box's show posted runs first.
    QTimer::singleShot(10, [&] {
        ASSERT_TRUE(test::WaitFor([] { return qobject_cast<W*>(QApplication::activeModalWidget()); }));
        seen = true;
        QWidget* box = QApplication::activeModalWidget();
        ExpectReadableAndClickable(box, text, click);
        if (box->isVisible()) static_cast<QDialog*>(box)->reject();
    });
    raise();
    EXPECT_TRUE(seen);
}

// The box shown without waiting, of type W.
template <class W>
W* Shown() {
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<W*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Raises each kind of box through the host's own functions with text, and
// reads and closes it.
void Boxes::ExpectEveryKindReadAndClosed(const QString& text) {
    const std::string raw = text.toStdString();
    SCOPED_TRACE(QString("screen %1x%2").arg(Area().width()).arg(Area().height()).toStdString());
    {
        SCOPED_TRACE("warning (MsgBox)");
        ExpectWaitingBox<QMessageBox>([&] { host.MsgBox(raw, vbOKOnly | vbExclamation, "Setup"); }, text,
                                      "OK");
    }
    {
        SCOPED_TRACE("question (MsgBox)");
        ExpectWaitingBox<QMessageBox>([&] { host.MsgBox(raw, vbYesNo | vbQuestion, "Setup"); }, text, "Yes");
    }
    {
        SCOPED_TRACE("the program's box (ShowMsgBox)");
        ExpectWaitingBox<frmMsgBox>([&] { host.ShowMsgBox(raw, vbInformation); }, text, "OK");
    }
    {
        SCOPED_TRACE("prompt (InputBox)");
        ExpectWaitingBox<QInputDialog>([&] { host.InputBox(raw, "Setup", "1"); }, text, "OK");
    }
    {
        SCOPED_TRACE("a box that does not wait (MsgBoxLater)");
        host.MsgBoxLater(raw, vbOKOnly | vbCritical, "Error", [](int) {});
        auto* box = Shown<QMessageBox>();
        ASSERT_NE(box, nullptr);
        ExpectReadableAndClickable(box, text, "OK");
    }
    host.ReceivingInput = 1;
    {
        SCOPED_TRACE("standard box while input is received (MsgBox)");
        host.MsgBox(raw, vbOKOnly, "Error ExtractVDM");
        auto* box = Shown<QMessageBox>();
        ASSERT_NE(box, nullptr);
        ExpectReadableAndClickable(box, text, "OK");
    }
    {
        SCOPED_TRACE("the program's box while input is received (ShowMsgBox)");
        host.ShowMsgBox(raw, vbInformation);
        auto* box = Shown<frmMsgBox>();
        ASSERT_NE(box, nullptr);
        ExpectReadableAndClickable(box, text, "OK");
    }
    host.ReceivingInput = 0;
}

TEST_F(Boxes, EveryBoxWithATextTallerThanTheScreenIsReadAndClosed) {
    ExpectEveryKindReadAndClosed(TallText());
}

// A number typed without blanks in the communication setup's port or
// address comes back in its box: on one line it would run far past the
// screen's width. A few thousand digits, and twice as many.
TEST_F(Boxes, EveryBoxWithATextWithoutBreaksShowsItWhole) {
    const std::string port(3500, '7');
    const std::string address(7000, '1');
    for (const std::string& text : {PortNumberError(port, FirstTCPPort, LastPort), IPAddressError(address)}) {
        SCOPED_TRACE(text.substr(text.find(' ')));
        ExpectEveryKindReadAndClosed(QString::fromStdString(text));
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
        const QSize fresh = box->size();
        raise(tall);
        ASSERT_EQ(shown(), box) << "one box of a kind";
        QApplication::processEvents();
        EXPECT_TRUE(Area().contains(box->frameGeometry()));
        raise(unbroken);
        ASSERT_EQ(shown(), box);
        ExpectReadableAndClickable(box, unbroken, "");
        raise(shortText);
        ASSERT_EQ(shown(), box);
        QApplication::processEvents();
        // The standard box keeps the width it wrapped the taller text at.
        if (own) {
            EXPECT_EQ(box->size(), fresh) << "the box kept the size of the taller text";
        }
        EXPECT_LE(box->height(), fresh.height()) << "the box kept the height of the taller text";
        for (const QScrollBar* bar : box->findChildren<QScrollBar*>())
            EXPECT_FALSE(bar->isVisible()) << "a scroll bar for a text that fits";
        ExpectReadableAndClickable(box, shortText, "OK");
    }
}

}  // namespace
}  // namespace kw
