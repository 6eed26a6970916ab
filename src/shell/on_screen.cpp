#include "shell/on_screen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "shell/x_frame.h"

namespace kw {

QRect WholeArea(const QScreen& screen) {
    // At a scale that is not a whole number, the toolkit's last pixel along
    // the screen's right and bottom edges may end half a screen pixel past
    // them (1,000 pixels at 1.5 are 667 of its own).
    const qreal ratio = screen.devicePixelRatio();
    const int partial = ratio == std::floor(ratio) ? 0 : 1;
    return screen.availableGeometry().adjusted(0, 0, -partial, -partial);
}

QRect WithinArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    // Along each axis: a frame that fits is moved inside; a larger one starts
    // at the area's start.
    const auto place = [](int start, int size, int areaStart, int areaSize) {
        return size <= areaSize ? std::clamp(start, areaStart, areaStart + areaSize - size) : areaStart;
    };
    return QRect(QPoint(place(frame.x(), frame.width(), area.x(), area.width()),
                        place(frame.y(), frame.height(), area.y(), area.height())),
                 frame.size());
}

namespace {

constexpr const char* kScrolledView = "scrolledView";
constexpr const char* kLaidOutWidth = "laidOutWidth";

// The available area of the screen the frame lies on, or an empty one.
QRect AvailableArea(QWidget* window, const QRect& frame) {
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? WholeArea(*screen) : QRect();
}

// Gives the window the size of its contents and moves it by as much as its
// frame must move to target (platforms differ in whether a window's position
// is its frame's or its contents').
QRect FrameOf(const QWidget* window);
QMargins FrameEdges(const QWidget* window);

void PlaceFrame(QWidget* window, const QSize& size, const QRect& frame, const QRect& target) {
    if (window->size() != size) window->resize(size);
    const QPoint shift = target.topLeft() - frame.topLeft();
    if (OnX() && SeenPlace(window)) {
        if (shift.isNull()) return;
        // A shown window moves from where its frame was read on the server:
        // the toolkit may not have read yet a move the manager made since it
        // last told it (the user's drag), and a move from the toolkit's
        // place would put the window as far from the user's.
        const QMargins edges = FrameEdges(window);
        const QPoint contents = frame.topLeft() + QPoint(edges.left(), edges.top()) + shift;
        window->move(window->pos() + (contents - window->geometry().topLeft()));
        return;
    }
    if (!shift.isNull()) window->move(window->pos() + shift);
    // A window not yet shown whose frame's corner the toolkit placed, then
    // moved or resized as the toolkit moves and resizes a shown one, may be
    // asked a place short of the frame's edges: asked again, as far as it
    // falls short.
    if (!OnX()) return;
    const QRect asked = FrameOf(window);
    if (asked.topLeft() != target.topLeft())
        window->move(window->pos() + (target.topLeft() - asked.topLeft()));
}

}  // namespace

QRect ManagerFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->handle()) return window->frameGeometry();
    // On X, the edges the manager told on the server, as it framed the
    // window or before, when asked, round the window where the server shows
    // it. The toolkit reads the edges lazily and may keep edges read before
    // the frame came (none) until the window is next moved or resized, and
    // its place may be one read while the manager framed the window.
    if (const std::optional<QMargins> told = ToldFrameEdges(window)) {
        const std::optional<QPoint> seen = SeenPlace(window);
        return QRect(seen ? *seen : window->geometry().topLeft(), window->size()).marginsAdded(*told);
    }
    return window->geometry().marginsAdded(handle->frameMargins());
}

bool Framed(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle && handle->handle())
        if (const std::optional<QMargins> told = ToldFrameEdges(window)) return !told->isNull();
    const QRect frame = ManagerFrame(window);
    return frame != window->geometry() && frame.contains(window->geometry());
}

