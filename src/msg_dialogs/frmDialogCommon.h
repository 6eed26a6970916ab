#pragma once
// What the message dialog windows share: the "SEND Ch A" / "SEND Ch B" pair,
// the placement beside the object window that opened a dialog, the editing
// idiom of their entry boxes, and grids with a fixed header row and first
// column. Header only: included by the dialogs' window files.
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "asm_editor/frmEditorWidgets.h"
#include "object_window/frmAISVessel.h"
#include "shell/twips.h"

namespace kw::msg_dialogs {

using namespace asm_widgets;

// A message dialog: named, captioned, modal over its owner, with a close box
// and no other.
inline void MakeMessageDialog(QDialog* d, const char* name, const QString& caption) {
    d->setObjectName(name);
    d->setWindowTitle(caption);
    d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setModal(true);
}

// The channel letter of send button `index`.
inline const char* ChannelOf(int index) { return index == 0 ? "A" : "B"; }

// name(0) "SEND Ch A" at `left` and name(1) "SEND Ch B" `gap` twips to its right.
inline std::array<QPushButton*, 2> ChannelButtons(QWidget* parent, const char* name, int left, int top,
                                                  int width, int gap) {
    std::array<QPushButton*, 2> b{};
    for (int i = 0; i <= 1; ++i) {
        b[static_cast<std::size_t>(i)] = Button(parent, Indexed(name, i), i == 0 ? "SEND Ch A" : "SEND Ch B",
                                                left + i * (width + gap), top, width);
    }
    return b;
}

// Moves the dialog to the screen position of user slot's object window plus
// (dx, dy) twips; a dialog whose object window is not in `owner` stays where
// the system puts it.
// The loaded object window of user slot among owner's children, or nullptr.
inline frmAISVessel* ObjectWindowOf(QWidget* owner, int slot) {
    if (!owner) return nullptr;
    for (frmAISVessel* w : owner->findChildren<frmAISVessel*>())
        if (w->Slot() == slot && w->SubWindow()) return w;
    return nullptr;
}

inline void PlaceByObjectWindow(QWidget* dialog, QWidget* owner, int slot, int dx, int dy) {
    if (const frmAISVessel* w = ObjectWindowOf(owner, slot))
        dialog->move(w->SubWindow()->mapToGlobal(QPoint(0, 0)) + QPoint(Px(dx), Px(dy)));
}

// The set-up dialogs of an object stand over the middle of its window: left
// edge at its centre, top 1000 twips above its centre.
inline void PlaceOverObjectWindow(QWidget* dialog, QWidget* owner, int slot) {
    if (const frmAISVessel* w = ObjectWindowOf(owner, slot)) {
        const QMdiSubWindow* frame = w->SubWindow();
        dialog->move(frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() / 2 - Px(1000))));
    }
}

// The editing idiom of an entry box: getting the focus turns the text red,
// selects it and calls gotFocus; Enter moves the focus to `next`, Esc calls
// escape and moves it there; losing the focus turns the text black and calls
// lostFocus. Focus from or to another window (a box the rule raised, a
// list's popup) neither begins nor ends an edit.
struct EditHandlers {
    std::function<void(const QString&)> gotFocus;
    std::function<void()> escape;
    std::function<void()> lostFocus;
};

class EditIdiom : public QObject {
  public:
    EditIdiom(QLineEdit* box, QWidget* next, EditHandlers h)
        : QObject(box), box_(box), next_(next), h_(std::move(h)) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        switch (e->type()) {
            case QEvent::FocusIn: {
                if (OtherWindow(e)) return false;
                box_->setStyleSheet("color: red");
                if (h_.gotFocus) h_.gotFocus(box_->text());
                QPointer<QLineEdit> box = box_;
                // After the click that gave the focus has placed the cursor.
                QTimer::singleShot(0, box_, [box] {
                    if (box && box->hasFocus()) box->selectAll();
                });
                return false;
            }
            case QEvent::FocusOut:
                if (OtherWindow(e) || !box_->isVisible()) return false;
                box_->setStyleSheet(QString());
                if (h_.lostFocus) h_.lostFocus();
                return false;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
                if (key == Qt::Key_Escape && h_.escape) h_.escape();
                next_->setFocus(Qt::TabFocusReason);
                return true;  // neither a default button nor the dialog's Esc
            }
            default:
                return false;
        }
    }

  private:
    static bool OtherWindow(QEvent* e) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        return r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason;
    }

    QLineEdit* box_;
    QWidget* next_;
    EditHandlers h_;
};

inline void UseEditIdiom(QLineEdit* box, QWidget* next, EditHandlers h) {
    box->installEventFilter(new EditIdiom(box, next, std::move(h)));
}

// A box of a message dialog whose entry is checked as it loses the focus
// within its window (not to its own list or to another window): when check()
// refuses, the focus goes back to the box. With selectAll, getting the focus
// selects the whole text.
class CheckedBox : public QObject {
  public:
    CheckedBox(QWidget* box, bool selectAll, std::function<bool()> check)
        : QObject(box), box_(box), selectAll_(selectAll), check_(std::move(check)) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        const bool in = e->type() == QEvent::FocusIn;
        if ((!in && e->type() != QEvent::FocusOut) || !box_->isVisible()) return false;
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) return false;
        QPointer<QWidget> box = box_;
        if (in && selectAll_) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus()) QMetaObject::invokeMethod(box.data(), "selectAll");
            });
        } else if (!in && check_ && !check_()) {
            QTimer::singleShot(0, box_, [box] {
                if (box && box->isVisible()) box->setFocus(Qt::OtherFocusReason);
            });
        }
        return false;
    }

  private:
    QWidget* box_;
    bool selectAll_;
    std::function<bool()> check_;
};

inline void WatchBox(QWidget* box, bool selectAll, std::function<bool()> check) {
    box->installEventFilter(new CheckedBox(box, selectAll, std::move(check)));
}

// A grid of `rows` rows under a fixed header row, its first column drawn as
// fixed cells; cells are read-only and nothing is selected. The grid is as
// wide as its columns and, without a vertical scroll bar (visibleRows 0),
// as high as its rows; else it shows visibleRows rows and scrolls.
inline constexpr int kGridRowHeight = 240;  // twips
inline QTableWidget* FixedGrid(QWidget* parent, const QString& name, const QStringList& headings,
                               const std::vector<int>& colWidths, int rows, int left, int top,
                               int visibleRows = 0) {
    auto* grid = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(Px(kGridRowHeight));
    grid->horizontalHeader()->setFixedHeight(Px(kGridRowHeight + 30));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setHorizontalHeaderLabels(headings);
    grid->setWordWrap(false);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(visibleRows > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, Px(colWidths[static_cast<std::size_t>(c)]));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            if (c == 0) item->setBackground(grid->palette().button());
            grid->setItem(r, c, item);
        }
    }
    const int frame = 2 * grid->frameWidth();
    const int shown = visibleRows > 0 ? visibleRows : rows;
    int width = grid->horizontalHeader()->length() + frame;
    if (visibleRows > 0) width += grid->verticalScrollBar()->sizeHint().width();
    const int height =
        grid->horizontalHeader()->height() + shown * grid->verticalHeader()->defaultSectionSize() + frame;
    grid->setGeometry(QRect(PxRect(left, top, 0, 0).topLeft(), QSize(width, height)));
    return grid;
}

}  // namespace kw::msg_dialogs
