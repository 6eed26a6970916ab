#pragma once
// The controls the channel management and group assignment dialogs share:
// the area's corner boxes txtData(1) to txtData(4) and the lists that store
// a code in the base station's record.
#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kw {

struct Global_Module;
class PositionBoxEdit;
struct RecordListSpec;

// The corners of the base station in user slot `slot`, shown in the user's
// position format and edited by the position box rule; Enter and Esc move
// the focus to `next`. Takes 1920 twips of height from top.
std::array<QLineEdit*, 4> MakeAreaCorners(QWidget* parent, Global_Module& g, int slot, PositionBoxEdit& edit,
                                          QWidget* next, int left, int top);

// The list of spec with its caption to the left (captionWidth twips), showing
// the record's code; a pick stores its code.
QComboBox* MakeRecordList(QWidget* parent, Global_Module& g, int slot, const RecordListSpec& spec, int left,
                          int top, int captionWidth, int width);

}  // namespace kw
