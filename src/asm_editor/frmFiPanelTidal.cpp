// The FI 32 panel: three positions side by side, each with its position,
// from and until time buttons and current, and the switch that adds the
// until time of position 2.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/fi32_tidal_window.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelRouteText.h"
#include "core/global_module.h"
#include "object_window/frmSetTimeDate.h"
#include "shell/wrapped_controls.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kColumnStep = 2280;
constexpr int kLabelLeft = 360, kControlLeft = 1200, kControlWidth = 1215;

class FI32Panel : public FiPanel {
  public:
    FI32Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(32), parent) {
        for (int p = 1; p <= 3; ++p) {
            const int dx = kColumnStep * (p - 1);
            const std::string n = "#" + std::to_string(p);
            const auto label = [&](const std::string& caption, int row, int top) {
                AddLabel(QString("lblFi32(%1)").arg(10 * (p - 1) + row), caption, kLabelLeft + dx, top, 840);
            };
            AddLabel(Indexed("lblPosition", p), "Position " + n, kLabelLeft + dx, 240, 1500);
            label(" Lat " + n, 1, 480);
            AddBox(FI32Box(p, 1), kControlLeft + dx, 480, kControlWidth);
            label(" Lon " + n, 2, 720);
            AddBox(FI32Box(p, 2), kControlLeft + dx, 720, kControlWidth);
            label(" From UTC", 3, 1080);
            label(p == 2 ? " Until UTC*" : " Until UTC", 4, 1320);
            label("Cur Spd " + n, 5, 2040);
            AddBox(FI32Box(p, 3), kControlLeft + dx, 2040, kControlWidth);
            label("Cur Dir " + n, 6, 2280);
            AddBox(FI32Box(p, 4), kControlLeft + dx, 2280, kControlWidth);

            Column& c = columns_[static_cast<std::size_t>(p - 1)];
            c.From = TimeButton(Indexed("cmdFrom", p), "ddhhmm", dx, 1080);
            c.Until = TimeButton(Indexed("cmdUntil", p), "ddhhmm", dx, 1320);
            c.NA = TimeButton(Indexed("cmdNA", p), "Set UTC n/a", dx, 1560);
            connect(c.From, &QPushButton::clicked, this, [this, p] { TimeClicked(false, p); });
            connect(c.Until, &QPushButton::clicked, this, [this, p] { TimeClicked(true, p); });
            connect(c.NA, &QPushButton::clicked, this, [this, p, &c] {
                cmdNA_Click(Entry(), p);
                c.From->setText("n/a");
                c.Until->setText("n/a");
            });
        }
        Until(2)->setToolTip("See info below");

        cmdRandom32 = Button(this, "cmdRandom32", "Fill with random data", 4920, 2640, 2175);
        cmdRandom32->resize(cmdRandom32->width(), Px(375));
        connect(cmdRandom32, &QPushButton::clicked, this, [this] {
            cmdRandom32_Click(Entry());
            ShowStored();
            for (int p = 1; p <= 3; ++p) {
                From(p)->setText(Q(FI32TimeText(Entry(), false, p)));
                Until(p)->setText(Q(FI32TimeText(Entry(), true, p)));
            }
        });
        cmdAddToUTCPOs2 = Place(new WrapButton("Use \"Until UTC\" for Pos #2", this), "cmdAddToUTCPOs2", 5760,
                                3000, 1335, 615);
        cmdAddToUTCPOs2->setAutoDefault(false);
        connect(cmdAddToUTCPOs2, &QPushButton::clicked, this, [this] {
            const bool on = cmdAddToUTCPOs2_Click(Entry().Global());
            lblFi32Info[2]->setVisible(on);
            Until(2)->setEnabled(on);
            if (!on) Until(2)->setText("n/a");
        });

        AddLabel("lblNotApplicable(1)", "Double click text box to set n/a", kLabelLeft, 2640, 2760);
        const char* info[] = {"*  Until UTC Hour/Min for Pos #2 is not included in IMO Circ.289. ",
                              " Illogical and possibly wrong. Click Cmd buttom to fill in anyway.",
                              UntilPos2Info};
        for (int i = 0; i < 3; ++i) {
            QLabel* l = AddLabel(Indexed("lblFi32Info", i), info[i], i == 0 ? 240 : 360, 2880 + 240 * i,
                                 i == 0 ? 4680 : 5400);
            l->setStyleSheet("color: red");
            lblFi32Info[static_cast<std::size_t>(i)] = l;
        }
    }

    void SetUp() override {
        ShowFields();
        for (int p = 1; p <= 3; ++p) {
            From(p)->setText(Q(FI32FromText(Entry(), p)));
            Until(p)->setText(Q(FI32UntilText(Entry(), p)));
        }
        // Position 2's until time is picked only after the switch is used in
        // this window; the note tells whether the message carries it.
        Until(2)->setEnabled(false);
        lblFi32Info[2]->setVisible(Entry().Global().FI32UntilPos2);
    }

  private:
    FieldEntry& Entry() { return editor.Engine().Entry; }
    QPushButton* From(int p) { return columns_[static_cast<std::size_t>(p - 1)].From; }
    QPushButton* Until(int p) { return columns_[static_cast<std::size_t>(p - 1)].Until; }

    QPushButton* TimeButton(const QString& name, const char* caption, int dx, int top) {
        QPushButton* b = Button(this, name, caption, kControlLeft + dx, top, kControlWidth);
        b->resize(b->width(), Px(kBoxHeight));
        return b;
    }

    // The picker stores the chosen time and writes the button's caption.
    void TimeClicked(bool until, int p) {
        cmdTime_Click(Entry(), until, p);
        if (Show_frmSetTimeDate(Entry().Global(), &editor, until ? Until(p) : From(p))) Entry().Stored();
    }

    struct Column {
        QPushButton* From = nullptr;
        QPushButton* Until = nullptr;
        QPushButton* NA = nullptr;
    };
    std::array<Column, 3> columns_{};
    std::array<QLabel*, 3> lblFi32Info{};
    QPushButton* cmdRandom32 = nullptr;
    QPushButton* cmdAddToUTCPOs2 = nullptr;
};

}  // namespace

FiPanel* MakeFI32Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI32Panel(editor, parent);
}

}  // namespace kw
