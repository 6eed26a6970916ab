#include "windows/window_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>

#include "shell/twips.h"
#include "shell/wrapped_controls.h"

namespace kw::test {

namespace {

QString Name(const QWidget* w) {
    QString n = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    // A list's own box by its list.
    if (w->objectName().isEmpty() && qobject_cast<const QComboBox*>(w->parentWidget()))
        n = w->parentWidget()->objectName() + "'s " + n;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) n += " \"" + b->text() + "\"";
    if (const auto* l = qobject_cast<const QLabel*>(w)) n += " \"" + l->text() + "\"";
    return n;
}

bool Internal(const QWidget* w) { return w->objectName().startsWith("qt_"); }

bool StandsOverOthers(const QWidget* w) { return w->property(kStandsOverProperty).toBool(); }

// The largest values the box or list legally holds, as its window declares them.
QStringList LargestValues(const QWidget* w) { return w->property(kLargestValuesProperty).toStringList(); }

QString Plain(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

// The text needs no more than the room: on one line, or broken between
// words where the control wraps.
bool Fits(const QFontMetrics& fm, const QRect& room, const QString& text, bool wrap) {
    if (text.isEmpty()) return true;
    if (room.width() <= 0 || room.height() < fm.height()) return false;
    if (!wrap) return fm.horizontalAdvance(text) <= room.width();
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > room.width()) return false;
    return fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).height() <=
           room.height();
}

// A number, with a unit or a position's marks after it ("0.0 m", " 64.4 deg",
// " 69° 38.649' N"); "n/a" where a number is not available.
bool IsValue(const QString& text) {
    static const QRegularExpression number("^\\s*[-+]?[0-9.,]*[0-9]");
    return text == "n/a" || number.match(text).hasMatch();
}

// Every item a number alone, or "n/a".
bool IsValueList(const QComboBox& c) {
    static const QRegularExpression number("^\\s*[-+]?[0-9]*[.,]?[0-9]+\\s*$");
    for (int i = 0; i < c.count(); ++i)
        if (c.itemText(i) != "n/a" && !number.match(c.itemText(i)).hasMatch()) return false;
    return c.count() > 0;
}

// The widest of the values, when it does not fit the room.
QString ValueFault(const QFontMetrics& fm, const QRect& room, const QStringList& values) {
    QString widest;
    for (const QString& v : values)
        if (fm.horizontalAdvance(v) > fm.horizontalAdvance(widest)) widest = v;
    if (Fits(fm, room, widest, false)) return {};
    return QString("largest value \"%1\" does not fit (%2 of %3 pixels)")
        .arg(widest)
        .arg(fm.horizontalAdvance(widest))
        .arg(room.width());
}

// Where a box draws its text: 2 pixels either side and one for the cursor
// inside its contents.
QRect LineEditRoom(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    const QMargins m = e.textMargins();
    return e.style()
        ->subElementRect(QStyle::SE_LineEditContents, &opt, &e)
        .adjusted(m.left() + 2, m.top(), -m.right() - 3, -m.bottom());
}

QRect LabelRoom(const QLabel& l) {
    const int m = l.margin();
    QRect r = l.contentsRect().adjusted(m, m, -m, -m);
    int indent = l.indent();
    if (indent < 0 && l.frameWidth() > 0) indent = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (l.alignment() & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (l.alignment() & Qt::AlignRight) r.setRight(r.right() - indent);
    }
    return r;
}

// The first cell of a grid whose text does not fit its column's width and
// its row's height, less the grid line and the margins the view draws the
// text within.
QString CellFault(const QTableWidget& t) {
    const int margin = t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1;
    // The grid line takes the last pixel of each column and row.
    const int line = t.showGrid() ? 1 : 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.isRowHidden(r)) continue;
        for (int c = 0; c < t.columnCount(); ++c) {
            const QTableWidgetItem* item = t.item(r, c);
            if (t.isColumnHidden(c) || !item || item->text().isEmpty()) continue;
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : t.font();
            const QFontMetrics fm(font);
            const QRect room(0, 0, t.columnWidth(c) * t.columnSpan(r, c) - line - 2 * margin,
                             t.rowHeight(r) * t.rowSpan(r, c) - line);
            // Blanks at the end take no room; those in front do.
            QString text = item->text();
            while (text.endsWith(' ')) text.chop(1);
            // The view lays the text out in fractions of a pixel and cuts it
            // short as soon as it is wider than the room by any fraction; a
            // text that fills its room to the pixel here is cut where the
            // font comes out a pixel wider, so a pixel must be left over.
            const qreal width = QFontMetricsF(font).horizontalAdvance(text);
            const bool oneLine = width + 1 <= room.width() && room.height() >= fm.height();
            if (!oneLine && !(t.wordWrap() && Fits(fm, room, text, true)))
                return QString("cell (%1, %2) \"%3\" does not fit with a pixel to spare (%4 of %5 pixels)")
                    .arg(r)
                    .arg(c)
                    .arg(item->text())
                    .arg(width)
                    .arg(room.width());
        }
    }
    return {};
}

