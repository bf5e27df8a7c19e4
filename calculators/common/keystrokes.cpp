#include "calculators/common/keystrokes.h"

#include "calculators/common/messages.h"

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>

namespace kestrane {
namespace {

// `text` with only the characters that pass.
QString Kept(const QString& text, const std::function<bool(char32_t)>& passes)
{
    QString kept;
    for (const char32_t code : text.toUcs4())
        if (passes(code))
            kept.append(QString::fromUcs4(&code, 1));
    return kept;
}

// Where a field's refused keys go: silently, as the specified windows have
// it, or with the warning beep, the control keys left to the field.
enum class Refusal { Silent, Beep };

class KeystrokeFilter final : public QObject {
public:
    KeystrokeFilter(QObject* parent, KeyRule rule, Refusal refusal = Refusal::Silent)
        : QObject(parent), rule_(rule), refusal_(refusal)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const char32_t typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
            if (refusal_ == Refusal::Beep && typed < 32)
                return QObject::eventFilter(watched, event); // the clipboard's keys, Enter, Escape
            if (typed != 0 && rule_(typed) == 0) {
                if (refusal_ == Refusal::Beep)
                    Beep();
                return true; // discarded: the field never sees it
            }
        } else if (event->type() == QEvent::InputMethod) {
            FilterCommitString(*static_cast<QInputMethodEvent*>(event),
                               [this](char32_t typed) { return rule_(typed) != 0; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyRule rule_;
    Refusal refusal_;
};

// Checks every change of the text as the keys are checked: whatever arrives
// otherwise (a paste, a text set by the program) keeps only what the rule takes.
class RuleValidator final : public QValidator {
public:
    RuleValidator(QObject* parent, KeyRule rule) : QValidator(parent), rule_(rule) {}

    State validate(QString& input, int& position) const override
    {
        const QString kept = KeptByRule(input, rule_);
        if (kept.size() != input.size()) {
            position = static_cast<int>(KeptByRule(input.left(position), rule_).size());
            input = kept;
            Beep();
        }
        return Acceptable;
    }

private:
    KeyRule rule_;
};

// Sees the Enter keys that the controls of its part leave unaccepted, which
// Qt hands on to the part.
class EnterPresses final : public QObject {
public:
    EnterPresses(QObject* parent, QAbstractButton* button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier
                && button_->isEnabled()) {
                button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

} // namespace

char32_t TypedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0; // moves the focus; types nothing
    default: break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char32_t code = text.toUcs4().value(0);
    // Delete and the like report a control code as text but type nothing.
    if (code == 127)
        return 0;
    return code;
}

void FilterKeystrokes(QWidget* field, KeyRule rule)
{
    field->installEventFilter(new KeystrokeFilter(field, rule));
}

void CheckTyping(QLineEdit* field, KeyRule rule)
{
    field->installEventFilter(new KeystrokeFilter(field, rule, Refusal::Beep));
    field->setValidator(new RuleValidator(field, rule));
}

void PressOnEnter(QWidget* part, QAbstractButton* button)
{
    part->installEventFilter(new EnterPresses(part, button));
}

QString KeptByRule(const QString& text, KeyRule rule)
{
    return Kept(text, [rule](char32_t code) { return rule(code) != 0; });
}

bool FilterCommitString(QInputMethodEvent& event, const std::function<bool(char32_t)>& passes)
{
    const QString committed = event.commitString();
    const QString kept = Kept(committed, passes);
    if (kept == committed)
        return false;
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
    return true;
}

} // namespace kestrane
