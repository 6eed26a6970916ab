/*
 * Shows the channel's traffic as text, in output or input mode. The mode buttons set two flags in
 * the shared settings, and writers consult these and Frozen before they call Append. Appended text
 * goes into a buffer that keeps itself short, and a delayed refresh copies the buffer to the
 * screen. Load must run before the window is used, as it sets the frame, the placement and the
 * first mode; closing clears both flags and saves the placement.
 */
#include "shell/frmMonitor.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/global_module.h"
#include "decode/input_dispatch.h"
#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw {

frmMonitor::frmMonitor(Global_Module& gm, QWidget* parent) : QWidget(parent), g(gm) {
    setObjectName("frmMonitor");
    setWindowTitle("Comport Monitor");
    Toolbar1 = new QToolBar(this);
    btnFreeze = Toolbar1->addAction("Freeze");
    btnFreeze->setCheckable(true);
    btnClear = Toolbar1->addAction("Clear");
    connect(btnFreeze, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(btnClear, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });

    optOutputInput[0] = new QRadioButton("Output", this);
    optOutputInput[1] = new QRadioButton("Input", this);
    for (int i = 0; i < 2; ++i) {
        connect(optOutputInput[i], &QRadioButton::clicked, this, [this, i] { optOutputInput_Click(i); });
    }

    txtMonitor = new QPlainTextEdit(this);
    txtMonitor->setObjectName("txtMonitor");
    // A log of the channel, not a place to type: what it shows is what the
    // writers appended.
    txtMonitor->setReadOnly(true);
    txtMonitor->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* options = new QHBoxLayout;
    options->addWidget(optOutputInput[0]);
    options->addWidget(optOutputInput[1]);
    options->addStretch();
    lblInputStatus = new QLabel(this);
    lblInputStatus->setObjectName("lblInputStatus");
    options->addWidget(lblInputStatus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addLayout(options);
    layout->addWidget(txtMonitor, 1);
}

void frmMonitor::Load(QWidget* frame) {
    frame_ = frame ? frame : this;
    if (g.CommType == CommKind::TCPServer) setWindowTitle("TCP/IP monitor");
    frame_->setGeometry(ReadPlacement("Monitor", QRect(100, 100, 6000, 3000)));
    optOutputInput[0]->setChecked(true);
    // Called directly because setChecked emits no clicked signal, so the flags would otherwise
    // stay unset.
    optOutputInput_Click(0);
    ShowInputStatus();
    if (g.CommType == CommKind::None) {
        text_.SetText("No comport opened");
        Changed();
    }
}

void frmMonitor::ShowInputStatus() {
    std::string text = InputStatusText(g.Rx);
    // channelNote may be unset, and calling an empty function would throw. The separator appears
    // only between two texts: "a" and "b" give "a; b", an empty first text just "b".
    if (const std::string note = channelNote ? channelNote() : std::string(); !note.empty())
        text += (text.empty() ? "" : "; ") + note;
    lblInputStatus->setText(FromWin1252(text));
}

bool frmMonitor::Frozen() const { return btnFreeze->isChecked(); }

QString frmMonitor::FreezeCaption() const { return btnFreeze->text(); }

// Does not look at the freeze button itself; the caller has to.
void frmMonitor::Append(std::string_view piece) {
    text_.Append(piece);
    Changed();
}

// An index other than 0 counts as input. Exactly one of the two flags is set afterwards.
void frmMonitor::optOutputInput_Click(int Index) {
    optOutputInput[Index == 0 ? 0 : 1]->setChecked(true);
    g.MonitorOutput = Index == 0;
    g.MonitorInput = Index != 0;
    text_.SetOutputMode(g.MonitorOutput);
}

void frmMonitor::Toolbar1_ButtonClick(int button) {
    if (button == 1) {
        // The caption decides: "Freeze" presses the button, "Frozen" releases it.
        const bool freeze = btnFreeze->text() == "Freeze";
        // A click has already toggled the button, a call from code has not; setting the state from
        // the caption gives both the same result.
        btnFreeze->setChecked(freeze);
        btnFreeze->setText(freeze ? "Frozen" : "Freeze");
    } else if (button == 2) {
        text_.Clear();
        Changed();
    }
}

void frmMonitor::Changed() {
    // Fifty appends before the event loop runs again lead to one Refresh, which shows them
    // together.
    if (refreshPending_) return;
    // Many sentences may arrive between two paints: show the text once.
    refreshPending_ = true;
    QTimer::singleShot(0, this, &frmMonitor::Refresh);
}

void frmMonitor::Refresh() {
    refreshPending_ = false;
    txtMonitor->setPlainText(FromWin1252(text_.Text()));
    // Replacing the whole text loses the scroll position, so the view is moved to the newest line.
    txtMonitor->verticalScrollBar()->setValue(txtMonitor->verticalScrollBar()->maximum());
}

void frmMonitor::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    text_.SetLineLimit(MonitorText::LineLimitForHeight(ToTwips(txtMonitor->height())));
}

void frmMonitor::closeEvent(QCloseEvent* e) {
    // A window can receive more than one close event; the flags, the placement and the signal are
    // handled on the first only.
    if (!unloaded_) {
        unloaded_ = true;
        g.MonitorOutput = false;
        g.MonitorInput = false;
        SavePlacement("Monitor", frame_ ? *frame_ : *this);
        emit unloaded();
    }
    e->accept();
}

}  // namespace kw
