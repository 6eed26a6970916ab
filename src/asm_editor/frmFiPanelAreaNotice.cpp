// The FI 22/23 panel: the notice's header over the frames of the first
// sub-area's shapes (one shows at a time), the choice of further sub-areas,
// and, for the user's own, a tab control of nine sub-areas to the right,
// for which the window widens.
#include "asm_editor/frmFiPanelAreaNotice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <array>
#include <span>

#include "asm_editor/editor.h"
#include "asm_editor/fi22_area_notice.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "core/global_module.h"
#include "shell/on_screen.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Builds the area notice panel and keeps what it shows in step with the entry engine. The
// constructor creates the controls once, the stacked shape frames included; SetUp then fills them,
// chooses the visible frames and sets the width. A pick in a bound list is stored by the slot
// AddList connected, and the panel's own slot, connected after it, reads the stored value back to
// choose what shows. The first sub-area's type comes from the record's AreaNotice, the types on
// the tabs from Global().SubAreas, and the flag SubAreasUserControlled decides whether the tabs
// show.
constexpr int kLeft = 120;
// The shape frames, of the first sub-area and on the tabs alike: rows of
// a label and a box or list.
constexpr int kFrameWidth = 3960, kFrameHeight = 2835;
// Nine rows fit a frame: the ninth starts at 300 + 8 * 270 = 2460 and its box ends at 2715, within
// 2835. A tenth would end at 2985 and be cut off.
constexpr int kFrameFirstRow = 300, kFrameRowStep = 270;
// The frames end at 2100 + 2835 = 4935, just above the choice of further sub-areas at 5040; a
// taller frame would run into it.
constexpr int kFirstFrameTop = 2100;
// The tab control, right of the first sub-area; its pages hold the type
// list over the frames.
constexpr int kTabLeft = 4200, kTabTop = 1770, kTabWidth = 4400, kTabHeight = 4020;
// Leaves room for the type list, which ends at 120 + 255 = 375. The frame then ends at 3315, and
// the rest of the 4020 high tab control is left for its tab bar.
constexpr int kPageFrameTop = 480;

// The controls start at 120 plus this width. For a polyline or polygon that is 2640, leaving 1320
// of the frame's 3960 twips: enough for a box of 855, but not for one of 1695.
int LabelWidth(Integer shape) {
    return shape == AreaShape::Polyline || shape == AreaShape::Polygon ? 2520 : 1560;
}

// Width in twips by the kind of entry. Number leaves the switch and takes the 855 at the end, as
// would a kind without a case here.
int BoxWidth(const FieldSpec& f) {
    switch (f.Kind) {
        case EntryKind::Latitude:
        case EntryKind::Longitude:
            return 1695;
        case EntryKind::Text:
            return 2295;
        case EntryKind::Number:
            break;
    }
    return 855;
}

