#pragma once
// The window of one user-controlled object: every control as designed, in
// twips. Its state, timers and public methods are the engine form of its
// slot (g.VesselForm[slot]), which this window shows. The thirty windows are
// created at start-up, unloaded; a load puts the window in the main window's
// MDI area, hidden, and an unload takes it out again.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/vb_types.h"
#include "object_window/object_entry.h"
#include "object_window/vessel_form.h"
#include "shell/object_window_slot.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kw {

struct Global_Module;

class frmAISVessel : public QWidget, public ObjectWindowSlot, public VesselFormView {
    Q_OBJECT
  public:
    frmAISVessel(Global_Module& g, int slot);
    ~frmAISVessel() override;
    int Slot() const { return slot_; }

    // ObjectWindowSlot
    void Load(QMdiArea* area) override;
    void Unload() override;
    bool IsLoaded() const override;
    void ShowFromTable(QMdiArea* area, int leftTwips, int txtData) override;

    // VesselFormView
    void MsgMonitorChanged(int row, int col) override;
    void MsgMonitorLayoutChanged() override;
    void ControlsChanged() override;
    void DataTextChanged(int Index, const std::string& text) override;
    void VoyageDataChanged() override;

    // Toggles between the collapsed and the expanded size.
    void cmdExpand_Click();
    // Before the window goes: stores its position; unless the program
    // unloads it (byCode) or is closing, hides it instead and returns true
    // (cancel), so that its object goes on transmitting.
    bool QueryUnload(bool byCode);
    // The Class A repeated-report lists, each at its first item; the Class A
    // layout fills them.
    void FillRepeatLists();

    // Boxes and caption as an entry of the window or a set-up dialog left them.
    void ShowEntry(const EntryShown& s);

    AISVesselForm& Form() { return form_; }
    ObjectEntry& Entry() { return entry_; }
    // The frame in the MDI area while loaded, else nullptr.
    QMdiSubWindow* SubWindow() const { return sub_; }

    // ---- Frames --------------------------------------------------------
    QGroupBox *frameDynamicData, *frmSpecialManouvreInd, *frameStaticData, *frameVoyageData;
    QGroupBox *frameMsgMonitor, *frameRepeatIndicator, *frameRepeatedReports, *frmClassB_Flags;
    QGroupBox *frameAtN_Status, *frameAtN_Dimension, *frmBaseStationMsg, *frmLongrange;
    QGroupBox *frameNMEA, *frameSSD, *frameEPIRB_Hex;

    // ---- On the window -------------------------------------------------
    QPushButton *cmdMsg5, *cmdMsg24, *cmdBinaryMessage, *cmdMessage, *cmdExpand;
    QCheckBox *chkOwnShip, *chkTTD_TLB;
    QPushButton *cmdMsg10, *cmdMsg15, *cmdNotAvailable, *cmdCommunicationState, *cmdSpecialMessage;
    QCheckBox *chkJoystick, *chkSOG_n_a, *chkHDG_n_a, *chkCOGHDG;
    QLabel *picDimension, *picLighthouse, *picAircraft, *picClassB, *picBuoy, *picSART, *picLongrange;
    VBArray<QLabel*, 0, 5> lblAIS_SART_MMSI{};
    QLabel* lblSARTSeq;

    // ---- Dynamic, static and voyage data -------------------------------
    // Boxes 1-18, 20, 22, 23; labels 0-29 (some in other frames).
    VBArray<QLineEdit*, 1, 23> txtData{};
    VBArray<QLabel*, 0, 29> Label1{};
    VBArray<QLabel*, 0, 7> Label2{};
    VBArray<QLabel*, 1, 7> Label3{};
    QCheckBox *chkCOG_n_a, *chkROTOption;
    VBArray<QRadioButton*, 0, 2> optROT{};
    QLabel* lblAltitude;
    QComboBox* cmbNavigationalStatus;
    VBArray<QRadioButton*, 0, 2> optSpecialMan{};
    QLabel* lblAssignedMode2;
    QLabel *lblTypeOfShip, *lblLength, *lblBredth, *lblShipDimInfo, *lblAltitudeSensor, *lblAISVersion;
    QComboBox *cmbShip, *cmbCargo, *cmbPositionDevice, *cmbPositionAccuracy;
    QComboBox *cmbTypeOfAidToNav, *cmbAltitudeSensor, *cmbTransmissionControl;
    QCheckBox *chkRAIM, *chkDTE;
    QPushButton* cmdETA;

    // ---- Message monitor -----------------------------------------------
    QTableWidget* hfgMsgMonitor;
    QPushButton* cmdPause;
    QCheckBox* chkBaseStnASM;
    QLabel* lblReportingMode;
    QComboBox* cmbReportingMode;
    QLabel *lblVesselPause, *lblMsg26sent, *lblAssignedMode;

