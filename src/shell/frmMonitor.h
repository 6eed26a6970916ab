#pragma once
// The traffic monitor: what the program sends on the channel (output mode)
// or what it receives (input mode), as plain text, kept short by its rule.
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "sim/monitor_text.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolBar;

namespace kw {

struct Global_Module;

class frmMonitor : public QWidget {
    Q_OBJECT
  public:
    explicit frmMonitor(Global_Module& g, QWidget* parent = nullptr);

    // Caption, placement (on the window's frame, given as frame), output
    // mode and the first text.
    void Load(QWidget* frame);

    // Writers append only while the monitor is in their mode and not frozen.
    bool Frozen() const;
    void Append(std::string_view piece);
    // The counters of dropped input (wrong checksums, incomplete messages),
    // and what the channel says of its own trouble (channelNote).
    void ShowInputStatus();
    std::function<std::string()> channelNote;

    // The option buttons, as clicked.
    void optOutputInput_Click(int Index);
    // The tool bar buttons, as clicked.
    void Toolbar1_ButtonClick(int button);

    const MonitorText& Text() const { return text_; }
    QString FreezeCaption() const;

  signals:
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Changed();
    void Refresh();

    Global_Module& g;
    QWidget* frame_ = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAction* btnFreeze = nullptr;
    QAction* btnClear = nullptr;
    QRadioButton* optOutputInput[2] = {nullptr, nullptr};
    QPlainTextEdit* txtMonitor = nullptr;
    QLabel* lblInputStatus = nullptr;
    MonitorText text_;
    bool refreshPending_ = false;
    bool unloaded_ = false;
};

}  // namespace kw