// Whether the control's text, caption or selected item fits; an empty
// answer when it does or when the control shows none.
QString TextFault(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    const QStyle* style = w->style();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
        const QRect room = LabelRoom(*l);
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap()) doc.setTextWidth(room.width());
            const bool ok = doc.idealWidth() <= room.width() + 1 && doc.size().height() <= room.height() + 1;
            return ok ? QString() : "text does not fit";
        }
        return Fits(fm, room, l->text(), l->wordWrap()) ? QString() : "text does not fit";
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QString text = Plain(b->text());
        if (text.isEmpty()) return {};
        const bool wraps = qobject_cast<const WrapButton*>(b) || qobject_cast<const WrapCheck*>(b);
        QRect room;
        if (wraps) {
            room = CaptionRect(*b);
        } else {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            QStyle::SubElement e = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox*>(b)) e = QStyle::SE_CheckBoxContents;
            if (qobject_cast<const QRadioButton*>(b)) e = QStyle::SE_RadioButtonContents;
            room = style->subElementRect(e, &opt, b);
            if (!b->icon().isNull()) room.setLeft(room.left() + b->iconSize().width() + 4);
        }
        return Fits(fm, room, text, wraps) ? QString() : "caption does not fit";
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        const int need = fm.horizontalAdvance(Plain(g->title()));
        // The title sits on the top border, inset from the left corner.
        return need + 2 * fm.horizontalAdvance(QLatin1Char('x')) <= g->width() ? QString()
                                                                               : "title does not fit";
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        QRect room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                         .adjusted(1, 0, -1, 0);
        // A list the user types into shows its value in its own box.
        if (const QLineEdit* e = c->lineEdit())
            room = room.intersected(LineEditRoom(*e).translated(e->pos()));
        if (!Fits(fm, room, c->currentText(), false)) return "selected item does not fit";
        // A list of values (counts, rates, codes): any item may be picked
        // and must then show whole, as must a value typed into the list.
        QStringList values = LargestValues(w);
        if (IsValueList(*c))
            for (int i = 0; i < c->count(); ++i) values << c->itemText(i);
        return ValueFault(fm, room, values);
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QRect room = LineEditRoom(*e);
        if (!Fits(fm, room, e->text(), false))
            return QString("text does not fit (%1 of %2 pixels)")
                .arg(fm.horizontalAdvance(e->text()))
                .arg(room.width());
        // A box of the program that the user types a number into says how
        // large it may be (a list's own box is judged with its list).
        const bool programs =
            !e->objectName().isEmpty() && !qobject_cast<const QComboBox*>(e->parentWidget());
        if (programs && !e->isReadOnly() && !w->property(kLargestValuesProperty).isValid() &&
            IsValue(e->text()))
            return "holds a number but declares no largest value";
        return ValueFault(fm, room, LargestValues(w));
    }
    if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (!t->isRowHidden(r) && t->rowHeight(r) < fm.height()) return "rows lower than a line";
        // A grid without scroll bars is sized to show every row and column.
        if (t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            t->verticalHeader()->length() > t->viewport()->height())
            return "rows cut off";
        if (t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            t->horizontalHeader()->length() > t->viewport()->width())
            return "columns cut off";
        return CellFault(*t);
    }
    return {};
}

bool ShowsText(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w);
}

QList<QWidget*> VisibleChildren(const QWidget* parent, const QWidget* window) {
    QList<QWidget*> out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(window)) out.push_back(w);
    }
    return out;  // in stacking order, the lowest first
}

// The part of w the user sees, in window coordinates: inside every
// ancestor, outside every opaque frame (beside w or an ancestor) that stands
// over it, less the border line the two may share.
QRegion SeenPart(const QWidget* w, const QWidget* window) {
    QRegion seen(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    for (const QWidget* c = w; c != window; c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        const QList<QWidget*> siblings = VisibleChildren(p, window);
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(c)) + 1; i < siblings.size(); ++i)
            if (StandsOverOthers(siblings[i]) && siblings[i]->autoFillBackground())
                seen -=
                    QRect(p->mapTo(window, siblings[i]->pos()), siblings[i]->size()).adjusted(2, 2, -2, -2);
    }
    return seen;
}

