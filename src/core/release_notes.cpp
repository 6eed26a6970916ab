#include "core/release_notes.h"

#include <cstring>
#include <sstream>

namespace kw {

namespace {

constexpr ReleaseNote kNotes[] = {
    {"10.01", "2025-03",
     "TCP/IP connection list keeps its position. IEC 61162-450 settings: text string tag added."},
    {"10.00", "2025-01",
     "New config file 'Kelpwind10.ini' with 30 user controlled objects: 10 Class A vessels, 5 base stations, "
     "3 SAR aircrafts, 3 Class B vessels, 3 AtoN, 3 AIS-SART and 3 long-range vessels. Config files from "
     "previous versions can be imported with File/Import."},
    {"9.09", "2024-10", "Heartbeat sentence every 15 or 30 seconds."},
    {"9.08", "2024-04", "UDP unicast to one remote IP address in addition to broadcast."},
    {"9.07", "2023-11", "IEC 61162-450 framing with UdPbC header and TAG blocks s, d, n, g, c and t."},
    {"9.06", "2023-05", "Own ship NMEA sentences: GNS added as alternative to GGA and GLL."},
    {"9.05", "2022-10", "Link to Tidewell: radar targets follow the simulated vessels."},
    {"9.04", "2022-03", "Fi 22/23 area notice with up to 10 sub-areas, user controlled or random."},
    {"9.03", "2021-09", "EPIRB-AIS with hex id and UTC offset. MOB and EPIRB selected by MMSI."},
    {"9.02", "2021-02", "Simulation of merged and cutted messages for receiver tests."},
    {"9.01", "2020-06", "IEC 62388 Ed.2 test scenarios with freeze at the check points."},
    {"9.00", "2019-09",
     "Random objects of all kinds, up to 10000 Class A vessels, around the reference position."},
    {"8.08", "2019-06", "Fi 29 text description and Fi 31 meteorological and hydrological data."},
    {"8.07", "2019-01", "Fi 26 environmental sensor reports."},
    {"8.06", "2018-08", "Fi 21 weather observation, type 0 and type 1."},
    {"8.05", "2018-03", "Fi 19 traffic signal and Fi 20 berthing data."},
    {"8.04", "2017-11",
     "Fi 18 clearance time to enter port, Fi 24 extended ship data and Fi 25 dangerous cargo."},
    {"8.03", "2017-08", "Fi 27/28 route information."},
    {"8.02", "2017-05", "Binary message editor with code tables for all IMO SN.1/Circ.289 messages."},
    {"8.01", "2017-04", "IMO SN.1/Circ.289 is the default binary message standard."},
    {"8.00", "2017-03", "VTS synthetic targets from base station, user defined and random."},
    {"7.08", "2016-12", "Comment blocks with time, destination, info, source and counter."},
    {"7.07", "2016-07",
     "Acknowledgement handling of ABM and BBM: None, No Transmit, Transmit, Transmit and Receive."},
    {"7.06", "2016-02",
     "AIR interrogations from the connected application are answered by the simulated stations."},
    {"7.05", "2015-09", "VSD from the connected application updates the own ship voyage data."},
    {"7.04", "2015-05", "Position input from ECDIS: GGA, GNS, GLL and RMC can move the reference position."},
    {"7.03", "2015-02", "Traffic monitor shows either output or input and can be frozen."},
    {"7.02", "2014-12", "TCP/IP server with any number of clients."},
    {"7.01", "2014-10", "UDP broadcast as alternative to comport."},
    {"7.00", "2014-09", "Joystick steering of the selected object."},
    {"6.08", "2014-06", "Alarm table with ALR sentences."},
    {"6.07", "2014-02", "Radar target labels (TLB) for Class A vessels."},
    {"6.06", "2013-10", "Ship static data sentence SSD for the own ship."},
    {"6.05", "2013-07", "Own ship sensor sentences GGA, GLL, RMC, VTG, HDT, ROT and ZDA."},
    {"6.04", "2013-04", "Own ship: the selected vessel is reported as VDO."},
    {"6.03", "2013-01", "Repeat test with repeat indicator 1, 2 and 3 and selectable latency."},
    {"6.02", "2012-11", "Capability and function identifier requests answered by the simulated stations."},
    {"6.01", "2012-10", "UTC inquiry (message 10) answered with message 11."},
    {"6.00", "2012-09", "Received VDM/VDO messages decoded and shown."},
    {"5.08", "2012-06", "Message 27, long-range broadcast, for long-range vessels."},
    {"5.07", "2012-02", "Message 26, multiple slot binary message, with schedule."},
    {"5.06", "2011-10", "Message 25, single slot binary message."},
    {"5.05", "2011-07", "Message 24 part A and B with vendor identification."},
    {"5.04", "2011-04", "Message 23, group assignment command."},
    {"5.03", "2011-01", "Message 22, channel management."},
    {"5.02", "2010-11", "Message 20, data link management."},
    {"5.01", "2010-09", "Message 17, DGNSS broadcast binary message."},
    {"5.00", "2010-08", "Message 16, assigned mode command, and assigned mode of the vessels."},
    {"4.08", "2010-05", "Distance and bearing formats selectable."},
    {"4.07", "2010-01", "Latitude and longitude format selectable."},
    {"4.06", "2009-10", "Checksum can be disabled or falsified."},
    {"4.05", "2009-07", "Talker id AI, BS or user defined."},
    {"4.04", "2009-04", "SOTDMA communication state editor."},
    {"4.03", "2009-02", "Navigational status and special manoeuvre indicator for all vessels."},
    {"4.02", "2008-11", "AIS-SART with bursts of 8 messages every minute."},
    {"4.01", "2008-10", "Long-range vessel with message 27."},
    {"4.00", "2008-09", "Class B CS and SO units with messages 18, 19 and 24."},
    {"3.08", "2008-06", "Aids to navigation: virtual and real, off position and status."},
    {"3.07", "2008-03", "Base station transmission control."},
    {"3.06", "2007-12", "Meteorological and hydrological data, IMO SN/Circ.236."},
    {"3.05", "2007-09", "Dangerous cargo indication, fairway closed and tidal window."},
    {"3.04", "2007-06", "Message 14, safety related broadcast, and message 12, addressed safety message."},
    {"3.03", "2007-03", "Message 8, broadcast binary message."},
    {"3.02", "2006-12", "Message 6, addressed binary message, with acknowledgement message 7."},
    {"3.01", "2006-11", "Items of ITU-R M.1371-3 added to the vessel data."},
    {"3.00", "2006-09", "SAR aircraft with message 9."},
    {"2.08", "2006-06", "Message 5 with ETA and destination."},
    {"2.07", "2006-03", "Rate of turn with the square-root law."},
    {"2.06", "2005-12", "Dead reckoning every second."},
    {"2.05", "2005-10", "Reporting intervals of ITU-R M.1371 by speed and course change."},
    {"2.04", "2005-08", "Base station with message 4."},
    {"2.03", "2005-06", "Range and bearing from the reference position."},
    {"2.02", "2005-04", "Setup file with the scenario."},
    {"2.01", "2005-03", "Object table with all active objects."},
    {"1.10", "2005-01", "Baud rates up to 115200."},
    {"1.09", "2004-12", "Comport selection and setup."},
    {"1.08", "2004-11", "Message 3, position report at assigned schedule."},
    {"1.07", "2004-10", "Message 2."},
    {"1.06", "2004-09", "Up to 10 vessels."},
    {"1.05", "2004-07", "VDM sentences split into two sentences for long messages."},
    {"1.04", "2004-06", "Name, call sign and MMSI editable."},
    {"1.03", "2004-05", "First release: one vessel with message 1 and 5 on one comport."},
};

constexpr std::size_t kTextColumn = 20;  // where descriptions start
constexpr std::size_t kLineWidth = 112;
constexpr std::size_t kStarLine = 114;

std::string Major(const char* version) {
    const char* dot = std::strchr(version, '.');
    return dot ? std::string(version, static_cast<std::size_t>(dot - version)) : std::string(version);
}

// The description from the text column, cut at blanks into lines of at most
// kLineWidth characters; continuation lines are indented to the column.
void AppendWrapped(std::string& out, std::string head, const std::string& text) {
    head.resize(kTextColumn, ' ');
    std::string line = head;
    std::istringstream words(text);
    std::string word;
    bool first = true;
    while (words >> word) {
        if (!first && line.size() + 1 + word.size() > kLineWidth) {
            out += line + "\r\n";
            line = std::string(kTextColumn, ' ');
            first = true;
        }
        if (!first) line += ' ';
        line += word;
        first = false;
    }
    out += line + "\r\n";
}

}  // namespace

const ReleaseNote* ReleaseNotes(int& count) {
    count = static_cast<int>(std::size(kNotes));
    return kNotes;
}

std::string ReleaseNotesText() {
    std::string out;
    std::string major;
    for (const ReleaseNote& n : kNotes) {
        const std::string m = Major(n.Version);
        if (!major.empty() && m != major) out += "\r\n" + std::string(kStarLine, '*') + "\r\n\r\n";
        major = m;
        AppendWrapped(out, std::string("v ") + n.Version + "  " + n.YearMonth, n.Text);
    }
    return out;
}

}  // namespace kw
