#include "decode/position_input.h"

#include <cmath>

#include "core/ais_object.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "decode/nmea_fields.h"
#include "decode/sentence_fields.h"
#include "sim/simulation_tick.h"

namespace kw {

namespace {

// Degrees in the first `width` characters, minutes after them.
double NMEAAngleToRad(std::string_view field, int width, bool negative) {
    const auto part = [](std::string_view t) { return t.empty() ? 0.0 : NMEAFieldValue(t); };
    const std::size_t w = static_cast<std::size_t>(width);
    const double degrees = part(field.substr(0, w));
    const double minutes = part(field.size() > w ? field.substr(w) : std::string_view{});
    const double value = degrees + minutes / 60;
    return (negative ? -value : value) * kPi / 180;
}

// hhmmss.ss as hh:mm:ss.ss.
std::string TimeText(const std::string& field) {
    const auto part = [&field](std::size_t from, std::size_t n) {
        return from < field.size() ? field.substr(from, n) : std::string();
    };
    return part(0, 2) + ":" + part(2, 2) + ":" + part(4, std::string::npos);
}

}  // namespace

double NMEALatToRad(std::string_view field, std::string_view hemisphere) {
    return NMEAAngleToRad(field, 2, hemisphere == "S");
}

double NMEALonToRad(std::string_view field, std::string_view hemisphere) {
    return NMEAAngleToRad(field, 3, hemisphere == "W");
}

namespace {

void FillGGA(SentenceFields& f, GGARecord& GGA) {
    GGA.UTCTime = TimeText(f.Text(1));
    GGA.Lat = NMEALatToRad(f.Text(2), f.Text(3));
    GGA.Lon = NMEALonToRad(f.Text(4), f.Text(5));
    f.Read(6, GGA.Quality);
    f.Read(7, GGA.NoOfSat);
    f.Read(8, GGA.HDOP);
    f.Read(9, GGA.Altitude);
    GGA.AltitudeUnit = f.FirstChar(10);
    f.Read(11, GGA.GeoidSep);
    GGA.GeoidSepUnit = f.FirstChar(12);
    f.Read(13, GGA.DGPSAge);
    f.Read(14, GGA.DGPSStation);
}

void FillGNS(SentenceFields& f, GNSRecord& GNS) {
    GNS.UTCTime = TimeText(f.Text(1));
    GNS.Lat = NMEALatToRad(f.Text(2), f.Text(3));
    GNS.Lon = NMEALonToRad(f.Text(4), f.Text(5));
    GNS.Mode = f.Text(6);
    f.Read(7, GNS.NoOfSat);
    f.Read(8, GNS.HDOP);
    f.Read(9, GNS.Altitude);
    f.Read(10, GNS.GeoidSep);
    f.Read(11, GNS.DGPSAge);
    f.Read(12, GNS.DGPSStation);
}

void FillGLL(SentenceFields& f, GLLRecord& GLL) {
    GLL.Lat = NMEALatToRad(f.Text(1), f.Text(2));
    GLL.Lon = NMEALonToRad(f.Text(3), f.Text(4));
    GLL.UTCTime = TimeText(f.Text(5));
    GLL.Status = f.FirstChar(6);
    GLL.Mode = f.FirstChar(7);
}

void FillRMC(SentenceFields& f, RMCRecord& RMC) {
    RMC.UTCTime = TimeText(f.Text(1));
    RMC.Status = f.Text(2);
    RMC.Lat = NMEALatToRad(f.Text(3), f.Text(4));
    RMC.Lon = NMEALonToRad(f.Text(5), f.Text(6));
    f.Read(7, RMC.SOG);
    f.Read(8, RMC.COG);
    RMC.DateText = f.Text(9);
    f.Read(10, RMC.MagVar);
    RMC.MagVarEW = f.FirstChar(11);
    RMC.Mode = f.FirstChar(12);
}

// How each formatter is cut: the number of cuts and the latitude field (the
// longitude field is two after it).
struct PositionLayout {
    int Cuts;
    int LatField;
};
constexpr PositionLayout kGGA{14, 2}, kGNS{12, 2}, kGLL{7, 1}, kRMC{12, 3};

// Cuts and fills the record; true when both position fields held a text.
template <class Record>
bool Parse(Global_Module& g, std::string_view Sentence, const char* Formatter, PositionLayout l,
           void (*Fill)(SentenceFields&, Record&), Record& r) {
    SentenceFields f(g, Sentence, Formatter, l.Cuts, l.Cuts);
    Fill(f, r);
    return !f.Text(l.LatField).empty() && !f.Text(l.LatField + 2).empty();
}

struct ReceivedPosition {
    double Lat = 0, Lon = 0;  // radians
    bool Known = false;
};

template <class Record>
ReceivedPosition PositionOf(Global_Module& g, std::string_view Sentence, const char* Formatter,
                            PositionLayout l, void (*Fill)(SentenceFields&, Record&)) {
    Record r{};  // fresh for every sentence
    const bool known = Parse(g, Sentence, Formatter, l, Fill, r);
    return {r.Lat, r.Lon, known};
}

}  // namespace

void ExtractGGA(Global_Module& g, std::string_view Sentence, GGARecord& GGA) {
    Parse(g, Sentence, "GGA", kGGA, FillGGA, GGA);
}
void ExtractGNS(Global_Module& g, std::string_view Sentence, GNSRecord& GNS) {
    Parse(g, Sentence, "GNS", kGNS, FillGNS, GNS);
}
void ExtractGLL(Global_Module& g, std::string_view Sentence, GLLRecord& GLL) {
    Parse(g, Sentence, "GLL", kGLL, FillGLL, GLL);
}
void ExtractRMC(Global_Module& g, std::string_view Sentence, RMCRecord& RMC) {
    Parse(g, Sentence, "RMC", kRMC, FillRMC, RMC);
}

void Update_RefPosition(Global_Module& g, std::string_view Sentence, std::string_view Formatter) {
    if (!g.NMEAFromECDIS) return;
    ReceivedPosition p;
    if (Formatter == "GGA") p = PositionOf(g, Sentence, "GGA", kGGA, FillGGA);
    if (Formatter == "GNS") p = PositionOf(g, Sentence, "GNS", kGNS, FillGNS);
    if (Formatter == "GLL") p = PositionOf(g, Sentence, "GLL", kGLL, FillGLL);
    if (Formatter == "RMC") p = PositionOf(g, Sentence, "RMC", kRMC, FillRMC);
    const double lat = p.Lat * 180 / kPi, lon = p.Lon * 180 / kPi;
    // An application without a fix sends empty fields: no reason to move the
    // whole scenario to 0 N 0 E. A position off the globe is no position.
    if (!p.Known || !(std::fabs(lat) <= 90) || !(std::fabs(lon) <= 180)) return;
    const double fromLat = g.RefLat, fromLon = g.RefLon;
    g.RefLat = lat;
    g.RefLon = lon;
    if (g.AskMoveTargets) {
        // Cleared first: a position arriving while the box is open asks nothing.
        g.AskMoveTargets = false;
        // The question does not hold up the input; Yes moves the objects
        // to the reference current when it is given.
        g.host->MsgBoxLater(
            "Reference position about to be changed. Do you want to move all targets accordingly?",
            vbYesNo + vbQuestion, ProgramTitle, [&g, fromLat, fromLon](int answer) {
                if (answer == vbYes) Move_AllTargets(g, fromLat, fromLon);
            });
    }
    g.host->RecordChanged(0);  // the object table shows the new reference
}

}  // namespace kw
