// FI 25 without its window: the code tables, the count and the rows at
// set-up, the detail each code asks, the entry of the amount and the UN
// numbers, and random content.
#include "asm_editor/fi25_cargo.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

using C = DangerousCargo25Data;

class FI25Test : public test::PanelEngineTest<5> {
  protected:
    C& c() { return v().DGCargo25; }
    void PickCount(int n) {
        entry.ListClick(NoOfCargoTypesList, n - 1);
        NoOfCargoTypesPicked(entry);
    }
};

TEST_F(FI25Test, TheCodeTables) {
    EXPECT_EQ(NoOfCargoTypesItems().front(), "1");
    EXPECT_EQ(NoOfCargoTypesItems().back(), "28");
    const auto imdg = IMDGClassItems();
    ASSERT_EQ(imdg.size(), 100u);
    EXPECT_EQ(imdg[0], "0 - n/a");
    EXPECT_EQ(imdg[9], " 9 (not used)");
    EXPECT_EQ(imdg[10], " 10");
    EXPECT_EQ(imdg[99], " 99");
    EXPECT_EQ(CargoCodeItems().size(), 7u);
    EXPECT_EQ(OilTypeItems()[8], "8 - naphta");
    EXPECT_EQ(CargoUnitItems()[3], "3 - 1,000 tonnes");
}

TEST_F(FI25Test, TheCountAndTheFrameFollowTheRows) {
    SetUp_FI25(entry);  // a record never edited: one row
    EXPECT_EQ(c().CargoCount, 1);
    EXPECT_EQ(CargoFrameHeight(c().CargoCount), 765);
    EXPECT_EQ(CargoFrameHeight(28), 7650);
    EXPECT_EQ(entry.Shown(TotalAmountBox), "0");

    // Opening leaves the row after the count as it was; a picked count
    // sets it to "0 - n/a" and keeps the rows beyond.
    c().CargoCount = 3;
    c().CodeType[4] = 2, c().CodeType[5] = 4;
    SetUp_FI25(entry);
    EXPECT_EQ(c().CodeType[4], 2);
    PickCount(3);
    EXPECT_EQ(c().CodeType[4], 0);
    EXPECT_EQ(c().CodeType[5], 4);
    PickCount(28);
    EXPECT_EQ(c().CargoCount, 28);

    c().CargoCount = 40;
    c().CodeType[1] = 9, c().BCClass[1] = 7;
    SetUp_FI25(entry);
    EXPECT_EQ(c().CargoCount, 28);
    // Beyond their lists: the nearest rows.
    EXPECT_EQ(c().CodeType[1], 6);
    EXPECT_EQ(c().BCClass[1], 4);
}

TEST_F(FI25Test, EachCodeShowsItsDetail) {
    struct Case {
        Integer code, bc;
        CargoRowDetails shown;
    };
    const Case cases[] = {
        {0, 2, {}},
        {1, 0, {.IMDG = true}},
        {2, 0, {.UN = true}},
        {3, 1, {.BC = true}},
        {3, 2, {.IMDG = true, .BC = true}},
        {4, 0, {.OilType = true}},
        {5, 0, {.Category = true}},
        {6, 2, {}},
    };
    for (const Case& k : cases) {
        c().CodeType[7] = k.code, c().BCClass[7] = k.bc;
        const CargoRowDetails d = CargoDetails(c(), 7);
        EXPECT_EQ(d.IMDG, k.shown.IMDG) << k.code << "/" << k.bc;
        EXPECT_EQ(d.UN, k.shown.UN) << k.code;
        EXPECT_EQ(d.BC, k.shown.BC) << k.code;
        EXPECT_EQ(d.OilType, k.shown.OilType) << k.code;
        EXPECT_EQ(d.Category, k.shown.Category) << k.code;
    }
}

TEST_F(FI25Test, TheAmountAndTheUNNumbers) {
    const FieldSpec& un = UNBoxes[2];
    c().UNNumber[3] = 1203;
    EXPECT_EQ(Type(TotalAmountBox, "12.6"), "13");
    EXPECT_EQ(c().TotalAmount, 12.6f);
    EXPECT_EQ(Type(TotalAmountBox, "2000"), "1023");
    EXPECT_EQ(Type(TotalAmountBox, "-7"), "7");
    EXPECT_EQ(Type(un, "40000"), "1203");  // beyond the field: the old value stands
    EXPECT_EQ(Type(un, "5000"), "3364");
    EXPECT_EQ(Type(un, "1090.5"), "1090");
    EXPECT_EQ(c().UNNumber[3], 1090);

    EXPECT_EQ(entry.DblClick(TotalAmountBox), "n/a");
    EXPECT_EQ(c().TotalAmount, -9999.0f);
    EXPECT_EQ(entry.Shown(TotalAmountBox), "n/a");
    EXPECT_EQ(entry.DblClick(un), "n/a");
    EXPECT_EQ(c().UNNumber[3], 0);
}

TEST_F(FI25Test, RandomContentDrawsEveryRowWithinTheLists) {
    g.rng = Random(25);
    bool counts[29] = {};
    for (int run = 0; run < 300; ++run) {
        cmdRandom25_Click(entry);
        EXPECT_LE(c().TotalAmount, 1021.0f);
        EXPECT_LE(c().AmountUnit, 2);
        ASSERT_GE(c().CargoCount, 1);
        ASSERT_LE(c().CargoCount, 28);
        counts[c().CargoCount] = true;
        for (int i = 1; i <= NoOfCargoRows; ++i) {
            EXPECT_LE(c().CodeType[i], 4);
            EXPECT_GE(c().IMDGClass[i], 10);
            EXPECT_LE(c().IMDGClass[i], 98);
            EXPECT_LE(c().BCClass[i], 3);
            EXPECT_LE(c().OilType[i], 7);
            EXPECT_LE(c().MarpolCategory[i], 3);
            EXPECT_LE(c().UNNumber[i], 3362);
        }
    }
    EXPECT_TRUE(counts[1] && counts[28]);
}

}  // namespace
}  // namespace kw
