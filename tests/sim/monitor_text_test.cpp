#include "sim/monitor_text.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(MonitorText, LineLimitFollowsTheBoxHeight) {
    EXPECT_EQ(MonitorText::LineLimitForHeight(1215), 4);
    EXPECT_EQ(MonitorText::LineLimitForHeight(254), 0);
    EXPECT_EQ(MonitorText::LineLimitForHeight(2550), 10);
}

TEST(MonitorText, OutputModeCutsBackToTheLastAISSentence) {
    MonitorText m;
    m.SetLineLimit(4);
    const char* pieces[] = {"!AIVDM,1\r\n", "$GPGGA,1\r\n", "!AIVDM,2\r\n", "$GPGGA,2\r\n", "$GPVTG,2\r\n"};
    for (const char* p : pieces) m.Append(p);
    EXPECT_EQ(m.ChangeCount(), 5);
    EXPECT_EQ(m.Text(), "!AIVDM,1\r\n$GPGGA,1\r\n!AIVDM,2\r\n$GPGGA,2\r\n$GPVTG,2\r\n");
    // The sixth change cuts: the last AIS sentence and the lines after it stay.
    m.Append("$GPHDT,2\r\n");
    EXPECT_EQ(m.Text(), "!AIVDM,2\r\n$GPGGA,2\r\n$GPVTG,2\r\n$GPHDT,2\r\n");
    EXPECT_EQ(m.ChangeCount(), 2);
    // After that cut, the fourth further change cuts again.
    m.Append("!AIVDM,3\r\n");
    m.Append("$A\r\n");
    m.Append("$B\r\n");
    EXPECT_EQ(m.ChangeCount(), 5);
    m.Append("$C\r\n");
    EXPECT_EQ(m.Text(), "!AIVDM,3\r\n$A\r\n$B\r\n$C\r\n");
}

TEST(MonitorText, TextWithoutAISSentenceAndInputModeAreEmptied) {
    for (bool output : {true, false}) {
        MonitorText m;
        m.SetLineLimit(1);
        m.SetOutputMode(output);
        m.Append(output ? "$A\r\n" : "!AIVDM\r\n");
        m.Append("$B\r\n");
        m.Append("$C\r\n");  // count 2 > 1: cut
        EXPECT_EQ(m.Text(), "") << output;
        EXPECT_EQ(m.ChangeCount(), 2) << output;
    }
}

TEST(MonitorText, ClearResetsTheCount) {
    MonitorText m;
    m.SetLineLimit(4);
    m.Append("!A\r\n");
    m.Append("!B\r\n");
    m.Clear();
    EXPECT_EQ(m.Text(), "");
    EXPECT_EQ(m.ChangeCount(), 0);
}

}  // namespace
}  // namespace kw
