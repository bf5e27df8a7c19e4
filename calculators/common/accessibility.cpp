#include "calculators/common/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace kestrane {
namespace {

// Which of the interfaces below a widget gets; unset for every other widget.
constexpr char kKind[] = "kestraneAccessible";
constexpr char kResultLabel[] = "result";
constexpr char kFixedSize[] = "fixed";

class ResultLabelInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultLabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return widget()->accessibleName();
        case QAccessible::Value: return shown();
        default: return QAccessibleWidget::text(t);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The shown text, read-only, with nothing selected and no cursor.
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

class FixedSizeInterface final : public QAccessibleWidget {
public:
    explicit FixedSizeInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.movable = true;
        state.sizeable = false;
        return state;
    }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const QByteArray kind = widget->property(kKind).toByteArray();
    if (kind == kResultLabel)
        return new ResultLabelInterface(static_cast<QLabel*>(widget));
    if (kind == kFixedSize)
        return new FixedSizeInterface(widget);
    return nullptr;
}

void Mark(QWidget* widget, const char* kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
    widget->setProperty(kKind, QByteArray(kind));
}

} // namespace

void NameResultLabel(QLabel* label, const QString& name)
{
    Mark(label, kResultLabel);
    label->setAccessibleName(name);
}

void ReportFixedSize(QWidget* window)
{
    Mark(window, kFixedSize);
}

} // namespace kestrane