namespace {

// A window or a dialog, which is brought onto its screen; menus, lists'
// pop-ups and tips place themselves.
bool OwnWindow(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

QMargins EdgesOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle && handle->handle())
        if (const std::optional<QMargins> told = ToldFrameEdges(window)) return *told;
    const QRect frame = ManagerFrame(window);
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The frame's edges around the window's contents: the manager's once it has
// framed the window; before, those of another window it has framed (it
// frames windows alike), so that a window is sized and placed for its
// frame before it appears; with no framed window, none.
QMargins FrameEdges(const QWidget* window) {
    if (Framed(window)) return EdgesOf(window);
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible() && OwnWindow(w) && Framed(w)) return EdgesOf(w);
    }
    return QMargins();
}

// The window's frame: the manager's, or, before it has framed the window,
// the one it will give it: around the window where it was placed.
QRect FrameOf(const QWidget* window) {
    // On X, a window not yet shown is where the toolkit asked the server to
    // put it: its frame's corner there (a window placed before it was made),
    // or its contents there, with the frame round them.
    if (OnX() && !SeenPlace(window) && window->windowHandle()) {
        if (const std::optional<AskedPlace> asked = AskedPlaceOf(window)) {
            const QMargins edges = FrameEdges(window);
            const QPoint point = (QPointF(asked->place.topLeft()) / window->devicePixelRatioF()).toPoint();
            const QPoint corner = asked->byFrame ? point : point - QPoint(edges.left(), edges.top());
            return QRect(corner, window->size().grownBy(edges));
        }
    }
    if (Framed(window)) return ManagerFrame(window);
    return window->geometry().marginsAdded(FrameEdges(window));
}

QSize ViewSize(const QScrollArea* view, const QSize& room);

// The view a window's controls scroll in. Its least size is the one the
// window takes on its screen, so that a window that sizes itself after its
// layout (a standard box does, for each new text) takes that size too.
class ControlsView : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize minimumSizeHint() const override {
        QWidget* w = parentWidget();
        if (!w || !w->isWindow()) return QScrollArea::minimumSizeHint();  // a panel's, sized by its own code
        const QRect area = AvailableArea(w, FrameOf(w));
        if (area.isEmpty()) return QScrollArea::minimumSizeHint();
        return ViewSize(this, area.size().shrunkBy(FrameEdges(w)));
    }
};

QScrollArea* ScrolledView(QWidget* window) {
    return window->findChild<QScrollArea*>(kScrolledView, Qt::FindDirectChildrenOnly);
}

// A list, a spin box or a tab bar turns its value under the wheel. In a
// view that scrolls, one without the focus leaves the wheel to the view, so
// that scrolling changes no value unseen. Nor may the wheel give it the
// focus, as its own policy has it: that happens before any filter sees the
// wheel, so there such a control takes the focus by tab and click alone.
bool TurnsUnderTheWheel(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QTabBar*>(o);
}

// The view that scrolls the controls w stands in, or none: a window's own,
// or a panel's within a window (the object table in the main window's area).
const QScrollArea* ScrolledViewAround(QWidget* w) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        // The controls stand in the view's viewport.
        QWidget* viewport = p->parentWidget();
        const auto* view = qobject_cast<const QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
        if (view && view->widget() == p && view->objectName() == QLatin1String(kScrolledView)) return view;
    }
    return nullptr;
}

bool InScrolledView(QWidget* w) { return ScrolledViewAround(w) != nullptr; }

// A view whose controls are larger than it: there the wheel is the view's.
bool Scrolls(const QScrollArea* view) {
    return view->verticalScrollBar()->maximum() > 0 || view->horizontalScrollBar()->maximum() > 0;
}

// The controls within root, root included, take the focus no longer by the wheel.
void NoWheelFocus(QWidget* root) {
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.append(root);
    for (QWidget* w : controls)
        if (TurnsUnderTheWheel(w) && (w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
}

// Over a list, a spin box or a tab bar of a scrolled view without the
// focus, the wheel goes on to the widgets it stands in, up to the view. A
// control placed in a scrolled view after it was made scrolling (made there,
// or moved there) takes the focus no longer by the wheel.
class ScrolledWheelFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Wheel:
                if (TurnsUnderTheWheel(watched)) {
                    auto* w = static_cast<QWidget*>(watched);
                    const QScrollArea* view = w->hasFocus() ? nullptr : ScrolledViewAround(w);
                    if (view && Scrolls(view)) {
                        event->ignore();  // refused: on to its parents, up to the view
                        return true;
                    }
                }
                break;
            case QEvent::Polish:  // a control made in the view, before it shows
                if (TurnsUnderTheWheel(watched) && InScrolledView(static_cast<QWidget*>(watched)))
                    NoWheelFocus(static_cast<QWidget*>(watched));
                break;
            case QEvent::ChildAdded:  // a whole widget moved into the view
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
                    child && InScrolledView(child))
                    NoWheelFocus(child);
                break;
            default:
                break;
        }
        return false;
    }
};

