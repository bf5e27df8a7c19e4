#include "calculators/common/keystrokes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kestrane {
namespace {

class KeystrokeFilter final : public QObject {
public:
    KeystrokeFilter(QObject* parent, KeyRule rule) : QObject(parent), rule_(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const char32_t typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
            if (typed != 0 && rule_(typed) == 0)
                return true; // discarded: the field never sees it
        } else if (event->type() == QEvent::InputMethod) {
            FilterCommitString(*static_cast<QInputMethodEvent*>(event),
                               [this](char32_t typed) { return rule_(typed) != 0; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyRule rule_;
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

bool FilterCommitString(QInputMethodEvent& event, const std::function<bool(char32_t)>& passes)
{
    const QString committed = event.commitString();
    QString kept;
    for (const char32_t code : committed.toUcs4())
        if (passes(code))
            kept.append(QString::fromUcs4(&code, 1));
    if (kept == committed)
        return false;
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
    return true;
}

} // namespace kestrane
