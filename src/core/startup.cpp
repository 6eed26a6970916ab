#include "core/startup.h"

#include <filesystem>

#include "core/ais_tables.h"
#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/program_info.h"
#include "core/range_bearing.h"
#include "encode/ownship_sentences.h"

namespace kw {

std::string DefaultSetupFile(const Global_Module& g) { return g.ConfigPath + DefaultSetupFileName; }

void Save_SetupFileAtExit(Global_Module& g) {
    if (g.SaveSetupAtExit) Save_SetupFile(g, DefaultSetupFile(g));
}

void Startup_PrepareState(Global_Module& g, const std::string& programDir) {
    g.ConfigPath = programDir;
    if (g.ConfigPath.empty() || g.ConfigPath.back() != '/') g.ConfigPath += '/';

    std::error_code ec;
    const std::string file = DefaultSetupFile(g);
    if (std::filesystem::is_regular_file(file, ec)) {
        // Over the zero state: no defaults first.
        Read_SetupFile(g, file);
    } else {
        g.host->MsgBox(NoConfigFileNotice, vbInformation, ProgramTitle);
        Load_DefaultSetup(g);
    }

    Init_AISTables(g);
    Init_OwnShipNMEA(g);
    Calc_RangeBearing(g, 1);

    if (!g.UseLocalComputerTime) {
        g.UTCOffset = Get_UTCOffset(g);
        g.UTCAuto = -1;
    }
}

}  // namespace kw