void LeaveWheelToScrolledViews() {
    static ScrolledWheelFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new ScrolledWheelFilter(qApp);
    qApp->installEventFilter(filter);
}

// The layout of a window whose controls scroll: the view fills the window,
// and the window's least and preferred sizes are the view's as they are
// when asked, never ones kept from before. A standard box measures its
// layout right after it has changed how its text wraps, before any layout
// request has run: a least size kept from its text on one line would have
// it keep the text on one line, and one kept from a narrower box would
// leave its text too few lines.
class ViewFill : public QLayout {
  public:
    explicit ViewFill(QWidget* window) : QLayout(window) {
        setContentsMargins(0, 0, 0, 0);
        setSizeConstraint(QLayout::SetNoConstraint);  // the user may make it smaller
    }
    ~ViewFill() override { delete item_; }
    void addItem(QLayoutItem* item) override {
        delete item_;
        item_ = item;
    }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? item_ : nullptr; }
    QLayoutItem* takeAt(int index) override { return index == 0 ? std::exchange(item_, nullptr) : nullptr; }
    int count() const override { return item_ ? 1 : 0; }
    QSize sizeHint() const override { return item_ ? item_->widget()->sizeHint() : QSize(); }
    QSize minimumSize() const override { return item_ ? item_->widget()->minimumSizeHint() : QSize(); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        if (item_) item_->widget()->setGeometry(rect);
    }

  private:
    QLayoutItem* item_ = nullptr;
};

// Moves the window's controls, at the places the design or the window's
// layout gave them, into a view that fills the window and scrolls them.
QScrollArea* ScrollControls(QWidget* window) {
    const QObjectList children = window->children();  // the lowest first
    // A control hidden on the way loses the focus to the next one: the
    // control that has it (or will, when the window is next active) keeps it.
    const QPointer<QWidget> focus = window->focusWidget();
    const QSize size = window->size();
    auto* view = new ControlsView(window);
    view->setObjectName(kScrolledView);
    view->setFrameShape(QFrame::NoFrame);
    view->setWidgetResizable(true);
    auto* controls = new QWidget;
    controls->setObjectName("scrolledControls");
    view->setWidget(controls);
    // Placed by the design, the controls keep the window's size; laid out,
    // they ask for its width, and the height their layout needs there (a
    // text that wraps may change). A window manager may give a window a
    // pixel less than it asks (at a scale of 1.5 it sizes it by two pixels
    // of the screen): laid-out controls then take the view's width.
    if (QLayout* layout = window->layout()) {
        controls->setLayout(layout);  // with the widgets it lays out
        controls->setProperty(kLaidOutWidth, size.width());
        controls->setMinimumWidth(std::min(size.width(), controls->minimumSizeHint().width()));
    } else {
        controls->setMinimumSize(size);
    }
    // The others in their stacking order, so that a frame standing over
    // others still does, and within the one window, so that the focus keeps
    // its order.
    for (QObject* o : children) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->parentWidget() != window) continue;
        const bool hidden = w->isHidden();
        w->setParent(controls);
        w->setHidden(hidden);
    }
    (new ViewFill(window))->addWidget(view);
    window->setMinimumSize(0, 0);
    NoWheelFocus(controls);
    LeaveWheelToScrolledViews();
    if (window->isVisible()) view->show();
    if (focus && focus != window && window->isAncestorOf(focus)) focus->setFocus(Qt::OtherFocusReason);
    return view;
}

int BarBreadth(const QScrollArea* view) {
    return view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
}

