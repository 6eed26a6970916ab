#pragma once
// The program's own message box: caption, an icon chosen by the style value
// (64 information, 16 critical, 10 error, 32 question; anything else none),
// the text and one OK button. Texts are Windows-1252 as the engine holds them.
// The text wraps within the label's width, a run without a break in it too.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kw {

class frmMsgBox : public QDialog {
    Q_OBJECT
  public:
    frmMsgBox(const std::string& caption, const std::string& text, int style, QWidget* owner = nullptr);

    // Shows the message modally, centred over `owner` (restored first when it
    // is minimised), and returns when the user has closed it. Without an
    // owner, or while a box is already open (a timer raised a second message),
    // the standard message box shows the text with the same style instead.
    static void Show(QWidget* owner, const std::string& caption, const std::string& text, int style);

    // Another text for a box already shown; its height follows the text.
    void SetMessage(const QString& text);

    QLabel* picInfo;
    QLabel* picCritical;
    QLabel* picError;
    QLabel* picQuestion;
    QLabel* lblMessage;
    QPushButton* cmdOK;

  private:
    void cmdOK_Click();
    void SetText(const QString& text);
    void Arrange();

    QVBoxLayout* layout_;
};

}  // namespace kw
