// The FI panels by panel index, and the small ones: FI 2 (the requested DAC
// and FI), FI 3 and 4 (nothing to enter), FI 16 (persons on board).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "asm_editor/editor.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelAreaNotice.h"
#include "asm_editor/frmFiPanelSensors.h"
#include "asm_editor/frmFiPanelRouteText.h"
#include "asm_editor/frmFiPanelWeather.h"
#include "asm_editor/frmFiPanelsPortShip.h"
#include "shell/focus_check.h"

namespace kw {

using namespace asm_widgets;

namespace {

const FIPanelDesign& Design(Integer panel) { return *Find_FIPanel(panel); }

class FI2Panel : public FiPanel {
  public:
    FI2Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, Design(2), parent) {
        AddLabel("lblRequestedDAC", "Requested DAC code", 120, 360, 1560);
        cmbDAC_Interrogation = List(this, "cmbDAC_Interrogation", 1680, 300, 855, true);
        for (int i = 0; i < RequestedDACItemCount; ++i) cmbDAC_Interrogation->addItem(QString::number(i));
        AddLabel("lblRequestedFI", "Requested FI code", 2640, 360, 1380);
        cmbFI_Interrogation = List(this, "cmbFI_Interrogation", 4020, 300, 855, false);
        for (int i = 0; i < RequestedFIItemCount; ++i) cmbFI_Interrogation->addItem(QString::number(i));

        BinaryMessageEditor& engine = editor.Engine();
        connect(cmbDAC_Interrogation, &QComboBox::activated, this,
                [&engine](int i) { engine.cmbDAC_Interrogation_Click(i); });
        connect(cmbDAC_Interrogation->lineEdit(), &QLineEdit::textEdited, this,
                [this, &engine](const QString& t) {
                    if (!engine.cmbDAC_Interrogation_Change(ToWin1252(t))) return;
                    const QSignalBlocker block(cmbDAC_Interrogation);
                    cmbDAC_Interrogation->setCurrentIndex(DefaultDACIndex);
                });
        connect(cmbFI_Interrogation, &QComboBox::activated, this,
                [&engine](int i) { engine.cmbFI_Interrogation_Click(i); });
    }

    // The defaults are shown; SEND stores them unless the user picks others.
    void SetUp() override {
        const QSignalBlocker blockDAC(cmbDAC_Interrogation);
        const QSignalBlocker blockFI(cmbFI_Interrogation);
        cmbDAC_Interrogation->setCurrentIndex(DefaultDACIndex);
        cmbFI_Interrogation->setCurrentIndex(0);
    }

    QComboBox* cmbDAC_Interrogation;
    QComboBox* cmbFI_Interrogation;
};

class NoInputPanel : public FiPanel {
  public:
    NoInputPanel(frmBinaryMessageIMO289& e, Integer panel, QWidget* parent)
        : FiPanel(e, Design(panel), parent) {
        AddLabel("lblNoInput", "No user data input required", 240, 300, 3000);
    }
};

class FI16Panel : public FiPanel {
  public:
    FI16Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, Design(16), parent) {
        txtPAX = Box(this, "txtPAX", 240, 360, 855);
        SetLargestValues(txtPAX, {" 8191", "n/a"});
        AddLabel("lblMaxPAX", " Max 8191", 1200, 360, 1095);
        AddLabel("lblCrew", "Incl. crew members", 2400, 360, 1695);
        WatchFocus(txtPAX, [this] {
            const auto shown = editor.Engine().txtPAX_LostFocus(ToWin1252(txtPAX->text()));
            if (!shown) return false;
            txtPAX->setText(Q(*shown));
            return true;
        });
    }

    void SetUp() override { txtPAX->setText(Q(editor.Engine().PAXText())); }

    QLineEdit* txtPAX;
};

// A panel not built yet: its frame, so that the layout and SEND hold.
class FramePanel : public FiPanel {
  public:
    FramePanel(frmBinaryMessageIMO289& e, const FIPanelDesign& d, QWidget* parent) : FiPanel(e, d, parent) {}
};

}  // namespace

FiPanel* MakeFiPanel(Integer panel, frmBinaryMessageIMO289& editor, QWidget* parent) {
    switch (panel) {
        case 2:
            return new FI2Panel(editor, parent);
        case 3:
        case 4:
            return new NoInputPanel(editor, panel, parent);
        case 16:
            return new FI16Panel(editor, parent);
        case 18:
            return MakeFI18Panel(editor, parent);
        case 19:
            return MakeFI19Panel(editor, parent);
        case 20:
            return MakeFI20Panel(editor, parent);
        case 21:
            return MakeFI21Panel(editor, parent);
        case 22:
            return MakeFI22Panel(editor, parent);
        case 24:
            return MakeFI24Panel(editor, parent);
        case 25:
            return MakeFI25Panel(editor, parent);
        case 26:
            return MakeFI26Panel(editor, parent);
        case 27:
            return MakeFI27Panel(editor, parent);
        case 29:
            return MakeFI29Panel(editor, parent);
        case 31:
            return MakeFI31Panel(editor, parent);
        case 32:
            return MakeFI32Panel(editor, parent);
        default:
            break;
    }
    static constexpr FIPanelDesign kNone{0, "FI X", 3975, 615};
    const FIPanelDesign* d = Find_FIPanel(panel);
    return new FramePanel(editor, d ? *d : kNone, parent);
}

}  // namespace kw
