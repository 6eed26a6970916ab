#pragma once
// The engine's host on Qt: boxes, channel output, monitor echo, status bar
// and the system clock. One instance for the whole run; the main window it
// talks to comes and goes with each load.
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/host.h"

class QDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace kw {

class frmMain;

// The standard box (buttons and icon by the classic style code), its first
// button the default, and the text prompt with its prompt wrapped, as the
// host shows them.
std::unique_ptr<QMessageBox> MakeStandardBox(QWidget* owner, const QString& text, int style,
                                             const QString& title);
std::unique_ptr<QInputDialog> MakeTextPrompt(QWidget* owner, const QString& prompt, const QString& title,
                                             const QString& text);
// Runs a modal dialog, giving it the keyboard focus first: without a window
// manager nothing else would, and the first-start notice comes before any window.
int ExecFocused(QDialog& dialog);

class QtHost : public Host {
  public:
    ~QtHost() override;
    void SetMainWindow(frmMain* w);
    frmMain* MainWindow() const;

    int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "") override;
    void ShowMsgBox(const std::string& text, int style) override;
    void MsgBoxLater(const std::string& prompt, int buttons, const std::string& title,
                     std::function<void(int answer)> answered) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    bool WriteChannel(const std::string& text) override;
    void EchoOutput(const std::string& text) override;
    void SetStatusText(int panel, const std::string& text) override;
    std::string StatusText(int panel) override;
    void InputStatusChanged() override;
    double Now() override;
    int SystemUTCOffsetMinutes() override;
    char DecimalSeparator() override;
    void SendTidewell(const std::string& datagram) override;
    // The object table's view, while the main window shows one.
    void RecordChanged(int slot) override;
    void SetTableCell(int grid, int row, int col, const std::string& text) override;
    void TableRebuilt() override;
    void TableControlsChanged() override;

    // Every box shown from now on is written on standard error as well: the
    // program is closing on a signal, and whoever sent it may not see the
    // screen.
    bool boxesToStandardError = false;

  protected:
    // Shows a modal box (buttons and icon as the classic style codes) and
    // returns the classic answer code. Tests answer without a window.
    virtual int ShowBox(const QString& text, int style, const QString& title);
    // The program's own box (its title, an icon by style, OK).
    virtual void ShowOwnBox(const std::string& text, int style);
    // Modal text prompt; nothing when cancelled.
    virtual std::optional<QString> AskText(const QString& prompt, const QString& title, const QString& text);

  private:
    // Shows a box without waiting for it (own: the program's own box), at
    // most one of each kind (own or standard, style and title): a newer
    // message of the same kind replaces the text of the open one. answered,
    // when given, runs once when the box closes, with the button pressed.
    void ShowWithoutWaiting(bool own, const QString& text, int style, const QString& title,
                            std::function<void(int answer)> answered = {});
    QMap<QString, QPointer<QDialog>> waitingBoxes_;

    // Local time's offset from UTC (ms) and when it was last looked up.
    qint64 utcOffsetMs_ = 0;
    qint64 utcOffsetCheckedMs_ = -1;
    QPointer<frmMain> main_;
};

}  // namespace kw
