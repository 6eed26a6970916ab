#pragma once
// The engine's one seam to the outside world. The Qt shell implements it;
// tests implement it with a recorder that answers scripted replies.
#include <cstdint>
#include <functional>
#include <string>

namespace kw {

// Message box button and icon styles, and the answers, as the classic codes.
enum VbMsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum VbMsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class Host {
public:
    virtual ~Host() = default;

    // The system's standard message box; returns the button pressed.
    virtual int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "") = 0;
    // The program's own message box (program title, OK button, icon by style).
    virtual void ShowMsgBox(const std::string& text, int style) = 0;
    // A box whose answer is acted on when the user gives it: shown without
    // waiting where the host can, and `answered` runs once with the button
    // pressed (a host that answers at once runs it before returning).
    virtual void MsgBoxLater(const std::string& prompt, int buttons, const std::string& title,
                             std::function<void(int answer)> answered) {
        answered(MsgBox(prompt, buttons, title));
    }
    // Above zero while a received sentence is handled. Received input never
    // waits for a person: a box raised meanwhile is shown without waiting,
    // at most one of a kind at a time, and a box that asks answers with its
    // default button.
    int ReceivingInput = 0;

    // Modal input box; returns the typed text, or "" when cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;

    // Writes text (already framed, with its line end when it has one) to the
    // active channel. Returns false when no channel is open.
    virtual bool WriteChannel(const std::string& text) = 0;
    // Echo of a sent text in the traffic monitor (the monitor decides whether it shows it).
    virtual void EchoOutput(const std::string& text) = 0;

    // Status-bar panel text (panels numbered from 1).
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    // What a status-bar panel shows now ("" where the host keeps no status bar).
    virtual std::string StatusText(int /*panel*/) { return {}; }
    // A counter of dropped input (Global_Module::Rx) changed: the traffic
    // monitor's status shows them.
    virtual void InputStatusChanged() {}

    // Local date and time as days since 1899-12-30.
    virtual double Now() = 0;
    // The system's current offset of local time from UTC in minutes to add to
    // local time to get UTC (daylight saving time included while in effect).
    virtual int SystemUTCOffsetMinutes() = 0;
    // The decimal separator of the user's locale, for numbers shown to the user.
    virtual char DecimalSeparator() { return '.'; }

    // A record shown in views changed (slot 1-30, 100; 0 = many).
    virtual void RecordChanged(int /*slot*/) {}
    // Text of a cell of the object table (grid: a TableGrid value; the row
    // exists, see Set_TableCell).
    virtual void SetTableCell(int /*grid*/, int /*row*/, int /*col*/, const std::string& /*text*/) {}
    // The object table was rebuilt: its grids' shapes, cells and the
    // window's layout (Global_Module::Table).
    virtual void TableRebuilt() {}

    // One datagram to Tidewell over the link socket, when the link is open.
    virtual void SendTidewell(const std::string& /*datagram*/) {}
    // The pause buttons, the pause label or the scenario clock label of the
    // object table changed (Global_Module::Simulation).
    virtual void TableControlsChanged() {}
};

}  // namespace kw
