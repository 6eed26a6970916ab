// FI 18, 24 and 25 writers: data lengths and the known answers of their
// fields, read back by data bit numbers.
#include "encode/fi_clearance_ship_cargo.h"

#include <gtest/gtest.h>

#include "fi_writer_run.h"

namespace kw {
namespace {

using test::AllOnes;
using test::Read;
using test::RunWriter;

TEST(FIClearanceShipCargoWriters, FillExactlyTheirDataBits) {
    struct Case {
        const char* name;
        FIWriter write;
        int bits;
        int zerosInside;  // spare bits
    };
    const Case cases[] = {
        // Spare bits, and the highest codes of month 12, hour 23 and minute 59.
        {"FI 18", Write_FI18, 272, 43 + 2 + 1 + 1},
        // Spare bits, and the highest codes of ballast (2), horse power and
        // tonnage (262142) and bunker oil (16382).
        {"FI 24", Write_FI24, 304, 10 + 1 + 1 + 1 + 1},
        // Code 2 is 0010, and UN number 3364, the highest, 0110100100100.
        {"FI 25, 28 rows", Write_FI25, 12 + 17 * 28, (3 + 8) * 28},
    };
    Global_Module g;
    const AISObject v = test::SaturatedRecord();
    for (const Case& c : cases) test::ExpectFillsExactly(c.name, c.write, g, v, c.bits, c.zerosInside);
}

TEST(FIClearanceShipCargoWriters, ClearanceTime) {
    Global_Module g;
    AISObject v;  // never edited: "@" texts
    v.Clearance.UTCMonth = BlockNA::Value;
    v.Clearance.UTCDay = 5;
    v.Clearance.Lat = 57.5f;
    v.Clearance.Lon = -11.25f;
    auto w = RunWriter(Write_FI18, g, v, 89);
    EXPECT_EQ(Read(w).Text(31, 25), std::string(25, '@'));
    EXPECT_EQ(Read(w)(11, 14), AllOnes(11, 14));
    EXPECT_EQ(Read(w)(15, 19), 5);
    EXPECT_EQ(Read(w)(206, 229, true), 3450000);
    EXPECT_EQ(Read(w)(181, 205, true), -675000);

    v.Clearance.PortBerth = "PORT BERTH";
    v.Clearance.Destination = "NLRTM";
    w = RunWriter(Write_FI18, g, v, 89);
    EXPECT_EQ(Read(w).Text(31, 20), "PORT BERTH@@@@@@@@@@");
    EXPECT_EQ(Read(w).Text(151, 5), "NLRTM");
}

TEST(FIClearanceShipCargoWriters, ExtendedShipData) {
    Global_Module g;
    AISObject v;
    v.LinkageId = 17;
    v.DGCargo.LastPort = "GBSOU";
    v.DGCargo.NextPort = "NLRTM";
    ExtShipData& x = v.ExtShip;
    x.AirDraught = 12.25f;
    x.SecondPort = "DEHAM";
    x.SOLASStatus[1] = 1;
    x.SOLASStatus[26] = 2;
    x.IceClass = 3;
    x.ShaftHorsePower = 12000;
    x.VHFChannel = 16;
    x.LloydsShipType = "TANKER";
    x.GrossTonnage = 45000;
    x.LadenBallast = 1;
    x.HeavyFuelOil = 2;
    x.LightFuelOil = 1;
    x.Diesel = 3;
    x.BunkerOil = 1500;
    v.PersonsOnBoard = 25;
    const auto w = RunWriter(Write_FI24, g, v);
    EXPECT_EQ(Read(w)(1, 10), 17);
    EXPECT_EQ(Read(w)(11, 23), 1225);
    EXPECT_EQ(Read(w).Text(24, 5), "GBSOU");
    EXPECT_EQ(Read(w).Text(54, 5), "NLRTM");
    EXPECT_EQ(Read(w).Text(84, 5), "DEHAM");
    EXPECT_EQ(Read(w)(114, 115), 1);
    EXPECT_EQ(Read(w)(116, 163), 0);
    EXPECT_EQ(Read(w)(164, 165), 2);
    EXPECT_EQ(Read(w)(166, 169), 3);
    EXPECT_EQ(Read(w)(170, 187), 12000);
    EXPECT_EQ(Read(w)(188, 199), 16);
    EXPECT_EQ(Read(w).Text(200, 7), "TANKER@");
    EXPECT_EQ(Read(w)(242, 259), 45000);
    EXPECT_EQ(Read(w)(260, 267), 0b01100111);
    EXPECT_EQ(Read(w)(268, 281), 1500);
    EXPECT_EQ(Read(w)(282, 294), 25);
}

TEST(FIClearanceShipCargoWriters, ExtendedShipDataNotAvailableCodes) {
    Global_Module g;
    AISObject v;
    v.LinkageId = BlockNA::Value;
    v.ExtShip.AirDraught = BlockNA::Value;
    v.ExtShip.IceClass = BlockNA::Value;
    v.ExtShip.ShaftHorsePower = BlockNA::Value;
    v.ExtShip.GrossTonnage = BlockNA::Value;
    v.ExtShip.BunkerOil = BlockNA::Value;
    v.PersonsOnBoard = BlockNA::Value;
    const auto w = RunWriter(Write_FI24, g, v);
    // 0 where the field's own table says so (persons on board as in FI 16;
    // an air draught of 8191 is 81.91 m or more), all ones elsewhere.
    for (auto [first, last] : {std::pair{1, 10}, {11, 23}, {282, 294}})
        EXPECT_EQ(Read(w)(first, last), 0) << first;
    for (auto [first, last] : {std::pair{166, 169}, {170, 187}, {242, 259}, {268, 281}}) {
        EXPECT_EQ(Read(w)(first, last), AllOnes(first, last)) << first;
    }
}

TEST(FIClearanceShipCargoWriters, DangerousCargoRows) {
    Global_Module g;
    AISObject v;
    DangerousCargo25Data& c = v.DGCargo25;
    c.AmountUnit = 2;
    c.TotalAmount = 700;
    c.CargoCount = 7;
    const Integer codes[] = {1, 2, 3, 3, 4, 5, 6};
    for (int i = 1; i <= 7; ++i) c.CodeType[i] = codes[i - 1];
    c.IMDGClass[1] = 7;
    c.UNNumber[2] = 1203;
    c.BCClass[3] = 2;  // class B: with its IMDG class
    c.IMDGClass[3] = 9;
    c.BCClass[4] = 1;  // class A: no IMDG class
    c.IMDGClass[4] = 9;
    c.OilType[5] = 3;
    c.MarpolCategory[6] = 2;
    c.UNNumber[7] = 1203;  // regional use carries no data
    const auto w = RunWriter(Write_FI25, g, v, 89);
    EXPECT_EQ(w.End, 89 + 12 + 17 * 7);
    EXPECT_EQ(Read(w)(1, 2), 2);
    EXPECT_EQ(Read(w)(3, 12), 700);
    const std::int64_t rows[] = {
        (1 << 13) | (7 << 6),
        (2 << 13) | 1203,
        (3 << 13) | (2 << 10) | (9 << 3),
        (3 << 13) | (1 << 10),
        (4 << 13) | (3 << 9),
        (5 << 13) | (2 << 10),
        6 << 13,
    };
    for (int i = 1; i <= 7; ++i) {
        const int r = 13 + 17 * (i - 1);
        EXPECT_EQ(Read(w)(r, r + 16), rows[i - 1]) << "row " << i;
    }
}

TEST(FIClearanceShipCargoWriters, DangerousCargoKnownAnswers) {
    Global_Module g;
    AISObject v;
    DangerousCargo25Data& c = v.DGCargo25;
    c.CargoCount = 1;
    c.CodeType[1] = 2;
    c.UNNumber[1] = 1203;
    c.TotalAmount = 1500;  // too large for 10 bits
    auto w = RunWriter(Write_FI25, g, v, 89);
    EXPECT_EQ(w.End - 1, 117);  // the message's last bit before the byte padding
    EXPECT_EQ(Read(w)(13, 16), 2);
    EXPECT_EQ(Read(w)(17, 29), 1203);
    EXPECT_EQ(Read(w)(3, 12), AllOnes(3, 12));

    // Not available has no code of its own here: it goes out as 0.
    c.TotalAmount = BlockNA::Value;
    w = RunWriter(Write_FI25, g, v, 89);
    EXPECT_EQ(Read(w)(3, 12), 0);

    // A row with a code beyond the known ones keeps its code, carries no
    // data, and the rows after it are still written.
    c.CargoCount = 3;
    c.CodeType[2] = 6;
    c.UNNumber[2] = 1203;
    c.CodeType[3] = 4;
    c.OilType[3] = 8;
    w = RunWriter(Write_FI25, g, v, 89);
    EXPECT_EQ(Read(w)(13, 29), (2 << 13) | 1203);
    EXPECT_EQ(Read(w)(30, 46), 6 << 13);
    EXPECT_EQ(Read(w)(47, 63), (4 << 13) | (8 << 9));
}

}  // namespace
}  // namespace kw