// The size a window's scrolled controls need.
QSize ControlsNeed(const QScrollArea* view) {
    const QWidget* controls = view->widget();
    QSize need = controls->minimumSize();
    if (controls->layout()) {
        need = need.expandedTo(controls->minimumSizeHint());
        need.setWidth(std::max(need.width(), controls->property(kLaidOutWidth).toInt()));
        need.setHeight(std::max(need.height(), controls->heightForWidth(need.width())));
    }
    return need;
}

// The size of a window that scrolls its controls: the controls whole where
// room allows, with the scroll bars the rest needs.
QSize ViewSize(const QScrollArea* view, const QSize& room) {
    const QSize need = ControlsNeed(view);
    const int bar = BarBreadth(view);
    // A bar along one side takes room from the other.
    bool down = false, across = false;
    for (int pass = 0; pass < 2; ++pass) {
        down = need.height() + (across ? bar : 0) > room.height();
        across = need.width() + (down ? bar : 0) > room.width();
    }
    return QSize(std::min(need.width() + (down ? bar : 0), room.width()),
                 std::min(need.height() + (across ? bar : 0), room.height()));
}

constexpr const char* kScrollsAlone = "scrollsAlone";
constexpr const char* kTextView = "textView";
constexpr const char* kGivenWidth = "givenWidth";

// The view a box's text scrolls in, in the box's layout: as wide as the
// label asks, and as high as its text at a width, up to the view's most.
class TextView : public QScrollArea {
  public:
    explicit TextView(QWidget* parent) : QScrollArea(parent) {
        setObjectName(kTextView);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    // As low as the view goes: a few lines, or the whole text where it is lower.
    int LeastHeight() const {
        const QMargins m = Text()->contentsMargins();
        const int few = 3 * Text()->fontMetrics().lineSpacing() + 2 * Text()->margin() + m.top() + m.bottom();
        return std::min(few, TextHeight(width()));
    }
    void Wrap() {
        if (!Text()->wordWrap()) Text()->setWordWrap(true);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::min(TextHeight(width), maximumHeight()); }
    QSize sizeHint() const override {
        const QSize hint = Text()->sizeHint();
        return QSize(hint.width(), std::min(hint.height(), maximumHeight()));
    }
    QSize minimumSizeHint() const override { return QSize(Text()->minimumSizeHint().width(), LeastHeight()); }

    // Lines made narrower (the box narrower, or the scroll bar come) break a
    // run of the text that no longer fits them; a new text breaks as the box
    // fits it (FitByText). The lines are as wide as the view shows, whatever
    // width a run without a break asks of the label.
    void BreakWhereItMust() {
        QLabel* label = Text();
        if (!label->wordWrap()) return;
        const int width =
            viewport()->width() - (label->width() - label->contentsRect().width()) - 2 * label->margin();
        const QString text = BreakableText(label->text(), label->fontMetrics(), width);
        if (text != label->text()) label->setText(text);
    }

  protected:
    bool viewportEvent(QEvent* event) override {
        const bool done = QScrollArea::viewportEvent(event);
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width()) BreakWhereItMust();
        }
        return done;
    }

  private:
    QLabel* Text() const { return static_cast<QLabel*>(widget()); }
    int TextHeight(int width) const {
        const int height = Text()->heightForWidth(width);
        return height >= 0 ? height : Text()->sizeHint().height();
    }
};

// The view of the window's own text: not one of a box the window owns,
// which stands among its children as a window of its own.
TextView* TextViewOf(QWidget* window) {
    for (QScrollArea* view : window->findChildren<QScrollArea*>(kTextView))
        if (view->window() == window) return static_cast<TextView*>(view);
    return nullptr;
}

// Moves a box's text, at its place in the box's layout, into a view of its own.
TextView* ScrollText(QWidget* window) {
    QLabel* label = nullptr;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->property(kScrollsAlone).toBool() && l->window() == window) label = l;
    QWidget* parent = label ? label->parentWidget() : nullptr;
    if (!parent || !parent->layout()) return nullptr;
    auto* view = new TextView(parent);
    QLayoutItem* item = parent->layout()->replaceWidget(label, view);
    if (!item) {
        delete view;
        return nullptr;
    }
    delete item;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(label->wordWrap());
    label->setSizePolicy(policy);
    view->setWidget(label);
    if (parent->isVisible()) view->show();
    return view;
}

