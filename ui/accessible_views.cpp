#include "accessible_views.h"

#include "dump_view.h"
#include "overview_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The dump as a read-only text: its characters, its caret (the byte cursor)
// and where each character is drawn.
class AccessibleDump : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDump(DumpView *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    DumpView *view() const { return static_cast<DumpView *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.editable = false;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return view()->text();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return view()->caretOffset(); }
    void setCursorPosition(int position) override { view()->setCaretOffset(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return view()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(view()->text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return view()->caretOffset(); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// The overview window, whose value is the frame under its cursor.
class AccessibleOverview : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleOverview(OverviewWindow *window) : QAccessibleWidget(window, QAccessible::Window) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<OverviewWindow *>(widget())->cursorText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override
    {
        const auto frame = static_cast<OverviewWindow *>(widget())->cursorFrame();
        return frame ? QVariant(qulonglong(*frame)) : QVariant();
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return qulonglong(0); }
    QVariant minimumStepSize() const override { return qulonglong(1); }
};

QAccessibleInterface *accessibleViewFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("OverviewWindow"))
        return new AccessibleOverview(static_cast<OverviewWindow *>(object));
    if (className == QLatin1String("DumpView"))
        return new AccessibleDump(static_cast<DumpView *>(object));
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (object && object->objectName() == QLatin1String("notice") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleViews()
{
    QAccessible::installFactory(accessibleViewFor);
}

