#include "calculators/common/accessibility.h"

#include "calculators/common/calcsubwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace kestrane {
namespace {

// A label whose accessible interface is ResultLabelInterface.
class ResultLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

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

// Qt's own interfaces answer for its classes first, so the factory keys on
// classes of our own.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        return new ResultLabelInterface(static_cast<QLabel*>(object));
    if (className == QLatin1String(CalcSubWindow::staticMetaObject.className()))
        return new FixedSizeInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

QLabel* MakeResultLabel(QWidget* parent, const char* name, int x, int y, const QString& caption,
                        const QString& spokenName)
{
    InstallAccessibleInterfaces();
    auto* label = new ResultLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(caption);
    label->move(x, y);
    label->adjustSize();
    label->setAccessibleName(spokenName);
    return label;
}

} // namespace kestrane

#include "accessibility.moc"
