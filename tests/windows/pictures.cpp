// Writes a PNG of every window of the window list into the directory given,
// so that all of them can be looked at side by side (scripts/pictures).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "windows/window_list.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_pictures DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    kw::test::App();
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "window_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    for (const kw::test::WindowEntry& e : kw::test::WindowList()) {
        kw::test::WindowStage stage;
        QWidget* w = stage.Open(e);
        const QString file = QDir(dir).filePath(e.name + ".png");
        if (!w || !w->grab().save(file)) {
            std::fprintf(stderr, "window_pictures: no picture of %s\n", qPrintable(e.name));
            ++failed;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return failed ? 1 : 0;
}
