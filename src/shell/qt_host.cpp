#include "shell/qt_host.h"

#include <QDateTime>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/program_info.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/frmMonitor.h"
#include "shell/frmMsgBox.h"
#include "shell/object_window_slot.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/tidewell_link.h"
#include "shell/twips.h"

namespace kw {

namespace {

QMessageBox::StandardButtons ButtonsOf(int style) {
    switch (style & 7) {
        case vbOKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case vbAbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case vbYesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case vbYesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case vbRetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The answer of the style's default button (bits 256 and 512), as a box
// answered at once with Enter would give it.
int DefaultAnswerOf(int style) {
    static const std::vector<std::vector<int>> answers = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    const auto& list = answers[static_cast<std::size_t>(std::min(style & 7, 5))];
    const auto first = static_cast<std::size_t>((style >> 8) & 3);
    return list[first < list.size() ? first : 0];
}

// A box's title and text as one line of standard error (the text's own line
// ends kept).
void ToStandardError(const QString& title, const QString& text) {
    const QByteArray line = (title + ": " + text + '\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

// A box's title: the program's when none is given.
QString TitleOf(const std::string& title) {
    return FromWin1252(title.empty() ? std::string(ProgramTitle) : title);
}

int AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return vbCancel;
        case QMessageBox::Abort:
            return vbAbort;
        case QMessageBox::Retry:
            return vbRetry;
        case QMessageBox::Ignore:
            return vbIgnore;
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        default:
            return vbOK;
    }
}

// The standard box sizes itself for its text when shown and for a newer
// text, no wider than it chooses; a run of the text wider than its lines
// there breaks anywhere, and the box sizes itself for that.
class StandardBox : public QMessageBox {
  public:
    template <class... Args>
    explicit StandardBox(Args&&... args) : QMessageBox(std::forward<Args>(args)...) {
        if (auto* label = findChild<QLabel*>("qt_msgbox_label")) ScrollsAlone(label);
    }

    void SetNewerText(const QString& text) {
        SetBoxText(text);
        if (isVisible()) BreakWhereItMust();
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        BreakWhereItMust();
    }
    // The box sizes itself anew at each request of its layout. Once its text
    // scrolls alone, its size is the one it has on its screen
    // (BringOntoScreen), which a new text or button brings about again.
    bool event(QEvent* event) override {
        const QLabel* label = findChild<QLabel*>("qt_msgbox_label");
        if (event->type() == QEvent::LayoutRequest && label && label->parentWidget() != this)
            return QDialog::event(event);
        return QMessageBox::event(event);
    }

  private:
    void BreakWhereItMust() {
        for (const QLabel* label : findChildren<QLabel*>()) {
            if (label->text() != text()) continue;
            const int lineWidth = label->contentsRect().width() - 2 * label->margin();
            const QString breakable = BreakableText(text(), label->fontMetrics(), lineWidth);
            if (breakable != text()) SetBoxText(breakable);
            return;
        }
    }

    // The box sizes itself for a new text from its layout's sizes; where its
    // text lies in a view of its own, that layout learns of the text's new
    // sizes only from the view.
    void SetBoxText(const QString& text) {
        if (auto* label = findChild<QLabel*>("qt_msgbox_label"))
            for (QWidget* w = label->parentWidget(); w && w != this; w = w->parentWidget())
                w->updateGeometry();
        setText(text);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> MakeStandardBox(QWidget* owner, const QString& text, int style,
                                             const QString& title) {
    auto box = std::make_unique<StandardBox>(IconOf(style), title, text, ButtonsOf(style), owner);
    box->setTextFormat(Qt::PlainText);  // received texts must not turn into markup
    // The style's default-button bits (256, 512) pick the second or third button.
    const QList<QAbstractButton*> buttons = box->buttons();
    const int first = (style >> 8) & 3;
    if (first < buttons.size()) box->setDefaultButton(qobject_cast<QPushButton*>(buttons[first]));
    return box;
}

std::unique_ptr<QInputDialog> MakeTextPrompt(QWidget* owner, const QString& prompt, const QString& title,
                                             const QString& text) {
    auto dialog = std::make_unique<QInputDialog>(owner);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(text);
    constexpr int kWidth = 6000;
    dialog->setFixedWidth(Px(kWidth));
    // A long prompt breaks into lines within the box's width, where it has
    // no break too.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        label->setWordWrap(true);
        // The dialog lays it out, once shown, within the style's margins.
        const QStyle* style = dialog->style();
        const int lineWidth =
            Px(kWidth) - style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, dialog.get()) -
            style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, dialog.get()) - 2 * label->margin();
        dialog->setLabelText(BreakableText(prompt, label->fontMetrics(), lineWidth));
        ScrollsAlone(label);
    }
    return dialog;
}

int ExecFocused(QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    return dialog.exec();
}

QtHost::~QtHost() {
    // What the boxes would run on closing refers to the state, which may go
    // before the widgets do.
    for (const QPointer<QDialog>& box : waitingBoxes_) {
        if (!box) continue;
        box->disconnect();
        delete box;
    }
}

void QtHost::SetMainWindow(frmMain* w) { main_ = w; }
frmMain* QtHost::MainWindow() const { return main_; }

int QtHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    const QString shownTitle = TitleOf(title);
    if (boxesToStandardError) ToStandardError(shownTitle, FromWin1252(prompt));
    if (ReceivingInput > 0) {
        ShowWithoutWaiting(false, FromWin1252(prompt), buttons, shownTitle);
        return DefaultAnswerOf(buttons);
    }
    return ShowBox(FromWin1252(prompt), buttons, shownTitle);
}

void QtHost::ShowMsgBox(const std::string& text, int style) {
    if (boxesToStandardError) ToStandardError(FromWin1252(ProgramTitle), FromWin1252(text));
    if (ReceivingInput > 0) {
        ShowWithoutWaiting(true, FromWin1252(text), style, FromWin1252(ProgramTitle));
        return;
    }
    ShowOwnBox(text, style);
}

void QtHost::MsgBoxLater(const std::string& prompt, int buttons, const std::string& title,
                         std::function<void(int)> answered) {
    if (boxesToStandardError) ToStandardError(TitleOf(title), FromWin1252(prompt));
    ShowWithoutWaiting(false, FromWin1252(prompt), buttons, TitleOf(title), std::move(answered));
}

void QtHost::ShowWithoutWaiting(bool own, const QString& text, int style, const QString& title,
                                std::function<void(int)> answered) {
    const QString kind = QString(own ? "own " : "standard ") + QString::number(style) + ' ' + title;
    QPointer<QDialog>& box = waitingBoxes_[kind];
    if (box) {
        if (auto* ownBox = qobject_cast<frmMsgBox*>(box.data())) ownBox->SetMessage(text);
        if (auto* standard = dynamic_cast<StandardBox*>(box.data())) {
            standard->SetNewerText(text);  // the box sizes itself for it
            BringOntoScreen(standard);
        }
    } else {
        for (QWidget* w = main_; w; w = w->parentWidget())
            if (w->isMinimized()) w->showNormal();
        if (own) {
            box = new frmMsgBox(ToWin1252(title), ToWin1252(text), style, main_);
        } else {
            box = MakeStandardBox(main_, text, style, title).release();
        }
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Modal to the user as any box, but shown without a loop of its own:
        // input and timers go on while it is open.
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        box->raise();
        box->activateWindow();
    }
    if (!answered) return;
    // Once: when a button closes the box, or when the box goes with its owner.
    auto pending = std::make_shared<std::function<void(int)>>(std::move(answered));
    const auto answer = [pending](int a) {
        if (!*pending) return;
        auto f = std::move(*pending);
        *pending = nullptr;
        f(a);
    };
    QObject::connect(box, &QDialog::finished,
                     [answer, own](int result) { answer(own ? vbOK : AnswerOf(result)); });
    QObject::connect(box, &QObject::destroyed, [answer] { answer(vbCancel); });
}

std::string QtHost::InputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    auto answer = AskText(FromWin1252(prompt), TitleOf(title), FromWin1252(defaultText));
    return answer ? ToWin1252(*answer) : std::string();
}

bool QtHost::WriteChannel(const std::string& text) {
    if (!main_ || !main_->channels()) return false;
    return main_->channels()->Write(text);
}

void QtHost::EchoOutput(const std::string& text) {
    if (main_) main_->EchoToMonitor(text);
}

void QtHost::SetStatusText(int panel, const std::string& text) {
    if (main_) main_->SetPanelText(panel, FromWin1252(text));
}

std::string QtHost::StatusText(int panel) {
    return main_ ? ToWin1252(main_->PanelText(panel)) : std::string();
}

void QtHost::InputStatusChanged() {
    if (main_ && main_->monitor()) main_->monitor()->ShowInputStatus();
}

double QtHost::Now() {
    // The system clock costs next to nothing; the offset of local time reads
    // the time-zone data, so it is looked up at most once a second (a change
    // of daylight saving time shows within that second).
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    if (utcOffsetCheckedMs_ < 0 || utcMs - utcOffsetCheckedMs_ >= 1000 || utcMs < utcOffsetCheckedMs_) {
        utcOffsetMs_ = static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
        utcOffsetCheckedMs_ = utcMs;
    }
    constexpr qint64 kMsPerDay = 86400000;
    constexpr qint64 kDaysTo1970 = 25569;  // from 1899-12-30
    const qint64 localMs = utcMs + utcOffsetMs_;
    const qint64 days = localMs / kMsPerDay - (localMs % kMsPerDay < 0 ? 1 : 0);
    return static_cast<double>(kDaysTo1970 + days) +
           static_cast<double>(localMs - days * kMsPerDay) / static_cast<double>(kMsPerDay);
}

int QtHost::SystemUTCOffsetMinutes() { return -QDateTime::currentDateTime().offsetFromUtc() / 60; }

char QtHost::DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
}

