#pragma once
// The rules of the three display format dialogs (positions, distances,
// bearings): the options each offers, what choosing an option or a number of
// decimals does to the working record, and the example text.
#include <span>
#include <string>

#include "core/display_format.h"

namespace kw {

struct Global_Module;

enum class FormatDialogKind { Geo, Dist, Brg };

struct FormatOption {
    const char* Caption;
    const char* UnitName;
    const char* Suffix;
    double Factor;
    int LastDecimals;  // the decimals list holds "0" to this
    bool Offered;      // false: hidden and disabled, selected only by a stored record
};

std::span<const FormatOption> FormatOptions(FormatDialogKind kind);

// The program-wide record a dialog edits.
DisplayFormat& FormatRecord(Global_Module& g, FormatDialogKind kind);

// The option a loading dialog selects for a record: its own index, or option
// 0 when the index is not one of the dialog's options.
int FormatDialog_InitialOption(FormatDialogKind kind, const DisplayFormat& f);

// Option i chosen: format, unit name, suffix and factor from the table; the
// decimals lowered to the option's last list entry; the mask rebuilt.
void FormatDialog_SelectOption(DisplayFormat& f, FormatDialogKind kind, int i);

// A decimals entry chosen: the decimals and the mask ("0", "0.0", "0.00" ...).
void FormatDialog_SelectDecimals(DisplayFormat& f, int decimals);

// The example of the working record: the reference latitude, one nautical
// mile or 90 degrees.
std::string FormatDialog_Example(Global_Module& g, FormatDialogKind kind, const DisplayFormat& f);

// OK: the working record replaces the program-wide one. After a change of the
// position format the views of the reference position are told to rewrite it.
void FormatDialog_Apply(Global_Module& g, FormatDialogKind kind, const DisplayFormat& f);

}  // namespace kw
