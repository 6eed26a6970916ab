#include "object_window/record_display.h"

#include <cmath>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {
std::string Two(int v) { return Format(v, "00"); }

std::string EtaText(VBDate eta) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int m = Month(eta);
    const std::string month = m >= 1 && m <= 12 ? kMonths[m - 1] : "";
    return Two(Day(eta)) + " " + month + "  " + Two(Hour(eta)) + ":" + Two(Minute(eta));
}
}  // namespace

RecordTexts DisplayTexts(Global_Module& g, int slot) {
    const AISObject& o = g.AISObjects[slot];
    const bool sar = slot >= 16 && slot <= 18;
    const bool longRange = slot >= 28 && slot <= 30;
    RecordTexts t;
    auto& box = t.txtData;
    box[1] = o.Lat == 91 ? "n/a" : LatLon_To_Text(g, o.Lat, "LAT");
    box[2] = o.Lon == 181 ? "n/a" : LatLon_To_Text(g, o.Lon, "LON");
    const bool sogNA = sar ? o.SOG == AISObject::SOGNotAvailableSAR
                           : (o.SOG == AISObject::SOGNotAvailable ||
                              (longRange && o.SOG == AISObject::SOGNotAvailableLongRange));
    box[3] = sogNA ? "n/a" : Format(o.SOG, "0.0");
    box[4] = o.COG == 360 || (longRange && o.COG == 511) ? "n/a" : Format(o.COG, "000.0");
    t.headingNA = o.Heading == 511;
    box[5] = t.headingNA ? "n/a" : Format(o.Heading, "000");
    t.rotOption = std::fabs(o.ROT) >= 709;
    box[6] = t.rotOption ? "n/a" : Format(o.ROT, "0.0");
    box[7] = Distance_To_Text(g, g.ObjRange[slot]);
    box[8] = Bearing_To_Text(g, g.ObjBearing[slot]);
    box[10] = Format(o.MMSI, "000000000");
    box[11] = slot >= 22 && slot <= 24 ? o.Name + o.NameExtension : o.Name;
    box[12] = o.CallSign;
    box[13] = Str(o.IMONumber);
    box[14] = Str(o.DimA);
    box[15] = Str(o.DimB);
    box[16] = Str(o.DimC);
    box[17] = Str(o.DimD);
    t.lblLength = Str(o.DimA + o.DimB) + " m";
    t.lblBredth = Str(o.DimC + o.DimD) + " m";
    box[18] = o.VendorIdText;
    box[20] = o.Destination;
    t.cmdETA = o.ETA != 0 ? EtaText(o.ETA) : "n/a";
    box[23] = Format(o.Draught, "0.0");
    return t;
}

}  // namespace kw
