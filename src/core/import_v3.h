#pragma once
// Import of configuration files written before version 10: 15 object slots
// and a few sections of their own, in the item syntax of today's file. The
// file is read over the current scenario and settings, then its 15-slot
// layout is converted to today's 30 slots. Nothing is written to disk.
#include <string>

namespace kw {

struct Global_Module;

enum class ImportResult {
    Converted,      // read and converted
    CurrentFormat,  // a file of today's format: nothing imported (use Open)
    NotOldFormat,   // no file of the older format: nothing imported
    Damaged,        // read up to an error; not converted
    MovedValues,    // converted, but a section held more items than it has or a count other than
                    // the one before: not saved at exit
};

// Tells the user about every outcome but a clean conversion.
ImportResult Import_OldSetupFile(Global_Module& g, const std::string& path);

}  // namespace kw
