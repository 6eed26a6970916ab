// The File menu's commands with a scripted file dialog.
#include "core/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "core/startup.h"
#include "support/recording_host.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

class FileCommandsTest : public ::testing::Test {
  protected:
    FileCommandsTest() {
        g.host = &host;
        Load_DefaultSetup(g);
        // Process id and test name together keep tests that run in parallel out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("kelpwind_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // The closing slash is needed because file names are appended to ConfigPath directly, as
        // in ConfigPath + "Kelpwind10.ini".
        g.ConfigPath = dir.string() + "/";
    }
    ~FileCommandsTest() override { fs::remove_all(dir); }

    // A dialog that records how it was set up and answers `answer`.
    FileDialog Dialog(std::optional<std::string> answer) {
        // The answer is captured by value, but setups is reached through this, so the dialog must
        // not outlive the fixture. An empty optional stands for a cancelled dialog.
        return [this, answer](const FileDialogSetup& s) {
            setups.push_back(s);
            return answer;
        };
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    static std::string Contents(const std::string& path) {
        // Binary mode keeps the line ends as stored, so two contents compare byte for byte.
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    Global_Module g;
    test::RecordingHost host;
    fs::path dir;
    std::vector<FileDialogSetup> setups;
};

TEST_F(FileCommandsTest, OpenReadsAnExistingFileAndAsksForARestart) {
    // A cancelled dialog and an empty name are treated alike: no message and no restart, but the
    // dialog was shown each time.
    EXPECT_FALSE(mnuFileOpen_Command(g, Dialog(std::nullopt)));
    EXPECT_FALSE(mnuFileOpen_Command(g, Dialog("")));
    EXPECT_TRUE(host.boxes.empty());
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].Title, "Open Setup File");
    EXPECT_EQ(setups[0].Filter, "Kelpwind setup files (*.ini)|*.ini");
    EXPECT_EQ(setups[0].DefaultExt, ".ini");
    EXPECT_EQ(setups[0].InitDir, g.ConfigPath);
    EXPECT_FALSE(setups[0].Save);

    EXPECT_FALSE(mnuFileOpen_Command(g, Dialog(Path("none.ini"))));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "File " + Path("none.ini") + " do not exist.");
    EXPECT_EQ(host.boxes[0].style, vbInformation | vbOKOnly);

    g.RefLat = 12.5;
    ASSERT_TRUE(Save_SetupFile(g, Path("other.ini")));
    // Overwrites the saved value, so that 12.5 afterwards can only come from the file. 12.5 is
    // exact in binary, which allows EXPECT_EQ.
    g.RefLat = 0;
    EXPECT_TRUE(mnuFileOpen_Command(g, Dialog(Path("other.ini"))));
    EXPECT_EQ(g.RefLat, 12.5);

    // A file of the older format is refused by the reader; the restart follows all the same.
    host.boxes.clear();
    std::ofstream(Path("old.ini"), std::ios::binary) << "\"REM Version 3\"\r\n";
    // The return value asks for a restart; it does not tell whether the file was accepted.
    EXPECT_TRUE(mnuFileOpen_Command(g, Dialog(Path("old.ini"))));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].text.find("File/Import"), std::string::npos);
}

// A name that is no regular file is refused by Open and Import alike, with
// what stands there.
TEST_F(FileCommandsTest, ANameThatIsNoFileIsRefusedSayingWhatItIs) {
    fs::create_directory(Path("folder.ini"));
    // Opening a pipe for reading blocks until somebody writes to it, so the commands have to look
    // at the file type before opening, or this test would hang.
    ASSERT_EQ(::mkfifo(Path("pipe.ini").c_str(), 0600), 0);
    const struct {
        std::string name, text;
    } cases[] = {
        {Path("none.ini"), "File " + Path("none.ini") + " do not exist."},
        {Path("folder.ini"), "File " + Path("folder.ini") + " is a directory, not a regular file."},
        {Path("pipe.ini"), "File " + Path("pipe.ini") + " is a named pipe (FIFO), not a regular file."},
    };
    for (const auto& c : cases) {
        host.boxes.clear();
        EXPECT_FALSE(mnuFileOpen_Command(g, Dialog(c.name)));
        EXPECT_FALSE(mnuFileImport_Command(g, Dialog(c.name)));
        // Open gives one box; Import gives its notice and then the refusal.
        ASSERT_EQ(host.boxes.size(), 3u);  // Import's notice between the two
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(host.boxes[2].text, c.text);
        EXPECT_EQ(host.boxes[2].style, vbInformation | vbOKOnly);
    }
}

