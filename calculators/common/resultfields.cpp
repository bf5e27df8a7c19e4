/*
 * Ties a group of result fields to the inputs they were worked out from. The constructor records
 * each field with the background it has at that moment; clearOnChangeOf leads the inputs' change
 * signals to clear, which empties the fields, restores their backgrounds through neutralWhereEmpty
 * and then runs the extra callback if one is set. Apart from that path, each field's own
 * textChanged keeps its start in view, and the event filter answers the copy keys.
 */
#include "calculators/common/resultfields.h"

#include "calculators/common/colours.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace kestrane {

namespace {

// A text wider than the field shows from its start, where its figures begin,
// not from its end as a field that was typed into would.
void ShowStart(QLineEdit* field)
{
    field->setCursorPosition(0);
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    // The style's contents rectangle excludes the frame, so the text is measured against the space
    // inside it, not the whole field.
    const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width();
    const bool cut = field->fontMetrics().horizontalAdvance(field->text()) > room;
    // The empty string takes away the tooltip an earlier, wider text left behind.
    field->setToolTip(cut ? field->text() : QString());
}

} // namespace

ResultFields::ResultFields(QObject* parent, const std::vector<QLineEdit*>& results) : QObject(parent)
{
    for (QLineEdit* field : results) {
        // The colour is read once, here, so the fields must already be on their neutral background
        // when this object is made.
        results_.emplace_back(field, Background(field));
        connect(field, &QLineEdit::textChanged, field, [field] { ShowStart(field); });
        field->installEventFilter(this);
    }
}

bool ResultFields::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        auto* field = static_cast<QLineEdit*>(watched);
        // A selection goes on to the field, which copies just that part. Returning true below
        // keeps the field from handling the same key again.
        if (!field->hasSelectedText() && !field->text().isEmpty()) {
            QGuiApplication::clipboard()->setText(field->text());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ResultFields::clearOnChangeOf(const std::vector<QWidget*>& inputs)
{
    for (QWidget* input : inputs) {
        // textChanged also fires when code sets the text, so filling an input from the program
        // empties the results too. A widget of none of these four kinds ends the program while the
        // window is being set up.
        if (auto* edit = qobject_cast<QLineEdit*>(input))
            connect(edit, &QLineEdit::textChanged, this, &ResultFields::clear);
        else if (auto* combo = qobject_cast<QComboBox*>(input))
            connect(combo, &QComboBox::currentIndexChanged, this, &ResultFields::clear);
        else if (auto* spin = qobject_cast<QSpinBox*>(input))
            connect(spin, &QSpinBox::valueChanged, this, &ResultFields::clear);
        else if (auto* button = qobject_cast<QAbstractButton*>(input))
            connect(button, &QAbstractButton::toggled, this, &ResultFields::clear);
        else
            qFatal("%s is no input whose changes can be followed", qPrintable(input->objectName()));
    }
}

void ResultFields::alsoClear(std::function<void()> other)
{
    other_ = std::move(other);
}

void ResultFields::clear()
{
    for (const auto& [field, colour] : results_)
        field->clear();
    // Must follow the loop, since it recolours just the fields that are already empty.
    neutralWhereEmpty();
    if (other_)
        other_();
}

void ResultFields::neutralWhereEmpty()
{
    for (const auto& [field, colour] : results_)
        if (field->text().isEmpty() && Background(field) != colour)
            SetBackground(field, colour);
}

bool ResultFields::anyShown() const
{
    for (const auto& [field, colour] : results_)
        if (!field->text().isEmpty())
            return true;
    return false;
}

} // namespace kestrane