class FI22Panel : public FiPanel {
  public:
    // The design is looked up as 22 whatever FI the editor has, and the result is dereferenced at
    // once, so the panel table must hold an entry for 22.
    FI22Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(22), parent) {
        AddLabel("lblLinkage22", "Message Linkage ID (max 1023)", kLeft, 240, 2400);
        AddBox(FI22HeaderBoxes[0], 2640, 240, 855);
        AddLabel("lblNoticeDescription", "Notice description", kLeft, 570, 1560);
        QComboBox* notices =
            AddList(NoticeDescriptionList, NoticeDescriptionItems(Global()), 1680, 540, 4095);
        // Widens only the drop-down, to its longest item, while the closed list stays 4095 wide.
        // It has to follow AddList, since the hint is measured from the items.
        notices->view()->setMinimumWidth(notices->view()->sizeHintForColumn(0));
        AddLabel("lblStart22", "Start date/time of Area", kLeft, 1110, 2040);
        const char* timeCaptions[] = {"UTC Month", "UTC Day", "UTC Hour", "UTC Min"};
        const UTCPart parts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};
        for (int i = 0; i < 4; ++i) {
            // The columns start at 2280, 3120, 3960 and 4800. Each list is 735 wide, which leaves
            // a gap of 105 before the next.
            const int left = 2280 + 840 * i;
            AddLabel(Indexed("lblUTC22", i), timeCaptions[i], left, 840, 795);
            AddList(FI22UTCLists[static_cast<std::size_t>(i)], UTCListItems(parts[i]), left, 1080, 735);
        }
        AddLabel("lblDuration22", "Duration minutes (max 262142)", kLeft, 1440, 2400);
        AddBox(FI22HeaderBoxes[1], 2640, 1440, 1095);
        AddLabel("lblTypeOfSubArea(0)", "Type of Sub Area", kLeft, 1770, 1560);
        QComboBox* type = AddList(TypeOfSubAreaList, SubAreaTypeItems(), 1680, 1770, 2055);
        connect(type, &QComboBox::activated, this, [this] { ShowFirstSubArea(); });

        // The polygon (4) is left out, so its slot in frmSubArea stays null and whoever walks the
        // array must test for that.
        for (Integer shape : {0, 1, 2, 3, 5}) {
            QGroupBox* f =
                ShapeFrame(this, Indexed("frmSubArea", shape), shape, FI22ShapeBoxes, FI22ShapeLists);
            // ShapeFrame places its frame at 0, 0 and leaves the position to the caller. The
            // frames made here all get the same spot, so no more than one may be visible.
            f->move(Px(kLeft), Px(kFirstFrameTop));
            frmSubArea[static_cast<std::size_t>(shape)] = f;
        }

        BuildSubAreaChoice();
        BuildTabs();

        cmdRandom22 = Button(this, "cmdRandom22", "Fill with random data", kLeft, 6360, 1935);
        AddLabel("lblNotApplicable22", "DblClick text box to set n/a", 2160, 6480, 2400);
        // Showing the new values from code sends no activated signal, so the frame for the new
        // type has to be chosen explicitly afterwards.
        connect(cmdRandom22, &QPushButton::clicked, this, [this] {
            cmdRandom22_Click(Entry());
            ShowStored();
            ShowFirstSubAreaFrame();
        });
    }

    void SetUp() override {
        // Comes first because filling the lists may store the nearest row for a type beyond its
        // list, and the frame choices below read the stored types.
        ShowFields();
        ShowFirstSubAreaFrame();
        for (int k = 0; k < NoOfSubAreaTabs; ++k) ShowTabFrame(k);
        ShowSubAreaChoice();
        SSTabSubAreas->setCurrentIndex(0);
        // Taken before LayOut, which computes the window's width from it. It is asked for the
        // editor's current FI, unlike the panel's own design.
        baseWidth_ = Layout_Editor(editor.Engine().FI()).Width;
        const int mode = Global().SubAreasUserControlled ? 1 : 0;
        // Index 0 is "Random", 1 is "User controlled". Checking a button from code does not emit
        // clicked, so the slot stays quiet and LayOut must be called here.
        optAdditionalSubAreas[static_cast<std::size_t>(mode)]->setChecked(true);
        LayOut();
    }

  private:
    FieldEntry& Entry() { return editor.Engine().Entry; }
    Global_Module& Global() { return Entry().Global(); }

    // The frame of one shape: its boxes, then its lists, a row each.
    QGroupBox* ShapeFrame(QWidget* on, const QString& name, Integer shape, std::span<const ShapeBox> boxes,
                          std::span<const ShapeList> lists) {
        auto* f =
            Place(new QGroupBox(Q(SubAreaFrameCaption(shape)), on), name, 0, 0, kFrameWidth, kFrameHeight);
        StandsOver(f);
        // The frames lie on top of one another, so each paints its own background to keep what is
        // beneath from showing through.
        f->setAutoFillBackground(true);
        const int controlLeft = kLeft + LabelWidth(shape);
        int row = 0;
        const auto label = [&](const char* caption) {
            // Hands out the next row. The increment happens here, so the first label is at 300 and
            // its name ends in _1, the second at 570 with _2. The returned top puts the box or
            // list on its label's row, and boxes and lists share the one counter.
            const int top = kFrameFirstRow + kFrameRowStep * row++;
            Label(f, QString("lbl%1_%2").arg(name).arg(row), caption, kLeft, top, LabelWidth(shape));
            return top;
        };
        for (const ShapeBox& b : boxes)
            if (b.Shape == shape) AddBox(b.Spec, controlLeft, label(b.Label), BoxWidth(b.Spec), f);
        for (const ShapeList& l : lists)
            if (l.Shape == shape)
                AddList(l.Spec, ShapeListItems(l.Kind), controlLeft, label(ShapeListLabel(l.Kind)), 855, f);
        return f;
    }

    void BuildSubAreaChoice() {
        auto* f = Place(new QGroupBox("Additional SubAreas", this), "frameRandomSubAreas", kLeft, 5040,
                        kFrameWidth, 1200);
        const char* captions[] = {"Random", "User controlled"};
        const int left[] = {120, 1440}, width[] = {1200, 1800};
        // The two buttons exclude each other because they share the parent f. The slot captures i
        // by value, as it runs long after the loop has ended.
        for (int i = 0; i < 2; ++i) {
            auto* o = Place(new QRadioButton(captions[i], f), Indexed("optAdditionalSubAreas", i), left[i],
                            300, width[i], kLabelHeight);
            optAdditionalSubAreas[static_cast<std::size_t>(i)] = o;
            connect(o, &QRadioButton::clicked, this, [this, i] {
                // Must run before LayOut, which takes the mode from Global() and not from the
                // buttons.
                optAdditionalSubAreas_Click(Entry(), i);
                LayOut();
            });
        }
        Label(f, "lblRandomSubAreas", "Add up to 9 subareas.", 120, 600, 2400);
        QComboBox* count = AddList(RandomSubAreasList, RandomSubAreasItems(), 2640, 570, 735, f);
        // The count decides which tabs can be used, so they are enabled anew after the pick is
        // stored.
        connect(count, &QComboBox::activated, this, [this] { ShowSubAreaChoice(); });
        Label(f, "lblTypeOfRandomSubAreas", "Type of random Areas", 120, 900, 1800);
        cmbTypeOfRandomSubAreas =
            AddList(TypeOfRandomSubAreasList, TypeOfRandomSubAreasItems(), 1920, 870, 1935, f);
    }

    void BuildTabs() {
        lblSubAreas = AddLabel("lblSubAreas", "ADDITIONAL SUBAREAS", kTabLeft, 1470, 2400);
        SSTabSubAreas =
            Place(new QTabWidget(this), "SSTabSubAreas", kTabLeft, kTabTop, kTabWidth, kTabHeight);
        for (int k = 0; k < NoOfSubAreaTabs; ++k) {
            // Made without a parent: addTab hands the page to the tab control, which then owns it
            // and the controls on it.
            auto* page = new QWidget;
            page->setObjectName(Indexed("SSTabSubAreasPage", k));
            // Tabs count from the second sub-area: k = 0 is captioned "2" and shows
            // Global().SubAreas[1].
            SSTabSubAreas->addTab(page, QString::number(k + 2));
            const auto tab = static_cast<std::size_t>(k);
            Label(page, Indexed("lblTypeOfSubArea", k + 1), "Type of Sub Area", kLeft, 150, 1560);
            QComboBox* type = AddList(SubAreaTypeLists[tab], SubAreaTypeItems(), 1680, 120, 2055, page);
            connect(type, &QComboBox::activated, this, [this, k] { ShowTabFrame(k); });
            // Unlike the first sub-area, a tab has a frame for the polygon too. ShowTabFrame uses
            // the pointers untested, so this loop must fill all six slots of the tab.
            for (Integer shape = 0; shape <= AreaShape::AssociatedText; ++shape) {
                const QString name = QString("frmXSubArea%1(%2)").arg(shape).arg(k);
                QGroupBox* f = ShapeFrame(page, name, shape, SubAreaTabBoxes[tab], SubAreaTabLists[tab]);
                f->move(Px(kLeft), Px(kPageFrameTop));
                frmXSubArea[tab][static_cast<std::size_t>(shape)] = f;
            }
        }
    }

    // A shape chosen shows its frame with what the record holds, also where
    // another shape's frame shares the field.
    void ShowFirstSubArea() {
        ShowFields();
        ShowFirstSubAreaFrame();
    }

    void ShowFirstSubAreaFrame() {
        const Integer shape = Entry().Record().AreaNotice.SubAreaType;
        const int shown = FirstSubAreaFrame(shape);
        // Hides the others as it shows one. Were shown 4, the empty slot, no frame would be
        // visible.
        for (int i = 0; i < static_cast<int>(frmSubArea.size()); ++i)
            if (QGroupBox* f = frmSubArea[static_cast<std::size_t>(i)]) f->setVisible(i == shown);
        // The title follows the shape on every call, because the polygon has no frame of its own
        // to carry a caption.
        frmSubArea[AreaShape::Polyline]->setTitle(Q(PointsFrameCaption(shape)));
    }

    void ShowTabFrame(int k) {
        // Tab k belongs to element k + 1. A type outside 0 to 5 matches no frame and leaves the
        // tab with just its type list.
        const Integer shape = Global().SubAreas[k + 1].AreaType;
        auto& frames = frmXSubArea[static_cast<std::size_t>(k)];
        for (int i = 0; i < static_cast<int>(frames.size()); ++i)
            frames[static_cast<std::size_t>(i)]->setVisible(i == shape);
    }

    void ShowSubAreaChoice() {
        for (int k = 0; k < NoOfSubAreaTabs; ++k)
            SSTabSubAreas->setTabEnabled(k, SubAreaTabEnabled(Global(), k));
        // The tab in front is one that can be used, where there is one.
        if (!SSTabSubAreas->isTabEnabled(SSTabSubAreas->currentIndex())) SSTabSubAreas->setCurrentIndex(0);
        for (QRadioButton* o : optAdditionalSubAreas) o->setEnabled(SubAreaOptionsEnabled(Global()));
    }

    // The window and the panel as wide as the mode needs.
    void LayOut() {
        const bool user = Global().SubAreasUserControlled;
        // Computed from the width at opening, not from the present one, so switching between the
        // modes repeatedly does not add up.
        const AreaNoticeWidths w = AreaNoticeLayout(Global(), kTabWidth, baseWidth_, Find_FIPanel(22)->Width);
        FixControlsWidth(&editor, Px(w.Window));
        resize(Px(w.Panel), height());
        SSTabSubAreas->setVisible(user);
        lblSubAreas->setVisible(user);
        cmbTypeOfRandomSubAreas->setEnabled(!user);
    }

    std::array<QGroupBox*, 6> frmSubArea{};  // no frame of its own for the polygon (4)
    std::array<std::array<QGroupBox*, 6>, NoOfSubAreaTabs> frmXSubArea{};
    std::array<QRadioButton*, 2> optAdditionalSubAreas{};
    QComboBox* cmbTypeOfRandomSubAreas = nullptr;
    QLabel* lblSubAreas = nullptr;
    QTabWidget* SSTabSubAreas = nullptr;
    QPushButton* cmdRandom22 = nullptr;
    int baseWidth_ = 0;  // the editor's width (twips) when it opened
};

}  // namespace

// The panel is built but not yet filled: SetUp has to be called before it shows the record. A
// parent, where given, owns it.
FiPanel* MakeFI22Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI22Panel(editor, parent);
}

}  // namespace kw
