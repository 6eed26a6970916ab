// Every window of the window list reads whole with the program's font: no
// clipped caption, no control cut off or drawn over another.
#include "windows/window_fit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>

#include "shell/frmMain.h"
#include "shell/twips.h"
#include "support/rect_text.h"
#include "windows/window_list.h"

namespace kw::test {
namespace {

class WindowFit : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WindowFit, ReadsWhole) {
    const WindowEntry& e = WindowList()[GetParam()];
    WindowStage stage;
    QWidget* w = stage.Open(e);
    ASSERT_NE(w, nullptr);
    const QStringList faults = FitFaults(w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();

    // A window of its own opens within the screen's available area, made
    // smaller where it is larger (the main window is the stage's), and each
    // of its buttons, SEND and Cancel or CLOSE among them, is on the screen or
    // comes there by scrolling the window's view.
    QWidget* top = w->window();
    if (top == &stage.Main()) return;
    const QRect area = top->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(top->frameGeometry()))
        << RectText(top->frameGeometry()) << " on " << RectText(area);
    for (QPushButton* b : top->findChildren<QPushButton*>()) {
        if (b->window() != top || !b->isVisibleTo(top)) continue;
        QRect seen = area;
        for (QWidget* p = b->parentWidget(); p != top; p = p->parentWidget()) {
            auto* view = qobject_cast<QScrollArea*>(p);
            if (!view || !view->widget()->isAncestorOf(b)) continue;
            view->ensureWidgetVisible(b, 0, 0);
            seen &= QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
        }
        const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(seen.contains(at)) << b->objectName().toStdString() << " \"" << b->text().toStdString()
                                       << "\" at " << RectText(at) << " out of reach of " << RectText(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFit, ::testing::Range<std::size_t>(0, WindowList().size()),
                         [](const auto& info) {
                             return QString(WindowList()[info.param].name).replace('-', '_').toStdString();
                         });

// The check itself: it sees a clipped caption, a control cut off by its
// window, and two controls over each other unless one stands over the rest.
TEST(WindowFitCheck, FindsClippedCutOffAndOverlappingControls) {
    App();
    QWidget window;
    window.resize(200, 100);
    const auto place = [](QWidget* w, const char* name, const QRect& r) {
        w->setObjectName(name);
        w->setGeometry(r);
        return w;
    };
    place(new QPushButton("Send a Msg 5", &window), "clipped", {0, 0, 30, 30});
    place(new QLabel("Edge", &window), "cut", {180, 0, 60, 16});
    place(new QLabel("A", &window), "under", {0, 50, 60, 16});
    QWidget* over = place(new QLabel("B", &window), "over", {20, 52, 60, 16});
    const QStringList faults = FitFaults(&window);
    const auto has = [&](const char* start) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const QString& f) { return f.startsWith(start); });
    };
    EXPECT_TRUE(has("clipped \"Send a Msg 5\": caption does not fit")) << faults.join("\n").toStdString();
    EXPECT_TRUE(has("cut \"Edge\": cut off"));
    EXPECT_TRUE(has("over \"B\": over under"));

    StandsOver(over);
    EXPECT_FALSE(FitFaults(&window).join("\n").contains("over \"B\""));
}

// A control covered by a frame not its own: by any pixel where the frame is
// opaque, as it hides the control's border line. What such a frame hides
// wholly is not seen and not judged, nor is the frame under it.
TEST(WindowFitCheck, FindsAControlAFrameCoversInPart) {
    App();
    QWidget window;
    window.resize(400, 200);
    const auto place = [](QWidget* w, const char* name, const QRect& r) {
        w->setObjectName(name);
        w->setGeometry(r);
        return w;
    };
    QWidget* lower = place(new QGroupBox("Lower", &window), "lower", {0, 0, 200, 120});
    place(new QComboBox(lower), "list", {10, 80, 150, 22});
    place(new QLabel("Hidden", lower), "hidden", {10, 104, 60, 14});
    QWidget* upper = place(new QGroupBox("Upper", &window), "upper", {0, 101, 300, 80});
    place(new QLabel("Inner", upper), "inner", {10, 2, 60, 16});
    StandsOver(upper);
    const auto faults = [&] { return FitFaults(&window).join("\n"); };
    EXPECT_TRUE(faults().startsWith("upper: over list (150x1 pixels at 10,101)")) << faults().toStdString();
    EXPECT_FALSE(faults().contains("hidden")) << faults().toStdString();
    EXPECT_FALSE(faults().contains("over lower")) << faults().toStdString();

    upper->move(0, 102);
    EXPECT_TRUE(faults().isEmpty()) << faults().toStdString();
}