// An import cut short leaves the scenario half imported: the exit does not
// save it over the default file, File Save still stores it.
TEST_F(FileCommandsTest, AnImportCutShortIsNotSavedOverTheDefaultFileAtExit) {
    const std::string defaultFile = g.ConfigPath + "Kelpwind10.ini";
    ASSERT_TRUE(Save_SetupFile(g, defaultFile));
    const std::string before = Contents(defaultFile);
    std::string old = Contents(std::string(KELPWIND_TEST_DATA) + "/old_setup_v3.ini");
    // Keeps all that stands before the marker. The marker must exist in the test data, since
    // resize with npos would throw.
    old.resize(old.find("\"OLD ATON\""));  // after the Class B vessel's line
    std::ofstream(Path("cut.ini"), std::ios::binary) << old;

    // The import returns true even when cut short, as part of the scenario has already been
    // replaced; SaveSetupAtExit carries the warning instead.
    EXPECT_TRUE(mnuFileImport_Command(g, Dialog(Path("cut.ini"))));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_NE(host.boxes[1].text.find(
                  "the file ends inside the section \"REM AIS Vessels\" - Error in Setup file."),
              std::string::npos)
        << host.boxes[1].text;
    EXPECT_FALSE(g.SaveSetupAtExit);
    Save_SetupFileAtExit(g);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // setup files.
    EXPECT_TRUE(Contents(defaultFile) == before) << "written over at exit";

    mnuFileSave_Command(g);
    // The contents must differ now, because the half imported scenario is no longer the default
    // one saved above.
    EXPECT_FALSE(Contents(defaultFile) == before) << "not stored by File Save";
    // An explicit save turns saving at exit on again.
    EXPECT_TRUE(g.SaveSetupAtExit);
}

TEST_F(FileCommandsTest, SaveWritesTheDefaultFileAndSaveAsTheChosenOne) {
    mnuFileSaveAs_Command(g, Dialog(Path("chosen.ini")));
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0].Title, "Save Setup As");
    EXPECT_TRUE(setups[0].Save);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Current scenario saved as : " + Path("chosen.ini"));
    EXPECT_TRUE(fs::exists(Path("chosen.ini")));

    // Replaced without asking.
    g.RefLat = 1;
    mnuFileSaveAs_Command(g, Dialog(Path("chosen.ini")));
    // Reading into a second module shows what the file holds, independent of the values still in
    // g. It needs its own host, so that its messages do not mix with those counted here.
    Global_Module back;
    test::RecordingHost backHost;
    back.host = &backHost;
    Read_SetupFile(back, Path("chosen.ini"));
    EXPECT_EQ(back.RefLat, 1);

    // Save always writes the default file, not the one chosen last.
    host.boxes.clear();
    // The chosen name was used last, yet the box must name the default file under ConfigPath.
    mnuFileSave_Command(g);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Current scenario saved as : " + g.ConfigPath + "Kelpwind10.ini");
    EXPECT_TRUE(fs::exists(g.ConfigPath + "Kelpwind10.ini"));

    host.boxes.clear();
    mnuFileSaveAs_Command(g, Dialog(std::nullopt));
    EXPECT_TRUE(host.boxes.empty());
    // A failed write shows the writer's message, no confirmation.
    mnuFileSaveAs_Command(g, Dialog(Path("missing/dir.ini")));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text.find("Current scenario saved"), std::string::npos);
}

TEST_F(FileCommandsTest, ImportTellsFirstAndConvertsTheChosenFile) {
    EXPECT_FALSE(mnuFileImport_Command(g, Dialog(std::nullopt)));
    // The notice appears before the dialog, so it is there even though the dialog was cancelled.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(
        host.boxes[0].text,
        "Config file *.ini from previous version (<v10) will be imported. It will be stored on v10 format "
        "when using Save or Save As. When session is terminated it will be stored as default file "
        "'Kelpwind10.ini'.");
    EXPECT_EQ(setups.back().Title, "Open Setup File");

    EXPECT_TRUE(mnuFileImport_Command(g, Dialog(std::string(KELPWIND_TEST_DATA) + "/old_setup_v3.ini")));
    EXPECT_EQ(g.AISObjects[25].Name, "OLD SART");
    // One notice from each of the two calls; a complete import adds no box of its own.
    EXPECT_EQ(host.boxes.size(), 2u);
}

}  // namespace
}  // namespace kw