// A box whose text scrolls alone takes the size its layout needs: as wide
// as it is where the room allows, as high as its text there needs where
// the room allows, else as high as the room, the text's view lower by what
// the room lacks, down to a few lines.
void FitByText(QWidget* window, TextView* text, const QSize& room) {
    QLayout* layout = window->layout();
    // Its size is the one given here (a layout that set the window's least
    // and largest sizes would have the manager frame it as one to resize).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // Where the text scrolls, the box is wider by the scroll bar, so that the
    // text keeps its width; the width the box has for its text is its own
    // unless that is the one it was given here.
    const int bar = BarBreadth(text);
    const QVariant given = text->property(kGivenWidth);
    // There its text wraps, whatever the box did to measure it.
    text->Wrap();
    text->BreakWhereItMust();
    // The width the box holds itself to: at a scale that is not a whole
    // number, the toolkit may read the window a pixel wider than that.
    int width = std::min(window->width(), window->maximumWidth());
    if (given.isValid() && given.toInt() == width && text->maximumHeight() < QWIDGETSIZE_MAX) width -= bar;
    width = std::min(width, room.width());
    const auto need = [&](int most) {
        text->setMaximumHeight(most);
        text->updateGeometry();
        layout->invalidate();
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                           : layout->totalSizeHint().height();
    };
    int height = need(QWIDGETSIZE_MAX);
    if (height > room.height()) {
        const int least = text->LeastHeight();
        const int rest = need(least) - least;
        width = std::min(width + bar, room.width());
        height = need(std::max(least, room.height() - rest));
    }
    text->setProperty(kGivenWidth, width);
    window->setFixedSize(width, height);
}

constexpr const char* kFramedWatch = "framedWatch";

// How a window keeps its place when fitting changes its size: by its frame's
// top-left corner, or, for a box the toolkit centred, by its centre.
enum class Keep { Corner, Centre };

void FitWithinScreen(QWidget* window, Keep keep = Keep::Corner);
bool Placeable(const QWidget* window);

// A window manager frames a window some time after it is shown; until then
// its frame is its contents, and a title bar above the screen goes unseen.
// It may frame it anew when it changes (one that scrolls its controls may
// be resized by the user, and has the frame of such a window). Looks at the
// shown window until it is framed and lies within its screen, bringing it
// there once framed (the frame's edges may come one by one). A manager on
// a busy machine may frame a window seconds after it is shown: until the
// frame comes, the watch goes on, up to a time no manager that frames at
// all takes (one that draws no frame); once framed, or on a platform
// without such a manager, it gives up after a number of looks. Looks, not time: a program busy laying
// out a long text looks late, and the time it was busy is not time the
// manager had.
class FramedWatch : public QObject {
  public:
    explicit FramedWatch(QWidget* w) : QObject(w), w_(w) {
        setObjectName(kFramedWatch);
        timer_.setInterval(kLookMs);
        connect(&timer_, &QTimer::timeout, this, &FramedWatch::Look);
        timer_.start();
        unframed_.start();
    }

  private:
    static constexpr int kLookMs = 20;
    static constexpr int kGiveUpLooks = 3000 / kLookMs;
    static constexpr qint64 kNoFrameMs = 60000;
    // The manager may report the frame at one place and then at another
    // right after: a frame counts once it has stood for a few looks.
    static constexpr int kStillLooks = 5;

    void Look() {
        // A window maximised, full screen or minimised, by the user or the
        // manager, is the manager's to place: moved now, the toolkit would
        // take it out of that state.
        const bool placeable = Placeable(w_);
        // On X, the window's place counts once the window is seen and the
        // toolkit has the place it is seen at.
        const bool known = placeable && (!OnX() || KeepSeenPlace(w_));
        const QRect frame = ManagerFrame(w_);
        const bool framed = known && Framed(w_);
        const bool within = framed && AvailableArea(w_, frame).contains(frame);
        if (framed && !within) FitWithinScreen(w_);
        still_ = within && frame == last_ ? still_ + 1 : 0;
        last_ = frame;
        const bool givenUp = framed || !OnX() ? ++looks_ >= kGiveUpLooks : unframed_.hasExpired(kNoFrameMs);
        if (still_ >= kStillLooks || !w_->isVisible() || !placeable || givenUp) {
            timer_.stop();
            setObjectName(QString());
            deleteLater();
        }
    }

