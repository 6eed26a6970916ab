#include "encode/fi_clearance_ship_cargo.h"

#include <algorithm>

#include "core/global_module.h"
#include "encode/app_data.h"

namespace kw {

namespace {

static_assert(FI24Layout::SOLASStatus(FI24Layout::NoOfSOLASItems).Last + 1 == FI24Layout::IceClass.First);

// The codes of the list fields: the editor's list indexes.
constexpr FieldCodes kSOLASStatus{0, 3};     // n/a, operational, not operational, no data
constexpr FieldCodes kLadenBallast{0, 2};    // n/a, laden, ballast
constexpr FieldCodes kFuelOnBoard{0, 3};     // n/a, no, yes, not in use
constexpr FieldCodes kAmountUnit{0, 3};      // n/a, kg, tonnes, 1000 tonnes
constexpr FieldCodes kCodeType{0, 6};        // n/a, IMDG, IGC, BC, MARPOL I, MARPOL II, regional use
constexpr FieldCodes kIMDGClass{0, 127};     // 7-bit list index
constexpr FieldCodes kBCClass{0, 4};         // n/a, A, B, C, MHB
constexpr FieldCodes kOilType{0, 8};         // n/a, asphalt solutions ... naphtha
constexpr FieldCodes kMarpolCategory{0, 4};  // n/a, X, Y, Z, other
// 0 is "not available" for the UN number and the amount.
constexpr FieldCodes kUNNumber{0, 3364, 0};
constexpr FieldCodes kTotalAmount{0, 1023, 0};
// 18-bit and 14-bit values whose all ones is "not available".
constexpr FieldCodes kHorsePowerTonnage{0, 262142, 262143};
constexpr FieldCodes kBunkerOil{0, 16382, 16383};

}  // namespace

void Write_FI18(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI18Layout;
    const int d = Position;
    const ClearanceTimeData& c = Vessel.Clearance;
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(L::LinkageId, d), Bits);
    CodeNA_To_Bits(c.UTCMonth, kMonthCodes, At(L::UTCMonth, d), Bits);
    CodeNA_To_Bits(c.UTCDay, kDayCodes, At(L::UTCDay, d), Bits);
    CodeNA_To_Bits(c.UTCHour, kHourCodes, At(L::UTCHour, d), Bits);
    CodeNA_To_Bits(c.UTCMinute, kMinuteCodes, At(L::UTCMinute, d), Bits);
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
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(L::LinkageId, d), Bits);
    Stored_To_Bits(x.AirDraught, AIS_Hundredths(x.AirDraught), L::AirDraughtCodes, At(L::AirDraught, d),
                   Bits);
    Text_To_Bits(Vessel.DGCargo.LastPort, At(L::LastPort, d), Bits);
    Text_To_Bits(Vessel.DGCargo.NextPort, At(L::NextPort, d), Bits);
    Text_To_Bits(x.SecondPort, At(L::SecondPort, d), Bits);
    for (int i = 1; i <= L::NoOfSOLASItems; ++i) {
        Stored_To_Bits(x.SOLASStatus[i], kSOLASStatus, At(L::SOLASStatus(i), d), Bits);
    }
    CodeNA_To_Bits(x.IceClass, {0, 15}, At(L::IceClass, d), Bits);
    CodeNA_To_Bits(x.ShaftHorsePower, kHorsePowerTonnage, At(L::ShaftHorsePower, d), Bits);
    Stored_To_Bits(x.VHFChannel, {0, 4095}, At(L::VHFChannel, d), Bits);  // a 12-bit value
    Text_To_Bits(x.LloydsShipType, At(L::LloydsShipType, d), Bits);
    CodeNA_To_Bits(x.GrossTonnage, kHorsePowerTonnage, At(L::GrossTonnage, d), Bits);
    Stored_To_Bits(x.LadenBallast, kLadenBallast, At(L::LadenBallast, d), Bits);
    Stored_To_Bits(x.HeavyFuelOil, kFuelOnBoard, At(L::HeavyFuelOil, d), Bits);
    Stored_To_Bits(x.LightFuelOil, kFuelOnBoard, At(L::LightFuelOil, d), Bits);
    Stored_To_Bits(x.Diesel, kFuelOnBoard, At(L::Diesel, d), Bits);
    CodeNA_To_Bits(x.BunkerOil, kBunkerOil, At(L::BunkerOil, d), Bits);
    Value_To_Bits(AIS_PersonsOnBoard(Vessel.PersonsOnBoard), At(L::PersonsOnBoard, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI25(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI25Layout;
    namespace R = CargoRowLayout;
    const int d = Position;
    const DangerousCargo25Data& c = Vessel.DGCargo25;
    Stored_To_Bits(c.AmountUnit, kAmountUnit, At(L::AmountUnit, d), Bits);
    // This field has no not-available code of its own: 0 stands for it.
    Stored_To_Bits(c.TotalAmount, kTotalAmount, At(L::TotalAmount, d), Bits);
    const int n = std::clamp<int>(c.CargoCount, 0, MaxCargoRows);
    for (int i = 1; i <= n; ++i) {
        const int r = d + L::RowStart(i) - 1;
        const Integer code = c.CodeType[i];
        Stored_To_Bits(code, kCodeType, At(R::CodeType, r), Bits);
        switch (code) {
            case 1:  // IMDG Code
                Stored_To_Bits(c.IMDGClass[i], kIMDGClass, At(R::IMDGClass, r), Bits);
                break;
            case 2:  // IGC Code
                Stored_To_Bits(c.UNNumber[i], kUNNumber, At(R::UNNumber, r), Bits);
                break;
            case 3:  // BC Code: the IMDG class only for materials hazardous in bulk (class B)
                Stored_To_Bits(c.BCClass[i], kBCClass, At(R::BCClass, r), Bits);
                if (c.BCClass[i] == R::BCClassB)
                    Stored_To_Bits(c.IMDGClass[i], kIMDGClass, At(R::BCIMDGClass, r), Bits);
                break;
            case 4:  // MARPOL Annex I
                Stored_To_Bits(c.OilType[i], kOilType, At(R::OilType, r), Bits);
                break;
            case 5:  // MARPOL Annex II
                Stored_To_Bits(c.MarpolCategory[i], kMarpolCategory, At(R::MarpolCategory, r), Bits);
                break;
            default:  // not available, regional use and codes without data: the row's data stay zero
                break;
        }
    }
    Position = static_cast<Integer>(d + L::NoOfBits(n));
}

}  // namespace kw
