#include "shell/program.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

#include "core/global_module.h"
#include "core/startup.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/qt_host.h"

namespace kw {

Program::Program(Global_Module& gm, QtHost& host, QString programDir, ChildWindowFactory factory)
    : g(gm),
      host_(host),
      programDir_(std::move(programDir)),
      factory_(WithPlaceholders(std::move(factory))),
      driver_(gm.hub) {
    driver_.afterStep = [this] {
        if (main_ && main_->channels()) main_->channels()->FlushOutput();
    };
}

Program::~Program() {
    driver_.Stop();
    delete main_;
}

frmMain* Program::MainWindow() const { return main_; }

void Program::Start() {
    Startup_PrepareState(g, programDir_.toStdString());
    for (int slot = 1; slot <= 30; ++slot)
        vesselForm_[static_cast<std::size_t>(slot - 1)] = factory_.objectWindow(g, slot);
    ShowMainWindow();
    driver_.Start();
    started_ = true;
}

namespace {
// How often to look again while the program is not ready to close.
constexpr int kAgainMs = 10;
}  // namespace

void Program::RequestClose() {
    if (closeRequested_) {
        // Asked again while the close is under way: whoever asks will not
        // wait on a box.
        if (!closeInsisted_) {
            closeInsisted_ = true;
            CloseEverythingInTheWay();
        }
        return;
    }
    closeRequested_ = true;
    host_.boxesToStandardError = true;
    CloseWhenFree();
}

bool Program::CloseActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    // A box without a cancelling button refuses its close box.
    if (!modal->close())
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    return true;
}

void Program::CloseEverythingInTheWay() {
    CloseActiveModal();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Until the program has ended: the close may show another box.
    QTimer::singleShot(kAgainMs, this, &Program::CloseEverythingInTheWay);
}

void Program::CloseWhenFree() {
    // File Exit cannot be reached past a modal dialog either: the dialog
    // goes first.
    if (CloseActiveModal()) {
        QTimer::singleShot(kAgainMs, this, &Program::CloseWhenFree);
        return;
    }
    // Not while the start-up or a restart is under way, nor before the
    // dialog's event loop (or another nested one) has returned: the code
    // after it must not run on an unloaded main window.
    if (!started_ || restartPending_ || !main_ || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(kAgainMs, this, &Program::CloseWhenFree);
        return;
    }
    main_->close();
}

void Program::ShowMainWindow() {
    main_ = new frmMain(g, *this);
    // The program ends when the user closes the main window, not when the
    // last window goes: a box shown while a restart has no window must not end it.
    connect(main_, &frmMain::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    host_.SetMainWindow(main_);
    main_->Load();
    main_->show();
}

void Program::Restart_MainWindow() {
    if (restartPending_) return;
    restartPending_ = true;
    QTimer::singleShot(0, this, &Program::DoRestart);
}

void Program::DoRestart() {
    restartPending_ = false;
    if (main_) {
        main_->channels()->CloseAll();
        g.TCPSocketIndex = 0;
        g.NoOfTCPClients = 0;
        main_->Unload();
        host_.SetMainWindow(nullptr);
        main_->hide();
        main_->deleteLater();
        main_ = nullptr;
    }
    ShowMainWindow();
}

}  // namespace kw
