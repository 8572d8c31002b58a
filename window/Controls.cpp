/*
 * Board widgets are placed in twips. Each move or resize stores the twips rectangle, and place()
 * turns each side into pixels for setGeometry. BoardControl hands left-button presses, moves and
 * releases to its ControlClick, emits clicked when the release says so, and accepts every mouse
 * event so none reaches the board. Subclasses paint their picture or text and then call
 * paintFocusMark, which draws only while the control has focus; focus changes trigger a repaint
 * for that reason. NewsNotice watches the board for activation so that news told while the window
 * was inactive appears once it is active again.
 */
#include "window/Controls.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <utility>

#include "assets/SkinAssets.h"
#include "ports/Twips.h"
#include "window/BoardAccessibility.h"
#include "window/PointerArrival.h"
#include "window/WidgetMask.h"

namespace quibbix {

namespace {

QColor colour(skin::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

const QColor ScoreInk = colour(skin::ScoreInk);

}  // namespace

BoardControl::BoardControl(QWidget* parent, TwipsRect rect) : QWidget(parent), rect_(rect) {
    // Tracking delivers moves with no button held, so pointerMoved and a HoverButton's lighting
    // follow the bare pointer too.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    place();
}

void BoardControl::setAccessibleTraits(const AccessibleTraits& traits) {
    // Only these three flags count: a new role, pressable or maximumValue alone sends no event,
    // and the event then names all three states as changed, whichever did.
    const bool stateChanged = traits.checked != traits_.checked ||
                              traits.unavailable != traits_.unavailable ||
                              traits.checkable != traits_.checkable;
    traits_ = traits;
    if (stateChanged) {
        QAccessible::State changed;
        changed.checked = true;
        changed.disabled = true;
        changed.checkable = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardControl::describe(const QString& name) {
    // Qt announces the new name to assistive technology; an unchanged name is not news.
    if (name != accessibleName()) {
        setAccessibleName(name);
    }
}

void BoardControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BoardControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// A rounded ring just inside the control: a dark edge on both sides of a band of amber. Its widths
// are in pixels of the board, so it scales with the board and stays crisp at any whole scale.
void BoardControl::paintFocusMark(QPainter& painter, int radius) const {
    if (!hasFocus()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Both rings are centred 2 pixels inside the edge. The 4-pixel dark pen covers pixels 0 to 4
    // from the edge and the 2-pixel amber pen over it covers 1 to 3, leaving one dark pixel on
    // each side.
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(colour(skin::FocusEdge), 4));
    painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius, radius);
    painter.setPen(QPen(colour(skin::FocusGlow), 2));
    painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

void BoardControl::moveTo(TwipsPoint position) {
    rect_.left = position.left;
    rect_.top = position.top;
    place();
}

void BoardControl::resizeInTwips(TwipsSize size) {
    rect_.width = size.width;
    rect_.height = size.height;
    place();
}

// Converting the stored twips each time keeps pixel rounding from piling up over repeated moves.
void BoardControl::place() {
    setGeometry(pixelsFromTwips(rect_.left), pixelsFromTwips(rect_.top),
                pixelsFromTwips(rect_.width), pixelsFromTwips(rect_.height));
}

void BoardControl::mousePressEvent(QMouseEvent* event) {
    // Every press is handed on, with whether it was the left button; accepting it keeps it from
    // the board.
    click_.press(event->button() == Qt::LeftButton);
    event->accept();
}

void BoardControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool click =
        click_.release(event->button() == Qt::LeftButton, rect().contains(at), event->timestamp());
    event->accept();
    if (click) {
        emit clicked();
    }
    // Moves during a held press went to this control, so the parent is shown, in its own
    // coordinates, where the pointer was let go.
    if (!rect().contains(at) && parentWidget() != nullptr) {
        showPointerAt(parentWidget(), mapToParent(at));
    }
}

void BoardControl::mouseMoveEvent(QMouseEvent* event) {
    // Only moves with the left button held reach the click tracking, each with whether it is still
    // inside.
    if (event->buttons() & Qt::LeftButton) {
        click_.moveWithLeftHeld(rect().contains(event->position().toPoint()), event->timestamp());
    }
    event->accept();
    emit pointerMoved();
}

void PictureControl::showPicture(const Picture& picture, const QRegion& outline) {
    picture_ = picture;
    // The control takes the picture's own size, and place() converts those twips back to pixels.
    resizeInTwips(
        {twipsFromPixels(picture.size().width()), twipsFromPixels(picture.size().height())});
    // The mask limits both painting and mouse input to the outline.
    setMask(maskShowingOnly(outline));
    update();
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.paint(painter, {0, 0});
    paintFocusMark(painter, 10);
}

HoverButton::HoverButton(QWidget* parent, TwipsRect rect, const Picture& normal, const Picture& lit)
    : BoardControl(parent, rect), normal_(normal), litPicture_(lit) {
    resizeInTwips(
        {twipsFromPixels(normal.size().width()), twipsFromPixels(normal.size().height())});
}

void HoverButton::setLit(bool lit) {
    if (lit != lit_) {
        lit_ = lit;
        update();
    }
}

void HoverButton::mouseMoveEvent(QMouseEvent* event) {
    setLit(true);  // stays lit until the pointer next moves over the felt
    // The base still runs, so click tracking and pointerMoved see this move too.
    BoardControl::mouseMoveEvent(event);
}

void HoverButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    (lit_ ? litPicture_ : normal_).paint(painter, {0, 0});
    paintFocusMark(painter, 12);
}

TextBox::TextBox(QWidget* parent, TwipsRect rect, bool framed)
    : BoardControl(parent, rect), framed_(framed) {}

void TextBox::showPoints(std::optional<int64_t> points) {
    // The same value, or none twice, neither repaints nor announces.
    if (points == points_) {
        return;
    }
    points_ = points;
    text_ = points ? QString::number(qint64{*points}) : QString();
    update();
    // Only controls that expose a value, those with a maximum, get a value-change event.
    if (accessibleTraits().maximumValue) {
        QAccessibleValueChangeEvent event(this, accessibleValue(shownValue()));
        QAccessible::updateAccessibility(&event);
    }
}

std::optional<double> TextBox::shownValue() const {
    return points_ ? std::optional<double>(static_cast<double>(*points_)) : std::nullopt;
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (framed_) {
        painter.setPen(ScoreInk);
        // Shrunk by one so the frame's right and bottom lines fall inside: a 60-pixel-wide box
        // draws its sides at 0 and 59.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Painted before the text so the digits stay readable over the ring.
    paintFocusMark(painter, 4);
    if (!text_.isEmpty()) {
        painter.setPen(ScoreInk);
        painter.setFont(font());
        painter.drawText(rect().adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text_);
    }
}

NewsNotice::NewsNotice(QWidget* board) : QWidget(board) {
    // Zero size, no mouse and no focus: it exists only for assistive technology.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(QCoreApplication::translate("Board", "No news yet"));
    hide();
    board->installEventFilter(this);
}

void NewsNotice::tell(const QString& news) {
    if (window()->isActiveWindow()) {
        appear(news);
    } else {
        // Only the latest untold news is kept; earlier untold news is replaced.
        untold_ = news;
    }
}

// Told after what the activation makes a screen reader say.
bool NewsNotice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !untold_.isEmpty()) {
        // Queued so the news appears after the activation has been handled; exchange empties
        // untold_ so it is told once.
        QMetaObject::invokeMethod(
            this, [this] { appear(std::exchange(untold_, QString())); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Shown anew for every piece of news, even the same words twice: a screen reader speaks a
// notification when it appears, not when its name changes.
void NewsNotice::appear(const QString& news) {
    hide();
    setAccessibleName(news);
    show();
}

DividerLine::DividerLine(QWidget* parent, TwipsPoint from, TwipsPoint to) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QCoreApplication::translate("Board", "Score column divider"));
    // min and max accept the ends in either order, and the +1 includes both ends: pixels 10 to 60
    // across on row 5 give a 51-by-1 line.
    const int left = pixelsFromTwips(std::min(from.left, to.left));
    const int top = pixelsFromTwips(std::min(from.top, to.top));
    const int right = pixelsFromTwips(std::max(from.left, to.left));
    const int bottom = pixelsFromTwips(std::max(from.top, to.top));
    setGeometry(left, top, right - left + 1, bottom - top + 1);
}

void DividerLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ScoreInk);
}

}  // namespace quibbix
