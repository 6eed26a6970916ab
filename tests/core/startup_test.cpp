#include "core/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/config_file.h"
#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
  protected:
    StartupTest() {
        g.host = &host;
        dir = fs::temp_directory_path() / ("kelpwind-startup-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~StartupTest() override { fs::remove_all(dir); }

    Global_Module g;
    test::RecordingHost host;
    fs::path dir;
};

TEST_F(StartupTest, WithoutAConfigFileTheUserIsToldOnce) {
    host.systemUTCOffset = -120;
    Startup_PrepareState(g, dir.string());
    EXPECT_EQ(g.ConfigPath, dir.string() + "/");
    EXPECT_EQ(DefaultSetupFile(g), dir.string() + "/Kelpwind10.ini");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, NoConfigFileNotice);
    EXPECT_EQ(host.boxes[0].style, vbInformation);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    EXPECT_EQ(g.UTCOffset, -120);
    EXPECT_EQ(g.UTCAuto, -1);
    EXPECT_FALSE(g.Tables.NavStatusText[0].empty());
}

TEST_F(StartupTest, AnExistingConfigFileIsReadWithoutNotice) {
    {
        Global_Module written;
        written.host = &host;
        ASSERT_TRUE(Save_SetupFile(written, (dir / "Kelpwind10.ini").string()));
    }
    Startup_PrepareState(g, dir.string() + "/");
    EXPECT_EQ(g.ConfigPath, dir.string() + "/");
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(StartupTest, AnOffsetFixedByHandIsKept) {
    g.UseLocalComputerTime = true;
    g.UTCOffset = 30;
    host.systemUTCOffset = -120;
    Startup_PrepareState(g, dir.string());
    EXPECT_EQ(g.UTCOffset, 30);
    EXPECT_EQ(g.UTCAuto, 0);
}

}  // namespace
}  // namespace kw
