// Every window of the window list reads whole with the program's font: no
// clipped caption, no control cut off or drawn over another.
#include "windows/window_fit.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "shell/twips.h"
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

}  // namespace
}  // namespace kw::test