    QWidget* w_;
    QTimer timer_;
    QElapsedTimer unframed_;  // since the watch began; it counts until the frame comes
    QRect last_;
    int still_ = 0;
    int looks_ = 0;
};

// Watches a shown window's frame, unless that is being done.
void WatchFrame(QWidget* window) {
    if (window->isVisible() && !AwaitingFrame(window)) new FramedWatch(window);
}

// Sizes the window and places it within its screen, from where the toolkit
// has it.
void FitWithinScreen(QWidget* window, Keep keep) {
    const QRect frame = FrameOf(window);
    const QRect area = AvailableArea(window, frame);
    if (area.isEmpty()) return;
    // The frame's edges take their part of the area.
    const QMargins edges = FrameEdges(window);
    const QSize room = area.size().shrunkBy(edges);
    QScrollArea* view = ScrolledView(window);
    // A box too large for the room scrolls its text alone.
    if (!view && window->layout()) {
        TextView* text = TextViewOf(window);
        if (!text && (window->width() > room.width() || window->height() > room.height()))
            text = ScrollText(window);
        if (text) FitByText(window, text, room);
    }
    const bool larger = window->width() > room.width() || window->height() > room.height();
    // A window with a layout that lets it shrink enough only shrinks.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const bool shrinks = window->layout() && room.expandedTo(least) == room;
    if (!view && larger && !shrinks) view = ScrollControls(window);
    QSize size = window->size().boundedTo(room);
    if (view) {
        // Made larger by the user, it shows no more than its controls and both
        // bars; no size the window fixed for itself holds it larger.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(ControlsNeed(view) + QSize(BarBreadth(view), BarBreadth(view)));
        size = ViewSize(view, room);
    }
    QRect target(frame.topLeft(), size.grownBy(edges));
    if (keep == Keep::Centre) {
        // Centred as the toolkit centres a box, its contents over its owner's
        // or on the screen, at the size it appears with.
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QRect contents(QPoint(), size);
        contents.moveCenter(owner && owner->isVisible() ? owner->geometry().center() : area.center());
        target = contents.marginsAdded(edges);
    }
    PlaceFrame(window, size, frame, WithinArea(target, area));
    WatchFrame(window);
}

