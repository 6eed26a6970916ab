#include "table/frmIEC62388.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/global_module.h"
#include "shell/frmMain.h"
#include "shell/on_screen.h"
#include "shell/twips.h"
#include "table/frmTable.h"
#include "table/iec62388.h"

namespace kw {

namespace {

// A plan of one scenario: the reference position, each target at its range
// and bearing with a line for its course and speed (six minutes' run), and
// its number.
class ScenarioPicture : public QWidget {
  public:
    ScenarioPicture(int scenario, QWidget* parent) : QWidget(parent), scenario_(scenario) {
        setMinimumSize(Px(4800), Px(3600));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const auto& targets = IEC62388Scenario(scenario_);
        // North up, east right, in nautical miles from the reference.
        auto east = [](const IEC62388Target& t) { return t.RangeNm * std::sin(t.BearingDeg * M_PI / 180); };
        auto north = [](const IEC62388Target& t) { return t.RangeNm * std::cos(t.BearingDeg * M_PI / 180); };
        // Six minutes' run along the course, and the bounds of it all.
        auto run = [](const IEC62388Target& t) { return t.SOG / 10.0; };
        double minE = 0, maxE = 0, minN = 0, maxN = 0;
        auto include = [&](double e, double n) {
            minE = std::min(minE, e);
            maxE = std::max(maxE, e);
            minN = std::min(minN, n);
            maxN = std::max(maxN, n);
        };
        for (const auto& t : targets) {
            include(east(t), north(t));
            include(east(t) + run(t) * std::sin(t.COG * M_PI / 180),
                    north(t) + run(t) * std::cos(t.COG * M_PI / 180));
        }
        const int margin = Px(300);
        const double scale =
            std::min((width() - 2 * margin) / (maxE - minE), (height() - 2 * margin) / (maxN - minN));
        auto at = [&](double e, double n) {
            return QPointF(margin + (e - minE) * scale, height() - margin - (n - minN) * scale);
        };
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawEllipse(at(0, 0), 4, 4);
        p.drawText(at(0, 0) + QPointF(-Px(600), Px(250)), "Ref. pos.");
        int slot = 1;
        for (const auto& t : targets) {
            const QPointF from = at(east(t), north(t));
            const QPointF to = at(east(t) + run(t) * std::sin(t.COG * M_PI / 180),
                                  north(t) + run(t) * std::cos(t.COG * M_PI / 180));
            p.setPen(QPen(Qt::blue, 2));
            p.drawEllipse(from, 3, 3);
            if (t.SOG > 0) p.drawLine(from, to);
            p.setPen(Qt::black);
            p.drawText(from + QPointF(5, -5), QString::number(slot++));
        }
    }

  private:
    int scenario_;
};

}  // namespace

frmIEC62388::frmIEC62388(Global_Module& gm, frmMain& main) : g(gm), main_(main) {
    setObjectName("frmIEC62388");
    setWindowTitle("IEC 62388 Ed.2 Test Scenario");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        "Test scenario according to IEC 62388 Ed.2 test. Two Scenarios with 10 targets defined.", this));
    auto* frames = new QHBoxLayout;
    const char* captions[2] = {"Scenario 1 - Standard craft", "Scenario 2 - High Speed craft"};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(captions[i], this);
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(new ScenarioPicture(i, frame));
        frames->addWidget(frame);
    }
    layout->addLayout(frames);

    auto* options = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString("Scenario %1").arg(i + 1), this);
        o->setObjectName(QString("optIEC62388(%1)").arg(i));
        connect(o, &QRadioButton::clicked, this, [this, i] { optIEC62388_Click(i); });
        optIEC62388[static_cast<std::size_t>(i)] = o;
        options->addWidget(o);
    }
    options->addWidget(new QLabel("Range and bearings will refer to the Reference position at start", this),
                       1);
    layout->addLayout(options);

    chkFreeze = new QCheckBox(
        "Freeze calculations at fixed check points        3 min, 6 min, 7 min 20 sec, 11 min and 14 min",
        this);
    chkFreeze->setObjectName("chkFreeze");
    connect(chkFreeze, &QCheckBox::clicked, this, [this] { chkFreeze_Click(); });
    chkDisableGUI = new QCheckBox("Disable GUI update while running Scenario", this);
    chkDisableGUI->setObjectName("chkDisableGUI");
    layout->addWidget(chkFreeze);
    layout->addWidget(chkDisableGUI);
    layout->addWidget(
        new QLabel("Depending on hardware, updating GUI might slow down process and\n"
                   "when stop at 3 min etc. it might have passed longer time.",
                   this));

    cmdOK = new QPushButton("START", this);
    cmdOK->setObjectName("cmdOK");
    cmdSTOP = new QPushButton("STOP", this);
    cmdSTOP->setObjectName("cmdSTOP");
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSTOP, &QPushButton::clicked, this, [this] { cmdSTOP_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSTOP);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
}

void frmIEC62388::Load(QWidget* frame) {
    frame_ = frame ? frame : this;
    QRect table(0, 0, 0, 0);
    if (QWidget* t = main_.frmTable())
        table = QRect((t->parentWidget() ? t->parentWidget() : t)->pos(), ControlsOf(t)->size());
    const QSize hint = frame_->sizeHint();
    frame_->setGeometry(table.x() + table.width() * 3 / 10, table.y() + table.height() * 8 / 10,
                        std::max(Px(11145), hint.width()), std::max(Px(8010), hint.height()));
    optIEC62388[0]->setChecked(true);
    optIEC62388_Click(0);
    chkFreeze->setChecked(false);
    chkDisableGUI->setChecked(false);
    cmdOK->setEnabled(true);
    cmdSTOP->setEnabled(false);
}

void frmIEC62388::optIEC62388_Click(int Index) { scenarioIndex_ = Index; }

// The freeze follows the box both ways.
void frmIEC62388::chkFreeze_Click() { g.IEC62388Freeze = chkFreeze->isChecked(); }

void frmIEC62388::cmdOK_Click() {
    auto* table = qobject_cast<frmTable*>(main_.frmTable());
    if (!table) return;
    cmdOK->setEnabled(false);
    cmdSTOP->setEnabled(true);
    IEC62388_Start(g, scenarioIndex_, chkDisableGUI->isChecked(), table->WindowOps());
    table->Reload();
    table->SetScenarioCaption(QString::fromLatin1(IEC62388ActiveCaption(scenarioIndex_).c_str()));
    if (QWidget* frame = table->parentWidget()) frame->show();
}

void frmIEC62388::cmdSTOP_Click() {
    cmdOK->setEnabled(true);
    cmdSTOP->setEnabled(false);
    if (auto* table = qobject_cast<frmTable*>(main_.frmTable())) table->HideScenarioLabels();
    IEC62388_Stop(g);
}

void frmIEC62388::cmdCancel_Click() {
    cmdSTOP_Click();
    IEC62388_Cancel(g);
    cancelled_ = true;
    if (frame_ && frame_ != this) {
        frame_->close();
    } else {
        close();
    }
}

// Closing the window ends the scenario as Cancel does: nothing else could
// stop it once the window is gone.
void frmIEC62388::closeEvent(QCloseEvent* e) {
    if (!cancelled_) {
        cmdSTOP_Click();
        IEC62388_Cancel(g);
        cancelled_ = true;
    }
    QWidget::closeEvent(e);
}

}  // namespace kw
