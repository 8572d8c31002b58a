#include "window/BoardAccessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <limits>

#include "window/Controls.h"

namespace quibbix {

namespace {

bool questionOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

// A board control as assistive technology sees it: its role, name and state, and its click as the
// press action. The action runs after the request has been answered, since it may open a question.
class AccessibleBoardControl : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleBoardControl(BoardControl* control)
        : QAccessibleWidget(control, control->accessibleTraits().role) {}

    // A control that shows a number offers the value interface all the time, even while it shows
    // none: a screen reader may take an object's interfaces once and keep them, and a value that
    // comes and goes with its interface could not announce that it went.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return control()->accessibleTraits().maximumValue
                       ? static_cast<QAccessibleValueInterface*>(this)
                       : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // An open box or an empty bonus or total holds no number, which is not 0: it reads as NaN,
    // since the AT-SPI bridge turns any value into a double and an empty one into 0.
    QVariant currentValue() const override { return accessibleValue(control()->shownValue()); }
    // Only the game writes a score.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        return control()->accessibleTraits().maximumValue.value_or(0.0);
    }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

    QAccessible::Role role() const override { return control()->accessibleTraits().role; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const AccessibleTraits& traits = control()->accessibleTraits();
        state.checkable = traits.checkable;
        state.checked = traits.checked;
        state.disabled = state.disabled || traits.unavailable;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->accessibleTraits().pressable) {
            names.prepend(pressAction());
        }
        return names;
    }

    // While a question is open the board takes no input. The toolkit blocks input events only, and
    // an action is a call: it is refused here when it comes and again when it comes due, since one
    // queued before a question opened would run inside the question's event loop. A refused action
    // is dropped, not kept for later.
    void doAction(const QString& action) override {
        if (questionOpen()) {
            return;
        }
        if (action == pressAction() && control()->accessibleTraits().pressable) {
            QMetaObject::invokeMethod(
                control(),
                [control = control()] {
                    if (!questionOpen()) {
                        control->activate();
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    BoardControl* control() const { return static_cast<BoardControl*>(widget()); }
};

QAccessibleInterface* boardAccessibility(const QString&, QObject* object) {
    if (auto* control = qobject_cast<BoardControl*>(object)) {
        return new AccessibleBoardControl(control);
    }
    if (auto* notice = qobject_cast<NewsNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    if (auto* line = qobject_cast<DividerLine*>(object)) {
        return new QAccessibleWidget(line, QAccessible::Separator);
    }
    return nullptr;
}

}  // namespace

void installBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardAccessibility);
        return true;
    }();
    (void)installed;
}

QVariant accessibleValue(std::optional<double> value) {
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace quibbix
