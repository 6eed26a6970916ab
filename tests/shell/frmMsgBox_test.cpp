#include "shell/frmMsgBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "shell/shell_fixture.h"

namespace kw {
namespace {

void EnsureApp() { test::App(); }

// Closes whatever modal window is on top, so that a failed expectation
// cannot leave a test waiting on a box.
void CloseTopModal() {
    if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->done(0);
}

TEST(frmMsgBox, IconByStyle) {
    EnsureApp();
    struct Case {
        int style;
        const char* shown;  // nullptr: no icon
    };
    const Case cases[] = {{64, "picInfo"},     {16, "picCritical"}, {10, "picError"},
                          {32, "picQuestion"}, {65, nullptr},       {1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        frmMsgBox box("Kelpwind", "Message sent", c.style);
        EXPECT_EQ(box.windowTitle(), "Kelpwind");
        for (const char* name : {"picInfo", "picCritical", "picError", "picQuestion"}) {
            auto* pic = box.findChild<QLabel*>(name);
            ASSERT_NE(pic, nullptr);
            EXPECT_EQ(pic->isVisibleTo(&box), c.shown && std::string(name) == c.shown) << name;
            EXPECT_EQ(pic->geometry(), QRect(Px(120), Px(120), Px(480), Px(480)));
        }
        // A box without a picture of its style carries the program's icon.
        EXPECT_EQ(box.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey(), c.shown == nullptr);
        EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
    }
}

TEST(frmMsgBox, GeometryFollowsTheText) {
    EnsureApp();
    frmMsgBox one("Kelpwind", "Message sent", 64);
    EXPECT_EQ(one.width(), Px(2 * 840 + 1755));
    EXPECT_EQ(one.lblMessage->geometry().topLeft(), QPoint(Px(840), Px(240)));
    EXPECT_EQ(one.cmdOK->geometry(),
              QRect(Px(3435 / 2 - 975 / 2), one.cmdOK->y(), Px(975), Px(495)));  // centred
    EXPECT_GE(one.cmdOK->y(), one.lblMessage->geometry().bottom() + 13);
    EXPECT_GE(one.height() - one.cmdOK->geometry().bottom() - 1, Px(700) - 1);  // 700 twips below the button

    frmMsgBox many("Kelpwind",
                   "Binary message received from 258001 for 257123456 and acknowledged with message 7 "
                   "on channel A",
                   64);
    EXPECT_EQ(many.width(), one.width());
    EXPECT_GT(many.height(), one.height());
    EXPECT_GT(many.cmdOK->y(), one.cmdOK->y());
}

// A shown box whose newest text is taller than the screen stays within the
// screen with its OK button in view below the text, which scrolls alone to
// its end.
TEST(frmMsgBox, ANewerTextTallerThanTheScreenScrollsAloneAboveOK) {
    EnsureApp();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmMsgBox box("Kelpwind", "Message sent", 64);
    box.show();
    QApplication::processEvents();
    QStringList lines;
    for (int i = 0; i <= area.height() / box.lblMessage->fontMetrics().height(); ++i)
        lines << "Binary message received and acknowledged";
    box.SetMessage(lines.join("\n"));
    ASSERT_GT(box.lblMessage->height(), area.height());
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(box.frameGeometry()));
    EXPECT_EQ(box.cmdOK->parentWidget(), &box);
    EXPECT_TRUE(box.rect().contains(box.cmdOK->geometry()));
    auto* view = box.findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->widget(), box.lblMessage);
    EXPECT_LT(view->geometry().bottom(), box.cmdOK->y());
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum());
    const QRect seen(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    EXPECT_EQ(box.lblMessage->mapToGlobal(QPoint(0, box.lblMessage->height())).y(), seen.bottom() + 1)
        << "the text's end is in view";
}

TEST(frmMsgBox, RestoresOwnerAndSendsASecondMessageToTheStandardBox) {
    EnsureApp();
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    owner.showMinimized();
    ASSERT_TRUE(owner.isMinimized());

    QTimer safety;
    safety.setInterval(5000);
    QObject::connect(&safety, &QTimer::timeout, CloseTopModal);
    safety.start();

    bool firstShown = false, ownerRestored = false, centred = false;
    QString standardText;
    QMessageBox::Icon standardIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* first = qobject_cast<frmMsgBox*>(QApplication::activeModalWidget());
        firstShown = first && first->lblMessage->text() == "first";
        ownerRestored = !owner.isMinimized();
        if (first)
            centred =
                (first->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                standardText = box->text();
                standardIcon = box->icon();
            }
            CloseTopModal();
        });
        frmMsgBox::Show(&owner, "Kelpwind", "second \xB0", 64);
        if (first)
            first->cmdOK->click();
        else
            CloseTopModal();
    });
    frmMsgBox::Show(&owner, "Kelpwind", "first", 64);

    EXPECT_TRUE(firstShown);
    EXPECT_TRUE(ownerRestored);
    EXPECT_TRUE(centred);
    EXPECT_EQ(standardText, QString::fromUtf8("second \u00B0"));
    EXPECT_EQ(standardIcon, QMessageBox::Information);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &owner || !w->isVisible()) << w->metaObject()->className();
    EXPECT_TRUE(owner.findChildren<frmMsgBox*>().isEmpty());
}

// Boxes raised while received input is handled wait for nobody: one box of
// each kind (own or standard, style and title), which shows the newest text.
TEST(QtHostBoxes, OnePerKindShowingTheNewestText) {
    EnsureApp();
    QtHost host;
    host.ReceivingInput = 1;
    const auto shown = [] {
        std::map<std::string, std::vector<std::string>> texts;  // by class and title
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const std::string title = w->windowTitle().toStdString();
            if (auto* own = qobject_cast<frmMsgBox*>(w))
                texts["own " + title].push_back(own->lblMessage->text().toStdString());
            if (auto* standard = qobject_cast<QMessageBox*>(w))
                texts["standard " + title].push_back(standard->text().toStdString());
        }
        return texts;
    };
    EXPECT_EQ(host.MsgBox("first", vbOKOnly, "Error ExtractAIR"), vbOK);
    host.MsgBox("other", vbOKOnly, "Error ExtractVDM");
    host.MsgBox("newest", vbOKOnly, "Error ExtractAIR");
    host.ShowMsgBox("report 1", vbInformation);
    host.ShowMsgBox("report 2", vbInformation);
    const std::map<std::string, std::vector<std::string>> expected = {
        {"standard Error ExtractAIR", {"newest"}},
        {"standard Error ExtractVDM", {"other"}},
        {"own Kelpwind", {"report 2"}},
    };
    EXPECT_EQ(shown(), expected);
}

}  // namespace
}  // namespace kw
