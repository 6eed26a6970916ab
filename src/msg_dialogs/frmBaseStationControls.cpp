#include "msg_dialogs/frmBaseStationControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "asm_editor/frmEditorWidgets.h"
#include "core/coord_text.h"
#include "core/global_module.h"
#include "msg_dialogs/channel_management.h"
#include "msg_dialogs/frmDialogSendButtons.h"

namespace kw {

using namespace asm_widgets;

std::array<QLineEdit*, 4> MakeAreaCorners(QWidget* parent, Global_Module& g, int slot, PositionBoxEdit& edit,
                                          QWidget* next, int left, int top) {
    Label(parent, "lblCorner1", "1 - Upper Right Corner", left, top, 2400);
    Label(parent, "lblCorner2", "2 - Lower Left Corner", left, top + 960, 2400);
    std::array<QLineEdit*, 4> boxes{};
    for (int i = 0; i < 4; ++i) {
        const AreaCornerSpec& c = AreaCorners()[static_cast<std::size_t>(i)];
        const int rowTop = top + 300 + 300 * i + (i >= 2 ? 360 : 0);
        Label(parent, Indexed("lblData", i + 1), c.Caption, left, rowTop + 15, 720);
        QLineEdit* box = Box(parent, Indexed("txtData", i + 1), left + 720, rowTop, 2040);
        Double& field = g.AISObjects[slot].*c.Field;
        box->setText(Q(LatLon_To_Text(g, field, c.Kind)));
        SetLargestValues(box, {Q(WidestLatLonText(g, c.Kind))});
        WatchPositionBox(box, edit, next, [&g, &edit, &field, kind = c.Kind](const std::string& text) {
            return edit.LostFocus(g, text, field, kind);
        });
        boxes[static_cast<std::size_t>(i)] = box;
    }
    return boxes;
}

QComboBox* MakeRecordList(QWidget* parent, Global_Module& g, int slot, const RecordListSpec& spec, int left,
                          int top, int captionWidth, int width) {
    Label(parent, QString("lbl%1").arg(QLatin1String(spec.Name).mid(3)), spec.Caption, left, top + 15,
          captionWidth);
    QComboBox* list = List(parent, spec.Name, left + captionWidth, top, width, false);
    AISObject& v = g.AISObjects[slot];
    const int shown = RecordList_Index(spec, v);
    {
        const QSignalBlocker block(list);
        for (const std::string& item : spec.List.Items) list->addItem(Q(item));
        list->setCurrentIndex(shown);
    }
    WidePopup(list);
    QObject::connect(list, &QComboBox::activated, list,
                     [&spec, &v](int index) { RecordList_Chosen(spec, v, index); });
    return list;
}

}  // namespace kw
