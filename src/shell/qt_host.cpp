#include "shell/qt_host.h"

#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "core/program_info.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/frmMonitor.h"
#include "shell/frmMsgBox.h"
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

}  // namespace

std::unique_ptr<QMessageBox> MakeStandardBox(QWidget* owner, const QString& text, int style,
                                             const QString& title) {
    auto box = std::make_unique<QMessageBox>(IconOf(style), title, text, ButtonsOf(style), owner);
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
    // A long prompt breaks into lines within the box's width.
    for (QLabel* label : dialog->findChildren<QLabel*>()) label->setWordWrap(true);
    dialog->setFixedWidth(Px(6000));
    return dialog;
}

int ExecFocused(QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    return dialog.exec();
}

void QtHost::SetMainWindow(frmMain* w) { main_ = w; }
frmMain* QtHost::MainWindow() const { return main_; }

int QtHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    return ShowBox(FromWin1252(prompt), buttons,
                   FromWin1252(title.empty() ? std::string(ProgramTitle) : title));
}

void QtHost::ShowMsgBox(const std::string& text, int style) { ShowOwnBox(text, style); }

std::string QtHost::InputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    auto answer = AskText(FromWin1252(prompt), FromWin1252(title.empty() ? std::string(ProgramTitle) : title),
                          FromWin1252(defaultText));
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

double QtHost::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) +
           static_cast<double>(now.time().msecsSinceStartOfDay()) / 86400000.0;
}

int QtHost::SystemUTCOffsetMinutes() { return -QDateTime::currentDateTime().offsetFromUtc() / 60; }

char QtHost::DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
}

void QtHost::SendTidewell(const std::string& datagram) {
    if (main_) main_->tidewell().Send(datagram);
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
