/*
 * Builds a catalogue of named windows and gives each one a recipe for opening it on a running copy
 * of the program. A WindowStage starts the program and keeps the dialogs opened over it; a
 * WindowEntry pairs a name with a function that takes a stage and returns the widget to look at.
 * WindowList hands out the entries, and WindowStage::Open runs one and lets its layout settle.
 * Recipes write straight into the stage's shared state g before building a window, so what one
 * entry sets is still there for the next entry opened on the same stage.
 */
#include "windows/window_list.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>

#include "asm_editor/fi21_wmo_lists.h"
#include "asm_editor/fi_table.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmBinaryMessageTable.h"
#include "core/menu_rules.h"
#include "core/program_info.h"
#include "core/startup.h"
#include "msg_dialogs/frmALR.h"
#include "msg_dialogs/frmCapabilityReply.h"
#include "msg_dialogs/frmMessage.h"
#include "msg_dialogs/frmMsg10.h"
#include "msg_dialogs/frmMsg15.h"
#include "msg_dialogs/frmMsg16.h"
#include "msg_dialogs/frmMsg17.h"
#include "msg_dialogs/frmMsg20.h"
#include "msg_dialogs/frmMsg22.h"
#include "msg_dialogs/frmMsg23.h"
#include "msg_dialogs/frmMsg24VendorID.h"
#include "object_window/frmAISVessel.h"
#include "object_window/frmCommunicationState.h"
#include "object_window/frmNotAvailableSetup.h"
#include "object_window/frmSetTimeDate.h"
#include "shell/frmAbout.h"
#include "shell/frmCommSetup.h"
#include "shell/frmDisplayFormat.h"
#include "shell/frmIEC61162.h"
#include "shell/frmMain.h"
#include "shell/frmMonitor.h"
#include "shell/frmMsgBox.h"
#include "shell/frmNMEA_Connect.h"
#include "shell/frmTCPIPConnections.h"
#include "shell/qt_host.h"
#include "table/frmIEC62388.h"
#include "table/frmRandomObjectsSetup.h"
#include "table/frmTable.h"
#include "table/frmVTSTarget.h"
#include "table/random_settings.h"

