#pragma once
// "Set date for ...": the date and time picker (object_window/date_picker.h)
// as a small modal dialog over the main window.
#include <QDialog>

#include "object_window/date_picker.h"

class QAbstractButton;
class QLabel;
class QListWidget;
class QPushButton;

namespace kw {

struct Global_Module;

class frmSetTimeDate : public QDialog {
    Q_OBJECT
  public:
    frmSetTimeDate(Global_Module& g, QWidget* owner);

    DatePicker& Engine() { return engine_; }
    // The caption OK gave the button that opened the picker, if any.
    const std::optional<std::string>& ButtonCaption() const { return caption_; }

    QLabel *lblDate, *lblTime;
    QListWidget *lstDay, *lstMonth, *lstHour, *lstMin;
    QPushButton *cmdOK, *cmdCancel;

  private:
    void ShowState();

    DatePicker engine_;
    std::optional<std::string> caption_;
};

// Shows the picker modally over `owner` for DatePickerPurpose and
// DatePickerObjectNo as the caller set them; returns whether OK closed it.
// On OK the caption that the purpose gives its button is written into
// `button` when one is given.
bool Show_frmSetTimeDate(Global_Module& g, QWidget* owner, QAbstractButton* button = nullptr);

}  // namespace kw
