/*
 * Builds two dialogs in code: one with the program's title, version, description and contact
 * addresses, and one that shows the release notes as plain text. The addresses come from the
 * settings through Setting, when the labels are made and again at each click, where an empty
 * address opens nothing. The widgets are children of their dialog, which deletes them, and OK
 * closes either dialog through accept.
 */
#include "shell/frmAbout.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/program_info.h"
#include "core/release_notes.h"
#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw {

namespace {

// Gives an empty string when the key has no value, which the click handlers test for.
QString Setting(const char* key) {
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    return s.value(key).toString();
}

// A label that reacts to a click like a link.
class ClickLabel : public QLabel {
  public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> click)
        : QLabel(text, parent), click_(std::move(click)) {
        setStyleSheet("color: blue; text-decoration: underline");
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    // QLabel has no clicked signal, so the release of the mouse button stands for the click. The
    // function may be empty.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (click_) click_();
    }

  private:
    std::function<void()> click_;
};

}  // namespace

QString MakerWebAddress() { return Setting("MakerWebAddress"); }
QString MakerMailAddress() { return Setting("MakerMailAddress"); }

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString("About ") + ProgramTitle);
    picIcon = new QLabel(this);
    // windowIcon falls back on the application's icon; if that is missing too, the style's
    // computer icon is shown.
    const QIcon icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon();
    picIcon->setPixmap(icon.pixmap(32, 32));
    lblTitle = new QLabel(ProgramTitle, this);
    lblTitle->setObjectName("lblTitle");
    lblVersion = new QLabel(QString("Version ") + ProgramVersion, this);
    lblVersion->setObjectName("lblVersion");
    lblDescription = new QLabel(ProgramDescription, this);
    lblDescription->setObjectName("lblDescription");
    lblDescription->setWordWrap(true);
    lblSendMail = new ClickLabel(MakerMailAddress(), this, [this] { lblSendMail_Click(); });
    lblSendMail->setObjectName("lblSendMail");
    lblHyperlink = new ClickLabel(MakerWebAddress(), this, [this] { lblHyperlink_Click(); });
    lblHyperlink->setObjectName("lblHyperlink");
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1, 1, 2);
    grid->addWidget(lblVersion, 1, 1, 1, 2);
    grid->addWidget(lblDescription, 2, 1, 1, 2);
    grid->addWidget(new QLabel("e-mail : ", this), 3, 1);
    grid->addWidget(lblSendMail, 3, 2);
    grid->addWidget(new QLabel("internet :", this), 4, 1);
    grid->addWidget(lblHyperlink, 4, 2);
    grid->addWidget(cmdOK, 5, 2, Qt::AlignRight);
    setMinimumWidth(420);
    // As wide as its layout asks, and as high as the description needs at
    // that width (a window's own adjustSize may narrow it for a small screen
    // and keep the height of the wider box, cutting the description).
    const int width = std::max(minimumWidth(), sizeHint().width());
    // The word-wrapped description makes the height depend on the width: with a size hint 380 wide
    // the width is 420, and the height is asked for 420. Without a positive answer the height of
    // the size hint serves.
    const int height = heightForWidth(width);
    resize(width, height > 0 ? height : sizeHint().height());
    // Placed as every box is: its show centres it over its owner, and it is
    // centred again, within the screen, at the size it appears with.
}

void frmAbout::lblHyperlink_Click() {
    const QString address = MakerWebAddress();
    // fromUserInput also takes an address written without a scheme and adds one.
    if (!address.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void frmAbout::lblSendMail_Click() {
    const QString address = MakerMailAddress();
    // The mailto scheme makes the desktop start a message to this address in its mail program.
    if (!address.isEmpty()) QDesktopServices::openUrl(QUrl("mailto:" + address));
}

frmReleaseNotes::frmReleaseNotes(QWidget* main) : QDialog(main) {
    setObjectName("frmReleaseNotes");
    setWindowTitle(QString(ProgramTitle) + " - Release notes ");
    rtfText = new QTextEdit(this);
    rtfText->setObjectName("rtfText");
    rtfText->setReadOnly(true);
    // With no wrapping and a fixed-pitch font, columns in the notes stay aligned and long lines
    // scroll sideways.
    rtfText->setLineWrapMode(QTextEdit::NoWrap);
    rtfText->setFontFamily("Courier New");
    QString text = FromWin1252(ReleaseNotesText());
    text.replace("\r\n", "\n");
    rtfText->setPlainText(text);
    rtfText->setMinimumSize(Px(11160), Px(4635));
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtfText);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    resize(Px(11565), Px(5580));
    // A quarter of the main window's size in from its corner: with x 100 and width 800 the dialog
    // starts at 300. Without a main window no position is set.
    if (main) move(main->x() + main->width() / 4, main->y() + main->height() / 4);
}

}  // namespace kw
