#pragma once
// SIGINT (Ctrl+C in the terminal), SIGTERM and SIGHUP as a request to close
// the program, so that it ends as File Exit ends it, with the exit save.
// The handler only writes a byte to a socket pair; the request is read on the
// user-interface thread, where acting on it is safe. A SIGINT or SIGTERM that
// comes while an earlier request is still unread ends the program at once,
// as the signal's default action does: a program whose event loop is stuck
// can still be ended, with no need for SIGKILL.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kw {

class CloseSignals : public QObject {
    Q_OBJECT
  public:
    // request runs on the user-interface thread after the signals. One
    // instance at a time. A signal ignored when the program started (nohup)
    // stays ignored.
    explicit CloseSignals(std::function<void()> request, QObject* parent = nullptr);
    // The signals get their former actions back.
    ~CloseSignals() override;

  private:
    void Read();

    std::function<void()> request_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kw
