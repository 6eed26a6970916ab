// FI 20 without its window: the set-up, the entry rules of the six boxes,
// the coupling of the service availability with the 26 services, and
// random content.
#include "asm_editor/fi20_berthing.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

using B = BerthingData;

// Checks the berthing panel's entry rules and the link between the overall service availability
// and the single service statuses. Typed text goes through `Type`, while list choices go through
// the two Pick helpers, which store the item and then run the panel's reaction to it. The tests
// read the record behind `v()` afterwards, since a choice in one list can change the stored value
// of others. SetUp_FI20 enforces the same link on a record that was filled directly.
class FI20Test : public test::PanelEngineTest<3> {
  protected:
    FI20Test() { g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"}; }
    B& b() { return v().Berthing; }
    std::string Type(int box, const std::string& text) { return PanelEngineTest::Type(FI20Boxes[box], text); }
    // Services count from 1 but ServiceLists from 0, so service 9 uses element 8. The click comes
    // first because it stores the item; ServicePicked then carries its effect over to the
    // availability.
    void PickService(int i, int item) {
        entry.ListClick(ServiceLists[static_cast<std::size_t>(i - 1)], item);
        ServicePicked(entry, i);
    }
    void PickAvailability(int item) {
        entry.ListClick(ServiceAvailabilityList, item);
        ServiceAvailabilityPicked(entry);
    }
};

TEST_F(FI20Test, TheSetUpShowsANewRecordAndKeepsTheServicesConsistent) {
    SetUp_FI20(entry);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(entry.Shown(FI20Boxes[i]), "n/a") << i;
    EXPECT_EQ(entry.Shown(FI20Boxes[4]), " 0.0000 deg");
    EXPECT_EQ(entry.ListIndex(FI20UTCLists[0]), 0);  // "n/a": no present-time default
    EXPECT_EQ(entry.ListIndex(FI20UTCLists[2]), 0);  // "00"

    // Unknown service types leave no service available.
    b().ServiceStatus[3] = 1;
    b().ServiceStatus[4] = 2;
    SetUp_FI20(entry);
    EXPECT_EQ(b().ServiceStatus[3], 0);
    EXPECT_EQ(b().ServiceStatus[4], 0);
    EXPECT_EQ(b().ServicesAvailability, 0);

    // With the service types known, set-up keeps statuses 1, 2 and 3 as stored; the same kind of
    // values was cleared above while the availability was 0.
    b().ServicesAvailability = 1;
    b().ServiceStatus[17] = 1, b().ServiceStatus[5] = 2, b().ServiceStatus[6] = 3;
    b().WaterDepth = 12.5f;
    b().MooringPosition = 9;
    // 61 lies past the "n/a" value 60, yet the result is 59: a number outside the list goes to the
    // nearest real minute and does not become "n/a".
    b().UTCMinute = 61;
    SetUp_FI20(entry);
    EXPECT_EQ(b().ServiceStatus[17], 1);
    EXPECT_EQ(b().ServiceStatus[5], 2);
    EXPECT_EQ(b().ServiceStatus[6], 3);
    EXPECT_EQ(b().ServicesAvailability, 1);
    EXPECT_EQ(b().MooringPosition, 7);  // beyond the list: the nearest row
    EXPECT_EQ(b().UTCMinute, 59);
    // Whole metres at set-up, tenths once stored.
    EXPECT_EQ(entry.Shown(FI20Boxes[2]), "13");
    // The half goes up to 13 here, not to the even 12. Only the display is rounded, so the stored
    // 12.5 can still be formatted in full.
    EXPECT_EQ(entry.Formatted(FI20Boxes[2]), "12.5");
}

TEST_F(FI20Test, EntryOfEveryBox) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    // Lengths and depths are limited to 511 and 25.5, and a minus sign is dropped from a length,
    // so "-40" gives 40. The latitude and longitude keep their sign.
    const Case cases[] = {
        {0, "1500", "1023"},
        {1, "600", "511"},
        {1, "-40", "40"},
        {2, "30", "25.5"},
        {2, "3.14", "3.1"},
        {3, "pier 7", "PIER 7"},
        {4, "-33.5", " -33.5000 deg"},
        {5, "151.25", " 151.2500 deg"},
    };
    for (const Case& k : cases) EXPECT_EQ(Type(k.box, k.typed), k.shown) << k.box << ": " << k.typed;
    // The box shows 3.1 but the record keeps 3.14: rounding to tenths belongs to the display.
    EXPECT_EQ(b().WaterDepth, 3.14f);
    EXPECT_EQ(b().BerthLength, 40);