namespace kw::test {

// The application object has to exist before any widget does, so App() comes first. The host is
// put into g before the Program is built and started, and the two factories are filled in before
// they are passed on. The last resize needs the main window that Start has made, and follows a
// turn of the event loop so that the first sizing is over by then.
WindowStage::WindowStage() {
    App();
    g.host = &host;
    ChildWindowFactory windows;
    windows.objectWindow = Create_frmAISVessel;
    windows.objectTable = Create_frmTable;
    program_ = std::make_unique<Program>(g, host, dir_.path(), windows);
    program_->Start();
    // Kept on the test's small screen first (which shrinks it), then given the
    // default size its layout is drawn for.
    QCoreApplication::processEvents();
    Main().resize(Px(14000), Px(11500));
}

// The order matters. Kept dialogs were built over the main window, and Qt deletes children along
// with their parent, so a dialog still held here when its parent went would be deleted twice. The
// main window is unloaded next, if there is one, and the program is reset last, in the body, while
// g, the host and the directory it was given still exist.
WindowStage::~WindowStage() {
    kept_.clear();
    if (frmMain* m = program_->MainWindow()) m->Unload();
    program_.reset();
}

// Dereferences without a check, so it may be called only while the program has a main window. The
// destructor tests the pointer itself for that reason.
frmMain& WindowStage::Main() { return *program_->MainWindow(); }

// Takes ownership: the dialog lives in kept_ until the stage is destroyed, and the returned
// pointer is good for just as long. The raw pointer is read before the move, which leaves the
// unique_ptr empty.
QWidget* WindowStage::Show(std::unique_ptr<QWidget> dialog) {
    QWidget* w = dialog.get();
    kept_.push_back(std::move(dialog));
    w->show();
    return w;
}

// Runs the entry's recipe, then gives the window the event turns it needs to reach its final
// layout. The recipe's result is returned as it is, so it is null when the recipe found no window.
QWidget* WindowStage::Open(const WindowEntry& entry) {
    QWidget* w = entry.open(*this);
    // Brought onto the screen once shown, a window too large for it lays out
    // its scrolled view on the next pass.
    QApplication::processEvents();
    // The second turn handles what the first one posted, such as the relayout of a scrolled view.
    QApplication::processEvents();
    // A timer that ran in that turn (the clock's panel gets a new text every
    // second) leaves its layout for the next turn, before anything is drawn:
    // the window is read as it is drawn, laid out.
    QCoreApplication::sendPostedEvents();
    // Delivers events already posted without polling for new ones, so no further timer can fire
    // here and change a text again.
    return w;
}

// Returns the MDI frame around the form, not the form itself, so that the title bar and border are
// part of what is looked at. A slot is loaded only once; a later call on the same stage reuses its
// form with whatever state it has.
QWidget* WindowStage::ObjectWindow(int slot, bool expanded) {
    ObjectWindowSlot& form = program_->VesselForm(slot);
    if (!form.IsLoaded()) form.Load(Main().mdiArea());
    // The cast to a reference throws std::bad_cast if the slot holds another class. It fits here
    // because the constructor registered Create_frmAISVessel as the factory for object windows.
    auto& w = dynamic_cast<frmAISVessel&>(form);
    QMdiSubWindow* frame = w.SubWindow();
    frame->move(0, 0);
    frame->show();
    // Presses the window's own button instead of setting a state, so a second call with expanded
    // true on the same stage presses it again.
    if (expanded) w.cmdExpand->click();
    return frame;
}

namespace {

// Steps from a form to the widget that holds it, for forms living inside the MDI area. Null passes
// through, so a window that did not open gives null instead of a crash.
QWidget* Frame(QWidget* w) { return w ? w->parentWidget() : nullptr; }

// Makes an entry for a dialog that is built from the state and a parent and needs Load() before it
// is shown. The dialog is built when the entry is opened, not when the list is made.
template <class W>
WindowEntry FormatDialog(const char* name) {
    return {name, [](WindowStage& s) -> QWidget* {
                auto d = std::make_unique<W>(s.g, &s.Main());
                d->Load();
                return s.Show(std::move(d));
            }};
}

// A base station's command dialog, for the default scenario's base station.
template <class W>
WindowEntry BaseStationDialog(const char* name) {
    return {name, [](WindowStage& s) -> QWidget* {
                return s.Show(std::make_unique<W>(s.g, &s.Main(), UserSlots::FirstBaseStation));
            }};
}

// Gives two entries for each kind, collapsed and expanded. Slot and flag are captured by value
// because the loop variables are gone by the time an entry is opened.
void AddObjectWindows(std::vector<WindowEntry>& list) {
    for (const auto& [slot, kind] : kObjectKinds) {
        for (bool expanded : {false, true}) {
            const QString name =
                QString("object-window-%1-%2").arg(kind, expanded ? "expanded" : "collapsed");
            list.push_back(
                {name, [slot, expanded](WindowStage& s) { return s.ObjectWindow(slot, expanded); }});
        }
    }
}

// The binary message editor of a Class A vessel with the panel of fi.
void AddBinaryMessageEditors(std::vector<WindowEntry>& list) {
    // The table row and name are looked up inside the lambda, on opening; only the number fi is
    // stored in the entry.
    for (Integer fi : {2, 3, 4, 16, 18, 19, 20, 21, 24, 25, 31}) {
        list.push_back({QString("binary-message-editor-fi-%1").arg(fi), [fi](WindowStage& s) -> QWidget* {
                            const std::string name = FITable_Name(FITable_RowOfFI(fi));
                            return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                                s.g, s.Main(), UserSlots::FirstClassA, fi, name, nullptr));
                        }});
    }
    // FI 25 with all 28 cargo rows, every code with its details.
    list.push_back(
        {"binary-message-editor-fi-25-rows", [](WindowStage& s) -> QWidget* {
             DangerousCargo25Data& c = s.g.AISObjects[UserSlots::FirstClassA].DGCargo25;
             c.CargoCount = MaxCargoRows;
             for (int i = 1; i <= MaxCargoRows; ++i) {
                 // Rows count from 1 and the codes cycle through 0 to 6: row 1 gets 1, row 6 gets
                 // 6, row 7 gets 0 and row 8 gets 1 again. Over 28 rows each code comes up four
                 // times.
                 c.CodeType[i] = static_cast<Integer>(i % 7);
                 c.BCClass[i] = 2;
             }
             return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                 s.g, s.Main(), UserSlots::FirstClassA, 25, FITable_Name(FITable_RowOfFI(25)), nullptr));
         }});
    // FI 26 with the page of each report type shown: that type alone chosen.
    for (int t = 0; t < SensorReportType::Count; ++t) {
        list.push_back(
            {QString("binary-message-editor-fi-26-type-%1").arg(t), [t](WindowStage& s) -> QWidget* {
                 // Sets its own flag and clears no other, so the type stands alone only on a stage
                 // where no other type has been selected before.
                 s.g.AISObjects[UserSlots::FirstClassA].Sensor.ReportSelected[t] = true;
                 return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                     s.g, s.Main(), UserSlots::FirstClassA, 26, FITable_Name(FITable_RowOfFI(26)), nullptr));
             }});
    }
    // FI 21 with the frame of the WMO report, every list at its first code.
    list.push_back(
        {"binary-message-editor-fi-21-wmo", [](WindowStage& s) -> QWidget* {
             WeatherReportData& w = s.g.AISObjects[UserSlots::FirstClassA].Weather;
             w.ReportType = 1;
             for (int i = 0; i < NoOfWMOLists; ++i) w.WMOValue[i] = 1;
             return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                 s.g, s.Main(), UserSlots::FirstClassA, 21, FITable_Name(FITable_RowOfFI(21)), nullptr));
         }});
    // FI 22 as it opens first (random further sub-areas), and widened by the
    // tabs of the user's own: a polygon first, sub-areas 2-4 enabled, one of
    // every shape on the tabs.
    list.push_back(
        {"binary-message-editor-fi-22", [](WindowStage& s) -> QWidget* {
             return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                 s.g, s.Main(), UserSlots::FirstClassA, 22, FITable_Name(FITable_RowOfFI(22)), nullptr));
         }});
    list.push_back(
        {"binary-message-editor-fi-22-user-controlled", [](WindowStage& s) -> QWidget* {
             s.g.AISObjects[UserSlots::FirstClassA].AreaNotice.SubAreaType = AreaShape::Polygon;
             s.g.NoOfSubAreas = 3;
             s.g.SubAreasUserControlled = true;
             // Starting at 3 for k = 1, the shapes run 3, 4, 5, 0, 1, 2 and then repeat, so six
             // tabs in a row cover all values from 0 to 5.
             for (int k = 1; k <= MaxSubAreas; ++k)
                 s.g.SubAreas[k].AreaType = static_cast<Integer>((k + 2) % 6);
             return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                 s.g, s.Main(), UserSlots::FirstClassA, 23, FITable_Name(FITable_RowOfFI(23)), nullptr));
         }});
    // Route information with every waypoint row shown, text description, tidal window.
    for (Integer fi : {27, 29, 32}) {
        list.push_back(
            {QString("binary-message-editor-fi-%1").arg(fi), [fi](WindowStage& s) -> QWidget* {
                 // Only 27 has its row count raised; 29 and 32 open over the state as it stands.
                 if (fi == 27) s.g.AISObjects[UserSlots::FirstClassA].Route.WaypointCount = MaxWaypoints;
                 return s.Show(std::make_unique<frmBinaryMessageIMO289>(
                     s.g, s.Main(), UserSlots::FirstClassA, fi, FITable_Name(FITable_RowOfFI(fi)), nullptr));
             }});
    }
}