bool Placeable(const QWidget* window) {
    // Maximised or full screen, the window manager sizes it to the screen.
    return window &&
           !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

void BringOntoScreen(QWidget* window) {
    if (!Placeable(window)) return;
    // A window shown on X is placed from where it is seen, once the toolkit
    // has that place too; while the manager frames it, or the toolkit has
    // yet to read where it stands, the watch brings it within the screen.
    if (OnX() && window->isVisible() && !KeepSeenPlace(window)) return WatchFrame(window);
    FitWithinScreen(window);
}

void ScrollsAlone(QLabel* text) { text->setProperty(kScrollsAlone, true); }

QWidget* ControlsOf(QWidget* window) {
    QScrollArea* view = ScrolledView(window);
    return view ? view->widget() : window;
}

void FixControlsSize(QWidget* window, const QSize& size) {
    if (QScrollArea* view = ScrolledView(window))
        view->widget()->setMinimumSize(size);
    else
        window->setFixedSize(size);
    if (window->isVisible()) BringOntoScreen(window);
}

void FixControlsWidth(QWidget* window, int width) {
    const QScrollArea* view = ScrolledView(window);
    FixControlsSize(window, QSize(width, view ? view->widget()->minimumHeight() : window->height()));
}

QString BreakableText(const QString& text, const QFontMetrics& metrics, int width) {
    if (width <= 0) return text;
    // Zero width space: a place to break, drawn as nothing.
    constexpr QChar kBreak(0x200B);
    QString breakable;
    QTextBoundaryFinder runs(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = runs.toNextBoundary(); end != -1; end = runs.toNextBoundary()) {
        const QString run = text.mid(start, end - start);
        start = end;
        // Blanks at a line's end take no room.
        qsizetype drawn = run.size();
        while (drawn > 0 && run[drawn - 1].isSpace()) --drawn;
        if (metrics.horizontalAdvance(run.left(drawn)) <= width) {
            breakable += run;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
            breakable += run.mid(from, to - from);
            if (to < drawn) breakable += kBreak;
            from = to;
        }
    }
    return breakable;
}

namespace {

// Whether w is the frame of a panel fitted to the area's view.
bool FittedPanel(const QWidget* w) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(w);
    return sub && sub->widget() && ScrolledView(sub->widget());
}

// Whether contents lie beyond a view of the size along the orientation.
bool Beyond(const QRect& contents, const QSize& view, Qt::Orientation along) {
    return along == Qt::Horizontal ? contents.left() < 0 || contents.right() >= view.width()
                                   : contents.top() < 0 || contents.bottom() >= view.height();
}

// The scroll bars an area shows for its windows lying over all (in its
// view, as scrolled now), and how far its windows move as its scroll values
// keep within their new ranges. Its ranges are reckoned for the view less
// the bars the windows lie beyond; a bar shows as long as its range is not
// empty, which a scroll keeps so though every window lies in view.
struct Bars {
    bool down = false, across = false;
    QPoint shift;
};
Bars AreaBars(const QMdiArea* area, const QRect& all, const QSize& whole, const QSize& room) {
    bool down = Beyond(all, whole, Qt::Vertical), across = Beyond(all, whole, Qt::Horizontal);
    if (across && !down) down = Beyond(all, whole - QSize(0, room.height()), Qt::Vertical);
    if (down && !across) across = Beyond(all, whole - QSize(room.width(), 0), Qt::Horizontal);
    const QSize reckoned = whole - QSize(down ? room.width() : 0, across ? room.height() : 0);
    Bars bars;
    const auto along = [](const QScrollBar* bar, Qt::ScrollBarPolicy policy, int start, int size, int view,
                          bool& shown, int& shift) {
        const int value = bar->value();
        const int least = std::min(0, start + value), most = std::max(0, start + value + size - view);
        shift = value - std::clamp(value, least, most);
        shown = policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && most > least);
    };
    int dx = 0, dy = 0;
    along(area->horizontalScrollBar(), area->horizontalScrollBarPolicy(), all.left(), all.width(),
          reckoned.width(), bars.across, dx);
    along(area->verticalScrollBar(), area->verticalScrollBarPolicy(), all.top(), all.height(),
          reckoned.height(), bars.down, dy);
    bars.shift = QPoint(dx, dy);
    return bars;
}

}  // namespace

void KeepInView(QMdiSubWindow* window) {
    QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area || !window->isVisible()) return;
    // Its size as shown, the size its layout asks included.
    if (QLayout* layout = window->layout()) layout->activate();
    // The view without bars, and the room each bar takes from it once shown.
    const QSize whole = area->contentsRect().size();  // the area keeps no margin round its view
    const QSize room(area->verticalScrollBar()->sizeHint().width(),
                     area->horizontalScrollBar()->sizeHint().height());
    // The other windows the area scrolls; a panel fitted to the view is no
    // larger than it.
    QRect others;
    for (QWidget* w : area->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == window || w->isHidden() || w->isWindow()) continue;
        others |= FittedPanel(w) ? QRect(w->pos(), w->size().boundedTo(whole - room)) : w->geometry();
    }
    // Placed in the view that its place leaves: less the bars the area then
    // shows, where the windows stand once the area has moved them.
    Bars bars;
    QRect placed = window->geometry();
    for (int pass = 0; pass < 4; ++pass) {
        const QSize view = whole - QSize(bars.down ? room.width() : 0, bars.across ? room.height() : 0);
        placed = WithinArea(window->geometry(), QRect(-bars.shift, view));
        bars = AreaBars(area, others | placed, whole, room);
    }
    // Moved, the window has the area reckon its ranges, and scroll, anew.
    // Where it stays put nothing does (a window closed meanwhile left the
    // ranges as they were): the area scrolls as it would.
    if (placed.topLeft() != window->pos()) {
        window->move(placed.topLeft());
    } else {
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        across->setValue(across->value() - bars.shift.x());
        down->setValue(down->value() - bars.shift.y());
    }
}

