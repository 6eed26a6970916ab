// The IEC 61162-450 settings window's rules.
#include "sim/iec450_setup.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

TEST(IEC450Setup, EmptyTextsShowTheirDefaultsAndOkStoresThem) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    const IEC450Settings shown = IEC450_FormValues(g.IEC450);
    EXPECT_EQ(shown,
              (IEC450Settings{false, false, false, "Kelpwind", false, "Listener 1", false, "Listener 2",
                              false, false, false, false, "Type your text string here"}));
    ASSERT_TRUE(IEC450_Apply(g, shown));
    EXPECT_EQ(g.IEC450, shown);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "IEC 61162-450 option disabled.");
    EXPECT_EQ(host.boxes[0].style, vbInformation);

    IEC450Settings on = shown;
    on.Enabled = on.TextOn = true;
    on.Text = "";  // empty is accepted and stored as it is
    ASSERT_TRUE(IEC450_Apply(g, on));
    EXPECT_EQ(host.boxes.back().text, "IEC 61162-450 option enabled.");
    EXPECT_EQ(g.IEC450.Text, "");
    EXPECT_EQ(IEC450_FormValues(g.IEC450).Text, "Type your text string here");
}

TEST(IEC450Setup, TextsThatWouldBreakASentenceAreRefused) {
    for (const char* ok : {"Kelpwind", "Bridge-1 (port)", "a:b/c=d", ""})
        EXPECT_TRUE(Check_TagBlockText(ok)) << ok;
    for (const char* bad :
         {"a,b", "a*b", "a\\b", "$GP", "!AI", "a^b", "a~b", "a\r\n", "\x7F", "\xE6re", "a\tb"})
        EXPECT_FALSE(Check_TagBlockText(bad)) << bad;

    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    IEC450Settings f = IEC450_FormValues(g.IEC450);
    f.Enabled = true;
    f.Destination2 = "A,B";
    EXPECT_FALSE(IEC450_Apply(g, f));
    EXPECT_EQ(g.IEC450, IEC450Settings{});
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(
        host.boxes[0].text,
        "A,B is not a valid text! The characters $ * , ! \\ ^ ~ and characters outside printable ASCII are "
        "not allowed in a TAG block");
    EXPECT_EQ(host.boxes[0].style, vbCritical);
}

}  // namespace
}  // namespace kw
