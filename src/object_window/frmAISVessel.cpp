/*
 * Builds, lays out and runs the Qt window of one object slot, an MDI child whose places are given
 * in twips. The constructor makes and connects the controls; Load then puts the window in a frame
 * and arranges it for the slot's kind in two phases, with the record shown between them, and
 * ShowFromTable brings it into sight. What the user types or picks goes to entry_ for the record
 * or to form_ for the engine's actions, and the methods ending in Changed bring the new state back
 * into the controls. Code that fills controls must not look like user input, so it blocks signals
 * or relies on clicked and activated, which setChecked and setCurrentIndex do not send. The
 * pointer sub_ marks the loaded state, and the window is taken out of that frame before the frame
 * is deleted.
 */
#include "object_window/frmAISVessel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QTableWidget>

#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/record_display.h"
#include "object_window/window_layout.h"
#include "object_window/window_placement.h"
#include "shell/bgr_color.h"
#include "shell/edit_idiom.h"
#include "shell/frmMain.h"
#include "shell/grid_view.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "shell/wrapped_controls.h"
#include "sim/joystick.h"

namespace kw {

namespace {

// Heights of controls whose height the design leaves to the control.
constexpr int kLabelHeight = 240;
constexpr int kBoxHeight = 255;   // one row high, so that it does not cover the next row
constexpr int kListHeight = 255;  // one row high, as the boxes
constexpr int kCheckHeight = 255;
constexpr int kButtonHeight = 495;

// Index of a control array element in its name: "txtData(3)".
QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Returns the control with its own type, so that creating, naming and placing it fit in one
// expression. The parent given at creation owns the control, and the geometry counts from that
// parent's corner: a control inside a frame is placed relative to the frame, not to the window.
template <class W>
W* Place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(PxRect(left, top, width, height));
    return w;
}

QGroupBox* Frame(QWidget* parent, const QString& name, const char* caption, int left, int top, int width,
                 int height) {
    return Place(new QGroupBox(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

// The caption may be a short-lived string, as in the repeat labels: QString::fromUtf8 copies it
// before the call returns.
QLabel* Label(QWidget* parent, const QString& name, const char* caption, int left, int top, int width,
              int height = kLabelHeight, bool bordered = false) {
    auto* l = Place(new QLabel(QString::fromUtf8(caption), parent), name, left, top, width, height);
    if (bordered) l->setFrameShape(QFrame::Box);
    return l;
}

QLabel* Bordered(QWidget* parent, const QString& name, const char* caption, int left, int top, int width) {
    return Label(parent, name, caption, left, top, width, kLabelHeight, true);
}

QLabel* RedLabel(QWidget* parent, const QString& name, const char* caption, int left, int top, int width,
                 int height = kLabelHeight) {
    QLabel* l = Label(parent, name, caption, left, top, width, height);
    l->setStyleSheet("color: red");
    return l;
}

QLineEdit* Box(QWidget* parent, const QString& name, const char* text, int left, int top, int width,
               int height = kBoxHeight) {
    auto* b = Place(new QLineEdit(QString::fromUtf8(text), parent), name, left, top, width, height);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

// Drop-down lists accept no typed text.
QComboBox* List(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* c = Place(new QComboBox(parent), name, left, top, width, kListHeight);
    c->setEditable(false);
    return c;
}

QPushButton* Button(QWidget* parent, const QString& name, const char* caption, int left, int top, int width,
                    int height = kButtonHeight) {
    return Place(new WrapButton(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

QCheckBox* Check(QWidget* parent, const QString& name, const char* caption, int left, int top, int width,
                 int height = kCheckHeight) {
    return Place(new WrapCheck(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

// Qt makes radio buttons with the same parent exclude each other, so the parent passed here also
// chooses the group. Two independent sets of options need two parents, which is why the manoeuvre
// indicator and the DTE options stand in frames of their own.
QRadioButton* Option(QWidget* parent, const QString& name, const char* caption, int left, int top,
                     int width) {
    return Place(new QRadioButton(QString::fromUtf8(caption), parent), name, left, top, width, kCheckHeight);
}

// Hides the control explicitly, so that it stays hidden when its parent or the window is shown
// later. It appears only after a setVisible(true) of its own, which the layout methods give for
// the kinds that need it.
void Hide(QWidget* w) { w->setVisible(false); }
void Disable(QWidget* w) { w->setEnabled(false); }
void Tip(QWidget* w, const char* text) { w->setToolTip(QString::fromUtf8(text)); }

// A kind's icon: a coloured disc with the kind's letter.
QPixmap DiscIcon(const char* letter, Qt::GlobalColor colour) {
    // The disc is 30 pixels wide from position 1, which leaves a margin of one pixel on each side
    // for the smoothed edge. The pixmap is filled first because a new QPixmap holds undefined
    // pixels, and the corners outside the disc must be transparent.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    // The painter has to let go of the pixmap before the pixmap is handed out; painting must not
    // be active on it any more.
    painter.end();
    return pixmap;
}

}  // namespace

// Makes a complete window without a frame; Load supplies the frame and replaces the title set
// here. The engine form gets its view last, when the controls exist, because the view methods
// write into the controls without testing most of them for null.
frmAISVessel::frmAISVessel(Global_Module& gm, int slot)
    : g(gm), slot_(slot), form_(gm.VesselForm[slot]), entry_(gm, slot) {
    setObjectName("frmAISVessel");
    setWindowTitle("AIS Vessel No x - M/S AIS Vessel");
    resize(Px(3900), Px(7140));
    CreateControls();
    ConnectControls();
    form_.SetView(this);
}

// The edit watchers go first, since their callbacks use entry_ and the boxes, and then the engine
// form is told that it has no view, so that it keeps no pointer to a window that is gone.
frmAISVessel::~frmAISVessel() {
    EndEdits();
    form_.SetView(nullptr);
    if (sub_) {
        // Out of the MDI area first, so that the frame does not take the window with it.
        QMdiSubWindow* sub = sub_;
        // Cleared before the frame is deleted, so that IsLoaded and the event filter no longer
        // take this frame for a live one. The window is then detached with setParent(nullptr),
        // because a QWidget deletes its children and would otherwise delete this object while its
        // destructor is running.
        sub_ = nullptr;
        sub->setWidget(nullptr);
        setParent(nullptr);
        delete sub;
    }
}

// The caller owns the window. It is not loaded yet: IsLoaded stays false until Load has been given
// an area.
std::unique_ptr<ObjectWindowSlot> Create_frmAISVessel(Global_Module& g, int slot) {
    return std::make_unique<frmAISVessel>(g, slot);
}

// A window the user has closed still counts as loaded, because closing hides the frame and leaves
// sub_ set. Load sets the pointer; Unload and the destructor clear it.
bool frmAISVessel::IsLoaded() const { return sub_ != nullptr; }

// The order matters: the first layout phase works from the design places, the record display fills
// texts and lists, the second phase overwrites what the kind does not offer, and the list widths
// are fitted once the items are known. A second call while loaded, or a call without an area, does
// nothing.
void frmAISVessel::Load(QMdiArea* area) {
    if (sub_ || !area) return;
    // Every load starts from the controls as designed.
    if (loadedBefore_) RecreateControls();
    // The constructor has already made the controls for the first load, so only later loads
    // rebuild them. The rebuild is needed because the first layout phase moves several controls
    // relative to where they stand, and would shift them again.
    loadedBefore_ = true;
    // A frame of our own, so that closing it only hides the window.
    sub_ = new QMdiSubWindow;
    // Takes away the maximize button only; the frame's other window flags stay as Qt set them.
    sub_->setWindowFlags(sub_->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub_->setWidget(this);
    area->addSubWindow(sub_);
    sub_->hide();
    // Lets eventFilter see the frame's close event before the frame handles it, which is how
    // closing turns into hiding.
    sub_->installEventFilter(this);
    // EndLoad closes what this call opens. The first layout phase, the placing and the record
    // display lie between the two; the second phase comes after EndLoad because it relies on what
    // the engine's load has done to an aid to navigation.
    form_.BeginLoad();
    entry_.COGHDG = false;  // "=COG" starts clear
    FirstPhaseLayout();
    PlaceAtLoad(area);
    // Under this standard the special-message button takes the row of the binary-message button,
    // going from its waiting place at top 9840 up to top 5640. It keeps its own left edge, 1440.
    if (g.BinaryMsgStandard == BinaryStandard::ITU1371_1) {
        cmdSpecialMessage->move(cmdSpecialMessage->x(), cmdBinaryMessage->y());
        cmdSpecialMessage->setVisible(true);
        cmdBinaryMessage->setVisible(false);
    }
    ShowRecord();
    form_.EndLoad();
    SecondPhaseLayout();
    FitListsToItems();
    // Both labels are children of the message monitor frame, so their coordinates can be combined
    // directly. The design place (2760, 240) is given up for 120 + 550 = 670 from the left, on the
    // row of the assigned-mode label at 1080.
    lblMsg26sent->move(lblAssignedMode->x() + Px(550), lblAssignedMode->y());
    // A joystick can steer only the kinds that show the box.
    if (Init_Joystick(g, 0)) chkJoystick->setEnabled(true);
    // The record display filled the lists; the engine's state of its own
    // controls shows over it.
    ControlsChanged();
}

// Shows the window at the given left edge and puts the focus into the data box with the given
// index. The window is loaded first if need be; without an area the load does nothing and the call
// ends there. The top is left as it is, apart from what KeepInView changes.
void frmAISVessel::ShowFromTable(QMdiArea* area, int leftTwips, int txtDataIndex) {
    if (!sub_) Load(area);
    if (!sub_) return;
    if (sub_->isMinimized()) sub_->showNormal();
    // The frame and the window are both shown before the focus is chosen: isVisible below is true
    // only when the box and each of its parents are shown, so testing earlier would send the focus
    // to the window.
    sub_->show();
    show();
    // The left is in the area's contents, as the window's position is kept.
    QMdiArea* a = sub_->mdiArea();
    // A frame's position counts from the visible corner of the area, while the left passed in
    // counts from the corner of its contents. With a left of 300 pixels and the area scrolled by
    // 120, the frame must stand at 180.
    sub_->move(Px(leftTwips) - (a ? a->horizontalScrollBar()->value() : 0), sub_->y());
    // Its top, below the table, may lie under the area's view, its column
    // right of a narrow view or left of a view scrolled sideways: the window
    // the user asked for opens whole in sight where the view holds it.
    KeepInView(sub_);
    // Activated before the focus is set, because activating a subwindow can itself move the focus
    // within it.
    if (a) a->setActiveSubWindow(sub_);
    // A field the kind does not show or lets nobody edit leaves the focus on the window.
    if (txtDataIndex >= txtData.lbound() && txtDataIndex <= txtData.ubound() && txtData[txtDataIndex] &&
        txtData[txtDataIndex]->isVisible() && txtData[txtDataIndex]->isEnabled()) {
        txtData[txtDataIndex]->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

// Puts the window back to its design state for another load. The edit watchers are dropped before
// their boxes are deleted. Deleting the direct children is enough, since each frame deletes what
// it contains, and findChildren returns a separate list that the deletions do not disturb.
void frmAISVessel::RecreateControls() {
    EndEdits();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    CreateControls();
    ConnectControls();
    // Clears the icon of the former load; the first layout phase sets the one for the present
    // kind.
    setWindowIcon(QIcon());
}

// Has to run exactly once for each set of controls: a second connection to the same button would
// carry out its action twice. The connections end by themselves when the controls are deleted, so
// RecreateControls calls this again for the new ones.
void frmAISVessel::ConnectControls() {
    connect(cmdExpand, &QPushButton::clicked, this, &frmAISVessel::cmdExpand_Click);
    // The engine form does what the buttons ask; the window shows its state.
    connect(cmdPause, &QPushButton::clicked, this, [this] { form_.cmdPause_Click(); });
    connect(cmdMsg5, &QPushButton::clicked, this, [this] { form_.cmdMsg5_Click(); });
    ConnectEntry();
    ConnectLists();
    ConnectOwnShip();
    ConnectRepeatTest();
    ConnectDialogButtons();
    connect(chkTTD_TLB, &QCheckBox::clicked, this, [this](bool ticked) { form_.chkTTD_TLB_Click(ticked); });
    connect(chkJoystick, &QCheckBox::clicked, this, [this](bool ticked) { form_.chkJoystick_Click(ticked); });
    ConnectSetupDialogs();
}

// Writes the record's texts into the controls and then fills the lists. An empty text leaves a box
// as it stands, so a new window keeps its "n/a", except in the four boxes below, where empty is a
// value of its own.
void frmAISVessel::ShowRecord() {
    const RecordTexts t = DisplayTexts(g, slot_);
    // Positions 19 and 21 have no box, hence the test for null.
    for (int i = 1; i <= 23; ++i) {
        if (txtData[i] && !t.txtData[i].empty()) txtData[i]->setText(FromWin1252(t.txtData[i]));
    }
    // An empty name, callsign, vendor ID or destination has to replace the "n/a" of the design,
    // which the loop above would have left standing.
    for (int i : {11, 12, 18, 20}) txtData[i]->setText(FromWin1252(t.txtData[i]));  // texts may be empty
    ShowLargestValues();
    chkHDG_n_a->setChecked(t.headingNA);
    chkROTOption->setChecked(t.rotOption);
    // A coded rate of turn is chosen with the option buttons, not typed.
    txtData[6]->setEnabled(!t.rotOption);
    lblLength->setText(FromWin1252(t.lblLength));
    lblBredth->setText(FromWin1252(t.lblBredth));
    cmdETA->setText(FromWin1252(t.cmdETA));
    FillLists();
}

namespace {
QStringList Texts(const std::vector<std::string>& texts) {
    QStringList out;
    for (const std::string& t : texts) out << FromWin1252(t);
    return out;
}
}  // namespace

// Called by the record display at load, once the texts are in place. Boxes are tested for null
// here as well, for the same two gaps in the numbering.
void frmAISVessel::ShowLargestValues() {
    // What each box must show whole, in the formats now in force.
    for (int i = 1; i <= 23; ++i)
        if (txtData[i]) SetLargestValues(txtData[i], Texts(entry_.LargestShown(i)));
    for (int i = 0; i <= 3; ++i)
        SetLargestValues(txtDimension[i], Texts(entry_.txtDimension_LargestShown(i)));
    SetLargestValues(txtHex, Texts(ObjectEntry::txtHex_LargestShown()));
}

namespace {
// Signals stay blocked: filling a list shows the record and must not write it.
void Fill(QComboBox* list, const ListFill& l) {
    // The items and their data run side by side, and the data may be shorter: with three items and
    // two values, the third item carries an empty QVariant, which toInt reads as 0. A selection of
    // -1 leaves the list showing no item.
    const QSignalBlocker block(list);
    list->clear();  // a reloaded window starts again from its design state
    for (size_t i = 0; i < l.items.size(); ++i) {
        list->addItem(FromWin1252(l.items[i]), i < l.data.size() ? QVariant(l.data[i]) : QVariant());
    }
    list->setCurrentIndex(l.selected);
}

// Sets a state from the record or the engine without telling listeners. In an exclusive group the
// button that was checked before is cleared by Qt, which is not covered by this blocker; the
// window listens to clicked and not to toggled, so nothing is written.
void SetChecked(QAbstractButton* b, bool checked) {
    const QSignalBlocker block(b);
    b->setChecked(checked);
}
}  // namespace

// Fills lists and options for all kinds alike, including controls the present kind hides. The
// second layout phase runs later and may enable, disable or hide lists again.
void frmAISVessel::FillLists() {
    const RecordLists l = DisplayLists(g, slot_);
    // Exclusive buttons cannot all be cleared while exclusive; a stored code
    // with no option selects none.
    for (int i = 0; i <= 2; ++i) {
        // With the exclusive rule on, Qt refuses to uncheck the button that is checked. Lifting it
        // button by button lets an index such as -1 clear all three, and it is put back at once so
        // that the user's next click is exclusive again.
        optSpecialMan[i]->setAutoExclusive(false);
        SetChecked(optSpecialMan[i], i == l.optSpecialMan);
        optSpecialMan[i]->setAutoExclusive(true);
        optROT[i]->setAutoExclusive(false);
        SetChecked(optROT[i], i == l.optROT);
        optROT[i]->setAutoExclusive(true);
        // The three options can be used only when the record selects a coded rate of turn. An
        // index below 0 leaves them disabled, and the check box for the coded rate then has to be
        // ticked first.
        optROT[i]->setEnabled(l.optROT >= 0);
    }
    Fill(cmbNavigationalStatus, l.cmbNavigationalStatus);
    Fill(cmbPositionDevice, l.cmbPositionDevice);
    Fill(cmbAltitudeSensor, l.cmbAltitudeSensor);
    Fill(cmbTransmissionControl, l.cmbTransmissionControl);
    Fill(cmbClassBUnitFlag, l.cmbClassBUnitFlag);
    Fill(cmbClassBDisplayFlag, l.cmbClassBDisplayFlag);
    Fill(cmbClassBDSCFlag, l.cmbClassBDSCFlag);
    Fill(cmbClassBBandFlag, l.cmbClassBBandFlag);
    Fill(cmbClassBMsg22Flag, l.cmbClassBMsg22Flag);
    Fill(cmbAssignedModeFlag, l.cmbAssignedModeFlag);
    Fill(cmbCommStateFlag, l.cmbCommStateFlag);
    Fill(cmbRepeatIndicator, l.cmbRepeatIndicator);
    SetChecked(chkRAIM, l.chkRAIM);
    SetChecked(chkDTE, l.chkDTE);
    Fill(cmbPositionAccuracy, l.cmbPositionAccuracy);
    Fill(cmbShip, l.cmbShip);
    Fill(cmbCargo, l.cmbCargo);
    // The cargo list depends on the ship type, so its enabled state comes with the lists and must
    // be set whenever they are filled again, as VoyageDataChanged also does.
    cmbCargo->setEnabled(l.cmbCargoEnabled);
    // Only the status page list is filled here. The three lists under it depend on the chosen page
    // and are filled by ShowAtoNStatus.
    Fill(cmbAtN_Status[0], l.cmbAtN_Status0);
    Fill(cmbGNSS_Status, l.cmbGNSS_Status);
    Fill(cmbRepeatIndicator2, l.cmbRepeatIndicator2);
    // For other kinds this list stays empty. AtoNLayout later reads its selection to decide
    // whether the dimension boxes are opened, so the list must be filled before the second layout
    // phase.
    if (KindOfSlot(slot_) == WindowKind::AtoN) Fill(cmbTypeOfAidToNav, l.cmbTypeOfAidToNav);
}

// Gives the three lists of the repeat test their items. ShowRepeatControls selects in them
// afterwards and passes over a list that is too short, so this has to come before the
// ControlsChanged call at the end of Load.
void frmAISVessel::FillRepeatLists() {
    const RepeatLists r = ClassARepeatLists();
    Fill(cmbRepeatLatency, r.cmbRepeatLatency);
    Fill(cmbRepeatInterval, r.cmbRepeatInterval);
    Fill(cmbRepeatNo, r.cmbRepeatNo);
}

namespace {
// Moves a control to the given place in twips, keeping its size.
void MoveTwips(QWidget* w, int left, int top) { w->move(Px(left), Px(top)); }
}  // namespace

// Shows, hides and moves controls for the slot's kind, starting from the places CreateControls
// gave them. Several moves are relative, such as 350 up or 100 down, so it must run once on new
// controls. It also shows the own-ship and TLB marks, which are not part of the record display.
void frmAISVessel::FirstPhaseLayout() {
    const AISObject& o = g.AISObjects[slot_];
    const WindowKind kind = KindOfSlot(slot_);
    setWindowTitle(FromWin1252(WindowCaption(slot_, o.Name)));
    const std::pair<WindowKind, QLabel*> icons[] = {
        {WindowKind::BaseStation, picLighthouse}, {WindowKind::SARAircraft, picAircraft},
        {WindowKind::ClassB, picClassB},          {WindowKind::AtoN, picBuoy},
        {WindowKind::AIS_SART, picSART},          {WindowKind::LongRange, picLongrange},
    };
    // A Class A vessel keeps the window's own icon; the frame shows it too.
    QIcon icon(DiscIcon("A", Qt::darkCyan));
    for (const auto& [k, pic] : icons) {
        // The hidden picture labels serve as a store of icons; a kind that is not in the table,
        // Class A, keeps the disc made above.
        if (k == kind) icon = QIcon(pic->pixmap());
    }
    setWindowIcon(icon);
    // The frame has an icon of its own, which does not follow one set on the window inside it
    // afterwards.
    if (sub_) sub_->setWindowIcon(icon);
    const bool classA = kind == WindowKind::ClassA, base = kind == WindowKind::BaseStation;
    const bool sar = kind == WindowKind::SARAircraft, classB = kind == WindowKind::ClassB;
    const bool aton = kind == WindowKind::AtoN, sart = kind == WindowKind::AIS_SART;
    const bool longRange = kind == WindowKind::LongRange;

    chkOwnShip->setVisible(classA || classB);
    cmdALR->setVisible(classA || base || classB);
    lblAISVersion->setVisible(classA || sart || longRange);
    for (int i = 0; i <= 2; ++i) optSpecialMan[i]->setEnabled(classA);
    chkJoystick->setVisible(classA || sar || classB);
    cmdMsg15->setVisible(classA || base || sar);
    // Leaves the box to Class A, Class B and SAR aircraft, which are the kinds not named here.
    chkDTE->setVisible(!(base || aton || sart || longRange));
    if (classB) Tip(chkDTE, "Data Terminal Ready not available when checked. Only relevant for Msg 19");
    chkCOGHDG->setVisible(classA || classB);
    chkROTOption->setVisible(classA);
    for (int i = 0; i <= 2; ++i) optROT[i]->setVisible(classA);
    lblShipDimInfo->setVisible(classA || classB);
    frmBaseStationMsg->setVisible(base);
    chkBaseStnASM->setVisible(base);
    lblAltitudeSensor->setVisible(base || sar || classB);
    // One label serves three kinds: it keeps its design text for SAR aircraft and is renamed for
    // the other two. The control beside it differs too: a transmission list for a base station, a
    // sensor list for an aircraft, a text box for Class B.
    if (base) lblAltitudeSensor->setText("Transmission ctrl");
    if (classB) lblAltitudeSensor->setText("Vendor ID");
    cmbTransmissionControl->setVisible(base);
    cmbAltitudeSensor->setVisible(sar);
    txtData[18]->setVisible(classB);
    frmClassB_Flags->setVisible(sar || classB || aton);
    if (sar) frmClassB_Flags->setTitle("SAR Flags");
    if (aton) frmClassB_Flags->setTitle("AtoN Flags");
    // These kinds borrow the Class B flags frame without its first five rows. A SAR aircraft keeps
    // the Assigned Mode and Comm State rows, numbers 5 and 6; an aid to navigation then loses Comm
    // State as well and keeps Assigned Mode alone.
    if (sar || aton) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{cmbClassBUnitFlag, cmbClassBDisplayFlag, cmbClassBDSCFlag,
                                             cmbClassBBandFlag, cmbClassBMsg22Flag})
            Hide(w);
        for (int i = 0; i <= 4; ++i) Hide(lblClassBFlag[i]);
    }
    if (aton) {
        Hide(lblClassBFlag[6]);
        Hide(cmbCommStateFlag);
    }
    if (classB || aton) Hide(cmdSpecialMessage);
    if (aton) Disable(cmdCommunicationState);
    if (longRange) Hide(cmdCommunicationState);
    if (classB) Hide(picDimension);
    if (longRange) Hide(cmdMsg24);
    // A long-range object answers no capability request.
    if (longRange) Hide(cmdCapability);
    if (sart || longRange) {
        Hide(cmdMessage);
        Hide(cmdBinaryMessage);
        Hide(cmdMsg10);
    }
    for (int i = 0; i <= 5; ++i) lblAIS_SART_MMSI[i]->setVisible(sart);
    lblSARTSeq->setVisible(sart);
    frameEPIRB_Hex->setVisible(sart);
    frmLongrange->setVisible(longRange);

    // Moves, from the design places.
    const QWidget* voyage = frameVoyageData;
    // The same control as lblAltitudeSensor, not a copy of its geometry: values read through this
    // pointer after a resize or move are the new ones, and the moves below count on that.
    const QWidget* label = lblAltitudeSensor;
    if (classA) {
        // Both frames come from other design places: the indicator from (5760, 6520), the repeat
        // test from (14880, 3000). Moving the indicator down to 7080 clears the room that the
        // repeat test frame takes from 5760 on.
        MoveTwips(frameRepeatIndicator, 3840, 7080);
        MoveTwips(frameRepeatedReports, 5760, 6120);
        frameRepeatedReports->setVisible(true);
        FillRepeatLists();
        chkTTD_TLB->setVisible(true);
    }
    if (base) {
        frmBaseStationMsg->move(voyage->pos());
        // The label is narrowed first, and the next line reads the narrowed width: 1455 - 200 =
        // 1255, so the list starts at about 120 + 1255 = 1375. In the other order a gap of 200
        // would be left between them.
        lblAltitudeSensor->resize(label->width() - Px(200), label->height());
        cmbTransmissionControl->move(label->x() + label->width(), label->y());
    }
    if (sar || classB || aton) {
        // Brings the frame from its waiting place at left 9000 to the left edge of the voyage
        // frame, 3720. Its top is settled further down, when the rows above it have been placed.
        frmClassB_Flags->setGeometry(voyage->x(), frmClassB_Flags->y(), Px(4935), frmClassB_Flags->height());
    }
    if (sar) {
        // The two rows that remain move up to the places of rows 0 and 1: Assigned Mode from 1680
        // to 240, Comm State from 1920 to 600. Each list takes its top from its label, so the
        // labels have to move before the lists.
        lblClassBFlag[5]->move(lblClassBFlag[5]->x(), lblClassBFlag[0]->y());
        lblClassBFlag[6]->move(lblClassBFlag[6]->x(), lblClassBFlag[1]->y());
        cmbAssignedModeFlag->move(cmbAssignedModeFlag->x(), lblClassBFlag[5]->y());
        cmbCommStateFlag->move(cmbCommStateFlag->x(), lblClassBFlag[6]->y());
        cmbAltitudeSensor->move(label->x() + label->width(), label->y());
    }
    if (classB) {
        // The starting height for Class B is 4320 - 350 = 3970; the check against the last static
        // row below may push the frame further down.
        frmClassB_Flags->move(frmClassB_Flags->x(), frameMsgMonitor->y() - Px(350));
        // The label goes down by 100 and takes the width of the IMO number label, 975. The vendor
        // ID box is placed after that at 120 + 975 = 1095, because it reads the label's new right
        // edge.
        lblAltitudeSensor->setGeometry(label->x(), label->y() + Px(100), Label1[13]->width(),
                                       label->height());
        txtData[18]->move(label->x() + label->width(), label->y());
    }
    if (sar || classB || aton) {
        // Below the last row the kind shows in the static frame (altitude
        // sensor, vendor id, position accuracy), which the opaque frame
        // would otherwise hide in part.
        const QWidget* row = cmbPositionAccuracy;
        const QWidget* caption = Label1[20];
        if (sar || classB) {
            row = sar ? static_cast<QWidget*>(cmbAltitudeSensor) : txtData[18];
            caption = label;
        }
        // The rows are measured inside the static frame and the flags frame on the window, so the
        // frame's own top is added. QRect::bottom is the last pixel inside, hence the + 1. For
        // Class B the box starts at 3940 and is 255 high, so the row ends near 4195 and the flags
        // frame moves down from 3970 to there; for a SAR aircraft it moves from 3120 to about
        // 4095.
        const int rowBottom =
            frameStaticData->y() + std::max(row->geometry().bottom(), caption->geometry().bottom()) + 1;
        // The frame is only ever pushed down here: a top that is already below the last row stays.
        frmClassB_Flags->move(frmClassB_Flags->x(), std::max(frmClassB_Flags->y(), rowBottom));
    }
    if (sart) {
        for (int i = 0; i <= 5; ++i)
            lblAIS_SART_MMSI[i]->move(frameStaticData->x() + Px(500), lblAIS_SART_MMSI[i]->y());
        lblSARTSeq->move(cmdMsg5->x(), chkOwnShip->y());
        // The label's left counts inside the static frame, so the frame's left is added to line up
        // with it on the window: 3720 + 120 = 3840. The top follows the last of the six red lines,
        // at 5640 + 200 = 5840.
        frameEPIRB_Hex->move(frameStaticData->x() + Label1[10]->x(), lblAIS_SART_MMSI[5]->y() + Px(200));
        frameRepeatIndicator->move(frameRepeatIndicator->x(), frameRepeatIndicator->y() + Px(50));
    }
    if (longRange) frmLongrange->move(voyage->pos());

    // The own-ship mark and the radar label of a Class A vessel; a Class B
    // own ship shows its mark too, so that it can be taken off again.
    if ((classA || classB) && o.OwnShip) {
        // Shows a mark the record already has. The signal is blocked and the engine form is not
        // called; the sentence frame and the ALR button are set by hand, as the click handler does
        // for a new mark.
        const QSignalBlocker block(chkOwnShip);
        chkOwnShip->setChecked(true);
        frameNMEA->setVisible(true);
        cmdALR->setEnabled(true);
    }
    if (classA && o.TLBOutput) {
        const QSignalBlocker block(chkTTD_TLB);
        chkTTD_TLB->setChecked(true);
    }
}

// Applies what the kind withholds, after the record has been shown. It must come after ShowRecord,
// whose texts and lists would otherwise replace the "n/a" entries and the enabled states set here.
void frmAISVessel::SecondPhaseLayout() {
    AISObject& o = g.AISObjects[slot_];
    const WindowKind kind = KindOfSlot(slot_);
    const KindLayout l = LayoutOfKind(kind);
    frameDynamicData->setTitle(QString::fromLatin1(l.dynamicCaption));
    frameStaticData->setTitle(QString::fromLatin1(l.staticCaption));
    // A kind without a voyage caption has no voyage data; the whole frame goes, and its place is
    // free for the frames that the first phase moved there.
    frameVoyageData->setVisible(l.voyageCaption != nullptr);
    if (l.voyageCaption) frameVoyageData->setTitle(QString::fromLatin1(l.voyageCaption));
    if (l.msg5Shown) cmdMsg5->setVisible(true);
    if (l.msg5Caption) cmdMsg5->setText(QString::fromLatin1(l.msg5Caption));
    // The first phase has already hidden the picture for Class B, so it remains for Class A alone.
    if (kind != WindowKind::ClassA && kind != WindowKind::ClassB) Hide(picDimension);
    for (int box : l.naBoxes) {
        // Disabled first: a box nobody can type into shows "n/a" as it stands.
        txtData[box]->setEnabled(false);
        txtData[box]->setText("n/a");
    }
    // A state that matches none of these tests leaves the control as it is: the cargo list, for
    // instance, then keeps the enabled state that FillLists took from the record.
    const auto set = [](QWidget* w, ListState state) {
        if (state == ListState::Enabled) w->setEnabled(true);
        if (state == ListState::Disabled) w->setEnabled(false);
        if (state == ListState::Hidden) w->setVisible(false);
    };
    set(cmbNavigationalStatus, l.navigationalStatus);
    set(cmbPositionDevice, l.positionDevice);
    set(cmbShip, l.ship);
    set(cmbCargo, l.cargo);
    if (kind == WindowKind::BaseStation || kind == WindowKind::AIS_SART) Hide(cmdSpecialMessage);

    switch (kind) {
        case WindowKind::ClassB:
            // Comes after the "n/a" loop, so these boxes end up open for typing whatever that loop
            // did to them.
            for (int box : {11, 14, 15, 16, 17}) txtData[box]->setEnabled(true);
            break;
        case WindowKind::SARAircraft:
            // The altitude shares its row, at 2040, with the coded rate-of-turn options. The first
            // phase shows those for Class A only, so the two never stand there together.
            lblAltitude->setVisible(true);
            txtData[9]->setVisible(true);
            // The value 4095 stands for no altitude and is shown as "n/a"; other values are
            // written with four digits, so that 85 reads "0085".
            txtData[9]->setText(o.Altitude == 4095 ? QString("n/a")
                                                   : FromWin1252(Format(o.Altitude, "0000")));
            break;
        case WindowKind::AtoN:
            AtoNLayout();
            break;
        case WindowKind::AIS_SART:
            // The id is held once for the program and not by slot, so windows of this kind show
            // the same one.
            txtHex->setText(FromWin1252(g.EPIRBHexId));
            break;
        default:
            break;
    }
}

// Moves the aid-to-navigation controls from their waiting places into view and fills them. The
// record display must have run before: the type list has to be filled and selected for the
// dimension step at the end.
void frmAISVessel::AtoNLayout() {
    const AISObject& o = g.AISObjects[slot_];
    {
        const QSignalBlocker block(chkOutOfPos);
        chkOutOfPos->setVisible(true);
        chkOutOfPos->move(Px(1320), chkOutOfPos->y());
        chkOutOfPos->setChecked(o.AtoNOffPosition != 0);
    }
    {
        const QSignalBlocker block(chkVirtualFlag);
        chkVirtualFlag->setVisible(true);
        // Placed from the right edge of the box before it, so that box has to be moved first: 1320
        // + 1455 = 2775.
        chkVirtualFlag->move(chkOutOfPos->x() + chkOutOfPos->width(), chkVirtualFlag->y());
        chkVirtualFlag->setChecked(o.AtoNVirtual != 0);
    }
    frameAtN_Status->setVisible(true);
    // This frame is a child of the flags frame and its left counts from there. The dimension frame
    // below is a child of the window, which is why the static frame's left is added for it.
    frameAtN_Status->move(Px(100), frameAtN_Status->y());
    frameAtN_Dimension->setVisible(true);
    frameAtN_Dimension->move(frameStaticData->x() + Px(100), frameAtN_Dimension->y());
    // picDimension and cmbShip are already hidden for the kind.
    cmbTypeOfAidToNav->setVisible(true);
    // Takes the place of the ship type list, and the caption above is reworded to match. Both
    // lists are children of the static frame, so the position can be copied as it is.
    cmbTypeOfAidToNav->move(cmbShip->pos());
    lblTypeOfShip->setText("Type of Aid To Navigation");
    lblReportingMode->setVisible(true);
    cmbReportingMode->setVisible(true);
    cmbReportingMode->move(hfgMsgMonitor->x(), cmbReportingMode->y());
    // A stored mode of 0 to 2 is the row of the list; another value selects none instead of
    // showing a mode the record does not have.
    const int mode = g.AtoNReportingMode[slot_];
    Fill(cmbReportingMode,
         {{"A - Alternates channel A/B every 3 min", "B - Both channels within 4 sec every 3 min",
           "C - Using only channel A every 3 min"},
          {},
          mode >= 0 && mode <= 2 ? mode : -1});
    // The engine's load has already stopped an aid that is not on status page 5.
    ShowAtoNStatus(entry_.AtoNStatus());
    // Without a known type the dimension boxes stay as they were made, disabled and reading "n/a".
    // ShowAtoNDimensions would enable them.
    if (cmbTypeOfAidToNav->currentIndex() >= 0) ShowAtoNDimensions(entry_.AtoNDimensions());
}

namespace {
// Widens a list to its longest item, and its frame with it, so that any item
// reads whole when selected.
void WidenToItems(QComboBox* list) {
    // Measured in the list's own font. The style then adds the room for its border and arrow,
    // which the text width alone does not include.
    int text = 0;
    for (int i = 0; i < list->count(); ++i)
        text = std::max(text, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    const QSize contents(text + 4, list->fontMetrics().height());
    const int need = list->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, list).width();
    // A list is never made narrower, so the design width is the least it can have.
    if (need <= list->width()) return;
    list->resize(need, list->height());
    QWidget* frame = list->parentWidget();
    // Leaves 120 twips between the list and the frame's right edge. A list at 720 that grows to
    // 4500 wide ends at 5220, so a frame of 4935 is widened to 5340; a frame that is already wide
    // enough is left alone.
    const int right = list->geometry().right() + 1 + Px(120);
    if (frame->width() < right) frame->resize(right, frame->height());
}
}  // namespace

// Runs at load, while the MDI frame is still hidden. The lists are therefore tested with
// isVisibleTo, which asks whether a list would show with this window; isVisible would be false for
// each of them. Lists in the nested status frame are not direct children of the flags frame and
// keep their width.
void frmAISVessel::FitListsToItems() {
    QList<QComboBox*> lists = frmClassB_Flags->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly);
    lists.push_back(cmbTransmissionControl);
    for (QComboBox* list : lists)
        if (list->isVisibleTo(this)) WidenToItems(list);
}

// Takes the window out of its frame but keeps the object, which can be loaded again. The position
// is stored first, while the frame still has one, and the engine form is unloaded last, when the
// view is no longer on the screen.
void frmAISVessel::Unload() {
    if (!sub_) return;
    QueryUnload(true);
    QMdiSubWindow* sub = sub_;
    // From here on the window counts as not loaded, and events of the dying frame are no longer
    // answered as a close by the user. The window is detached before the frame is deleted, or it
    // would be deleted as the frame's child.
    sub_ = nullptr;
    sub->setWidget(nullptr);
    setParent(nullptr);
    hide();
    if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
    delete sub;
    form_.Unload();
}

namespace {
QString Key(const std::string& key) { return QString::fromStdString(key); }
}  // namespace

namespace {
// The design's sizes include its frame: borders of 4 pixels and a 19-pixel
// title bar, at 15 twips a pixel.
constexpr int kDesignFrameWidth = 2 * 4 * 15, kDesignFrameHeight = (19 + 2 * 4) * 15;
}  // namespace

// Sizes the window from an outer design size. The design's frame is taken off first, 120 in width
// and 405 in height, so a height of 8000 asks for a client height of 7595; the real frame's
// margins are added again when the MDI frame is resized.
void frmAISVessel::ResizeTwips(int width, int height, bool expanded) {
    QSize client(Px(width - kDesignFrameWidth), Px(height - kDesignFrameHeight));
    // The client area reaches below every control that starts within its
    // width, so that no row is cut off by the bottom edge; expanded, beyond
    // the right edge of every control too.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Load calls this while the frame is hidden, so the test is whether a control would show
        // with the window. Controls that start at or beyond the right edge, such as those still at
        // their waiting places, must not stretch it. A button at 7140 that is 495 high asks for a
        // height of at least 7140 + 495 + 60 = 7695.
        if (!w->isVisibleTo(this) || w->x() >= client.width()) continue;
        client.setHeight(std::max(client.height(), w->geometry().bottom() + 1 + Px(60)));
        if (expanded) client.setWidth(std::max(client.width(), w->geometry().right() + 1 + Px(60)));
    }
    // The frame first, so that the window marks its whole new area for
    // drawing. Grown inside the old frame, it marked only what the old frame
    // showed, and the frame's drawing of its new part leaves out the opaque
    // controls standing there: the kinds' frames kept what lay beneath.
    if (sub_) sub_->resize(client.grownBy(sub_->contentsMargins()));
    resize(client);
}

// Gives the window its collapsed size and its first position. The left edge is not read back from
// the settings: it is put 100 twips beyond the main window's width, and ShowFromTable supplies the
// real one. The top comes from the settings or, failing that, from a default under the object
// table.
void frmAISVessel::PlaceAtLoad(QMdiArea* area) {
    const TwipsSize size = CollapsedVesselSize();
    ResizeTwips(size.width, size.height, false);
    // Beyond the main window's right edge: the object table brings it into
    // view when it shows it.
    const int left = ToTwips(area->window()->width()) + 100;
    // Stays 0 when the area is not inside a frmMain or that window has no table; the default top
    // is then worked out without a table height.
    int tableHeight = 0;
    if (auto* main = qobject_cast<frmMain*>(area->window())) {
        // The whole table's, though a short view may show less of it.
        if (QWidget* table = main->frmTable()) tableHeight = ToTwips(ControlsOf(table)->height());
    }
    int screenHeight = 0;
    // The lower edge of all screens taken together, so that a top stored while the window stood on
    // a lower second screen can still be accepted. Without a screen the limit stays 0.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screenHeight = ToTwips(screen->virtualGeometry().y() + screen->virtualGeometry().height());
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    const std::string stored = s.value(Key(VesselTopKey(slot_)), QString()).toString().toStdString();
    // StoredTwips gives no value for a stored text it does not accept, and the default for the
    // slot is used instead.
    const int top = StoredTwips(stored, screenHeight).value_or(DefaultVesselTop(tableHeight, slot_));
    // The top is in the area's contents, which may be scrolled now.
    sub_->move(Px(left), Px(top) - area->verticalScrollBar()->value());
}

// Switches between the two sizes. The state is held in the button's "Tag" property; a newly made
// button has none, which reads as collapsed, so a reloaded window starts small. ConnectOwnShip
// clears the property before calling this to force the expanding branch.
void frmAISVessel::cmdExpand_Click() {
    if (cmdExpand->property("Tag").toString() != "Expanded") {
        // Measured before the resize, from where the sentence frame stands now; the frame need not
        // be visible for that.
        const int top = ToTwips(frameNMEA->y());
        const int height = ToTwips(frameNMEA->height());
        const TwipsSize size = ExpandedVesselSize(top, height, g.AISObjects[slot_].OwnShip);
        ResizeTwips(size.width, size.height, true);
        cmdExpand->setProperty("Tag", "Expanded");
        cmdExpand->setText("<");
    } else {
        const TwipsSize size = CollapsedVesselSize();
        ResizeTwips(size.width, size.height, false);
        cmdExpand->setProperty("Tag", "");
        cmdExpand->setText(">");
    }
}

// Stores the position and decides what closing means. False lets the window go, either because
// code unloads it or because the main window is closing. True means that the frame was only hidden
// and the close has to be refused.
bool frmAISVessel::QueryUnload(bool byCode) {
    QWidget* frame = sub_ ? static_cast<QWidget*>(sub_) : this;
    // Where the window stands in the area's contents: a scrolled area has
    // moved it by its scroll offset, which the next start does not have.
    QPoint at = frame->pos();
    // Turns the frame's place in the view into its place in the contents. A frame at y = -200 in
    // an area scrolled down by 300 is stored as 100; PlaceAtLoad takes the scroll offset off
    // again.
    if (QMdiArea* area = sub_ ? sub_->mdiArea() : nullptr)
        at += QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    // The left edge is stored only for a window that has been shown, since one that was merely
    // loaded still stands beyond the main window's right edge. The mark must be read before it is
    // cleared two lines below.
    if (g.VesselFormShown[slot_]) s.setValue(Key(VesselLeftKey(slot_)), QString::number(ToTwips(at.x())));
    s.setValue(Key(VesselTopKey(slot_)), QString::number(ToTwips(at.y())));
    g.VesselFormShown[slot_] = false;
    if (byCode || g.MainClosing) return false;
    frame->hide();
    // Comes after the hiding, so that the area is judged without this window.
    if (sub_) ScrollBackWhenEmpty(sub_->mdiArea());
    return true;
}

// Handles two kinds of watched objects: the repeat labels, which as QLabels have no clicked
// signal, and the MDI frame, whose close event has to be caught before the frame acts on it.
bool frmAISVessel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The press is passed on after it has been reported, and any mouse button counts.
        for (int i = 1; i <= 3; ++i) {
            if (watched == lblRepeated[i]) form_.lblRepeated_Click(i);
        }
    }
    if (watched == sub_ && event->type() == QEvent::Close) {
        if (QueryUnload(false)) {
            // Ignoring the event refuses the close, and returning true keeps the frame from
            // handling it at all. The frame has been hidden by QueryUnload and stays loaded.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Copies one cell of the engine's monitor into the grid. A cell beyond the grid's present size is
// dropped without loss, because MsgMonitorLayoutChanged sets the new size first and then copies
// each cell.
void frmAISVessel::MsgMonitorChanged(int row, int col) {
    if (row >= hfgMsgMonitor->rowCount() || col >= hfgMsgMonitor->columnCount()) return;
    QTableWidgetItem* item = hfgMsgMonitor->item(row, col);
    // Cells have no item until they are first written. The table takes ownership of the item given
    // to setItem.
    if (!item) {
        item = new QTableWidgetItem;
        hfgMsgMonitor->setItem(row, col, item);
    }
    const MonitorCell& cell = form_.MsgMonitorCell(row, col);
    item->setText(FromWin1252(cell.Text));
    // An empty brush removes the cell's own colour, so that the grid's background shows again
    // after a coloured state ends.
    item->setBackground(cell.BackColor == NoColor ? QBrush() : QBrush(FromBGR(cell.BackColor)));
}

// Shows a new value in a data box. An index outside the array, or one of the two positions without
// a box, is ignored, so callers need not know which boxes exist.
void frmAISVessel::DataTextChanged(int Index, const std::string& text) {
    if (Index < txtData.lbound() || Index > txtData.ubound() || !txtData[Index]) return;
    QLineEdit* box = txtData[Index];
    // The box the user is editing (its Tag reads "HasFocus") keeps the typed text.
    if (box->hasFocus() || box->property("Tag").toString() == "HasFocus") return;
    box->setText(FromWin1252(text));
}

// Reads the voyage part of the record again after a change from elsewhere. The texts go through
// DataTextChanged, so a destination or draught being typed is not overwritten, and the lists go
// through Fill, so showing them stores nothing.
void frmAISVessel::VoyageDataChanged() {
    const RecordTexts t = DisplayTexts(g, slot_);
    for (int i : {20, 23}) DataTextChanged(i, t.txtData[i]);
    cmdETA->setText(FromWin1252(t.cmdETA));
    const RecordLists l = DisplayLists(g, slot_);
    Fill(cmbNavigationalStatus, l.cmbNavigationalStatus);
    Fill(cmbShip, l.cmbShip);
    Fill(cmbCargo, l.cmbCargo);
    cmbCargo->setEnabled(l.cmbCargoEnabled);
}

// Fits the grid to the engine's row count and column widths, then copies the cells. Four rows give
// a height of 4 * 240 + 100 = 1060.
void frmAISVessel::MsgMonitorLayoutChanged() {
    // Rows of 240 twips; the grid is as high as its rows and 100 twips more,
    // as wide as its columns and 100 twips more.
    constexpr int kRowHeight = 240;
    const int rows = form_.MsgMonitorRows();
    hfgMsgMonitor->setRowCount(rows);
    int width = 100;
    for (int c = 0; c < 4; ++c) {
        hfgMsgMonitor->setColumnWidth(c, Px(AISVesselForm::MsgMonitorColWidth[c]));
        width += AISVesselForm::MsgMonitorColWidth[c];
    }
    for (int r = 0; r < rows; ++r) hfgMsgMonitor->setRowHeight(r, Px(kRowHeight));
    hfgMsgMonitor->resize(Px(width), Px(kRowHeight * rows + 100));
    // Comes after setRowCount, because MsgMonitorChanged drops cells of rows the grid does not
    // have yet.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 4; ++c) MsgMonitorChanged(r, c);
    }
}

// Copies the engine form's state into the controls it governs. It can be called repeatedly: it
// triggers none of the user handlers, since setChecked does not send clicked and the other steps
// block signals.
void frmAISVessel::ControlsChanged() {
    cmdPause->setText(FromWin1252(form_.cmdPauseCaption()));
    lblVesselPause->setVisible(form_.lblVesselPauseVisible());
    chkBaseStnASM->setText(FromWin1252(form_.chkBaseStnASMCaption));
    if (KindOfSlot(slot_) == WindowKind::BaseStation) chkBaseStnASM->setChecked(g.BSASMActive[slot_]);
    const std::pair<QLabel*, const LabelState*> labels[] = {{lblAssignedMode, &form_.lblAssignedMode},
                                                            {lblAssignedMode2, &form_.lblAssignedMode2},
                                                            {lblMsg26sent, &form_.lblMsg26sent}};
    for (const auto& [label, state] : labels) {
        label->setText(FromWin1252(state->Caption));
        label->setVisible(state->Visible);
    }
    ShowOwnShipControls();
    ShowRepeatControls();
    ShowJoystick();
    // The list is filled by the record display; its selection follows the record.
    const int flag = form_.Object().AssignedModeFlag;
    // A flag outside the list's rows is not shown, and an empty list has no valid row, so a call
    // before the list is filled changes nothing.
    if (flag >= 0 && flag < cmbAssignedModeFlag->count() && cmbAssignedModeFlag->currentIndex() != flag) {
        const QSignalBlocker block(cmbAssignedModeFlag);
        cmbAssignedModeFlag->setCurrentIndex(flag);
    }
}

// Makes the controls at their design places, many of them to the right of or below the part that
// is shown, where they wait for the layout methods. The frames come first because the four helpers
// need them as parents. Qt stacks later children over earlier ones, so the order of creation also
// decides what covers what.
void frmAISVessel::CreateControls() {
    frameDynamicData = Frame(this, "frameDynamicData", "Dynamic Data", 120, 0, 3615, 4335);
    frameStaticData = Frame(this, "frameStaticData", "Static data", 3720, 0, 5175, 4335);
    frameVoyageData = Frame(this, "frameVoyageData", "Voyage Data", 3720, 4320, 3975, 1815);
    frameMsgMonitor = Frame(this, "frameMsgMonitor", "Message Monitor", 0, 4320, 3735, 1335);
    frameRepeatIndicator = Frame(this, "frameRepeatIndicator", "Repeat Indicator", 5760, 6520, 1815, 615);
    Tip(frameRepeatIndicator, "Repeat Indicator >0 indicates message is retransmitted by a Base Station");
    frameRepeatedReports =
        Frame(this, "frameRepeatedReports", "Repeat next report (Msg 1/5) ", 14880, 3000, 3015, 1455);
    Tip(frameRepeatedReports,
        "Function to simulate test of Base Station repeated AIS reports defined by IEC 62288, 5.5.4");
    Hide(frameRepeatedReports);
    frmClassB_Flags = Frame(this, "frmClassB_Flags", "Class B Flags", 9000, 3120, 4935, 2275);
    Hide(frmClassB_Flags);
    frameAtN_Dimension = Frame(this, "frameAtN_Dimension", "AtoN dimension (Only relevant for a few types)",
                               13920, 5400, 4815, 855);
    Hide(frameAtN_Dimension);
    frmBaseStationMsg =
        Frame(this, "frmBaseStationMsg", "Base Station - Special Messages", 9000, 7440, 4935, 2175);
    Hide(frmBaseStationMsg);
    frmLongrange = Frame(this, "frmLongrange", "Long-range flags", 9000, 9720, 4935, 975);
    Hide(frmLongrange);
    frameNMEA = Frame(this, "frameNMEA", "NMEA data sent from Own Ship", 120, 7680, 8655, 1575);
    Hide(frameNMEA);
    frameEPIRB_Hex = Frame(this, "frameEPIRB_Hex", "EPIRB 15 character Hex id", 14040, 7320, 3975, 735);
    Hide(frameEPIRB_Hex);

    // The four helpers make the contents of the frames above and use only frames that exist by
    // now. Controls read by the layout methods, such as txtData and Label1, are made in them.
    CreateDynamicData();
    CreateStaticAndVoyageData();
    CreateMessageMonitor();
    CreateKindFrames();
    // The kinds' frames are laid over the static and voyage frames and hide
    // what they cover.
    for (QWidget* w : std::initializer_list<QWidget*>{frmClassB_Flags, frmBaseStationMsg, frmLongrange,
                                                      frameAtN_Dimension, frameEPIRB_Hex})
        StandsOver(w);

    // Buttons and boxes on the window itself.
    cmdMsg5 = Button(this, "cmdMsg5", "Send a Msg 5", 120, 5640, 735);
    Hide(cmdMsg5);
    cmdMsg24 = Button(this, "cmdMsg24", "Send a Msg 24", 840, 5640, 735);
    cmdBinaryMessage = Button(this, "cmdBinaryMessage", "ASM Msg", 1560, 5640, 735);
    cmdMessage = Button(this, "cmdMessage", "Text  Msg", 2280, 5640, 735);
    cmdExpand = Button(this, "cmdExpand", ">", 3000, 5640, 735);
    chkOwnShip = Check(this, "chkOwnShip", "OWN SHIP ( VDO msg 1 sec instead of VDM )", 120, 6240, 3615);
    Tip(chkOwnShip, "if this box is checked VDO sentences will be sent instead of VDM");
    Hide(chkOwnShip);
    chkTTD_TLB = Check(this, "chkTTD_TLB", "Send NMEA TLB (Interval 10 sec)", 3840, 6180, 1815, 375);
    Tip(chkTTD_TLB, "NMEA radar messages TLB will be sent in addition to pure AIS messages");
    Hide(chkTTD_TLB);
    cmdMsg10 = Button(this, "cmdMsg10", "Send a Msg 10 utc/date inquiry ", 0, 6600, 1335);
    cmdMsg15 = Button(this, "cmdMsg15", "Send a Msg 15 Interrogation", 1320, 6600, 1335);
    Hide(cmdMsg15);
    cmdNotAvailable = Button(this, "cmdNotAvailable", "Set N/A Items", 2640, 6600, 1095);
    chkJoystick = Check(this, "chkJoystick", "Control by Joystick", 3840, 6600, 1095, 495);
    Hide(chkJoystick);
    Disable(chkJoystick);
    cmdCommunicationState = Button(this, "cmdCommunicationState", "Comm State", 4920, 6600, 735);
    // The flags the object reports when asked for its capabilities.
    cmdCapability = Button(this, "cmdCapability", "FI Capability Table", 0, 7140, 1335);
    Tip(cmdCapability, "Function identifiers this station reports as available in its capability reply");
    cmdSpecialMessage = Button(this, "cmdSpecialMessage", "Send SpecMsg", 1440, 9840, 855);
    Hide(cmdSpecialMessage);
    // These three stand over the dynamic-data frame.
    chkSOG_n_a = Check(this, "chkSOG_n_a", "n/a", 960, 1120, 560, 200);
    Hide(chkSOG_n_a);
    chkHDG_n_a = Check(this, "chkHDG_n_a", "n/a", 700, 1600, 560, 200);
    Hide(chkHDG_n_a);
    Disable(chkHDG_n_a);
    chkCOGHDG = Check(this, "chkCOGHDG", "=COG", 1230, 1600, 750, 200);

    picDimension = Label(this, "picDimension", "", 7680, 4440, 1095, 1455);
    Tip(picDimension, "Set A=C=0, B=loa, D=bredth if position reference is unknown.");
    // The kind icons wait below the visible area.
    const std::pair<QLabel**, const char*> kIcons[] = {
        {&picLighthouse, "picLighthouse"},
        {&picAircraft, "picAircraft"},
        {&picClassB, "picClassB"},
        {&picBuoy, "picBuoy"},
        {&picSART, "picSART"},
        {&picLongrange, "picLongrange"},
    };
    // Each kind's icon: a coloured disc with the kind's letter.
    static const std::pair<const char*, Qt::GlobalColor> kLooks[] = {
        {"B", Qt::darkYellow},  {"S", Qt::darkRed}, {"b", Qt::darkGreen},
        {"N", Qt::darkMagenta}, {"E", Qt::red},     {"L", Qt::darkBlue},
    };
    int iconLeft = 120;
    // The two tables run side by side by index, so a new kind needs an entry at the same place in
    // both. The table of labels holds addresses of this window's members and must not be static;
    // the table of looks has nothing of the window in it and can be.
    for (std::size_t i = 0; i < std::size(kIcons); ++i) {
        QLabel* pic = Label(this, kIcons[i].second, "", iconLeft, 12000, 480, 480);
        *kIcons[i].first = pic;
        pic->setPixmap(DiscIcon(kLooks[i].first, kLooks[i].second));
        Hide(pic);
        iconLeft += 600;
    }

    static const char* const kSARTText[] = {
        "MMSI Number for AIS-SART must be on the form 97Xnnxxxx",
        "where       - 970 identifies an AIS-SART unit",
        "                 - 972 identifies an AIS-MOB unit",
        "                 - 974 identifies an EPIRB-AIS unit",
        "                        - nn       Manufacturer ID",
        "                        - xxxx    Unit serial no",
    };
    // One line under another: the fourth and fifth lines shared one top, and
    // printed over each other.
    static const int kSARTTop[] = {4440, 4680, 4920, 5160, 5400, 5640};
    for (int i = 0; i <= 5; ++i) {
        lblAIS_SART_MMSI[i] =
            RedLabel(this, Indexed("lblAIS_SART_MMSI", i), kSARTText[i], 9000, kSARTTop[i], 4935);
        // Cuts each line to the size of its text, so that a label does not cover more of the
        // window than it needs.
        lblAIS_SART_MMSI[i]->resize(lblAIS_SART_MMSI[i]->sizeHint());
        Hide(lblAIS_SART_MMSI[i]);
    }
    lblSARTSeq =
        RedLabel(this, "lblSARTSeq",
                 "* AIS-SART Sequence -  Every min a burst of 8xMsg type 1 is sent within 14 sec. Every "
                 "4th burst, 2 of the 8 Msg 1 is replaced by Msg 14",
                 14040, 6360, 2505, 780);
    lblSARTSeq->setWordWrap(true);
    Hide(lblSARTSeq);

    // The check boxes placed over the frame stay in front of it.
    for (QWidget* w : {static_cast<QWidget*>(chkSOG_n_a), static_cast<QWidget*>(chkHDG_n_a),
                       static_cast<QWidget*>(chkCOGHDG)})
        StandsOver(w);
}

// Makes the dynamic-data rows, the rate-of-turn options, the navigational status and the manoeuvre
// indicator. Boxes read "n/a" until the record is shown.
void frmAISVessel::CreateDynamicData() {
    QWidget* f = frameDynamicData;
    Label1[0] = Label(f, Indexed("Label1", 0), " Parameter", 120, 360, 1695);
    Label1[26] = Label(f, Indexed("Label1", 26), " Current value", 1800, 360, 1575);
    Label1[26]->setAlignment(Qt::AlignCenter);

    struct Row {
        int label, box, top;
        const char* caption;
    };
    static const Row kRows[] = {
        {1, 1, 600, " Latitude"},
        {2, 2, 840, " Longitude"},
        {3, 3, 1080, " SOG"},
        {4, 4, 1320, " COG"},
        {5, 5, 1560, " HDG"},
        {6, 6, 1800, " Rate of turn (°/min)"},
        {8, 7, 2400, " Rng from RefPos "},
        {9, 8, 2640, " Brg from RefPos"},
    };
    // Label numbers and box numbers part after row 6: the range is label 8 with box 7, the bearing
    // label 9 with box 8, while label 7 belongs to the draught. A label ends at 120 + 1695 = 1815
    // and its box starts at 1800, so that the two borders meet without a gap.
    for (const Row& r : kRows) {
        Label1[r.label] = Bordered(f, Indexed("Label1", r.label), r.caption, 120, r.top, 1695);
        txtData[r.box] = Box(f, Indexed("txtData", r.box), "n/a", 1800, r.top, 1575);
    }
    chkCOG_n_a = Check(f, "chkCOG_n_a", "n/a", 840, 1360, 560, 200);
    Hide(chkCOG_n_a);

    // The altitude row doubles as the rate-of-turn options row.
    lblAltitude = Bordered(f, "lblAltitude", " Altitude", 120, 2040, 1695);
    Hide(lblAltitude);
    txtData[9] = Box(f, Indexed("txtData", 9), "n/a", 1800, 2040, 1575);
    Hide(txtData[9]);
    chkROTOption = Check(f, "chkROTOption", "", 240, 2040, 240);
    static const char* const kROT[] = {"n/a", ">5°/30s stb", ">5°/30s port"};
    static const int kROTLeft[] = {480, 1200, 2280};
    static const int kROTWidth[] = {720, 1080, 1200};  // up to the next, so that none covers another
    for (int i = 0; i <= 2; ++i) {
        optROT[i] = Option(f, Indexed("optROT", i), kROT[i], kROTLeft[i], 2040, kROTWidth[i]);
        // Stays disabled until FillLists or a tick in the coded rate-of-turn box opens the
        // options.
        Disable(optROT[i]);
    }

    Label1[24] = Bordered(f, Indexed("Label1", 24), " Navigational Status", 120, 3000, 3375);
    cmbNavigationalStatus = List(f, "cmbNavigationalStatus", 120, 3240, 3375);

    // A frame of its own also makes these three options a group of their own, apart from the
    // rate-of-turn options on the surrounding frame.
    frmSpecialManouvreInd =
        Frame(f, "frmSpecialManouvreInd", "Special Manoeuvre Indicator", 120, 3600, 3375, 615);
    QWidget* s = frmSpecialManouvreInd;
    static const char* const kSpecial[] = {"n/a", "Not engaged", "Engaged"};
    for (int i = 0; i <= 2; ++i) {
        // "Not engaged" takes the room that "n/a" leaves.
        static const int kLeft[] = {120, 840, 2160}, kWidth[] = {720, 1320, 1080};
        optSpecialMan[i] = Option(s, Indexed("optSpecialMan", i), kSpecial[i], kLeft[i], 300, kWidth[i]);
        // Enabled by the first layout phase for Class A only.
        Disable(optSpecialMan[i]);
    }
    lblAssignedMode2 = RedLabel(s, "lblAssignedMode2", "Msg 2 in Assigned  mode", 1200, 0, 2040);
    Hide(lblAssignedMode2);
}

void frmAISVessel::CreateStaticAndVoyageData() {
    QWidget* f = frameStaticData;
    struct Row {
        int index, top;
        const char* caption;
    };
    static const Row kIdentity[] = {
        {10, 360, " MMSI No."}, {11, 600, " Name"}, {12, 840, " Callsign"}, {13, 1080, " IMO No"}};
    for (const Row& r : kIdentity) {
        Label1[r.index] = Bordered(f, Indexed("Label1", r.index), r.caption, 120, r.top, 975);
        txtData[r.index] = Box(f, Indexed("txtData", r.index), "n/a", 1080, r.top, 3855);
    }
    lblTypeOfShip = Bordered(f, "lblTypeOfShip", " Type of Ship", 120, 1320, 4815);
    cmbShip = List(f, "cmbShip", 120, 1560, 4815);
    Label1[25] = Bordered(f, Indexed("Label1", 25), " Type of Cargo / Status", 120, 1920, 4815);
    cmbCargo = List(f, "cmbCargo", 120, 2160, 4815);
    Tip(Label1[25], "Not appliicaple when ship type is 30-39 or 50-59");
    Tip(cmbCargo, "Not appliicaple when ship type is 30-39 or 50-59");
    Label1[19] = Bordered(f, Indexed("Label1", 19), " Position Device", 120, 2520, 1695);
    cmbPositionDevice = List(f, "cmbPositionDevice", 1800, 2520, 2415);
    Label1[20] = Bordered(f, Indexed("Label1", 20), " Position Accuracy", 120, 2880, 1695);
    cmbPositionAccuracy = List(f, "cmbPositionAccuracy", 1800, 2880, 2415);
    chkRAIM = Check(f, "chkRAIM", "RAIM", 4260, 2520, 885);
    Tip(chkRAIM, "Receiver Autonomous Integrity Monotoring.");
    chkDTE = Check(f, "chkDTE", "DTE n/a", 4260, 2760, 885);
    Tip(chkDTE, "Data Terminal Ready not available when checked");

    struct Dim {
        int index, left, top;
        const char* caption;
        const char* tip;
    };
    static const Dim kDims[] = {
        {14, 120, 3240, " Dim A", "Dim A : Distance from bow to positioning reference. Max 511 m."},
        {15, 1560, 3240, " Dim B", "Dim B : Distance from stern to positioning reference. Max 511 m."},
        {16, 120, 3480, " Dim C", "Dim C : Distance from port to positioning reference. Max 63 m."},
        {17, 1560, 3480, " Dim D", "Dim D : Distance from starboard to positioning reference. Max 63 m."},
    };
    // Each box starts 720 to the right of its label, which is 735 wide, so the borders overlap by
    // 15: Dim B has its label at 1560 and its box at 2280. The numbers 14 to 17 serve for the
    // label and the box alike.
    for (const Dim& d : kDims) {
        Label1[d.index] = Bordered(f, Indexed("Label1", d.index), d.caption, d.left, d.top, 735);
        txtData[d.index] = Box(f, Indexed("txtData", d.index), "n/a", d.left + 720, d.top, 615);
        Tip(Label1[d.index], d.tip);
        Tip(txtData[d.index], d.tip);
    }
    Label2[1] = Label(f, Indexed("Label2", 1), "Length A+B", 3000, 3240, 975);
    lblLength = Label(f, "lblLength", "0 m", 3960, 3240, 615);
    Label2[2] = Label(f, Indexed("Label2", 2), "Width  C+D", 3000, 3480, 975);
    lblBredth = Label(f, "lblBredth", "0 m", 3960, 3480, 615);
    lblShipDimInfo = Label(f, "lblShipDimInfo", "If Refpoint not known, but L/W known, set A=C=0, B=L,D=W",
                           120, 3720, 4815);
    Tip(lblShipDimInfo, "Compliant with Recommendation ITU-R M-1371-3");
    lblAltitudeSensor = Bordered(f, "lblAltitudeSensor", "Altitiude Sensor", 120, 3840, 1455);
    Hide(lblAltitudeSensor);
    lblAISVersion = Label(f, "lblAISVersion", "AIS Version Indicator = 2 (ITU-R M-1371-5) ", 120, 3960, 4815);
    Tip(lblAISVersion, "Compliant with Recommendation ITU-R M-1371-3");
    Hide(lblAISVersion);
    // This box and the three lists after it stand hidden at waiting places. The first layout phase
    // moves the box and two of the lists beside the altitude sensor label; AtoNLayout puts the
    // type list over the ship type list.
    txtData[18] = Box(f, Indexed("txtData", 18), "n/a", 4680, 3240, 615);
    Hide(txtData[18]);
    cmbTypeOfAidToNav = List(f, "cmbTypeOfAidToNav", 4680, 3480, 2415);
    Hide(cmbTypeOfAidToNav);
    cmbAltitudeSensor = List(f, "cmbAltitudeSensor", 4680, 3840, 2415);
    Hide(cmbAltitudeSensor);
    cmbTransmissionControl = List(f, "cmbTransmissionControl", 4680, 4080, 2415);
    Hide(cmbTransmissionControl);

    QWidget* v = frameVoyageData;
    Label1[21] = Bordered(v, Indexed("Label1", 21), " Destination (max 20 characters)", 120, 360, 3735);
    txtData[20] = Box(v, Indexed("txtData", 20), "n/a", 120, 600, 3735);
    Label1[22] = Bordered(v, Indexed("Label1", 22), " ETA", 120, 960, 1575);
    cmdETA = Button(v, "cmdETA", "dd mmm  hh:ss", 1680, 960, 1455, 255);
    Label1[23] = Bordered(v, Indexed("Label1", 23), " Passengers onboard", 120, 1200, 1575);
    txtData[22] = Box(v, Indexed("txtData", 22), "n/a", 1680, 1200, 1455);
    Hide(Label1[23]);
    Hide(txtData[22]);
    Disable(txtData[22]);
    Label1[7] = Bordered(v, Indexed("Label1", 7), " Draught", 120, 1440, 1575);
    txtData[23] = Box(v, Indexed("txtData", 23), "n/a", 1680, 1440, 1455);
}

void frmAISVessel::CreateMessageMonitor() {
    QWidget* f = frameMsgMonitor;
    // Row 0 holds the headers, as the senders and the flash timers count rows.
    hfgMsgMonitor = Place(new GridDrawnWhole<QTableWidget>(4, 4, f), "hfgMsgMonitor", 120, 240, 2655, 735);
    // The grid carries its own header row, so Qt's headers are hidden. They would also take room
    // that the size in MsgMonitorLayoutChanged, worked out from rows and columns alone, does not
    // allow for.
    hfgMsgMonitor->horizontalHeader()->hide();
    hfgMsgMonitor->verticalHeader()->hide();
    hfgMsgMonitor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sized to its rows and columns: nothing to scroll.
    hfgMsgMonitor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hfgMsgMonitor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Up to the left edge of the kinds' frames, which are opaque.
    cmdPause = Button(f, "cmdPause", "Tx Pause", 3120, 240, 600, 735);
    chkBaseStnASM = Check(f, "chkBaseStnASM", "Activate ASM 6 min message", 240, 1020, 2775);
    Hide(chkBaseStnASM);
    lblReportingMode = Label(f, "lblReportingMode", "AtoN Reporting Mode", 3960, 795, 1815);
    Hide(lblReportingMode);
    cmbReportingMode = List(f, "cmbReportingMode", 3960, 960, 3375);
    Hide(cmbReportingMode);
    // Starts hidden, as do the two red labels after it. ControlsChanged shows them from the
    // engine's state and replaces the captions of the other two.
    lblVesselPause = RedLabel(f, "lblVesselPause", "TX Paused", 1440, 0, 975);
    Hide(lblVesselPause);
    lblMsg26sent = RedLabel(f, "lblMsg26sent", "Scheduled Msg 26 sent hh:mm:ss", 2760, 240, 2655);
    Hide(lblMsg26sent);
    lblAssignedMode =
        RedLabel(f, "lblAssignedMode", "In Assigned mode by BaseStn Msg16 at hh:mm:ss", 120, 1080, 3495);
    Hide(lblAssignedMode);
}

void frmAISVessel::CreateKindFrames() {
    // Class B flags; the aid-to-navigation controls wait hidden inside.
    QWidget* b = frmClassB_Flags;
    struct Flag {
        int index, labelWidth, listLeft, listWidth, top;
        const char* caption;
        const char* list;
        QComboBox** box;
    };
    // Not static, because it holds the addresses of this window's list pointers: a static table
    // would keep those of the first window made, and later windows would write their lists into
    // it. The button table further down is built anew for the same reason.
    const Flag kFlags[] = {
        {0, 615, 720, 4215, 240, "Unit", "cmbClassBUnitFlag", &cmbClassBUnitFlag},
        {1, 615, 720, 4215, 600, "Display", "cmbClassBDisplayFlag", &cmbClassBDisplayFlag},
        {2, 615, 720, 4215, 840, "DSC", "cmbClassBDSCFlag", &cmbClassBDSCFlag},
        {3, 615, 720, 4215, 1080, "Band", "cmbClassBBandFlag", &cmbClassBBandFlag},
        {4, 615, 720, 4215, 1320, "Msg22", "cmbClassBMsg22Flag", &cmbClassBMsg22Flag},
        {5, 1215, 1320, 3615, 1680, "Assigned Mode ", "cmbAssignedModeFlag", &cmbAssignedModeFlag},
        {6, 1215, 1320, 3615, 1920, "Comm State", "cmbCommStateFlag", &cmbCommStateFlag},
    };
    for (const Flag& fl : kFlags) {
        lblClassBFlag[fl.index] =
            Bordered(b, Indexed("lblClassBFlag", fl.index), fl.caption, 120, fl.top, fl.labelWidth);
        *fl.box = List(b, fl.list, fl.listLeft, fl.top, fl.listWidth);
    }
    chkOutOfPos = Check(b, "chkOutOfPos", "Out of position", 5160, 2000, 1455);
    Tip(chkOutOfPos, "Check if The Aids To Navigation is out off it's position.");
    Hide(chkOutOfPos);
    chkVirtualFlag = Check(b, "chkVirtualFlag", "Virtual transmission", 6720, 2000, 1815);
    Tip(chkVirtualFlag,
        "Check if he AIS transmitter not is installed on the Aids To Navigation itself, but data is "
        "transmitted "
        "from another AIS station.");
    Hide(chkVirtualFlag);
    frameAtN_Status = Frame(b, "frameAtN_Status", "AtoN Status", 5040, 240, 4815, 1335);
    Hide(frameAtN_Status);
    static const char* const kAtnStatus[] = {"Page", "Racon", "Light", "Health"};
    for (int i = 0; i <= 3; ++i) {
        lblAtnStatus[i] =
            Label(frameAtN_Status, Indexed("lblAtnStatus", i), kAtnStatus[i], 120, 240 + 240 * i, 735);
        cmbAtN_Status[i] = List(frameAtN_Status, Indexed("cmbAtN_Status", i), 840, 240 + 240 * i, 3855);
        // The lists under the page list stay closed until ShowAtoNStatus gives them the entries of
        // a page.
        if (i > 0) Disable(cmbAtN_Status[i]);
    }

    QWidget* d = frameAtN_Dimension;
    struct Dim {
        int label;
        const char* caption;
        const char* tip;
    };
    static const Dim kDims[] = {
        {29, " Dim A", "Dim A : Distance from bow to positioning reference. Max 511 m."},
        {28, " Dim B", "Dim B : Distance from stern to positioning reference. Max 511 m."},
        {27, " Dim C", "Dim C : Distance from port to positioning reference. Max 63 m."},
        {18, " Dim D", "Dim D : Distance from starboard to positioning reference. Max 63 m."},
    };
    // The four pairs stand side by side at 120, 1290, 2460 and 3630; the last ends at 4725, inside
    // the frame's 4815. Box i belongs to dimension A to D in that order, while the label numbers
    // 29, 28, 27 and 18 follow no such order.
    for (int i = 0; i <= 3; ++i) {
        const int left = 120 + 1170 * i;
        Label1[kDims[i].label] =
            Bordered(d, Indexed("Label1", kDims[i].label), kDims[i].caption, left, 240, 1095);
        Tip(Label1[kDims[i].label], kDims[i].tip);
        txtDimension[i] = Box(d, Indexed("txtDimension", i), "n/a", left, 480, 1095);
        Disable(txtDimension[i]);
    }

    QWidget* bs = frmBaseStationMsg;
    struct Cmd {
        QPushButton** button;
        const char* name;
        const char* caption;
        int label;
        const char* text;
        int top;
    };
    const Cmd kCmds[] = {
        {&cmdMsg16, "cmdMsg16", "Send a Msg 16", 0, "Msg 16 - Assigned mode command", 240},
        {&cmdMsg17, "cmdMsg17", "Send a Msg 17", 3, "Msg 17 - DGNSS broadcast", 480},
        {&cmdMsg20, "cmdMsg20", "Send a Msg 20", 7, "Msg 20  - Data link management", 720},
        {&cmdMsg22, "cmdMsg22", "Send a Msg 22", 5, "Msg 22 - Channel management", 960},
        {&cmdMsg23, "cmdMsg23", "Send a Msg 23", 6, "Msg 23 - Group assignement command", 1200},
    };
    // The label numbers skip 1 and 2, which the length and width captions in the static frame
    // already hold.
    for (const Cmd& c : kCmds) {
        *c.button = Button(bs, c.name, c.caption, 360, c.top, 1335, 252);
        Label2[c.label] = Label(bs, Indexed("Label2", c.label), c.text, 1800, c.top, 3015);
    }
    // Comment-block controls: made, never shown, without effect.
    chkCommentBlock = Check(bs, "chkCommentBlock", "Comment Blocks On", 360, 1500, 1695);
    cmdEditCommentBlock = Button(bs, "cmdEditCommentBlock", "Edit Comment Block", 2160, 1500, 1335, 252);
    Disable(cmdEditCommentBlock);
    cmdCommentBlock = Button(bs, "cmdCommentBlock", "Send a separate Comment block", 2160, 1800, 2535, 252);
    optCommentBlock[0] = Option(bs, Indexed("optCommentBlock", 0), "BS + All", 360, 1800, 855);
    optCommentBlock[1] = Option(bs, Indexed("optCommentBlock", 1), "BS only", 1260, 1800, 855);
    optCommentBlock[0]->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{chkCommentBlock, cmdEditCommentBlock, cmdCommentBlock,
                                                      optCommentBlock[0], optCommentBlock[1]}) {
        Hide(w);
    }
    Disable(optCommentBlock[0]);
    Disable(optCommentBlock[1]);

    QWidget* lr = frmLongrange;
    Label3[6] = Label(lr, Indexed("Label3", 6), "Status of current", 120, 240, 1215);
    Label3[7] = Label(lr, Indexed("Label3", 7), "GNSS position", 120, 480, 1215);
    cmbGNSS_Status = List(lr, "cmbGNSS_Status", 1320, 360, 3495);

    QWidget* rr = frameRepeatedReports;
    Label3[3] = Label(rr, Indexed("Label3", 3), "Latency", 120, 240, 735);
    Label3[4] = Label(rr, Indexed("Label3", 4), "Rate", 960, 240, 735);
    Label3[5] = Label(rr, Indexed("Label3", 5), "Repeats", 1800, 240, 735);
    cmbRepeatLatency = List(rr, "cmbRepeatLatency", 120, 480, 735);
    Tip(cmbRepeatLatency, "Latency in sec until first repet");
    cmbRepeatInterval = List(rr, "cmbRepeatInterval", 960, 480, 735);
    Tip(cmbRepeatInterval, "Interval in sec between each repeat");
    cmbRepeatNo = List(rr, "cmbRepeatNo", 1800, 480, 735);
    Tip(cmbRepeatNo, "No of repeats (max 3)");
    cmdRepeat = Button(rr, "cmdRepeat", "ON", 2580, 480, 375, 315);
    lblRepeatOngoing = RedLabel(rr, "lblRepeatOngoing", "Repeat activated", 120, 0, 1455);
    Hide(lblRepeatOngoing);
    // Counted from 1, as the engine form's repeat labels are. The lefts 120, 960 and 1800 put each
    // label under one of the three lists above.
    for (int i = 1; i <= 3; ++i) {
        const std::string caption = std::to_string(i) + " mm:ss";
        lblRepeated[i] = Label(rr, Indexed("lblRepeated", i), caption.c_str(), 120 + 840 * (i - 1), 840, 735);
        Hide(lblRepeated[i]);
    }
    lblRepeatIndicator =
        Label(rr, "lblRepeatIndicator", "Fixed Repeat Indicator.  Only together with cont. repeats", 120,
              1080, 2055, 360);  // two lines
    lblRepeatIndicator->setWordWrap(true);
    cmbRepeatIndicator = List(rr, "cmbRepeatIndicator", 2220, 1080, 735);
    Tip(cmbRepeatIndicator, "Fixed Repeat indicator for IEC62288  5.5.4 test");
    // Opened by ShowRepeatControls when the engine form allows a fixed indicator.
    Disable(cmbRepeatIndicator);

    QWidget* ri = frameRepeatIndicator;
    lblRepeatIndicator2 = Label(ri, "lblRepeatIndicator2", "  Default =0", 120, 240, 855);
    cmbRepeatIndicator2 = List(ri, "cmbRepeatIndicator2", 1020, 240, 675);
    Tip(cmbRepeatIndicator2, "Fixed Repeat indicator for IEC62288  5.5.4 test");

    QWidget* hx = frameEPIRB_Hex;
    txtHex = Box(hx, "txtHex", "0123456789ABCDE", 120, 240, 1815);
    lblHex = Label(hx, "lblHex", "Only allowed HEX characters 0-9 and A-F", 2040, 240, 1815, 375);
    lblHex->setWordWrap(true);

    QWidget* n = frameNMEA;
    chkNMEAgps = Check(n, "chkNMEAgps", "GPS Msg   (1sec)", 120, 240, 1695);
    static const char* const kPos[] = {"GGA + VTG", "GNS + VTG", "GLL + VTG", "RMC"};
    // Two columns and two rows: i % 2 gives the column and i / 2 the row, so option 3 stands at
    // 360 + 1080 = 1440 and 480 + 240 = 720. The options stay disabled until the GPS box is
    // ticked.
    for (int i = 0; i <= 3; ++i) {
        optNMEAPos[i] =
            Option(n, Indexed("optNMEAPos", i), kPos[i], 360 + 1080 * (i % 2), 480 + 240 * (i / 2), 1080);
        Disable(optNMEAPos[i]);
    }
    optNMEAPos[0]->setChecked(true);
    chkNMEAGyro = Check(n, "chkNMEAGyro", "Gyro Msg   (1sec) ", 120, 1020, 1695);
    Label3[1] = Label(n, Indexed("Label3", 1), "HDT + ROT", 1920, 1020, 1095);
    chkNMEAzda = Check(n, "chkNMEAzda", "UTC Msg   (10 sec) ", 120, 1260, 1695);
    Label3[2] = Label(n, Indexed("Label3", 2), "ZDA", 1920, 1260, 1095);
    // The nested frame keeps the two DTE options apart from the position options; on the same
    // parent, choosing one would clear the other group's choice.
    frameSSD = Frame(n, "frameSSD", "SSD - AIS Ship data", 3600, 240, 3495, 1215);
    QWidget* ssd = frameSSD;
    optDTE[0] = Option(ssd, Indexed("optDTE", 0), "DTE=0", 120, 240, 975);
    Tip(optDTE[0], "0=Keyboard and display are a standard config, and communication is supported");
    optDTE[1] = Option(ssd, Indexed("optDTE", 1), "DTE=1", 120, 480, 975);
    Tip(optDTE[1], "1=Keyboard and display are either unknown or unable to support communication");
    optDTE[0]->setChecked(true);
    lblSourceId = Label(ssd, "lblSourceId", "Source Id", 1200, 240, 855);
    txtSourceId = Box(ssd, "txtSourceId", "AI", 2160, 240, 495);
    constexpr const char* kOwnShipOnly =
        "Generate and send integrity alarm sentences. Only applicable for Own Ship";
    cmdSSD = Button(n, "cmdSSD", "Send SSD (only own ship)", 7200, 240, 1335, 495);
    Tip(cmdSSD, kOwnShipOnly);
    cmdALR = Button(n, "cmdALR", "Send ALR (only own ship)", 7200, 840, 1335, 495);
    Tip(cmdALR, kOwnShipOnly);
    // Shown by kind in the first layout phase, but enabled only while the object is the own ship.
    Hide(cmdALR);
    Disable(cmdALR);
}

// ---- Entry -------------------------------------------------------------------

void frmAISVessel::EndEdits() {
    // Deletes the watchers and then empties the list, so that a second call, as in the destructor
    // after a rebuild, finds nothing stale. It has to run while the watched boxes still exist.
    qDeleteAll(edits_);
    edits_.clear();
}

// Puts the corrected text into a box when it differs from what is there. An equal text returns at
// once, so ordinary typing leaves the caret and the undo steps alone.
void frmAISVessel::Filter(QLineEdit* box, const FilteredText& r) {
    const QString text = FromWin1252(r.Text);
    if (text == box->text()) return;
    // Read before setText, which moves the caret to the end. Without KeepCaret it stays at the
    // end; with it the old position is set again, and QLineEdit limits a position beyond a
    // shortened text.
    const int caret = box->cursorPosition();
    // setText sends textChanged before it returns, which would run the filter inside itself. The
    // mark makes the handlers pass that one call over.
    filtering_ = true;  // the corrected text comes back clean
    box->setText(text);
    filtering_ = false;
    if (r.KeepCaret) box->setCursorPosition(caret);
}

// Shows what an entry changed, which may be more than the box that was left. Values that are not
// set leave their label or the title as it is, and an index without a box is passed over.
void frmAISVessel::ShowEntry(const EntryShown& s) {
    for (const auto& [index, text] : s.txtData) {
        if (index >= txtData.lbound() && index <= txtData.ubound() && txtData[index])
            txtData[index]->setText(FromWin1252(text));
    }
    if (s.lblLength) lblLength->setText(FromWin1252(*s.lblLength));
    if (s.lblBredth) lblBredth->setText(FromWin1252(*s.lblBredth));
    if (s.Caption) setWindowTitle(FromWin1252(*s.Caption));
}

// Wires the boxes to entry_: the text is noted on entering, filtered while typing and taken over
// on leaving. Texts cross between Qt and the engine in the Windows-1252 code page in both
// directions. The watchers are kept in edits_, so that EndEdits can drop them before the boxes go.
void frmAISVessel::ConnectEntry() {
    const auto target = [this]() -> QWidget* { return cmdExpand; };
    const auto gotFocus = [this](const QString& text) { entry_.GotFocus(ToWin1252(text)); };
    const auto escape = [this] { entry_.Escape(); };
    for (int i = txtData.lbound(); i <= txtData.ubound(); ++i) {
        QLineEdit* box = txtData[i];
        if (!box) continue;
        edits_.push_back(WatchEdits(
            box, {gotFocus,
                  escape,
                  [this, i, box] { ShowEntry(entry_.txtData_LostFocus(i, ToWin1252(box->text()))); },
                  target,
                  {}}));
        // The typing filter, also on what the window writes into a box that
        // can be typed into.
        connect(box, &QLineEdit::textChanged, this, [this, i, box](const QString& text) {
            if (!filtering_ && box->isEnabled()) Filter(box, entry_.txtData_Change(i, ToWin1252(text)));
        });
    }
    edits_.push_back(WatchEdits(txtHex, {gotFocus,
                                         escape,
                                         [this] {
                                             if (auto t = entry_.txtHex_LostFocus(ToWin1252(txtHex->text())))
                                                 txtHex->setText(FromWin1252(*t));
                                         },
                                         target,
                                         {}}));
    connect(txtHex, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filtering_) Filter(txtHex, entry_.txtHex_Change(ToWin1252(text)));
    });
    // The dimension boxes have no typing filter; what is typed is handed over when the focus
    // leaves, and a returned text replaces it.
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* box = txtDimension[i];
        edits_.push_back(
            WatchEdits(box, {gotFocus,
                             escape,
                             [this, i, box] {
                                 if (auto t = entry_.txtDimension_LostFocus(i, ToWin1252(box->text())))
                                     box->setText(FromWin1252(*t));
                             },
                             target,
                             {}}));
    }

    // Check boxes and option buttons: a click by the user (or a key) writes.
    const std::pair<QCheckBox*, void (ObjectEntry::*)(bool)> flags[] = {
        {chkDTE, &ObjectEntry::chkDTE_Click},
        {chkRAIM, &ObjectEntry::chkRAIM_Click},
        {chkOutOfPos, &ObjectEntry::chkOutOfPos_Click},
        {chkVirtualFlag, &ObjectEntry::chkVirtualFlag_Click},
    };
    // One handler serves the four boxes, with the method to call held as a member pointer. It is
    // captured by value, since the table is gone when the click comes.
    for (const auto& [box, click] : flags) {
        connect(box, &QCheckBox::clicked, this, [this, click](bool ticked) { (entry_.*click)(ticked); });
    }
    // The entry may hand back a heading text, which goes into the HDG box, number 5. Without one
    // the box is left as it stands.
    connect(chkCOGHDG, &QCheckBox::clicked, this, [this](bool ticked) {
        if (auto heading = entry_.chkCOGHDG_Click(ticked)) txtData[5]->setText(FromWin1252(*heading));
    });
    // The coded options and the typed rate of turn exclude each other: opening one closes the
    // other, just as ShowRecord sets them from the record.
    connect(chkROTOption, &QCheckBox::clicked, this, [this](bool ticked) {
        const ROTOptionShown r = entry_.chkROTOption_Click(ticked);
        for (int i = 0; i <= 2; ++i) {
            optROT[i]->setEnabled(r.OptionsEnabled);
            if (i == r.Selected) SetChecked(optROT[i], true);
        }
        txtData[6]->setEnabled(!r.OptionsEnabled);
        // Comes after box 6 has been opened or closed, because the typing filter looks at the
        // box's enabled state: a text written into the closed box passes unfiltered.
        ShowEntry(r.Box);
    });
    for (int i = 0; i <= 2; ++i) {
        connect(optROT[i], &QRadioButton::clicked, this, [this, i] { entry_.optROT_Click(i); });
        connect(optSpecialMan[i], &QRadioButton::clicked, this, [this, i] { entry_.optSpecialMan_Click(i); });
    }
}

void frmAISVessel::ConnectLists() {
    // Only a pick by the user writes: filling and selecting from code store nothing.
    const auto picked = [this](QComboBox* list, auto action) {
        connect(list, &QComboBox::activated, this, action);
    };
    picked(cmbNavigationalStatus, [this](int i) { entry_.cmbNavigationalStatus_Click(i); });
    // The ship type is handed over as the code stored with the item, not as the row number. The
    // answer says which cargo row to select and whether the cargo list applies to the new type; it
    // is shown with signals blocked.
    picked(cmbShip, [this](int i) {
        const auto [cargo, enabled] =
            entry_.cmbShip_Click(cmbShip->itemData(i).toInt(), cmbCargo->currentIndex());
        const QSignalBlocker block(cmbCargo);
        cmbCargo->setCurrentIndex(cargo);
        cmbCargo->setEnabled(enabled);
    });
    // The meaning of a cargo row depends on the ship type, so its code goes along, or no value
    // when no type is selected.
    picked(cmbCargo, [this](int i) {
        const int ship = cmbShip->currentIndex();
        entry_.cmbCargo_Click(ship >= 0 ? std::optional<int>(cmbShip->itemData(ship).toInt()) : std::nullopt,
                              i);
    });
    picked(cmbPositionAccuracy, [this](int i) { entry_.cmbPositionAccuracy_Click(i); });
    picked(cmbPositionDevice, [this](int i) { entry_.cmbPositionDevice_Click(i); });
    // A new type of aid brings its own dimension texts and opens the boxes for them.
    picked(cmbTypeOfAidToNav, [this](int i) { ShowAtoNDimensions(entry_.cmbTypeOfAidToNav_Click(i)); });
    // Goes to the engine form and not to entry_; ControlsChanged shows the flag the object then
    // has.
    picked(cmbAssignedModeFlag, [this](int i) { form_.cmbAssignedModeFlag_Click(static_cast<Integer>(i)); });
    picked(cmbClassBUnitFlag, [this](int i) { entry_.cmbClassBUnitFlag_Click(i); });
    picked(cmbReportingMode, [this](int i) { entry_.cmbReportingMode_Click(i); });
    // These lists store the picked row number directly in one field of the record, so a table of
    // member pointers replaces a handler for each. A list whose pick has further effects does not
    // belong here.
    const std::pair<QComboBox*, Integer AISObject::*> codes[] = {
        {cmbClassBDisplayFlag, &AISObject::ClassBDisplayFlag},
        {cmbClassBDSCFlag, &AISObject::ClassBDSCFlag},
        {cmbClassBBandFlag, &AISObject::ClassBBandFlag},
        {cmbClassBMsg22Flag, &AISObject::ClassBMsg22Flag},
        {cmbCommStateFlag, &AISObject::CommStateSelector},
        {cmbAltitudeSensor, &AISObject::AltitudeSensor},
        {cmbTransmissionControl, &AISObject::TxControl},
        {cmbGNSS_Status, &AISObject::GNSSPosStatus},
    };
    for (const auto& [list, field] : codes) {
        picked(list, [this, field](int i) { entry_.cmbCode_Click(field, i); });
    }
    // The page decides what the other three lists contain, so they are all filled again after a
    // pick. The lists 1 to 3 only store their own row.
    picked(cmbAtN_Status[0], [this](int i) { ShowAtoNStatus(entry_.cmbAtN_Status0_Click(i)); });
    for (int k = 1; k <= 3; ++k) {
        picked(cmbAtN_Status[k], [this, k](int i) { entry_.cmbAtN_Status_Click(k, i); });
    }
}

// ---- Own ship, repeated reports, joystick ------------------------------------

void frmAISVessel::ConnectOwnShip() {
    connect(chkOwnShip, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.chkOwnShip_Click(ticked);
        // Must come before the resize, which counts only controls that show with the window; the
        // sentence frame would otherwise be left out of the height.
        frameNMEA->setVisible(ticked);
        cmdALR->setEnabled(ticked);
        const bool expanded = cmdExpand->property("Tag").toString() == "Expanded";
        if (ticked) {
            // Always shown expanded, with the sentence frame.
            cmdExpand->setProperty("Tag", "");
            // With the property cleared this takes the expanding branch even when the window is
            // expanded already, so that the size is worked out again for an own ship.
            cmdExpand_Click();
        } else if (expanded) {
            const TwipsSize size =
                ExpandedVesselSize(ToTwips(frameNMEA->y()), ToTwips(frameNMEA->height()), false);
            // Taking the mark off keeps an expanded window expanded, but in the size without
            // own-ship data. A collapsed window keeps its size.
            ResizeTwips(size.width, size.height, true);
        }
    });
    connect(chkNMEAgps, &QCheckBox::clicked, this, [this](bool ticked) { form_.chkNMEAgps_Click(ticked); });
    connect(chkNMEAGyro, &QCheckBox::clicked, this, [this](bool ticked) { form_.chkNMEAGyro_Click(ticked); });
    connect(chkNMEAzda, &QCheckBox::clicked, this, [this](bool ticked) { form_.chkNMEAzda_Click(ticked); });
    for (int i = 0; i <= 3; ++i) {
        connect(optNMEAPos[i], &QRadioButton::clicked, this,
                [this, i] { form_.optNMEAPos_Click(static_cast<Integer>(i)); });
    }
    // The DTE value is 0 while the first option is checked and 1 otherwise. The source id is read
    // at this moment, so a text still being typed is sent as it stands.
    connect(cmdSSD, &QPushButton::clicked, this,
            [this] { form_.cmdSSD_Click(optDTE[0]->isChecked() ? 0 : 1, ToWin1252(txtSourceId->text())); });
    edits_.push_back(
        WatchEdits(txtSourceId, {[this](const QString& text) { entry_.GotFocus(ToWin1252(text)); },
                                 [this] { entry_.Escape(); },
                                 [this] {
                                     // The text is read only when an SSD is sent.
                                     if (!form_.CancelEdit) return;
                                     // The mark is cleared when it is used, so that one cancelled
                                     // edit restores the earlier text once and the next edit is
                                     // kept.
                                     form_.CancelEdit = false;
                                     txtSourceId->setText(FromWin1252(form_.TextBeforeEdit));
                                 },
                                 [this]() -> QWidget* { return cmdExpand; },
                                 {}}));
    connect(txtSourceId, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filtering_) Filter(txtSourceId, entry_.txtSourceId_Change(ToWin1252(text)));
    });
}

// The position sentences can be chosen only while the GPS box is on. Checking the chosen option is
// enough, as the group clears the others; a number outside 0 to 3 leaves the choice unchanged.
void frmAISVessel::ShowOwnShipControls() {
    const OwnShipBoxes& b = form_.NMEABoxes;
    SetChecked(chkNMEAgps, b.chkNMEAgps);
    SetChecked(chkNMEAGyro, b.chkNMEAGyro);
    SetChecked(chkNMEAzda, b.chkNMEAzda);
    for (int i = 0; i <= 3; ++i) {
        optNMEAPos[i]->setEnabled(b.chkNMEAgps);
        if (i == b.optNMEAPos) SetChecked(optNMEAPos[i], true);
    }
}

// After each pick the controls are shown again from the engine form's state, so the lists display
// what the form holds and not merely what was clicked. The event filter has to be set on each new
// set of labels.
void frmAISVessel::ConnectRepeatTest() {
    const auto picked = [this](QComboBox* list, auto click) {
        connect(list, &QComboBox::activated, this, [this, click](int i) {
            click(form_, i);
            ShowRepeatControls();
        });
    };
    picked(cmbRepeatLatency, [](AISVesselForm& f, int i) { f.cmbRepeatLatency_Click(i); });
    picked(cmbRepeatInterval, [](AISVesselForm& f, int i) { f.cmbRepeatInterval_Click(i); });
    picked(cmbRepeatNo, [](AISVesselForm& f, int i) { f.cmbRepeatNo_Click(i); });
    picked(cmbRepeatIndicator, [](AISVesselForm& f, int i) { f.cmbRepeatIndicator_Click(i); });
    picked(cmbRepeatIndicator2, [](AISVesselForm& f, int i) { f.cmbRepeatIndicator2_Click(i); });
    connect(cmdRepeat, &QPushButton::clicked, this, [this] { form_.cmdRepeat_Click(); });
    for (int i = 1; i <= 3; ++i) lblRepeated[i]->installEventFilter(this);
}

// Shows the state of the repeat test: the button, the lists, the fixed indicator and the three
// repeat labels. Signals are blocked around each selection, although a selection made by code does
// not send activated either.
void frmAISVessel::ShowRepeatControls() {
    const RepeatControls& r = form_.Repeat;
    cmdRepeat->setText(FromWin1252(r.cmdRepeatCaption));
    cmdRepeat->setEnabled(r.cmdRepeatEnabled);
    const std::pair<QComboBox*, int> lists[] = {{cmbRepeatLatency, r.cmbRepeatLatency},
                                                {cmbRepeatInterval, r.cmbRepeatInterval},
                                                {cmbRepeatNo, r.cmbRepeatNo}};
    for (const auto& [list, index] : lists) {
        list->setEnabled(r.ListsEnabled);
        // Only the Class A layout fills these lists.
        if (list->count() > index) {
            const QSignalBlocker block(list);
            list->setCurrentIndex(index);
        }
    }
    cmbRepeatIndicator->setEnabled(r.cmbRepeatIndicatorEnabled);
    if (cmbRepeatIndicator->count() > r.cmbRepeatIndicator) {
        const QSignalBlocker block(cmbRepeatIndicator);
        cmbRepeatIndicator->setCurrentIndex(r.cmbRepeatIndicator);
    }
    lblRepeatOngoing->setVisible(r.lblRepeatOngoingVisible);
    for (int i = 1; i <= 3; ++i) {
        lblRepeated[i]->setText(FromWin1252(r.lblRepeated[i].Caption));
        lblRepeated[i]->setVisible(r.lblRepeated[i].Visible);
    }
}

void frmAISVessel::ShowJoystick() {
    if (chkJoystick->isChecked() == form_.chkJoystick) return;
    SetChecked(chkJoystick, form_.chkJoystick);
    // Speed and rate of turn are the stick's while it steers; a box the kind
    // never lets anyone type into stays so afterwards.
    for (int i : {3, 6}) {
        if (form_.chkJoystick) {
            // The enabled state has to be read before the box is closed; read afterwards it would
            // be false each time, and the box would never open again.
            typedBoxEnabled_[i] = txtData[i]->isEnabled();
            txtData[i]->setEnabled(false);
        } else {
            txtData[i]->setEnabled(typedBoxEnabled_[i]);
        }
    }
}

// Shows the three lists that belong to the chosen status page. A list the page does not use is
// hidden and disabled but still filled with what the view gives it, and its label keeps the old
// text.
void frmAISVessel::ShowAtoNStatus(const AtoNStatusView& v) {
    for (int k = 1; k <= 3; ++k) {
        const AtoNStatusView::SubList& l = v.Lists[k];
        Fill(cmbAtN_Status[k], l.Items);
        cmbAtN_Status[k]->setVisible(l.Visible);
        cmbAtN_Status[k]->setEnabled(l.Visible);
        lblAtnStatus[k]->setVisible(l.Visible);
        if (l.Visible) lblAtnStatus[k]->setText(FromWin1252(l.Label));
    }
    // The speed and course boxes follow the status page for an aid to navigation only; in other
    // kinds they show the record and must not be touched here.
    if (KindOfSlot(slot_) != WindowKind::AtoN) return;
    for (int box : {3, 4}) txtData[box]->setEnabled(v.MovementEnabled);
    txtData[3]->setText(FromWin1252(v.SOGText));
    txtData[4]->setText(FromWin1252(v.COGText));
}

// Opens the boxes and shows the dimensions in the order A to D. The boxes have no textChanged
// handler, so these texts are not taken for typing.
void frmAISVessel::ShowAtoNDimensions(const VBArray<std::string, 0, 3>& dims) {
    for (int i = 0; i <= 3; ++i) {
        txtDimension[i]->setEnabled(true);
        txtDimension[i]->setText(FromWin1252(dims[i]));
    }
}

}  // namespace kw
