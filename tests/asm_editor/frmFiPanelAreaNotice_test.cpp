// The FI 22/23 panel as a window: the shape frames, the further sub-areas'
// tabs opened by their number and the window widened for them, tabbing
// through every box, and a notice sent on a real TCP channel, read by libais.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <map>

#include "asm_editor/editor.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/panel_window_fixture.h"
#include "core/coord_text.h"
#include "encode/message_test_util.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "support/libais.h"

namespace kw {
namespace {

constexpr const char* kName = "Area notice - broadcast";

using test::Number;

class AreaNoticePanelTest : public test::PanelWindowTest {
  protected:
    QTabWidget* Tabs() { return Find<QTabWidget>("SSTabSubAreas"); }
    int EnabledTabs() {
        int n = 0;
        for (int k = 0; k < Tabs()->count(); ++k) n += Tabs()->isTabEnabled(k) ? 1 : 0;
        return n;
    }
    QString Position(double degrees, const char* kind) {
        return FromWin1252(LatLon_To_Text(g, degrees, kind));
    }
    // The visible frames among names.
    std::vector<std::string> Shown(std::initializer_list<const char*> names) {
        std::vector<std::string> shown;
        for (const char* n : names)
            if (Find<QGroupBox>(n)->isVisible()) shown.push_back(n);
        return shown;
    }
};

TEST_F(AreaNoticePanelTest, TheNumberOfSubAreasOpensThatManyTabsAndUserControlWidens) {
    g.NoOfSubAreas = 3;
    Open(22, kName);
    EXPECT_EQ(EnabledTabs(), 3);
    EXPECT_TRUE(Tabs()->isTabEnabled(2));
    EXPECT_EQ(Tabs()->tabText(2), "4");
    EXPECT_FALSE(Tabs()->isVisible());
    // The window's width as its controls have it (a low screen scrolls them).
    const auto width = [&] { return ControlsOf(editor.get())->width(); };
    const int base = width();
    EXPECT_EQ(base, Px(Layout_Editor(22).Width));

    for (int n : {9, 0, 5}) {
        Pick("cmbRandomSubAreas", n);
        EXPECT_EQ(g.NoOfSubAreas, n);
        EXPECT_EQ(EnabledTabs(), n);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(Tabs()->isTabEnabled(k), k < n) << n << " " << k;
        for (const char* option : {"optAdditionalSubAreas(0)", "optAdditionalSubAreas(1)"})
            EXPECT_EQ(Find<QRadioButton>(option)->isEnabled(), n > 0);
    }

    QTest::mouseClick(Find<QRadioButton>("optAdditionalSubAreas(1)"), Qt::LeftButton);
    EXPECT_TRUE(g.SubAreasUserControlled);
    EXPECT_TRUE(Tabs()->isVisible());
    EXPECT_TRUE(Find<QLabel>("lblSubAreas")->isVisible());
    EXPECT_FALSE(Find<QComboBox>("cmbTypeOfRandomSubAreas")->isEnabled());
    EXPECT_GT(width(), base);
    // The tab control lies whole within the widened panel and window.
    const QRect tabs(Tabs()->mapTo(ControlsOf(editor.get()), QPoint(0, 0)), Tabs()->size());
    EXPECT_TRUE(editor->frmFi->geometry().contains(tabs));
    EXPECT_LT(editor->frmFi->geometry().right(), width());

    QTest::mouseClick(Find<QRadioButton>("optAdditionalSubAreas(0)"), Qt::LeftButton);
    EXPECT_FALSE(g.SubAreasUserControlled);
    EXPECT_EQ(width(), base);
    EXPECT_FALSE(Tabs()->isVisible());
    EXPECT_TRUE(Find<QComboBox>("cmbTypeOfRandomSubAreas")->isEnabled());
}

TEST_F(AreaNoticePanelTest, EachShapeShowsItsOwnFrame) {
    g.NoOfSubAreas = 9;
    g.SubAreasUserControlled = true;
    Station().AreaNotice.SubAreaType = AreaShape::Polygon;
    Open(23, "Area Notice - addressed");  // the panel of FI 22
    const auto first = {"frmSubArea(0)", "frmSubArea(1)", "frmSubArea(2)", "frmSubArea(3)", "frmSubArea(5)"};
    EXPECT_EQ(Shown(first), std::vector<std::string>{"frmSubArea(3)"});
    EXPECT_EQ(Find<QGroupBox>("frmSubArea(3)")->title(), "Sub Area type 4 - Waypoint/Polygon points");
    Pick("cmbTypeOfSubArea", 3);
    EXPECT_EQ(Find<QGroupBox>("frmSubArea(3)")->title(), "Sub Area type 3 - Waypoint/Polyline points");
    // A field shared by the shapes shows what the record holds in each frame.
    Pick("cmbTypeOfSubArea", 0);
    Enter("txtData22(4)", "77");
    Pick("cmbScaleFactor(0)", 2);
    Pick("cmbTypeOfSubArea", 2);
    EXPECT_EQ(Shown(first), std::vector<std::string>{"frmSubArea(2)"});
    EXPECT_EQ(Text("txtData22(12)"), "77");
    EXPECT_EQ(Find<QComboBox>("cmbScaleFactor(2)")->currentText(), "100");

    Tabs()->setCurrentIndex(2);
    Pick("cmbXTypeOfSubArea(2)", 3);
    Enter("txtXP1Angle3(2)", "45.3");
    Pick("cmbXTypeOfSubArea(2)", 4);
    EXPECT_EQ(g.SubAreas[3].AreaType, AreaShape::Polygon);
    const auto tab2 = {"frmXSubArea0(2)", "frmXSubArea1(2)", "frmXSubArea2(2)",
                       "frmXSubArea3(2)", "frmXSubArea4(2)", "frmXSubArea5(2)"};
    EXPECT_EQ(Shown(tab2), std::vector<std::string>{"frmXSubArea4(2)"});
    Pick("cmbXTypeOfSubArea(2)", 3);
    EXPECT_EQ(Text("txtXP1Angle3(2)"), "45.5");  // each shape keeps its own points
    EXPECT_EQ(g.SubAreas[3].PolygonAngle[1], 0.0f);
}

// Where the editor's controls scroll, a wheel step with the pointer over
// the sub-areas' tabs, which have not the focus, scrolls the editor's view
// and leaves the tab in front. They scroll on a screen lower than the
// editor (scale 1.5 on a 1600x1000 screen); on a higher one they are made
// taller than the screen, as the editor's own code sizes them.
TEST_F(AreaNoticePanelTest, TheWheelOverTheSubAreaTabsScrollsTheEditor) {
    g.NoOfSubAreas = 9;
    g.SubAreasUserControlled = true;
    frmBinaryMessageIMO289& e = Open(22, kName);
    if (ControlsOf(&e) == &e)
        FixControlsSize(&e, QSize(e.width(), e.screen()->availableGeometry().height() + 100));
    ASSERT_NE(ControlsOf(&e), &e) << "the editor's controls do not scroll";
    QScrollBar* bar = e.findChild<QScrollArea*>()->verticalScrollBar();
    QTabBar* tabs = Tabs()->tabBar();
    ASSERT_TRUE(tabs->isVisible());
    ASSERT_EQ(tabs->currentIndex(), 0);
    ASSERT_FALSE(tabs->hasFocus());
    ASSERT_EQ(bar->value(), 0);
    test::WheelDown(tabs);
    EXPECT_GT(bar->value(), 0) << "the view did not scroll";
    EXPECT_EQ(tabs->currentIndex(), 0) << "the wheel switched the sub-area";
}

// A box left without a change stores nothing, "n/a" included, on the
// header, the first sub-area and all nine tabs.
TEST_F(AreaNoticePanelTest, TabbingThroughEveryBoxOfAFreshPanelChangesNothing) {
    g.NoOfSubAreas = 9;
    g.SubAreasUserControlled = true;
    Open(22, kName);
    const AISObject before = Station();
    const auto subAreas = g.SubAreas;
    int visited = 0;
    for (QLineEdit* box : editor->frmFi->findChildren<QLineEdit*>()) {
        // Every frame shown and the box's tab in front: a view, not an entry.
        for (QWidget* w = box->parentWidget(); w != editor->frmFi; w = w->parentWidget()) {
            if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->show();
            if (const int tab = Tabs()->indexOf(w); tab >= 0) Tabs()->setCurrentIndex(tab);
        }
        box->setFocus();
        ASSERT_TRUE(test::WaitFor([&] { return box->hasFocus(); })) << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_TRUE(test::WaitFor([&] { return !box->hasFocus(); }));
        ++visited;
    }
    EXPECT_EQ(visited, 24 + 9 * 30);
    EXPECT_TRUE(Station() == before);
    EXPECT_TRUE(g.SubAreas == subAreas);
    EXPECT_EQ(Text("txtData22(0)"), "n/a");
    EXPECT_EQ(Text("txtXText5(8)"), "n/a");
}

TEST_F(AreaNoticePanelTest, ANoticeWithACircleAndThreeUserSubAreasSentDecodesInLibais) {
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    frmBinaryMessageIMO289& e = Open(22, kName);
    Enter("txtData22(0)", "1000");
    Pick("cmbNoticeDescription", 9);
    Pick("cmbUTC22(0)", 6);
    Pick("cmbUTC22(1)", 15);
    Pick("cmbUTC22(2)", 12);
    Pick("cmbUTC22(3)", 30);
    Enter("txtData22(1)", "600");
    Enter("txtData22(2)", Position(59.5, "LAT"));
    Enter("txtData22(3)", Position(10.25, "LON"));
    Enter("txtData22(4)", "250");
    Pick("cmbScaleFactor(0)", 1);
    Pick("cmbPrecition(0)", 3);

    Pick("cmbRandomSubAreas", 3);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    QTest::mouseClick(Find<QRadioButton>("optAdditionalSubAreas(1)"), Qt::LeftButton);
    Pick("cmbXTypeOfSubArea(0)", 1);  // a rectangle
    Enter("txtXLat1(0)", Position(-33.75, "LAT"));
    Enter("txtXLon1(0)", Position(-70.5, "LON"));
    Enter("txtXEDim1(0)", "100");
    Enter("txtXNDim1(0)", "50");
    Enter("txtXOrientation1(0)", "45");
    Pick("cmbXScaleFactor1(0)", 2);
    Pick("cmbXPrecition1(0)", 4);
    Tabs()->setCurrentIndex(1);
    Pick("cmbXTypeOfSubArea(1)", 3);  // a polyline
    Pick("cmbXScaleFactor3(1)", 1);
    const char* points[] = {"txtXP1Angle3(1)", "10.3",  "txtXP1Dist3(1)", "100", "txtXP2Angle3(1)", "90",
                            "txtP2Dist3(1)",   "200",   "txtP3Angle3(1)", "180", "txtP3Dist3(1)",   "300",
                            "txtP4Angle3(1)",  "359.5", "txtXP4Dist3(1)", "1023"};
    for (int i = 0; i < 16; i += 2) Enter(points[i], points[i + 1]);
    Tabs()->setCurrentIndex(2);
    Pick("cmbXTypeOfSubArea(2)", 5);  // an associated text
    EXPECT_EQ(Enter("txtXText5(2)", "hello"), "HELLO@@@@@@@@@");
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(2);
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    const test::GpsdObject& d = decoded[0];
    const std::map<std::string, double> header = {{"fi", 22},    {"link_id", 1000}, {"notice_type", 9},
                                                  {"month", 6},  {"day", 15},       {"hour", 12},
                                                  {"minute", 30}};
    for (const auto& [key, value] : header) EXPECT_EQ(Number(d, key), value) << key;
    // This libais gives the minute for the duration: read it from the bits.
    ASSERT_EQ(sentences.size(), 2u);
    const std::string bits =
        test::PayloadBits(test::SentenceField(sentences[0], 5) + test::SentenceField(sentences[1], 5));
    EXPECT_EQ(test::FieldValue(bits, {56 + 38, 56 + 55}), 600);

    const auto areas = test::ParseJsonObjects(d.at("sub_areas"));
    ASSERT_TRUE(areas.has_value());
    ASSERT_EQ(areas->size(), 4u);
    const std::vector<std::map<std::string, std::string>> expected = {
        {{"sub_area_type", "0"}, {"x", "10.25"}, {"y", "59.5"}, {"precision", "3"}, {"radius", "2500"}},
        {{"sub_area_type", "1"},
         {"x", "-70.5"},
         {"y", "-33.75"},
         {"precision", "4"},
         {"e_dim_m", "10000"},
         {"n_dim_m", "5000"},
         {"orient_deg", "45"}},
        // Angles in half degrees, as sent.
        {{"sub_area_type", "3"},
         {"angles", "[21.0, 180.0, 360.0, 719.0]"},
         {"dists_m", "[1000.0, 2000.0, 3000.0, 10230.0]"}},
        {{"sub_area_type", "5"}, {"text", "HELLO@@@@@@@@@"}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (const auto& [key, value] : expected[i]) {
            const auto it = (*areas)[i].find(key);
            ASSERT_NE(it, (*areas)[i].end()) << i << " " << key;
            EXPECT_EQ(it->second, value) << i << " " << key;
        }
}

}  // namespace
}  // namespace kw
