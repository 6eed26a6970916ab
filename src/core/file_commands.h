#pragma once
// The File menu's commands: Open, Save, Save As and Import of configuration
// files. The file dialog is the caller's; the commands say how to set it up
// and what to do with its answer.
#include <functional>
#include <optional>
#include <string>

namespace kw {

struct Global_Module;

struct FileDialogSetup {
    std::string Title;       // "Open Setup File" or "Save Setup As"
    std::string Filter;      // "Kelpwind setup files (*.ini)|*.ini"
    std::string DefaultExt;  // ".ini": added to a name typed without extension
    std::string InitDir;     // ConfigPath
    bool Save = false;       // a save dialog (replaces a file without asking)
};

// Shows the dialog; the chosen file name, or nothing when cancelled or failed.
using FileDialog = std::function<std::optional<std::string>(const FileDialogSetup&)>;

inline constexpr const char* ImportNotice =
    "Config file *.ini from previous version (<v10) will be imported. It will be stored on v10 format when "
    "using Save or Save As. When session is terminated it will be stored as default file 'Kelpwind10.ini'.";

// Each returns true when the main window is to be re-initialised afterwards.
bool mnuFileOpen_Command(Global_Module& g, const FileDialog& dialog);
bool mnuFileImport_Command(Global_Module& g, const FileDialog& dialog);
// Save writes the default file, Save As the chosen one; each confirms a
// written file.
void mnuFileSave_Command(Global_Module& g);
void mnuFileSaveAs_Command(Global_Module& g, const FileDialog& dialog);

}  // namespace kw