// Boxes and lists are measured with their largest legal values, not only
// with what they hold now: any item of a list of values, the values a box
// declares; a box holding a number must declare them.
TEST(WindowFitCheck, MeasuresBoxesAndListsWithTheirLargestValues) {
    App();
    QWidget window;
    window.resize(400, 200);
    const auto place = [](auto* w, const char* name, int top, int width) {
        w->setObjectName(name);
        w->setGeometry(0, top, width, 22);
        return w;
    };
    // Room for "0" and "100", not for "10000".
    auto* counts = place(new QComboBox(&window), "counts", 0, 48);
    for (int i = 0; i <= 10000; i += 100) counts->addItem(QString::number(i));
    counts->setCurrentIndex(0);
    auto* port = place(new QLineEdit(" 80", &window), "port", 30, 120);
    SetLargestValues(port, {" 65535", "n/a"});
    auto* undeclared = place(new QLineEdit("0.0", &window), "undeclared", 60, 120);
    // Free text scrolls; a list of descriptions is read in its drop-down.
    auto* name = place(new QLineEdit("9V1234", &window), "name", 90, 120);
    SetLargestValues(name, {});
    auto* described = place(new QComboBox(&window), "described", 120, 80);
    described->addItems({"0 - n/a", "1 - a description far wider than the list"});
    described->setCurrentIndex(0);

    const auto faults = [&] { return FitFaults(&window).join("\n"); };
    EXPECT_TRUE(faults().contains("counts: largest value \"10000\" does not fit")) << faults().toStdString();
    EXPECT_TRUE(faults().contains("undeclared: holds a number but declares no largest value"));
    EXPECT_FALSE(faults().contains("port"));
    EXPECT_FALSE(faults().contains("name"));
    EXPECT_FALSE(faults().contains("described"));

    SetLargestValues(undeclared, {"-708.0"});
    port->resize(30, 22);  // room for " 80" alone
    EXPECT_TRUE(faults().contains("port: largest value \" 65535\" does not fit")) << faults().toStdString();
    EXPECT_FALSE(faults().contains("undeclared"));
    counts->resize(120, 22);
    port->resize(120, 22);
    EXPECT_FALSE(faults().contains("counts"));
    EXPECT_FALSE(faults().contains("port"));
}

// A grid's cells are measured too: the text of each against its column's
// width and its row's height, blanks at the end left out.
TEST(WindowFitCheck, MeasuresTheCellsOfAGrid) {
    App();
    QWidget window;
    window.resize(400, 200);
    auto* grid = new QTableWidget(2, 2, &window);
    grid->setObjectName("grid");
    grid->setGeometry(0, 0, 300, 150);
    const int narrow = QFontMetrics(grid->font()).horizontalAdvance("1min/") + 8;
    grid->setColumnWidth(0, narrow);
    grid->setColumnWidth(1, narrow);
    grid->setItem(0, 0, new QTableWidgetItem("1min/"));
    grid->setItem(0, 1, new QTableWidgetItem("   1  "));
    grid->setItem(1, 1, new QTableWidgetItem("1min/2s*"));
    const auto faults = [&] { return FitFaults(&window).join("\n"); };
    EXPECT_TRUE(faults().contains("grid: cell (1, 1) \"1min/2s*\" does not fit")) << faults().toStdString();

    grid->setColumnWidth(1, 3 * narrow);
    EXPECT_FALSE(faults().contains("grid")) << faults().toStdString();
}

}  // namespace
}  // namespace kw::test
