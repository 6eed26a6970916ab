#include "object_window/frmSetTimeDate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "shell/qt_host.h"

namespace kw {

using namespace asm_widgets;

namespace {

QListWidget* ListBox(QWidget* parent, const char* name, const std::vector<std::string>& items, int left,
                     int width) {
    auto* l = Place(new QListWidget(parent), name, left, 840, width, 2415);
    for (const std::string& item : items) l->addItem(Q(item));
    return l;
}

// A list box's selection set from the engine, without running its Click.
void Select(QListWidget* list, int row) {
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
    if (list->currentItem()) list->scrollToItem(list->currentItem());
}

}  // namespace

frmSetTimeDate::frmSetTimeDate(Global_Module& g, QWidget* owner) : QDialog(owner), engine_(g) {
    setObjectName("frmSetTimeDate");
    setWindowTitle(Q(engine_.Caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Label(this, "Label1(0)", "Date", 120, 120, 1335);
    Label(this, "Label1(1)", "Time", 1560, 120, 1215);
    lblDate = Label(this, "lblDate", "", 120, 420, 1335, 300);
    lblTime = Label(this, "lblTime", "", 1560, 420, 1215, 300);
    for (QLabel* l : {lblDate, lblTime}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
    }
    lstDay = ListBox(this, "lstDay", {}, 120, 555);
    lstMonth = ListBox(this, "lstMonth", DatePicker::MonthItems(), 735, 720);
    lstHour = ListBox(this, "lstHour", DatePicker::HourItems(), 1560, 555);
    lstMin = ListBox(this, "lstMin", DatePicker::MinuteItems(), 2175, 600);

    cmdOK = Place(new QPushButton("&OK", this), "cmdOK", 120, 3420, 1335, 375);
    cmdCancel = Place(new QPushButton("&Cancel", this), "cmdCancel", 1560, 3420, 1215, 375);
    cmdOK->setDefault(true);
    setFixedSize(Px(2895), Px(3960));

    // A list's Click runs when the user moves its selection; ShowState moves
    // them with signals blocked.
    const std::pair<QListWidget*, void (DatePicker::*)(int)> clicks[] = {
        {lstDay, &DatePicker::lstDay_Click},
        {lstMonth, &DatePicker::lstMonth_Click},
        {lstHour, &DatePicker::lstHour_Click},
        {lstMin, &DatePicker::lstMin_Click}};
    for (const auto& [list, click] : clicks) {
        connect(list, &QListWidget::currentRowChanged, this, [this, click](int row) {
            if (row < 0) return;
            (engine_.*click)(row);
            ShowState();
        });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        caption_ = engine_.cmdOK_Click();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowState();
}

void frmSetTimeDate::ShowState() {
    lblDate->setText(Q(engine_.lblDate));
    lblTime->setText(Q(engine_.lblTime));
    // The day list follows the month's length: items are added or taken
    // from its end only.
    {
        const QSignalBlocker block(lstDay);
        const int days = static_cast<int>(engine_.lstDay.size());
        while (lstDay->count() > days) delete lstDay->takeItem(lstDay->count() - 1);
        while (lstDay->count() < days)
            lstDay->addItem(Q(engine_.lstDay[static_cast<std::size_t>(lstDay->count())]));
    }
    Select(lstDay, engine_.lstDayIndex);
    Select(lstMonth, engine_.lstMonthIndex);
    Select(lstHour, engine_.lstHourIndex);
    Select(lstMin, engine_.lstMinIndex);
}

bool Show_frmSetTimeDate(Global_Module& g, QWidget* owner, QAbstractButton* button) {
    frmSetTimeDate dialog(g, owner);
    const bool ok = ExecFocused(dialog) == QDialog::Accepted;
    if (ok && button && dialog.ButtonCaption()) button->setText(Q(*dialog.ButtonCaption()));
    return ok;
}

}  // namespace kw
