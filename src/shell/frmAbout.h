#pragma once
// The about box and the release notes window of the Help menu.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace kw {

// The maker's addresses the about box offers, as the program's settings keep
// them (empty unless configured).
QString MakerWebAddress();
QString MakerMailAddress();

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    void lblHyperlink_Click();
    void lblSendMail_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblSendMail;
    QLabel* lblHyperlink;
    QPushButton* cmdOK;
};

class frmReleaseNotes : public QDialog {
    Q_OBJECT
  public:
    explicit frmReleaseNotes(QWidget* main = nullptr);

    QTextEdit* rtfText;
    QPushButton* cmdOK;
};

}  // namespace kw
