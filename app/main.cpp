#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Kelpwind");
    QApplication::setApplicationName("Kelpwind");
    QMainWindow w;
    w.setWindowTitle("Kelpwind");
    w.show();
    return app.exec();
}
