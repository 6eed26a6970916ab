/*
 * Turns own-ship records and the host's clock into sentences. A timed builder takes one
 * ClockReading per sentence, directly or through NMEATime, and TimeField prints it; PositionFields
 * and AngleField guard against rounding that would leave the valid range. The builders stream
 * their fields into a SentenceText, which sets the commas and adds the checksum at the end. They
 * read the records without changing them; Init_OwnShipNMEA sets the talkers and fixed values
 * beforehand.
 */
#include "encode/ownship_sentences.h"

#include <cmath>
#include <string_view>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "encode/sentences.h"

namespace kw {

namespace {

constexpr long long kMsPerDay = 86400000;

// One reading of the clock: the whole second as a date, and the milliseconds
// past it.
struct ClockReading {
    VBDate T = 0;
    int Ms = 0;
};

// Turns the fraction of the day into milliseconds, then puts the whole seconds back as a fraction:
// .5 gives 43200000 ms or 43200 s, and with a UTCOffset of -60 it becomes 39600 s, 11:00. The
// offset is in whole minutes, so it never alters Ms.
ClockReading ReadClock(Global_Module& g, bool ApplyOffset) {
    const double now = g.host->Now();
    double day = std::floor(now);
    long long ms = std::llround((now - day) * static_cast<double>(kMsPerDay));
    // Rounding can reach a full day in the last half millisecond before midnight; the reading then
    // becomes 0 ms of the next day.
    if (ms >= kMsPerDay) {
        day += 1;
        ms -= kMsPerDay;
    }
    long long seconds = ms / 1000;
    // The sum may leave the range of one day, and the date then moves with the time: 00:30 with an
    // offset of -60 is -1800 s, which is 23:30 of the day before.
    if (ApplyOffset) seconds += static_cast<long long>(g.UTCOffset) * 60;
    return {day + static_cast<double>(seconds) / 86400.0, static_cast<int>(ms % 1000)};
}

std::string TimeField(const ClockReading& c, Integer Decimals) {
    std::string s = FormatDate(c.T, "hhmmss");
    if (Decimals >= 1 && Decimals <= 3) {
        int digits = c.Ms;
        // Integer division cuts the surplus digits: 257 ms with two decimals gives 25.
        for (int i = Decimals; i < 3; ++i) digits /= 10;
        std::string frac = std::to_string(digits);
        s += '.';
        // Restores leading zeros lost as a number: 57 ms with two decimals gives 5, written ".05".
        // Ms stays below 1000, so frac is never longer than Decimals and the subtraction cannot
        // wrap.
        s.append(static_cast<std::size_t>(Decimals) - frac.size(), '0');
        s += frac;
    }
    return s;
}

// "ddmm.mmmm,N" (latitude) or "dddmm.mmmm,E" (longitude). Minutes that round
// up to 60 carry into the degrees, so the field stays a valid angle.
std::string PositionFields(double value, bool isLat, Integer PosDecimals) {
    // The test below is negated so that NaN, which fails any comparison, is caught too. Its lone
    // comma still makes two empty fields, so the fields after the position keep their places.
    const double magnitude = std::fabs(value);
    // Only a corrupt record holds these; empty fields beat a garbage angle.
    if (!(magnitude < 1e6)) return ",";
    long long degrees = static_cast<long long>(Int(magnitude));
    std::string pattern = "00";
    if (PosDecimals > 0) pattern += '.' + std::string(static_cast<std::size_t>(PosDecimals), '0');
    std::string minutes = FormatNMEA((magnitude - static_cast<double>(degrees)) * 60, pattern);
    // Whether the minutes round up shows only in the formatted text. With four decimals,
    // 9.99999999 degrees leaves 59.9999994 minutes, printed as "60.0000"; the carry makes it
    // "1000.0000,N".
    if (minutes.rfind("60", 0) == 0) {
        ++degrees;
        minutes = FormatNMEA(0.0, pattern);
    }
    std::string s = Format(degrees, isLat ? "00" : "000");
    s += minutes;
    s += ',';
    // The sign survives only in value, since the digits come from the magnitude. Zero counts as
    // north or east.
    s += isLat ? (value >= 0 ? 'N' : 'S') : (value >= 0 ? 'E' : 'W');
    return s;
}

// Collects one sentence. Each << writes its comma before the field, so an empty field still holds
// its place. A field text is not checked for commas, and PositionFields relies on that to deliver
// two fields in one step.
class SentenceText {
  public:
    SentenceText(std::string_view talker, std::string_view formatter) {
        s_ = '$';
        s_ += talker;
        s_ += formatter;
    }
    SentenceText& operator<<(std::string_view field) {
        s_ += ',';
        s_ += field;
        return *this;
    }
    // Appends to the stored text itself, so call it once, after the last field.
    std::string Finish(bool ChecksumDisabled) {
        AppendChecksum(s_, ChecksumDisabled);
        return s_;
    }

