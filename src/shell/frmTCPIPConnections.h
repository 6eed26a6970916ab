#pragma once
// Where TCP clients are to connect, and the list of the connections the
// server has accepted. A child window without close box, shown and hidden by
// the View menu; it lives until the main window unloads.
#include <QWidget>

class QComboBox;
class QLabel;

namespace kw {

struct Global_Module;
class Channels;

class frmTCPIPConnections : public QWidget {
    Q_OBJECT
  public:
    frmTCPIPConnections(Global_Module& g, Channels& channels);

    // Size, position (TCPListTop, TCPListLeft) on the window's frame, the
    // listening address, and the list when a connection has been accepted.
    void Load(QWidget* frame);
    // Keeps the position for the configuration file.
    void Unload();

    // Whether new connections are selected and the window shown (the View
    // menu item's check mark).
    void SetShown(bool shown);

    QLabel* lblListening;
    QLabel* lblNoConnection;
    QComboBox* cmbConnections;

  private:
    void ConnectionAdded(int index);
    void ConnectionChanged(int index);
    QWidget* Frame() const;

    Global_Module& g;
    Channels& channels_;
    QWidget* frame_ = nullptr;
    bool shown_ = false;
};

}  // namespace kw