    // ---- Kind frames ---------------------------------------------------
    VBArray<QLabel*, 0, 6> lblClassBFlag{};
    QComboBox *cmbClassBUnitFlag, *cmbClassBDisplayFlag, *cmbClassBDSCFlag, *cmbClassBBandFlag;
    QComboBox *cmbClassBMsg22Flag, *cmbAssignedModeFlag, *cmbCommStateFlag;
    QCheckBox *chkOutOfPos, *chkVirtualFlag;
    VBArray<QLabel*, 0, 3> lblAtnStatus{};
    VBArray<QComboBox*, 0, 3> cmbAtN_Status{};
    VBArray<QLineEdit*, 0, 3> txtDimension{};
    QPushButton *cmdMsg16, *cmdMsg17, *cmdMsg20, *cmdMsg22, *cmdMsg23;
    QCheckBox* chkCommentBlock;
    QPushButton *cmdEditCommentBlock, *cmdCommentBlock;
    VBArray<QRadioButton*, 0, 1> optCommentBlock{};
    QComboBox* cmbGNSS_Status;
    QComboBox *cmbRepeatLatency, *cmbRepeatInterval, *cmbRepeatNo, *cmbRepeatIndicator;
    QPushButton* cmdRepeat;
    QLabel *lblRepeatOngoing, *lblRepeatIndicator;
    VBArray<QLabel*, 1, 3> lblRepeated{};
    QLabel* lblRepeatIndicator2;
    QComboBox* cmbRepeatIndicator2;
    QLineEdit* txtHex;
    QLabel* lblHex;
    QCheckBox *chkNMEAgps, *chkNMEAGyro, *chkNMEAzda;
    VBArray<QRadioButton*, 0, 3> optNMEAPos{};
    VBArray<QRadioButton*, 0, 1> optDTE{};
    QLabel* lblSourceId;
    QLineEdit* txtSourceId;
    QPushButton *cmdSSD, *cmdALR;
    // Opens the FI capability table of the object (the flags of its capability replies).
    QPushButton* cmdCapability;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceAtLoad(QMdiArea* area);
    // The kind's layout before the record is shown (captions, icon, which
    // controls show, their moves) and after it (frames, boxes the kind does
    // not use, its extras).
    void FirstPhaseLayout();
    void SecondPhaseLayout();
    void AtoNLayout();
    // The buttons that open the message dialogs and the binary message
    // table, modal over the main window (frmAISVesselDialogs.cpp).
    void ConnectDialogButtons();
    // Runs open (which shows a dialog of this window and returns when it has
    // closed) with this window in front of the others of the area before and
    // after, so that no other window of the area comes over it meanwhile.
    void InFrontWhile(const std::function<void()>& open);
    void BringToFront();
    // The own-ship mark, its sentence boxes and the SSD; the repeated-report
    // test; the joystick box. The engine form keeps their state, shown by
    // ControlsChanged.
    void ConnectOwnShip();
    void ConnectRepeatTest();
    // "Set N/A Items", "Comm State" and the ETA button (frmAISVessel_setup.cpp).
    void ConnectSetupDialogs();
    void ShowOwnShipControls();
    void ShowRepeatControls();
    void ShowJoystick();
    void RecreateControls();
    void ConnectControls();
    // Boxes, check boxes, options and lists write the record through the
    // entry engine; the texts it returns are shown.
    void ConnectEntry();
    void ConnectLists();
    void ShowAtoNStatus(const AtoNStatusView& v);
    void ShowAtoNDimensions(const VBArray<std::string, 0, 3>& dims);
    // The typing filter of a box: its corrections written back, the caret
    // kept where it was unless the text was cut.
    void Filter(QLineEdit* box, const FilteredText& r);
    // Takes the boxes out of the editing idiom before they go.
    void EndEdits();
    void ShowRecord();
    void ShowLargestValues();
    void FillLists();
    // Sizes the frame to the design's size in twips, grown to hold the controls.
    void ResizeTwips(int width, int height, bool expanded);
    void FitListsToItems();
    void CreateControls();
    void CreateDynamicData();
    void CreateStaticAndVoyageData();
    void CreateMessageMonitor();
    void CreateKindFrames();

    Global_Module& g;
    int slot_;
    AISVesselForm& form_;
    ObjectEntry entry_;
    // Whether the speed and rate-of-turn boxes took typing before the stick steered.
    std::map<int, bool> typedBoxEnabled_;
    std::vector<QObject*> edits_;
    bool filtering_ = false;
    QMdiSubWindow* sub_ = nullptr;
    bool loadedBefore_ = false;
};

// The factory of the object windows for the main window.
std::unique_ptr<ObjectWindowSlot> Create_frmAISVessel(Global_Module& g, int slot);

}  // namespace kw