// The message dialogs of the object windows, over the default scenario.
void AddMessageDialogs(std::vector<WindowEntry>& list) {
    list.push_back({"vendor-identification", [](WindowStage& s) {
                        return s.Show(
                            std::make_unique<frmMsg24VendorID>(s.g, &s.Main(), UserSlots::FirstClassB));
                    }});
    list.push_back({"integrity-alarms",
                    [](WindowStage& s) { return s.Show(std::make_unique<frmALR>(s.g, &s.Main())); }});
    list.push_back({"capability-reply", [](WindowStage& s) {
                        return s.Show(
                            std::make_unique<frmCapabilityReply>(s.g, &s.Main(), UserSlots::FirstClassA));
                    }});
    list.push_back({"message-composer", [](WindowStage& s) {
                        return s.Show(std::make_unique<frmMessage>(s.g, &s.Main(), UserSlots::FirstClassA));
                    }});
    list.push_back({"utc-date-inquiry", [](WindowStage& s) {
                        return s.Show(std::make_unique<frmMsg10>(s.g, &s.Main(), UserSlots::FirstClassA));
                    }});
    list.push_back({"interrogation", [](WindowStage& s) {
                        return s.Show(std::make_unique<frmMsg15>(s.g, &s.Main(), UserSlots::FirstClassA));
                    }});
    list.push_back({"assigned-mode-command", [](WindowStage& s) {
                        return s.Show(
                            std::make_unique<frmMsg16>(s.g, &s.Main(), UserSlots::FirstBaseStation));
                    }});
}

