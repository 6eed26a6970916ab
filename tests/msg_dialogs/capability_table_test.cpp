// The capability table's working copy: four grids of 16 identifiers, flag
// texts, toggling, and ACCEPT as the only write.
#include "msg_dialogs/capability_table.h"

#include <gtest/gtest.h>

#include "core/ais_object.h"

namespace kw {
namespace {

TEST(CapabilityTable, GridsCoverIdentifiers0To63) {
    EXPECT_EQ(CapabilityFI(0, 1), 0);
    EXPECT_EQ(CapabilityFI(1, 1), 16);
    EXPECT_EQ(CapabilityFI(3, 16), 63);
    EXPECT_EQ(CapabilityTable::FIText(0), " 0");
    EXPECT_EQ(CapabilityTable::FIText(63), " 63");
}

TEST(CapabilityTable, ShowsTheFlagsAndWritesThemOnlyOnAccept) {
    AISObject v;
    v.FICapability[40] = true;
    CapabilityTable t(v);
    for (int fi = 0; fi < CapabilityFICount; ++fi) {
        EXPECT_EQ(t.FlagText(fi), fi == 40 ? "       1" : " 0") << fi;
    }
    t.Toggle(0);
    t.Toggle(63);
    t.Toggle(40);
    t.Toggle(5);
    t.Toggle(5);  // twice: back to not available
    EXPECT_EQ(t.FlagText(0), "       1");
    EXPECT_TRUE(v.FICapability[40]);  // the record waits for ACCEPT
    t.Accept(v);
    for (int fi = 0; fi < CapabilityFICount; ++fi) EXPECT_EQ(v.FICapability[fi], fi == 0 || fi == 63) << fi;
}

}  // namespace
}  // namespace kw