void QtHost::SendTidewell(const std::string& datagram) {
    if (main_) main_->tidewell().Send(datagram);
}

namespace {
ObjectTableView* TableOf(frmMain* main) { return main ? main->tableView() : nullptr; }
}  // namespace

void QtHost::RecordChanged(int slot) {
    // Slot 0: the reference position or its format changed.
    if (slot != 0) return;
    if (ObjectTableView* t = TableOf(main_)) t->ReferenceChanged();
}

void QtHost::SetTableCell(int, int, int, const std::string&) {
    if (ObjectTableView* t = TableOf(main_)) t->CellsChanged();
}

void QtHost::TableRebuilt() {
    if (ObjectTableView* t = TableOf(main_)) t->Rebuilt();
}

void QtHost::TableControlsChanged() {
    if (ObjectTableView* t = TableOf(main_)) t->ControlsChanged();
}

int QtHost::ShowBox(const QString& text, int style, const QString& title) {
    const auto box = MakeStandardBox(main_, text, style, title);
    return AnswerOf(ExecFocused(*box));
}

void QtHost::ShowOwnBox(const std::string& text, int style) {
    frmMsgBox::Show(main_, ProgramTitle, text, style);
}

std::optional<QString> QtHost::AskText(const QString& prompt, const QString& title, const QString& text) {
    const auto dialog = MakeTextPrompt(main_, prompt, title, text);
    if (ExecFocused(*dialog) != QDialog::Accepted) return std::nullopt;
    return dialog->textValue();
}

}  // namespace kw
