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

// The name of an existing file chosen in the open dialog; nothing (after the
// message for a missing file) otherwise.
std::optional<std::string> ChooseExisting(Global_Module& g, const FileDialog& dialog) {
    std::optional<std::string> name = dialog(Setup(g, "Open Setup File", false));
    if (!name || name->empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*name, ec)) {
        g.host->MsgBox("File " + *name + " do not exist.", vbInformation | vbOKOnly, ProgramTitle);
        return std::nullopt;
    }
    return name;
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