  private:
    std::string s_;
};

// The three integer places give leading zeros: 7.5 with one decimal is "007.5".
std::string ValuePattern(Integer Decimals) {
    switch (Decimals) {
        case 0:
            return "000";
        case 2:
            return "000.00";
        case 3:
            return "000.000";
        default:
            return "000.0";
    }
}

std::string Generate_Value(std::string_view formatter, const NMEAValueRecord& r, const std::string& value,
                           std::string_view last, bool ChecksumDisabled) {
    SentenceText s(r.Talker, formatter);
    s << value << last;
    return s.Finish(ChecksumDisabled);
}

// A course or heading field: a value below a full turn that rounds up to 360
// in the pattern (359.96 in "000.0") is written as 0, since the field's range
// ends below 360. Larger values (a not-available 360 or 511) go out as they are.
std::string AngleField(Single value, std::string_view pattern) {
    // The text is read back as a number because the pattern decides whether the value rounds up:
    // 359.96 reaches 360 in "000.0" but not in "000.00".
    const std::string s = FormatNMEA(value, pattern);
    return value < 360 && ValDecimal(s) >= 360 ? FormatNMEA(0.0f, pattern) : s;
}

}  // namespace

void Init_OwnShipNMEA(Global_Module& g) {
    const std::string& t = g.TalkerID;

    GGARecord& gga = g.OwnGGA;
    gga.Talker = t;
    gga.Quality = 1;
    gga.NoOfSat = 7;
    gga.HDOP = 1.2f;
    gga.Altitude = 0;
    gga.AltitudeUnit = "M";
    gga.GeoidSep = 0;
    gga.GeoidSepUnit = "M";
    gga.DGPSAge = 0;
    gga.DGPSStation = 0;

    GNSRecord& gns = g.OwnGNS;
    gns.Talker = t;
    gns.Mode = "AN";
    gns.NoOfSat = 7;
    gns.HDOP = 1.2f;
    gns.Altitude = 0;
    gns.GeoidSep = 0;
    gns.DGPSAge = 0;
    gns.DGPSStation = 0;

    g.OwnGLL.Talker = t;
    g.OwnGLL.Status = "A";
    g.OwnGLL.Mode = "A";

    g.OwnVTG.Talker = t;
    g.OwnVTG.COGMag = 0;
    g.OwnVTG.SOGKmh = 0;
    g.OwnVTG.Mode = "A";

    // MagVarEW and NavStatus, which GenerateRMC also sends, are not set here and keep their
    // contents.
    g.OwnRMC.Talker = t;
    g.OwnRMC.Status = "A";
    g.OwnRMC.MagVar = 0;
    g.OwnRMC.Mode = "A";

    g.OwnHDT.Talker = t;
    g.OwnROT.Talker = t;
    g.OwnROT.Status = "A";

    g.OwnZDA.Talker = t;
    g.OwnZDA.ZoneHours = 0;
    g.OwnZDA.ZoneMinutes = 0;
}

// Each call reads the clock anew, so a sentence that needs both time and date calls ReadClock
// itself.
std::string NMEATime(Global_Module& g, Integer Decimals, Integer /*TimeSource*/, bool ApplyOffset) {
    return TimeField(ReadClock(g, ApplyOffset), Decimals);
}

std::string GenerateGGA(Global_Module& g, const GGARecord& GGA, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled) {
    SentenceText s(GGA.Talker, "GGA");
    // Receivers know fields by their place, so the order is fixed. The twelve insertions make
    // fourteen fields, as each position counts for two.
    s << NMEATime(g, TimeDecimals, TimeSource, g.UTCAuto != 0) << PositionFields(GGA.Lat, true, PosDecimals)
      << PositionFields(GGA.Lon, false, PosDecimals) << Format(GGA.Quality, "0") << Format(GGA.NoOfSat, "0")
      << FormatNMEA(GGA.HDOP, "0.0") << FormatNMEA(GGA.Altitude, "0.0") << GGA.AltitudeUnit
      << FormatNMEA(GGA.GeoidSep, "0.0") << GGA.GeoidSepUnit << FormatNMEA(GGA.DGPSAge, "0.0")
      << Format(GGA.DGPSStation, "0000");
    return s.Finish(ChecksumDisabled);
}

std::string GenerateGNS(Global_Module& g, const GNSRecord& GNS, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled) {
    SentenceText s(GNS.Talker, "GNS");
    s << NMEATime(g, TimeDecimals, TimeSource, g.UTCAuto != 0) << PositionFields(GNS.Lat, true, PosDecimals)
      << PositionFields(GNS.Lon, false, PosDecimals) << GNS.Mode << Format(GNS.NoOfSat, "0")
      << FormatNMEA(GNS.HDOP, "0.0") << FormatNMEA(GNS.Altitude, "0.0") << FormatNMEA(GNS.GeoidSep, "0.0")
      << FormatNMEA(GNS.DGPSAge, "0.0") << Format(GNS.DGPSStation, "0");
    return s.Finish(ChecksumDisabled);
}

std::string GenerateGLL(Global_Module& g, const GLLRecord& GLL, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled) {
    SentenceText s(GLL.Talker, "GLL");
    // Here the position comes before the time, the reverse of GGA and GNS.
    s << PositionFields(GLL.Lat, true, PosDecimals) << PositionFields(GLL.Lon, false, PosDecimals)
      << NMEATime(g, TimeDecimals, TimeSource, g.UTCAuto != 0) << GLL.Status << GLL.Mode;
    return s.Finish(ChecksumDisabled);
}

std::string GenerateRMC(Global_Module& g, const RMCRecord& RMC, Integer PosDecimals, Integer TimeDecimals,
                        Integer /*TimeSource*/, bool ChecksumDisabled) {
    // Time and date of one reading, so that they cannot straddle midnight.
    const ClockReading c = ReadClock(g, g.UTCAuto != 0);
    SentenceText s(RMC.Talker, "RMC");
    s << TimeField(c, TimeDecimals) << RMC.Status << PositionFields(RMC.Lat, true, PosDecimals)
      << PositionFields(RMC.Lon, false, PosDecimals) << FormatNMEA(RMC.SOG, "0.0")
      << AngleField(RMC.COG, "000.0") << FormatDate(c.T, "ddmmyy") << FormatNMEA(RMC.MagVar, "000.0")
      << RMC.MagVarEW << RMC.Mode << RMC.NavStatus;
    return s.Finish(ChecksumDisabled);
}

std::string GenerateVTG(const VTGRecord& VTG, bool ChecksumDisabled) {
    SentenceText s(VTG.Talker, "VTG");
    // Each letter names the reference or unit of the number before it. The # shows a second
    // decimal only when there is one: 12.5 gives "012.5", 12.34 gives "012.34". Knots and km/h are
    // separate record values with no conversion here, so the caller must keep them in step.
    s << AngleField(VTG.COGTrue, "000.0#") << "T" << AngleField(VTG.COGMag, "000.0#") << "M"
      << FormatNMEA(VTG.SOGKnots, "0.0#") << "N" << FormatNMEA(VTG.SOGKmh, "000.0#") << "K" << VTG.Mode;
    return s.Finish(ChecksumDisabled);
}

std::string GenerateHDT(const NMEAValueRecord& HDT, Integer Decimals, bool ChecksumDisabled) {
    // The wrap follows the chosen pattern: with no decimals, 359.6 would round to "360" and goes
    // out as "000".
    return Generate_Value("HDT", HDT, AngleField(HDT.Value, ValuePattern(Decimals)), "T", ChecksumDisabled);
}

std::string GenerateROT(const NMEAValueRecord& ROT, Integer Decimals, bool ChecksumDisabled) {
    // A rate of turn is not an angle within a full circle, so it skips AngleField. Its last field
    // is the record's status, where HDT has a fixed "T".
    return Generate_Value("ROT", ROT, FormatNMEA(ROT.Value, ValuePattern(Decimals)), ROT.Status,
                          ChecksumDisabled);
}

std::string GenerateZDA(Global_Module& g, const ZDARecord& ZDA, Integer TimeDecimals, Integer /*TimeSource*/,
                        bool ChecksumDisabled) {
    // One reading with the offset applied serves the time and the date fields, so they agree:
    // 23:30 on the 31st with an offset of 60 goes out as 00:30 on the 1st.
    const ClockReading c = ReadClock(g, true);
    SentenceText s(ZDA.Talker, "ZDA");
    s << TimeField(c, TimeDecimals) << FormatDate(c.T, "dd") << FormatDate(c.T, "mm")
      << FormatDate(c.T, "yyyy") << Format(g.UTCOffset / 60, "00") << Format(g.ZDAZoneMinutes, "00");
    return s.Finish(ChecksumDisabled);
}

}  // namespace kw
