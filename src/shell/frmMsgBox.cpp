/*
 * Shows a modal message box with an optional picture, a wrapped text and an OK button. Show picks
 * between this box and the standard one; the constructor builds the controls, and Arrange then
 * derives the height from the wrapped text. SetText has to run before Arrange, because the height
 * is measured from the label's current text. The design's measures are constants that Px turns
 * into pixels.
 */
#include "shell/frmMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/on_screen.h"
#include "shell/qt_host.h"
#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw {

namespace {

constexpr int kPicLeft = 120, kPicTop = 120, kPicSize = 480;
constexpr int kLabelLeft = 840, kLabelTop = 240, kLabelWidth = 1755;
constexpr int kButtonWidth = 975, kButtonHeight = 495;
// A floor for Arrange: 2 * 840 + 1755 = 3435 is larger, so 3435 is the width in use.
constexpr int kMinWidth = 1980;
constexpr int kButtonGap = 200, kFootGap = 700;

enum Style { kInformation = 64, kCritical = 16, kError = 10, kQuestion = 32 };

// Counts visible boxes only, so one that is built but not yet shown does not send Show to the
// standard box.
bool MsgBoxOpen() {
    const auto tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(),
                       [](QWidget* w) { return qobject_cast<frmMsgBox*>(w) && w->isVisible(); });
}

}  // namespace

frmMsgBox::frmMsgBox(const std::string& caption, const std::string& text, int style, QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(FromWin1252(caption));

    const auto makePic = [this](const char* name, QStyle::StandardPixmap which) {
        auto* pic = new QLabel(this);
        pic->setObjectName(name);
        pic->setPixmap(this->style()->standardIcon(which).pixmap(Px(kPicSize), Px(kPicSize)));
        pic->setGeometry(Px(kPicLeft), Px(kPicTop), Px(kPicSize), Px(kPicSize));
        pic->hide();
        return pic;
    };
    // The platform has one stop symbol for critical and error alike.
    picInfo = makePic("picInfo", QStyle::SP_MessageBoxInformation);
    picCritical = makePic("picCritical", QStyle::SP_MessageBoxCritical);
    picError = makePic("picError", QStyle::SP_MessageBoxCritical);
    picQuestion = makePic("picQuestion", QStyle::SP_MessageBoxQuestion);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setTextFormat(Qt::PlainText);  // received texts must not turn into markup
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Marks the label so that, in a box too large for its screen, the text alone moves into a
    // scrolling view and the button does not scroll with it.
    ScrollsAlone(lblMessage);
    SetText(FromWin1252(text));

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setFixedSize(Px(kButtonWidth), Px(kButtonHeight));
    connect(cmdOK, &QPushButton::clicked, this, &frmMsgBox::cmdOK_Click);

    // The label keeps the same distance from both sides, the button stands
    // centred below it; the pictures keep their places beside the label.
    layout_ = new QVBoxLayout(this);
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    layout_->setContentsMargins(Px(kLabelLeft), Px(kLabelTop), Px(kLabelLeft), Px(kFootGap));
    layout_->setSpacing(Px(kButtonGap));
    layout_->addWidget(lblMessage);
    layout_->addWidget(cmdOK, 0, Qt::AlignHCenter);

    QLabel* shown = nullptr;
    // The value is compared whole, not as bit flags: 64 shows the information picture, but 64 + 1
    // = 65 matches no case and leaves all four hidden.
    switch (style) {
        case kInformation:
            shown = picInfo;
            break;
        case kCritical:
            shown = picCritical;
            break;
        case kError:
            shown = picError;
            break;
        case kQuestion:
            shown = picQuestion;
            break;
    }
    if (shown) {
        shown->show();
        setWindowIcon(QIcon(shown->pixmap()));
    }

    Arrange();
}

void frmMsgBox::SetMessage(const QString& text) {
    SetText(text);
    Arrange();
}

void frmMsgBox::SetText(const QString& text) {
    // The breaks are zero width spaces put into runs wider than the label, so the label's text can
    // differ from the one passed in.
    lblMessage->setText(BreakableText(text, lblMessage->fontMetrics(), Px(kLabelWidth)));
}

void frmMsgBox::Arrange() {
    // The height follows the wrapped text.
    const int width = Px(std::max(2 * kLabelLeft + kLabelWidth, kMinWidth));
    // Drops the sizes the layout has cached, so that the height is reckoned for the text just set.
    layout_->invalidate();
    FixControlsSize(this, QSize(width, layout_->totalHeightForWidth(width)));
    layout_->activate();  // its controls at their places before it shows
}

void frmMsgBox::cmdOK_Click() { accept(); }

void frmMsgBox::Show(QWidget* owner, const std::string& caption, const std::string& text, int style) {
    if (!owner || MsgBoxOpen()) {
        ExecFocused(*MakeStandardBox(owner, FromWin1252(text), style, FromWin1252(caption)));
        return;
    }
    // The owner may be a child widget, so the walk goes up through its parents to reach a
    // minimised window above it.
    for (QWidget* w = owner; w; w = w->parentWidget())
        if (w->isMinimized()) w->showNormal();

    auto* box = new frmMsgBox(caption, text, style, owner);
    // With this attribute the box is deleted by the time exec returns, so it must not be used
    // afterwards.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // An owned dialog opens centred over its owner's window.
    box->exec();
}

}  // namespace kw
