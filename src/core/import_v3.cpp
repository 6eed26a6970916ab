#include "core/import_v3.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/config_items.h"
#include "core/config_layout.h"
#include "core/config_reader.h"
#include "core/global_module.h"
#include "core/program_info.h"

namespace kw {

namespace {

// Older slots: 1-10 Class A vessels, 11 the base station, 12 the SAR
// aircraft, 13 the Class B vessel, 14 the aid to navigation, 15 the AIS-SART.
constexpr int kOldSlots = 15;
constexpr int kOldBaseStation = 11;
constexpr int kOldSAR = 12;
constexpr int kOldClassB = 13;
constexpr int kOldAtoN = 14;
constexpr int kOldSART = 15;

// Sections of today's file that older files hold in the same form, with one
// object line for each object read (15 once "REM Version 3" was read).
constexpr const char* kCountedSections[] = {
    "REM AIS Vessels - ITU-R 1371-3 added items Nov 2006",
    "REM AIS Vessels - Special data",
    "REM AIS Vessels - Meteorological data",
    "REM AIS Vessels - Dangerous Cargo Indication",
    "REM AIS Vessels - Fairway closed",
    "REM AIS Vessels - Tidal window",
    "REM AIS Vessels - Own ship",
    "REM AIS Vessels - Special manoeuvre indicator",
    "REM AIS Vessels RAIM",
    "REM AIS Vessels DTE",
    "REM AIS Vessels - FI Capability",
    "REM Msg 6 Acknowledge Required flag",
};

// Sections with exactly 15 object lines in older files.
constexpr const char* kFifteenObjectSections[] = {
    "REM AIS Vessels - Fi 24 data",        "REM AIS Vessels - Fi 25 data",
    "REM AIS Vessels - Fi 18 data",        "REM AIS Vessels - Fi 19 data",
    "REM AIS Vessels - Fi 20 data",        "REM AIS Vessels - Fi 22/23 data",
    "REM AIS Vessels - Fi 27/28 data",     "REM AIS Vessels - Fi 21 Type 0 data",
    "REM AIS Vessels - Fi 21 Type 1 data", "REM AIS Vessels - Fi 26 data",
    "REM AIS Vessels - Fi 29 data",        "REM AIS Vessels - Vendor ID details",
};

// Sections read exactly as today's reader reads them.
constexpr const char* kGeneralSections[] = {
    "REM Reference position",
    "REM Comport",
    "REM Geographic format",
    "REM Distance format",
    "REM Bearing format",
    "REM Talker ID",
    "REM Other data",
    "REM VTS Targets",
    "REM Binary Message Standard",
    "REM Binary Message Standard New",
    "REM ALR settings",
    "REM Random objects",
    "REM Random objects AIS-SART",
    "REM Default Random MMSI",
    "REM Acknowledgement Mode",
    "REM PopupMsgDisabled",
    "REM Own Ship NMEA",
    "REM AtN Reporting Mode",
    "REM Use Local Computer Time",
    "REM frmTCPIP position",
    "REM Comment Block",
    "REM Comment Block Option",
    "REM Heartbeat",
    "REM TCP/IP port",
    "REM Random objects Long-range",
    "REM Default Random Long-range MMSI",
    "REM Default Random AIS-SART MMSI",
    "REM Last FI sent",
    "REM NMEA TLB",
    "REM UDP port",
    "REM IEC 61162-450",
    "REM UDP Unicast",
    "REM UdPbC header",
    "REM EPIRB Hex Id",
    "REM EPIRB UTC offset",
    "REM Fi22 Additional SubAreas",
    "REM NMEA from ECDIS",
    "REM AIS Vessels - Fi",
};

template <std::size_t N>
bool Among(const std::string& header, const char* const (&list)[N]) {
    for (const char* h : list)
        if (header == h) return true;
    return false;
}

// ---- The older format's own sections ------------------------------------------

void OldAISVessels(SetupIO& io, Global_Module& g) {
    NoOfVesselsLine(io, g);
    AISVesselLines(io, g);
}

void OldUserControlledObjects(SetupIO& io, Global_Module& g) {
    io.Line(g.UseBaseStations, g.UseSAR, g.UseClassB, g.UseAtoN);
}

void OldUserControlledSART(SetupIO& io, Global_Module& g) { io.Line(g.UseSART); }

// The long-range vessel of an older file is today's first long-range vessel.
void OldLongRange(SetupIO& io, Global_Module& g) {
    AISObject& o = g.AISObjects[UserSlots::FirstLongRange];
    io.Line(g.UseLongRange);
    io.At(ObjectName(UserSlots::FirstLongRange));
    io.Line(o.MMSI, R(o.NavStatus, 0, 16, "NavStatus"), R(o.PosAccuracy, 0, 1, "PosAccuracy"), o.Lat, o.Lon,
            o.Heading, o.COG, o.SOG, o.ROT, o.GNSSPosStatus, o.RAIM);
    io.At("");
}

// The aid-to-navigation sections go to the older aid to navigation, which the
// conversion then moves to its slot of today.
AISObject& OldAtoN(SetupIO& io, Global_Module& g) {
    io.At(ObjectName(kOldAtoN));
    return g.AISObjects[kOldAtoN];
}

void OldAtoNSpecialData(SetupIO& io, Global_Module& g) {
    AISObject& o = OldAtoN(io, g);
    io.Line(o.AtoNOffPosition, o.AtoNVirtual);
    io.At("");
}

void OldAtoNNameExtension(SetupIO& io, Global_Module& g) {
    AISObject& o = OldAtoN(io, g);
    io.Line(T6(o.NameExtension, kNameExtensionWidth, "NameExtension"));
    io.At("");
}

void OldAtoNStatus(SetupIO& io, Global_Module& g) {
    AISObject& o = OldAtoN(io, g);
    io.Line(R(o.AtoNStatusPage, 0, 7, "AtoNStatusPage"), R(o.AtoNRaconStatus, 0, 3, "AtoNRaconStatus"),
            R(o.AtoNLightStatus, 0, 3, "AtoNLightStatus"), R(o.AtoNHealthAlarm, 0, 1, "AtoNHealthAlarm"));
    io.At("");
}

void OldAtoNStatusExtended(SetupIO& io, Global_Module& g) {
    AISObject& o = OldAtoN(io, g);
    io.Line(R(o.AtoNMovement, 0, 15, "AtoNMovement"), R(o.AtoNMonitored, 0, 1, "AtoNMonitored"));
    io.At("");
}

void OldFI0TextAtBit19(SetupIO& io, Global_Module& g) { io.Line(g.FI0TextAtBit19); }

// The older base station's transmission control stays with it.
void OldTransmissionControl(SetupIO& io, Global_Module& g) {
    io.At(ObjectName(kOldBaseStation));
    io.Line(R(g.AISObjects[kOldBaseStation].TxControl, 0, 1, "TxControl"));
    io.At("");
}

struct OldSection {
    const char* Header;
    void (*Visit)(SetupIO& io, Global_Module& g);
};

constexpr OldSection kOldSections[] = {
    {"REM AIS Vessels", OldAISVessels},
    {"REM User controlled objects", OldUserControlledObjects},
    {"REM User controlled objects, AIS-SART", OldUserControlledSART},
    {"REM Version 4 - Long-range", OldLongRange},
    {"REM AidsToNavigation special data", OldAtoNSpecialData},
    {"REM AToN NameExtension", OldAtoNNameExtension},
    {"REM Atn Status", OldAtoNStatus},
    {"REM Atn Status - Extended", OldAtoNStatusExtended},
    {"REM Transas Mode", OldFI0TextAtBit19},
    // Spelt so in the older files.
    {"REM Base station Transmission conrol", OldTransmissionControl},
};

// ---- The conversion ------------------------------------------------------------

// The base station of slot s of an older file's unused slots, or a slot set
// back to no position, no motion and no transmission specialities.
void ResetSlot(AISObject& o, int slot) {
    o.MMSI = slot;
    o.Lat = 0;
    o.Lon = 0;
    o.SOG = 0;
    o.COG = 0;
    o.Heading = 0;
    o.ROT = 0;
    o.OwnShip = false;
    o.RepeatIndicator = 0;
    o.TxControl = 0;
}

void ConvertLayout(Global_Module& g) {
    auto& obj = g.AISObjects;
    // The older SAR aircraft, Class B vessel, aid to navigation and AIS-SART
    // become the first object of their kind, every field included.
    obj[UserSlots::FirstSART] = obj[kOldSART];
    obj[UserSlots::FirstAtoN] = obj[kOldAtoN];
    obj[UserSlots::FirstClassB] = obj[kOldClassB];
    obj[UserSlots::FirstSAR] = obj[kOldSAR];
    // Their old slots are base stations 2 to 5 now.
    for (int s = kOldSAR; s <= kOldSART; ++s) {
        ResetSlot(obj[s], s);
        obj[s].Name = "BASE STATION " + std::to_string(s - 10);
    }
}

// Where "REM Version 10+" or "REM Version 3" stands: a header alone on its line.
struct FormatHeaders {
    bool Current = false;
    bool Old = false;
    std::string ReadError;  // the system refused a read
};

FormatHeaders ScanHeaders(std::istream& in) {
    FormatHeaders h;
    SetupItemReader items(in);
    SetupItem item;
    while (items.Next(item)) {
        if (!item.LineStart || !item.LineEnd) continue;
        if (item.Text == VersionHeader) h.Current = true;
        if (item.Text == OldVersionHeader) h.Old = true;
    }
    h.ReadError = items.ReadError();
    return h;
}

// `more` follows the error's own text.
void ErrorInFile(Global_Module& g, const std::string& description, const char* more = "") {
    g.host->MsgBox(description + " - Error in Setup file." + more, vbExclamation, ProgramTitle);
}

}  // namespace

ImportResult Import_OldSetupFile(Global_Module& g, const std::string& path) {
    errno = 0;
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        ErrorInFile(g, errno != 0 ? std::strerror(errno) : "File not found");
        return ImportResult::Damaged;
    }

