#include "encode/fi_clearance_ship_cargo.h"

#include <algorithm>

#include "core/global_module.h"
#include "encode/app_data.h"

namespace kw {

namespace {

static_assert(FI24Layout::SOLASStatus(FI24Layout::NoOfSOLASItems).Last + 1 == FI24Layout::IceClass.First);

}  // namespace

void Write_FI18(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI18Layout;
    const int d = Position;
    const ClearanceTimeData& c = Vessel.Clearance;
    Value_To_Bits(Vessel.LinkageId, At(L::LinkageId, d), Bits);
    Value_To_Bits(c.UTCMonth, At(L::UTCMonth, d), Bits, kNA);
    Value_To_Bits(c.UTCDay, At(L::UTCDay, d), Bits, kNA);
    Value_To_Bits(c.UTCHour, At(L::UTCHour, d), Bits, kNA);
    Value_To_Bits(c.UTCMinute, At(L::UTCMinute, d), Bits, kNA);
    // An empty text leaves zero bits, which read as "@" characters.
    Text_To_Bits(c.PortBerth, At(L::PortBerth, d), Bits);
    Text_To_Bits(c.Destination, At(L::Destination, d), Bits);
    Value_To_Bits(AIS_Position1000(c.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(c.Lat), At(L::Lat, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI24(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI24Layout;
    const int d = Position;
    const ExtShipData& x = Vessel.ExtShip;
    // Not available is 0 for the linkage ID (1023 is a valid one) and the air
    // draught (8191 is 81.91 m or more).
    Value_To_Bits(Vessel.LinkageId == BlockNA::Value ? L::LinkageIdNotAvailable : Vessel.LinkageId,
                  At(L::LinkageId, d), Bits);
    Code_To_Bits(AIS_Hundredths(x.AirDraught), L::AirDraughtCodes, At(L::AirDraught, d), Bits,
                 x.AirDraught == BlockNA::Value);
    Text_To_Bits(Vessel.DGCargo.LastPort, At(L::LastPort, d), Bits);
    Text_To_Bits(Vessel.DGCargo.NextPort, At(L::NextPort, d), Bits);
    Text_To_Bits(x.SecondPort, At(L::SecondPort, d), Bits);
    for (int i = 1; i <= L::NoOfSOLASItems; ++i) {
        Value_To_Bits(x.SOLASStatus[i], At(L::SOLASStatus(i), d), Bits);
    }
    Value_To_Bits(x.IceClass, At(L::IceClass, d), Bits, kNA);
    Value_To_Bits(x.ShaftHorsePower, At(L::ShaftHorsePower, d), Bits, kNA);
    Value_To_Bits(x.VHFChannel, At(L::VHFChannel, d), Bits);
    Text_To_Bits(x.LloydsShipType, At(L::LloydsShipType, d), Bits);
    Value_To_Bits(x.GrossTonnage, At(L::GrossTonnage, d), Bits, kNA);
    Value_To_Bits(x.LadenBallast, At(L::LadenBallast, d), Bits);
    Value_To_Bits(x.HeavyFuelOil, At(L::HeavyFuelOil, d), Bits);
    Value_To_Bits(x.LightFuelOil, At(L::LightFuelOil, d), Bits);
    Value_To_Bits(x.Diesel, At(L::Diesel, d), Bits);
    Value_To_Bits(x.BunkerOil, At(L::BunkerOil, d), Bits, kNA);
    Value_To_Bits(AIS_PersonsOnBoard(Vessel.PersonsOnBoard), At(L::PersonsOnBoard, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI25(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI25Layout;
    namespace R = CargoRowLayout;
    const int d = Position;
    const DangerousCargo25Data& c = Vessel.DGCargo25;
    Value_To_Bits(c.AmountUnit, At(L::AmountUnit, d), Bits);
    // This field has no not-available code of its own: 0 stands for it.
    Value_To_Bits(c.TotalAmount == BlockNA::Value ? 0.0f : c.TotalAmount, At(L::TotalAmount, d), Bits);
    const int n = std::clamp<int>(c.CargoCount, 0, MaxCargoRows);
    for (int i = 1; i <= n; ++i) {
        const int r = d + L::RowStart(i) - 1;
        const Integer code = c.CodeType[i];
        Value_To_Bits(code, At(R::CodeType, r), Bits);
        switch (code) {
            case 1:  // IMDG Code
                Value_To_Bits(c.IMDGClass[i], At(R::IMDGClass, r), Bits);
                break;
            case 2:  // IGC Code
                Value_To_Bits(c.UNNumber[i], At(R::UNNumber, r), Bits);
                break;
            case 3:  // BC Code: the IMDG class only for materials hazardous in bulk (class B)
                Value_To_Bits(c.BCClass[i], At(R::BCClass, r), Bits);
                if (c.BCClass[i] == R::BCClassB) Value_To_Bits(c.IMDGClass[i], At(R::BCIMDGClass, r), Bits);
                break;
            case 4:  // MARPOL Annex I
                Value_To_Bits(c.OilType[i], At(R::OilType, r), Bits);
                break;
            case 5:  // MARPOL Annex II
                Value_To_Bits(c.MarpolCategory[i], At(R::MarpolCategory, r), Bits);
                break;
            default:  // not available, regional use and codes without data: the row's data stay zero
                break;
        }
    }
    Position = static_cast<Integer>(d + L::NoOfBits(n));
}

}  // namespace kw
