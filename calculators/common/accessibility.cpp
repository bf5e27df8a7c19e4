#include "calculators/common/accessibility.h"

#include "calculators/common/calcsubwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

namespace kestrane {
namespace {

// The style's focus frame around a label that has the focus: a label shows
// none of its own.
void PaintFocusFrame(QLabel* label)
{
    if (!label->hasFocus())
        return;
    QStylePainter painter(label);
    QStyleOptionFocusRect option;
    option.initFrom(label);
    option.backgroundColor = label->palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

// A label whose accessible interface is ResultLabelInterface. Its widget's
// accessible name is the spoken name without the value: set, it also keeps
// QLabel from announcing each new text itself, which ShowResult does once.
class ResultLabel final : public QLabel {
    Q_OBJECT
public:
    ResultLabel(QWidget* parent, const QString& caption) : QLabel(caption, parent), caption_(caption) {}

    // "EU Odds = 1.67" while it shows that, "EU Odds" while it shows only its caption.
    QString spokenText() const
    {
        const QString shown = text();
        const QString value = shown.startsWith(caption_) ? shown.mid(caption_.size()) : shown;
        return value.isEmpty() ? accessibleName() : accessibleName() + QStringLiteral(" = ") + value;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        PaintFocusFrame(this);
    }

private:
    QString caption_;
};

// A frame around controls: a grouping to a screen reader, where the role of
// Qt's frames reads as a window.
class GroupingFrame final : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

// Reads a calculation's results out without taking the focus: a screen reader
// such as Orca passes over name changes of a label that has no focus, but
// speaks a notification each time it shows, by its name. So this empty widget
// of no size takes the results shown together as its name and reports itself
// shown again, once, after the calculation that showed them.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        show();
    }

    // The announcer of the window holding `widget`, made on first use.
    static Announcer* of(QWidget* widget)
    {
        QWidget* window = widget->window();
        if (auto* found = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
        return new Announcer(window);
    }

    // Texts queued while a calculation shows its results are read out
    // together once control returns to the event loop.
    void queue(const QString& text)
    {
        if (pending_.isEmpty())
            QTimer::singleShot(0, this, &Announcer::announce);
        pending_ << text;
    }

private:
    void announce()
    {
        setAccessibleName(pending_.join(QStringLiteral(", ")));
        pending_.clear();
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QStringList pending_;
};

// A list box whose accessible interface is CaptionedComboInterface.
class CaptionedComboBox final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// A label that takes the focus like a link, drawn with the style's focus frame
// while it has it.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        PaintFocusFrame(this);
    }
};

// The text interface of a control that shows a text it does not let anyone
// edit: a result label, the item a list box shows. A screen reader reads the
// text through it; there is no cursor, and no selection unless one is given.
class ShownTextInterface : public QAccessibleTextInterface {
public:
    virtual QString shown() const = 0;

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
};

// A control whose name is its own and whose value and text are what it shows.
class ShownWidgetInterface : public QAccessibleWidget, public ShownTextInterface {
public:
    ShownWidgetInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    virtual QString spokenName() const = 0;

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return spokenName();
        case QAccessible::Value: return shown();
        default: return QAccessibleWidget::text(t);
        }
    }
    using ShownTextInterface::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

class ResultLabelInterface final : public ShownWidgetInterface {
public:
    explicit ResultLabelInterface(QLabel* label) : ShownWidgetInterface(label, QAccessible::StaticText) {}

    QString spokenName() const override { return static_cast<const ResultLabel*>(widget())->spokenText(); }
    QString shown() const override { return label()->text(); }

    // What the keyboard selected in the text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = label()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
};

// Qt's set of states has no "iconified": a minimised window is reported
// collapsed, and says so in its description.
class ChildWindowInterface final : public QAccessibleWidget {
public:
    explicit ChildWindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        if (t == QAccessible::Description && widget()->isMinimized())
            return QStringLiteral("Minimized");
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.movable = true;
        const auto* window = qobject_cast<const CalcSubWindow*>(widget());
        state.sizeable = window != nullptr && window->resizable();
        state.collapsed = widget()->isMinimized();
        return state;
    }
};

class LinkInterface final : public QAccessibleWidget {
public:
    explicit LinkInterface(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    // Pressing the link is what the Space key does on it.
    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &release);
    }
};

// A list box spoken by its caption, where Qt's interface on this platform
// gives the item chosen as its name too; the item chosen is its value and
// its text, which Orca reads after the caption, and its list of items its
// one child, as in Qt's own interface.
class CaptionedComboInterface final : public ShownWidgetInterface {
public:
    explicit CaptionedComboInterface(QComboBox* combo) : ShownWidgetInterface(combo, QAccessible::ComboBox) {}

    QString spokenName() const override { return widget()->accessibleName(); }
    QString shown() const override { return combo()->currentText(); }

    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// Qt's own interfaces answer for its classes first, so the factory keys on
// classes of our own.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        return new ResultLabelInterface(static_cast<QLabel*>(object));
    if (className == QLatin1String(CalcSubWindow::staticMetaObject.className()))
        return new ChildWindowInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String(GroupingFrame::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String(CaptionedComboBox::staticMetaObject.className()))
        return new CaptionedComboInterface(static_cast<QComboBox*>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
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
    auto* label = new ResultLabel(parent, caption);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    label->setAccessibleName(spokenName);
    // Tab reaches the value, which the keyboard can then select and copy; a
    // click does nothing, as before. Set after the flags, which ask for more.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

void ShowResult(QLabel* label, const QString& text)
{
    label->setText(text);
    QAccessibleEvent renamed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    Announce(label, static_cast<const ResultLabel*>(label)->spokenText());
}

void Announce(QWidget* from, const QString& text)
{
    InstallAccessibleInterfaces();
    Announcer::of(from)->queue(text);
}

QFrame* MakeGroupingFrame(QWidget* parent)
{
    InstallAccessibleInterfaces();
    return new GroupingFrame(parent);
}

QComboBox* MakeCaptionedComboBox(QWidget* parent, const char* name, const QRect& geometry, QLabel* caption,
                                 const QString& spokenName)
{
    InstallAccessibleInterfaces();
    auto* combo = new CaptionedComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(geometry);
    combo->setAccessibleName(spokenName);
    if (caption)
        caption->setBuddy(combo);
    return combo;
}

QLabel* MakeLinkLabel(QWidget* parent, const char* name, int x, int y, const QString& caption)
{
    InstallAccessibleInterfaces();
    auto* link = new LinkLabel(caption, parent);
    link->setObjectName(QLatin1String(name));
    link->move(x, y);
    link->adjustSize();
    link->setFocusPolicy(Qt::StrongFocus);
    return link;
}

} // namespace kestrane

#include "accessibility.moc"
