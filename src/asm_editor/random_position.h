#pragma once
// Random test positions of the binary message panels: a point within one
// degree north and east of the sender.
namespace kw {

struct Global_Module;

struct RandomPosition {
    double Lat;
    double Lon;
};

// The sender's position plus one draw of degrees north, then one east. A
// point past the pole or the date line stays on the globe: the latitude stops
// at 90, the longitude goes on from -180.
RandomPosition RandomPositionNear(Global_Module& g, double Lat, double Lon);

}  // namespace kw