// The set-up dialogs of the object windows: the not-available set-up of
// each kind (their layouts differ), the communication state, the date picker.
void AddObjectSetupDialogs(std::vector<WindowEntry>& list) {
    for (const auto& [slot, kind] : kObjectKinds) {
        list.push_back({QString("not-available-setup-%1").arg(kind), [slot](WindowStage& s) {
                            return s.Show(std::make_unique<frmNotAvailableSetup>(s.g, &s.Main(), slot));
                        }});
    }
    list.push_back({"communication-state", [](WindowStage& s) {
                        return s.Show(
                            std::make_unique<frmCommunicationState>(s.g, &s.Main(), UserSlots::FirstClassA));
                    }});
    list.push_back({"date-and-time-picker", [](WindowStage& s) {
                        // The picker's constructor takes neither purpose nor object, so both are
                        // left in g before it is built.
                        s.g.DatePickerPurpose = kVesselETAPurpose;
                        s.g.DatePickerObjectNo = UserSlots::FirstClassA;
                        return s.Show(std::make_unique<frmSetTimeDate>(s.g, &s.Main()));
                    }});
}

// Only stores the recipes; no window is built here. The fixed entries come first, then the groups
// appended by the Add functions.
std::vector<WindowEntry> MakeList() {
    std::vector<WindowEntry> list = {
        {"main-window", [](WindowStage& s) -> QWidget* { return &s.Main(); }},
        {"monitor",
         [](WindowStage& s) {
             // The handler runs only when there is no monitor yet; one already open is used as it
             // is.
             if (!s.Main().monitor()) s.Main().mnuViewMonitor_Click();
             return Frame(s.Main().monitor());
         }},
        {"tcp-ip-connections",
         [](WindowStage& s) {
             // The check mark is set first and the handler then called directly, because
             // setChecked() on its own does not emit triggered().
             s.Main().mnuViewTCPIPList->setChecked(true);
             s.Main().mnuViewTCPIPList_Click();
             return Frame(s.Main().tcpList());
         }},
        {"tidewell",
         [](WindowStage& s) {
             s.Main().mnuOptionsConnectNMEA_Click();
             return Frame(s.Main().nmeaConnect());
         }},
        {"iec-61162-450",
         [](WindowStage& s) {
             s.Main().mnuOptionsIEC450_Click();
             return Frame(s.Main().iec450Settings());
         }},
        {"communication-setup",
         [](WindowStage& s) -> QWidget* {
             auto d = std::make_unique<frmCommSetup>(s.g, s.Main());
             d->Load();
             return s.Show(std::move(d));
         }},
        {"comport-information",
         [](WindowStage& s) -> QWidget* {
             auto d = std::make_unique<frmComportInfo>(&s.Main());
             d->adjustSize();
             return s.Show(std::move(d));
         }},
        FormatDialog<frmGeoFormat>("position-format"),
        FormatDialog<frmDistFormat>("distance-format"),
        FormatDialog<frmBrgFormat>("bearing-format"),
        {"about", [](WindowStage& s) { return s.Show(std::make_unique<frmAbout>(&s.Main())); }},
        {"release-notes",
         [](WindowStage& s) { return s.Show(std::make_unique<frmReleaseNotes>(&s.Main())); }},
        {"first-start-notice",
         [](WindowStage& s) {
             return s.Show(MakeStandardBox(&s.Main(), QString::fromLatin1(NoConfigFileNotice), vbInformation,
                                           ProgramTitle));
         }},
        {"message-box",
         [](WindowStage& s) {
             return s.Show(
                 std::make_unique<frmMsgBox>(ProgramTitle, "Msg 1 sent to 258000101", 64, &s.Main()));
         }},
        {"application-mmsi-prompt",
         [](WindowStage& s) {
             return s.Show(
                 MakeTextPrompt(&s.Main(), QString::fromLatin1(ApplicationMMSIPrompt), ProgramTitle, "0"));
         }},
        {"object-table", [](WindowStage& s) { return Frame(s.Main().frmTable()); }},
        {"object-table-largest-counts",
         [](WindowStage& s) {
             // Every random count and the radius at their largest, as the
             // table shows them once loaded again.
             for (int kind = 0; kind < ObjectKind::Count; ++kind) NoOfRnd(s.g, kind) = MaxRnd(kind);
             s.g.MaxRadius = kRadiusEntries * 5;
             auto& table = dynamic_cast<frmTable&>(*s.Main().frmTable());
             // The table already exists and was filled from the old values, so the new counts in g
             // show only after a reload.
             table.Reload();
             return Frame(&table);
         }},
        {"random-mmsi-prefixes",
         [](WindowStage& s) { return s.Show(std::make_unique<frmRandomObjectsSetup>(s.g, &s.Main())); }},
        {"iec-62388-scenario",
         [](WindowStage& s) {
             s.Main().mnuOptionsIEC62388Test_Click();
             return Frame(s.Main().iec62388Scenario());
         }},
        {"vts-targets",
         [](WindowStage& s) -> QWidget* {
             // All four rows, opened from the table's button.
             s.g.NoOfVTSTargets = MaxUserVTSTargets;
             // The target count is set before the click, so the window opened by the button finds
             // all rows in use.
             dynamic_cast<frmTable&>(*s.Main().frmTable()).cmdVTSTargets->click();
             // The new window is found by the class of the widget inside each sub-window. The
             // match is already the frame, so it is returned without Frame(); null means that none
             // was opened.
             for (QMdiSubWindow* sub : s.Main().mdiArea()->subWindowList())
                 if (qobject_cast<frmVTSTarget*>(sub->widget())) return sub;
             return nullptr;
         }},
        {"binary-message-table",
         [](WindowStage& s) {
             return s.Show(std::make_unique<frmBinaryMessageTable>(s.g, s.Main(), UserSlots::FirstClassA));
         }},
        BaseStationDialog<frmMsg17>("dgnss-broadcast"),
        BaseStationDialog<frmMsg20>("data-link-management"),
        BaseStationDialog<frmMsg22>("channel-management"),
        BaseStationDialog<frmMsg23>("group-assignment"),
    };
    AddBinaryMessageEditors(list);
    AddMessageDialogs(list);
    AddObjectSetupDialogs(list);
    AddObjectWindows(list);
    return list;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references to its
// entries stay valid. Entries hold no stage, and the same list serves any number of them.
const std::vector<WindowEntry>& WindowList() {
    static const std::vector<WindowEntry> list = MakeList();
    return list;
}

}  // namespace kw::test
