#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <clocale>
#include <memory>

#include "core/config_file.h"
#include "core/global_module.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "shell/close_signals.h"
#include "shell/on_screen.h"
#include "shell/open_files.h"
#include "shell/program.h"
#include "shell/program_icon.h"
#include "shell/qt_host.h"
#include "shell/twips.h"
#include "table/frmTable.h"

int main(int argc, char** argv) {
    kw::RaiseOpenFilesLimit();
    QApplication app(argc, argv);
    kw::UseProgramFont();
    kw::UseProgramIcon();
    kw::KeepWindowsOnScreen();
    // Numbers in sentences and files always use "." whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(kw::ProgramTitle);
    QApplication::setApplicationName(kw::ProgramTitle);
    // The main window ends the program when it is closed (a restart replaces it).
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser args;
    args.addHelpOption();
    // The configuration file lives in the program's directory; another can be
    // given (a test run, a second scenario).
    QCommandLineOption dirOption("program-dir", "Directory of the configuration file.", "dir",
                                 QCoreApplication::applicationDirPath());
    args.addOption(dirOption);
    args.process(app);

    auto g = std::make_unique<kw::Global_Module>();
    kw::QtHost host;
    g->host = &host;
    // The program's directory when it is writable, else the user's configuration directory.
    const std::string configDir = kw::Choose_ConfigPath(
        QDir(args.value(dirOption)).absolutePath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
    kw::ChildWindowFactory windows;
    windows.objectWindow = kw::Create_frmAISVessel;
    windows.objectTable = kw::Create_frmTable;
    kw::Program program(*g, host, QString::fromStdString(configDir), windows);
    // Ctrl+C in the terminal and the system's requests to end close the
    // program as File Exit does, so the session is saved.
    kw::CloseSignals closeSignals([&program] { program.RequestClose(); });
    program.Start();
    return app.exec();
}