    // What kind of file it is, before anything of it is applied: a file of
    // today's format or one that is not a configuration file at all changes
    // nothing.
    const FormatHeaders kind = ScanHeaders(f);
    if (!kind.ReadError.empty()) {
        ErrorInFile(g, kind.ReadError);
        return ImportResult::Damaged;
    }
    if (kind.Current) {
        g.host->MsgBox(std::string("This config file is compatible with your Version: ") + ProgramVersion +
                           " Use File/Open instead.",
                       vbInformation, ProgramTitle);
        return ImportResult::CurrentFormat;
    }
    if (!kind.Old) {
        g.host->MsgBox(
            "The file " + path + " is not a config file from a previous version (<v10). Nothing is imported.",
            vbInformation, ProgramTitle);
        return ImportResult::NotOldFormat;
    }

    f.clear();
    f.seekg(0);
    SetupItemReader items(f);
    ReaderIO io(items);
    SetupItem item;
    int noOfObjects = 0;
    while (!io.Stopped() && items.Next(item)) {
        if (!IsHeaderLine(item)) {
            io.BetweenSections(item);
            continue;
        }
        io.Header();
        const std::string& h = item.Text;
        if (h == OldVersionHeader) {
            noOfObjects = kOldSlots;
            g.NoOfBaseStations = 0;
            continue;
        }
        void (*visit)(SetupIO&, Global_Module&) = nullptr;
        int objects = noOfObjects;
        for (const OldSection& s : kOldSections)
            if (h == s.Header) visit = s.Visit;
        if (!visit &&
            (Among(h, kCountedSections) || Among(h, kFifteenObjectSections) || Among(h, kGeneralSections))) {
            if (const SetupSection* s = FindSection(h)) visit = s->Visit;
            if (Among(h, kFifteenObjectSections)) objects = kOldSlots;
        }
        if (!visit) continue;
        io.SetNoOfObjects(objects);
        io.BeginSection(h);
        visit(io, g);
        io.EndSection();
    }
    if (!items.ReadError().empty() || io.Stopped()) {
        // What was read stays; the layout is not converted. Half old, half
        // imported, it is not saved over the default file at exit.
        ErrorInFile(g, items.ReadError().empty() ? io.Damage() : items.ReadError(), NotWrittenOverText);
        g.SaveSetupAtExit = false;
        return ImportResult::Damaged;
    }
    // Values that had to be corrected, and a section whose values moved or
    // whose Class A count differs from the one before: the rest is read and
    // converted as usual, but not saved over the default file at exit.
    const std::string moved = io.NotAsWritten();
    ReportRead(g, path, io, moved);
    ConvertLayout(g);
    if (!moved.empty()) {
        g.SaveSetupAtExit = false;
        return ImportResult::MovedValues;
    }
    return ImportResult::Converted;
}

}  // namespace kw