    EXPECT_EQ(Type(3, "abcdefghijklmnopqrstuvw"), "ABCDEFGHIJKLMNOPQRST");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max 20 characters");

    // Not available is 0 for length and depth, but 91 and 181 for the position, where 0 is a real
    // place.
    const std::pair<int, double> naStored[] = {{1, 0}, {2, 0}, {4, 91}, {5, 181}};
    for (auto [box, na] : naStored) {
        EXPECT_EQ(entry.DblClick(FI20Boxes[box]), "n/a");
        EXPECT_EQ(NumberOf(FI20Boxes[box].Field(g, v())), na) << box;
    }
    entry.DblClick(FI20Boxes[3]);
    EXPECT_EQ(b().BerthName, "");
}

TEST_F(FI20Test, AnAvailableServiceMakesTheTypesKnownUnknownTypesClearThemAll) {
    // A new record starts with availability 0, so this pick alone has to raise it to 1.
    PickService(9, 1);
    EXPECT_EQ(b().ServicesAvailability, 1);
    PickService(10, 2);
    PickService(11, 3);
    // Choosing "known" again must not touch the statuses; service 10 keeps its 2.
    PickAvailability(1);
    EXPECT_EQ(b().ServiceStatus[10], 2);
    PickService(9, 0);
    EXPECT_EQ(b().ServicesAvailability, 1);  // only "available" drives it
    PickService(9, 1);
    // Services 10 and 11 still hold 2 and 3 at this point, so the loop proves that every status is
    // cleared, not just the available ones.
    PickAvailability(0);
    for (int i = 1; i <= NoOfBerthServices; ++i) EXPECT_EQ(b().ServiceStatus[i], 0) << i;
    EXPECT_EQ(b().ServicesAvailability, 0);
}

TEST_F(FI20Test, RandomContentStaysWithinTheLists) {
    g.rng = Random(20);
    // The sender is just east of the date line. Adding up to a degree eastwards leads away from
    // it, so the longitude stays negative and needs no wrap.
    v().Lat = 51.5, v().Lon = -179.9;
    for (int run = 0; run < 300; ++run) {
        // An availability of 1 left by an earlier run could survive a run that draws no available
        // service, and the comparison with `any` would then fail.
        b().ServicesAvailability = 0;
        cmdRandom20_Click(entry);
        EXPECT_LE(v().LinkageId, 1021);
        EXPECT_GE(b().UTCMonth, 1);
        EXPECT_LE(b().UTCMonth, 11);
        EXPECT_LE(b().UTCDay, 27);
        EXPECT_LE(b().UTCHour, 22);
        EXPECT_LE(b().UTCMinute, 58);
        EXPECT_LE(b().MooringPosition, 4);
        bool any = false;
        for (int i = 1; i <= NoOfBerthServices; ++i) {
            // Random content draws only 0 or 1 for a service, although the lists also hold 2 and
            // 3.
            EXPECT_LE(b().ServiceStatus[i], 1);
            any = any || b().ServiceStatus[i] == 1;
        }
        EXPECT_EQ(b().ServicesAvailability, any ? 1 : 0);
        EXPECT_LE(b().BerthLength, 510);
        EXPECT_LT(b().WaterDepth, 25.5f);
        EXPECT_EQ(b().BerthName, "RANDOM BERTH");
        EXPECT_GE(b().Lat, 51.5f);
        EXPECT_LT(b().Lat, 52.5f);
        EXPECT_GE(b().Lon, -179.9f);
        EXPECT_LT(b().Lon, -178.9f);
    }
}

}  // namespace
}  // namespace kw