void ScrollBackWhenEmpty(QMdiArea* area) {
    if (!area) return;
    for (const QWidget* w : area->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !w->isWindow() && !FittedPanel(w)) return;
    // A panel keeps its place in the corner, so the area, reckoning its
    // contents from where the scroll has moved them, would keep a bar that
    // scrolls nothing: nothing is left to scroll.
    area->horizontalScrollBar()->setRange(0, 0);
    area->verticalScrollBar()->setRange(0, 0);
}

void FitPanelToView(QMdiSubWindow* window, const QSize& controls) {
    QMdiArea* area = window ? window->mdiArea() : nullptr;
    QWidget* panel = window ? window->widget() : nullptr;
    if (!area || !panel) return;
    QScrollArea* view = ScrolledView(panel);
    if (!view) {
        panel->resize(controls);
        view = ScrollControls(panel);
    }
    view->widget()->setMinimumSize(controls);
    view->widget()->resize(controls);  // no larger: the window is no larger than they are
    const QMargins edges = window->contentsMargins();
    window->resize(ViewSize(view, area->viewport()->size().shrunkBy(edges)).grownBy(edges));
}

namespace {

// Fits a window about to appear. On X, for the frame the manager will give
// it, asked of the manager before; asked again where the fitting changed
// the sizes it may take (a window that scrolls its controls may be resized
// by the user, and has the frame of such a window). Where the manager does
// not answer, for the frame it gave the program's other windows.
void FitAsItAppears(QWidget* window) {
    const auto limits = [window] { return std::pair(window->minimumSize(), window->maximumSize()); };
    // A box its own show centred (it was placed by no code of its own) is
    // centred again at its size.
    const Keep keep = window->windowType() == Qt::Dialog && !window->testAttribute(Qt::WA_Moved)
                          ? Keep::Centre
                          : Keep::Corner;
    const bool asked = OnX() && AskFrameEdges(window);
    const auto before = limits();
    FitWithinScreen(window, keep);
    if (asked && limits() != before && AskFrameEdges(window)) FitWithinScreen(window, keep);
}

class OnScreenFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (OwnWindow(w)) {
                // A window its code placed is brought onto the screen before
                // it appears; one it did not is placed by its own show (a
                // dialog centred over its owner), which a move now would stop.
                if (w->testAttribute(Qt::WA_Moved)) BringOntoScreen(w);
                // Once more when placed by the platform, and when framed.
                QTimer::singleShot(0, w, [w] { BringOntoScreen(w); });
            }
        } else if (event->type() == QEvent::Move && event->spontaneous() && OnX() &&
                   watched->isWidgetType()) {
            // A place the toolkit read from the server's word about a shown
            // window: where the window is not seen there, the toolkit is
            // given the place where it is, before anything sizes the window
            // from it (while the manager frames the window, the watch does so).
            auto* w = static_cast<QWidget*>(watched);
            if (OwnWindow(w) && w->isVisible() && Placeable(w) && !AwaitingFrame(w)) KeepSeenPlace(w);
        } else if (event->type() == QEvent::Show) {
            // Its platform window is shown after the window's own show (where
            // a box sizes itself for its text and a dialog centres itself
            // over its owner), before it appears: brought onto the screen
            // there, it appears once, at its place.
            auto* handle = qobject_cast<QWindow*>(watched);
            for (QWidget* w : handle ? QApplication::topLevelWidgets() : QWidgetList())
                if (w->windowHandle() == handle && OwnWindow(w) && Placeable(w)) FitAsItAppears(w);
        }
        return false;
    }
};

}  // namespace

bool AwaitingFrame(const QWidget* window) {
    return window->findChild<QObject*>(kFramedWatch, Qt::FindDirectChildrenOnly) != nullptr;
}

void KeepWindowsOnScreen() {
    static OnScreenFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new OnScreenFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace kw