// The controls a window shows in a view that scrolls them (BringOntoScreen),
// or none: every part of them comes into view, so they are judged whole, as
// a window of their own.
QWidget* ScrolledControls(const QWidget* w) {
    const auto* view = qobject_cast<const QScrollArea*>(w);
    return view ? view->widget() : nullptr;
}

void Check(const QWidget* parent, const QWidget* window, QStringList& faults) {
    const QList<QWidget*> children = VisibleChildren(parent, window);
    const QRect view = window->rect();
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget* a = children[i];
        if (QWidget* controls = ScrolledControls(a)) {
            faults << FitFaults(controls);
            continue;
        }
        if (!Internal(a)) {
            const QRegion seen = SeenPart(a, window);
            const QRect whole(a->mapTo(window, QPoint(0, 0)), a->size());
            if (!seen.isEmpty()) {
                if (const QString f = TextFault(a); !f.isEmpty()) faults << Name(a) + ": " + f;
                if (ShowsText(a) && seen != QRegion(whole)) faults << Name(a) + ": cut off";
            }
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                const QWidget* b = children[j];
                if (Internal(b) || StandsOverOthers(b)) continue;
                const QRect both = a->geometry() & b->geometry();
                // Neighbours may share the design's one-pixel border line (two
                // pixels once rounded at the program's scale).
                if (both.width() <= 2 || both.height() <= 2) continue;
                if (!view.intersects(QRect(parent->mapTo(window, both.topLeft()), both.size()))) continue;
                faults << Name(b) + ": over " + Name(a);
            }
        }
        Check(a, window, faults);
    }
}

// What the user reads or works: a control, not a frame or panel that holds
// controls (the parts inside a control are its own).
bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// The controls and frames of the window, each in front of those before it:
// a parent before its children, siblings in their stacking order. Another
// window inside this one (an MDI child of the main window) is judged alone.
void Collect(const QWidget* parent, const QWidget* window, QList<const QWidget*>& out) {
    for (const QWidget* w : VisibleChildren(parent, window)) {
        if (Internal(w) || qobject_cast<const QMdiSubWindow*>(w)) continue;
        out.push_back(w);
        if (!IsControl(w)) Collect(w, window, out);
    }
}

// Where w can draw, in window coordinates: its rectangle within its parents'.
QRect DrawnRect(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// A control that another control, or a frame not its own, covers in part.
// Neighbours may share the design's border line (two pixels once rounded);
// a control marked with StandsOver may cover what lies under it; an opaque
// frame so marked may hide a control wholly (the user does not see it, and
// it is not judged), but not a pixel of one it leaves in view.
void CheckCovered(const QWidget* window, QStringList& faults) {
    QList<const QWidget*> all;
    Collect(window, window, all);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QWidget* a = all[i];
        if (!IsControl(a)) continue;
        const QRect under = DrawnRect(a, window);
        const auto hides = [&](const QWidget* b) {
            return StandsOverOthers(b) && b->autoFillBackground() && !b->isAncestorOf(a) &&
                   DrawnRect(b, window).contains(under);
        };
        if (under.isEmpty() || std::any_of(all.begin() + i + 1, all.end(), hides)) continue;
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            const QWidget* b = all[j];
            if (b->isAncestorOf(a)) continue;
            // Siblings are judged above, but for one standing over the rest.
            if (b->parentWidget() == a->parentWidget() && !StandsOverOthers(b)) continue;
            const QRect both = under & DrawnRect(b, window);
            if (both.isEmpty() || (StandsOverOthers(b) && IsControl(b))) continue;
            // An opaque frame hides the border line it covers, as its own
            // line runs lower, through its title.
            const bool opaqueFrame = StandsOverOthers(b) && b->autoFillBackground();
            if (!opaqueFrame && (both.width() <= 2 || both.height() <= 2)) continue;
            faults << QString("%1: over %2 (%3x%4 pixels at %5,%6)")
                          .arg(Name(b), Name(a))
                          .arg(both.width())
                          .arg(both.height())
                          .arg(both.x())
                          .arg(both.y());
        }
    }
}

}  // namespace

QStringList FitFaults(QWidget* window) {
    QStringList faults;
    Check(window, window, faults);
    CheckCovered(window, faults);
    return faults;
}

}  // namespace kw::test
