#include "core/file_commands.h"

#include <filesystem>

#include "core/config_file.h"
#include "core/global_module.h"
#include "core/import_v3.h"
#include "core/startup.h"
#include "core/vb.h"

namespace kw {

namespace {

FileDialogSetup Setup(const Global_Module& g, const char* title, bool save) {
    return {title, "Kelpwind setup files (*.ini)|*.ini", ".ini", g.ConfigPath, save};
}

// What stands at a path that is there but is no regular file; empty when
// nothing is there.
std::string NotAFileKind(const std::filesystem::file_status& st) {
    using std::filesystem::file_type;
    switch (st.type()) {
        case file_type::directory:
            return "a directory";
        case file_type::fifo:
            return "a named pipe (FIFO)";
        case file_type::socket:
            return "a socket";
        case file_type::block:
        case file_type::character:
            return "a device";
        case file_type::none:
        case file_type::not_found:
        case file_type::regular:
            return {};
        default:
            return "an unknown kind of file";
    }
}

// The name of an existing file chosen in the open dialog; nothing (after the
// message for a missing file) otherwise.
std::optional<std::string> ChooseExisting(Global_Module& g, const FileDialog& dialog) {
    std::optional<std::string> name = dialog(Setup(g, "Open Setup File", false));
    if (!name || name->empty()) return std::nullopt;
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(*name, ec);
    if (std::filesystem::is_regular_file(st)) return name;
    const std::string what = NotAFileKind(st);
    g.host->MsgBox(
        "File " + *name + (what.empty() ? " do not exist." : " is " + what + ", not a regular file."),
        vbInformation | vbOKOnly, ProgramTitle);
    return std::nullopt;
}

bool SaveAndConfirm(Global_Module& g, const std::string& name) {
    if (!Save_SetupFile(g, name)) return false;
    g.host->MsgBox("Current scenario saved as : " + name, vbInformation | vbOKOnly, ProgramTitle);
    return true;
}

}  // namespace

bool mnuFileOpen_Command(Global_Module& g, const FileDialog& dialog) {
    const auto name = ChooseExisting(g, dialog);
    if (!name) return false;
    // Over the current state; the window is re-initialised whatever the reader did.
    Read_SetupFile(g, *name);
    return true;
}

bool mnuFileImport_Command(Global_Module& g, const FileDialog& dialog) {
    g.host->MsgBox(ImportNotice, vbInformation | vbOKOnly, ProgramTitle);
    const auto name = ChooseExisting(g, dialog);
    if (!name) return false;
    // An imported file is stored in this format at exit, as the notice says.
    if (Import_OldSetupFile(g, *name) == ImportResult::Converted) g.SaveSetupAtExit = true;
    return true;
}

void mnuFileSave_Command(Global_Module& g) {
    // The default file now holds the whole state: the exit may save over it again.
    if (SaveAndConfirm(g, DefaultSetupFile(g))) g.SaveSetupAtExit = true;
}

void mnuFileSaveAs_Command(Global_Module& g, const FileDialog& dialog) {
    const auto name = dialog(Setup(g, "Save Setup As", true));
    if (!name || name->empty()) return;
    SaveAndConfirm(g, *name);
}

}  // namespace kw
