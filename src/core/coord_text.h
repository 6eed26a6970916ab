#pragma once
// Latitude, longitude, distance and bearing as text in the user's display
// formats (GeoFormat, DistFormat, BrgFormat), and back. Stored units:
// degrees (north and east positive), metres, radians (0 to below 2 pi).
// Text is Windows-1252: the degree sign is the single byte 0xB0.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// ---- Formatters (no leading blank) ----------------------------------------
// `kind` is "LAT" (two-digit degrees, N/S), "LON" (three digits, E/W) or
// anything else (three digits, no hemisphere), compared in capitals.

// 69.6433056, "LAT", 3 -> 69° 38.598' N
std::string FormatDegMin(double value, std::string_view kind, int decimals, char decimalSeparator = '.');
// 69.6433056, "LAT", 2 -> 69° 38' 35.90" N
std::string FormatDegMinSec(double value, std::string_view kind, int decimals, char decimalSeparator = '.');
// Grouped in thousands with blanks: 1234567.891, "0.00" -> 1 234 567.89
std::string FormatDistance(double value, std::string_view mask, char decimalSeparator = '.');

// ---- Interactive parsers ---------------------------------------------------
// They accept free typing ("69 38 35.9 N", "69°38'35.9\"N", "18 56 48.4 ø"),
// correct what they can and tell the user in a message box. The text is
// rewritten in display form (unless it could not be read at all, when the
// result is 0 and the text stays as typed). "BRG" kind: 0 to below 360.

double ParseDegMinSec(Global_Module& g, std::string& text, std::string_view kind, int decimals);
double ParseDegMin(Global_Module& g, std::string& text, std::string_view kind, int decimals);
// For the built-in positions: "69°38'35.9N" -> 69.6433056; every kind but
// "LAT" is a longitude. Its boxes are plain ones.
double DMSToDegrees(Global_Module& g, std::string& text, std::string_view kind);

// ---- Text operations in the program-wide formats ---------------------------
// The *_To_Text results start with one blank.

std::string LatLon_To_Text(Global_Module& g, double value, std::string_view kind);
double Text_To_LatLon(Global_Module& g, std::string& text, std::string_view kind);
std::string Distance_To_Text(Global_Module& g, double metres);
double Text_To_Distance(Global_Module& g, const std::string& text);
std::string Bearing_To_Text(Global_Module& g, double radians);
double Text_To_Bearing(Global_Module& g, std::string& text);

// The widest texts of the above in the formats now in force, which a box of
// them must show whole: a latitude far south ("LAT") or a longitude far west
// (any other kind), half the earth's circumference, a bearing just short of
// a full turn.
std::string WidestLatLonText(Global_Module& g, std::string_view kind);
std::string WidestDistanceText(Global_Module& g);
std::string WidestBearingText(Global_Module& g);

}  // namespace kw
