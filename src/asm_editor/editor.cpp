#include "asm_editor/editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/msg_box.h"
#include "core/vb.h"
#include "encode/binary_dispatch.h"

namespace kw {

namespace {

constexpr FIPanelDesign kPanels[] = {
    {2, "FI 2 Interogation for a specific IFM", 5175, 855},
    {3, "FI 3 Capability interrogation", 5055, 615},
    {4, "FI 4 Capability reply", 5055, 615},
    {16, "FI 16 Number of persons on board", 5055, 735},
    {18, "FI 18 Clearance time to enter port", 3735, 3495},
    {19, "FI 19 Marine Traffic Signal  ", 4695, 4575},
    {20, "FI 20 Berthing data", 6615, 6975},
    {21, "FI 21 Weather observation from ship", 6615, 8655},
    {22, "FI 22/23 Area notice", 5895, 7215},
    {24, "FI 24 Extended Ship Static and Voyage-related data", 6495, 7335},
    {25, "FI 25 Dangerous Cargo indication", 7575, 9135},
    {26, "FI 26 Environmental", 7095, 7815},
    {27, "FI 27/28 Route Information", 3735, 7695},
    {29, "FI 29 Text description", 4575, 3255},
    {31, "FI 31 Meterological and Hydrographic data", 6495, 6375},
    {32, "FI 32 Tidal window", 7335, 3735},
};

constexpr int kMinEditorWidth = 7060;
constexpr int kButtonGap = 200;
constexpr int kBelowButtons = 1200;
constexpr int kRightOfPanel = 1200;

constexpr const char* kInvalidDAC = "Invalid DAC value, must be in the interval 0-1000)";

// The leading number of a typed text, or nothing while it holds none
// (empty, letters, a lone sign).
std::optional<double> TypedNumber(const std::string& text) {
    const std::string t = Trim(text);
    std::size_t i = t.size() > 0 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) ++i;
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    return ValDecimal(t);
}

}  // namespace

Integer FIPanelIndex(Integer FI) {
    switch (FI) {
        case 23:
            return 22;
        case 28:
            return 27;
        case 30:
            return 29;
        default:
            return FI;
    }
}

const FIPanelDesign* Find_FIPanel(Integer Panel) {
    const auto it = std::find_if(std::begin(kPanels), std::end(kPanels),
                                 [Panel](const FIPanelDesign& p) { return p.Panel == Panel; });
    return it == std::end(kPanels) ? nullptr : &*it;
}

EditorLayout Layout_Editor(Integer FI) {
    EditorLayout l;
    if (const FIPanelDesign* p = Find_FIPanel(FIPanelIndex(FI))) {
        l.PanelWidth = p->Width;
        l.PanelHeight = p->Height;
    }
    l.ButtonTop = l.PanelTop + l.PanelHeight + kButtonGap;
    l.Height = l.ButtonTop + kBelowButtons;
    l.Width = std::max(l.PanelWidth + l.PanelLeft + kRightOfPanel, kMinEditorWidth);
    return l;
}

bool FIBroadcast(Integer FI) { return BinaryFI_MsgType(FI) == MsgType::Msg8FI; }

std::string EditorCaption(Integer FI, const std::string& chosenName) {
    std::string name = chosenName;
    if (FI == 23) name = "Area Notice - addressed";
    if (FI == 28) name = "Route information - addressed";
    if (FI == 30) name = "Text description - addressed";
    return "Binary Message FI" + Str(FI) + " - " + name;
}

BinaryMessageEditor::BinaryMessageEditor(Global_Module& gm, int record, Integer FI, std::string FIName)
    : Entry(gm, record), g(gm), fi_(FI), name_(std::move(FIName)) {}

AISObject& BinaryMessageEditor::Record() { return Entry.Record(); }

std::string BinaryMessageEditor::SenderMMSIText() { return Format(Record().MMSI, "000000000"); }
std::string BinaryMessageEditor::SenderName() { return Record().Name; }
std::string BinaryMessageEditor::DestinationText() { return Format(g.ApplicationMMSI, "000000000"); }

std::optional<std::string> BinaryMessageEditor::txtMMSI_Target_LostFocus(const std::string& text) {
    const double v = ValDecimal(text);
    if (v < 0 || v > 999999999) {
        g.host->MsgBox("Illegal MMSI no. Has to be within range 0-999999999", vbCritical, ProgramTitle);
        return std::nullopt;
    }
    g.ApplicationMMSI = CLng(v);
    return DestinationText();
}

void BinaryMessageEditor::Store(Integer& field, bool& pending, int value) {
    field = static_cast<Integer>(value);
    pending = false;
    g.host->RecordChanged(RecordNo());
}

void BinaryMessageEditor::cmbDAC_Click(int ListIndex) { Store(Record().DAC, dacPending_, ListIndex); }

bool BinaryMessageEditor::TypedDAC(const std::string& text, Integer& field, bool& pending) {
    const std::optional<double> v = TypedNumber(text);
    if (!v) return false;
    const double dac = std::nearbyint(*v);
    if (dac >= 0 && dac <= 1000) {
        Store(field, pending, static_cast<int>(dac));
        return false;
    }
    ShowMsgBox(g, kInvalidDAC, 1);
    Store(field, pending, DefaultDACIndex);
    return true;
}

bool BinaryMessageEditor::cmbDAC_Change(const std::string& text) {
    return TypedDAC(text, Record().DAC, dacPending_);
}

void BinaryMessageEditor::cmbDAC_Interrogation_Click(int ListIndex) {
    Store(Record().RequestedDAC, requestedDACPending_, ListIndex);
}

bool BinaryMessageEditor::cmbDAC_Interrogation_Change(const std::string& text) {
    return TypedDAC(text, Record().RequestedDAC, requestedDACPending_);
}

void BinaryMessageEditor::cmbFI_Interrogation_Click(int ListIndex) {
    Store(Record().RequestedFI, requestedFIPending_, ListIndex);
}

std::string BinaryMessageEditor::PAXText() {
    const Integer n = Record().PersonsOnBoard;
    return n == BlockNA::Value ? "n/a" : Str(n);
}

std::optional<std::string> BinaryMessageEditor::txtPAX_LostFocus(const std::string& text) {
    // Left as shown while not available: nothing to check or store.
    if (text == "n/a") return text;
    const double v = ValDecimal(text);
    if (v < 0 || v > 8191) {
        g.host->MsgBox("Illegal passenger no. Has to be within range 0-8191", vbCritical, ProgramTitle);
        return std::nullopt;
    }
    Record().PersonsOnBoard = CInt(v);
    g.host->RecordChanged(RecordNo());
    return PAXText();
}

void BinaryMessageEditor::ApplyDefaults() {
    AISObject& v = Record();
    if (dacPending_) v.DAC = DefaultDACIndex;
    if (requestedDACPending_) v.RequestedDAC = DefaultDACIndex;
    if (requestedFIPending_) v.RequestedFI = 0;
    dacPending_ = requestedDACPending_ = requestedFIPending_ = false;
}

}  // namespace kw
