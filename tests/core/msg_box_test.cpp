/*
 * Checks that a single ShowMsgBox call shows one box marked as the program's own and also leaves
 * its caption, text and style in the global state.
 */
#include "core/msg_box.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

TEST(ShowMsgBox, KeepsTheMessageAndShowsTheProgramsOwnBox) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    ShowMsgBox(g, "Binary message sent", 65);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].own);
    EXPECT_EQ(host.boxes[0].text, "Binary message sent");
    EXPECT_EQ(host.boxes[0].style, 65);
    EXPECT_EQ(g.MsgBoxCaption, "Kelpwind");
    EXPECT_EQ(g.MsgBoxText, "Binary message sent");
    EXPECT_EQ(g.MsgBoxStyle, 65);
}

}  // namespace
}  // namespace kw
