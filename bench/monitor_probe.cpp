// Reads the traffic monitor's input status from inside the program for
// program_run --flood, so that the figure it prints is the one a user sees.
// A Qt generic plugin: the program loads it only when QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS=monitorprobe name it, nothing of the program changes.
// Once the main window is up it opens the traffic monitor from its menu and
// freezes it, as a user who wants to read the status during a flood would
// (a frozen monitor shows no traffic), and writes the status line on
// standard output whenever it changes:
//   input status<TAB><ms since the probe started><TAB><status text>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

template <class T>
T* FindInWindows(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            if (auto* t = qobject_cast<T*>(w)) return t;
        if (auto* t = w->findChild<T*>(name)) return t;
    }
    return nullptr;
}

class MonitorProbe : public QObject {
  public:
    MonitorProbe() {
        clock_.start();
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &MonitorProbe::Look);
        timer->start(100);
    }

  private:
    void Look() {
        if (!label_) Open();
        if (!label_) return;
        const QString text = label_->text();
        if (shown_ && text == last_) return;
        shown_ = true;
        last_ = text;
        std::printf("input status\t%lld\t%s\n", static_cast<long long>(clock_.elapsed()),
                    text.toUtf8().constData());
        std::fflush(stdout);
    }

    void Open() {
        QWidget* monitor = FindInWindows<QWidget>("frmMonitor");
        if (!monitor) {
            // The menu command opens it; until the main window has its menu, later.
            if (opened_) return;
            QAction* view = FindInWindows<QAction>("mnuViewMonitor");
            if (!view) return;
            opened_ = true;
            view->trigger();
            monitor = FindInWindows<QWidget>("frmMonitor");
            if (!monitor) return;
        }
        for (QAction* a : monitor->findChildren<QAction*>())
            if (a->text() == "Freeze") a->trigger();
        label_ = monitor->findChild<QLabel*>("lblInputStatus");
    }

    QElapsedTimer clock_;
    QPointer<QLabel> label_;
    QString last_;
    bool shown_ = false;
    bool opened_ = false;
};

class MonitorProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "monitor_probe.json")
  public:
    QObject* create(const QString& key, const QString&) override {
        return key.compare("monitorprobe", Qt::CaseInsensitive) == 0 ? new MonitorProbe : nullptr;
    }
};

}  // namespace

#include "monitor_probe.moc"
