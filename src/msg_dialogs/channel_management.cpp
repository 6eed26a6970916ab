#include "msg_dialogs/channel_management.h"

namespace kw {

int RecordList_Index(const RecordListSpec& l, const AISObject& v) { return l.List.IndexOf(v.*l.Field); }

void RecordList_Chosen(const RecordListSpec& l, AISObject& v, int index) {
    v.*l.Field = l.List.CodeAt(index);
}

const RecordListSpec& TxRxModeList() {
    static const RecordListSpec list = {
        "cmbTxRxMode", "TxRx Mode", &AISObject::TxRxMode,
        IndexList({"0- Tx A/Tx B, Rx A/Rx B", "1- Tx A, Rx A/Rx B", "2- Tx B, Rx A/Rx B"})};
    return list;
}

const std::vector<RecordListSpec>& Msg22Lists() {
    static const std::vector<RecordListSpec> lists = {
        TxRxModeList(),
        {"cmbPower", "Power", &AISObject::Msg22Power, IndexList({"0- High", "1- Low"})},
        {"cmbAddressed", "Addressed/ Broadcast", &AISObject::Msg22Addressed,
         IndexList({"0- Broadcast", "1- Addressed"})},
        {"cmbChA", "Channel A Bandwidth", &AISObject::Msg22BandwidthA, IndexList({"0- Default", "1- Spare"})},
        {"cmbChB", "Channel B Bandwidth", &AISObject::Msg22BandwidthB,
         IndexList({"0- Default", "1- 12.5 kHz"})},
        // Zone size code 0 is not offered.
        {"cmbTransZone", "Transitional Zone Size", &AISObject::Msg22ZoneSize, NumberList(1, 7)},
    };
    return lists;
}

void Msg22_Load(AISObject& v) {
    if (v.Msg22ZoneSize == 0) v.Msg22ZoneSize = 4;
}

const std::array<AreaCornerSpec, 4>& AreaCorners() {
    static const std::array<AreaCornerSpec, 4> corners = {{
        {" Lat #1", &AISObject::AreaLat1, "LAT"},
        {" Lon #1", &AISObject::AreaLon1, "LON"},
        {" Lat #2", &AISObject::AreaLat2, "LAT"},
        {" Lon #2", &AISObject::AreaLon2, "LON"},
    }};
    return corners;
}

}  // namespace kw
