#include "msg_dialogs/group_assignment.h"

#include "core/ais_tables.h"
#include "core/vb.h"

namespace kw {

const std::vector<RecordListSpec>& Msg23Lists() {
    static const std::vector<RecordListSpec> lists = {
        {"cmbStationType", "Station type", &AISObject::Msg23StationType,
         IndexList({"0- Default, all", "1- Class A mobile stations only", "2- All types of Class B",
                    "3- SAR Aircraft", "4- Class B SO only", "5- Class B CS only", "6- inland waterway",
                    "7- regional use", "8- regional use", "9- regional use", "10- Base station coverage area",
                    "11- reserved for future use", "12- reserved for future use",
                    "13- reserved for future use", "14- reserved for future use",
                    "15- reserved for future use"})},
        TxRxModeList(),
        {"cmbReportingInterval", "Reporting Interval", &AISObject::Msg23ReportInterval,
         IndexList({"0- As given by the aut mode", "1- 10 min", "2- 6 min", "3- 3 min", "4- 1 min",
                    "5- 30 sec", "6- 15 sec", "7- 10 sec", "8- 5 sec", "9- 2 sec",
                    "10- Next shorter reporting interval", "11- Next longer reporting interval",
                    "12- Reserved for future use", "13- Reserved for future use",
                    "14- Reserved for future use", "15- Reserved for future use"})},
        {"cmbQuietTime", "Quiet time", &AISObject::Msg23QuietTime,
         IndexList({"0- Default, no quiet time", "1- 1 to 15 min"})},
    };
    return lists;
}

namespace {

// The code right-aligned in three characters: "  0", " 10", " 9" for two.
std::string Code(int code, std::size_t width) {
    const std::string s = std::to_string(code);
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

}  // namespace

CodeList Msg23ShipList(const AISTables& t) {
    std::vector<Integer> codes = {0, 10, 20};
    for (Integer c = 30; c <= 40; ++c) codes.push_back(c);
    for (Integer c = 50; c <= 59; ++c) codes.push_back(c);
    for (Integer c : {60, 70, 80, 90}) codes.push_back(c);
    CodeList l;
    for (Integer c : codes) {
        l.Items.push_back(Code(c, 3) + " - " + t.ShipTypeText[c]);
        l.Codes.push_back(c);
    }
    return l;
}

CodeList Msg23CargoList(const AISTables& t) {
    std::vector<std::string> items = {" 0 - Not specified"};
    for (int n = 1; n <= 9; ++n) items.push_back(Code(n, 2) + " - " + t.CargoTypeText[n]);
    return IndexList(std::move(items));
}

bool ExactShipType(Integer code) { return (code >= 30 && code <= 39) || (code >= 50 && code <= 59); }

ShipTypeShown Msg23_ShipTypeShown(const CodeList& ships, Integer ShipType) {
    if (ExactShipType(ShipType)) return {ships.IndexOf(ShipType), 0, false};
    const int decade = static_cast<int>(Int(ShipType / 10.0)) * 10;
    const int digit = ShipType - decade;
    return {ships.IndexOf(static_cast<Integer>(decade)), digit, true};
}

bool Msg23_ShipChosen(AISObject& v, const CodeList& ships, int shipIndex, int cargoIndex) {
    const Integer c = ships.CodeAt(shipIndex);
    if (ExactShipType(c)) {
        v.ShipType = c;
        return false;
    }
    v.ShipType = static_cast<Integer>(c + cargoIndex);
    return true;
}

void Msg23_CargoChosen(AISObject& v, const CodeList& ships, int shipIndex, int cargoIndex) {
    v.ShipType = shipIndex < 0 ? Integer{0} : static_cast<Integer>(ships.CodeAt(shipIndex) + cargoIndex);
}

}  // namespace kw
