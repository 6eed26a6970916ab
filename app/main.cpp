#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <memory>

#include "core/global_module.h"
#include "core/program_info.h"
#include "shell/program.h"
#include "shell/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    kw::Program program(*g, host, QDir(args.value(dirOption)).absolutePath());
    program.Start();
    return app.exec();
}
