/*
 * Turns one seeded random engine into key bursts and clipboard texts, and single characters into
 * key presses. Each random choice goes through Below, so one added or dropped draw shifts the
 * later ones for the same seed. Keystrokes and DigitKeystrokes either clear or shorten the old
 * text with Erase and spell out a new one with Type, or string together loose keys. PastedText
 * draws from the fixed tables and the number makers, and Describe writes a burst back as text for
 * reports.
 */
#include "tests/storm/storminput.h"

#include <QKeySequence>

namespace kestrane::storm {
namespace {

// Clipboard texts that have broken number readers elsewhere: every notation's
// edges, the double range's edges, the 32-bit edges, and what is not a number.
const char* const kSpecialTexts[] = {
    "", " ", ".", ",", "+", "-", "/", "+-1", "--5", "++2", "-0", "+0", "0", "1/0", "0/0", "-5/0", "0/-5",
    "0/5", "4/6/1", "1/", "/2", "1.5/2", "1.2.3", "1,000.5", "1.0", "1.0005", "0.9995", "1.0006", " 200",
    "200 ", "1e2", "1E", "1e", "e5", "1e308", "-1e308", "1E309", "1e-400", "4.9e-324", "1e-320",
    "0.0000000000000001", "0.000000000000001", "1e16", "9.2e16", "1e17", "2147483647", "-2147483648",
    "2147483648", "99999999999999999999", "2147483647/1", "-2147483648/-1", "1/-2147483648",
    "-2147483648/1", "2147483647/-2147483648", "99999", "100000", "-20", "2.5", "0x1A", "inf", "nan",
    "\t1.5", "1\n2", "1\r\n2", "-3/2", "1e-5000"};

// Characters from outside ASCII, one of them outside the 16-bit range.
const char* const kForeignCharacters[] = {"é", "ß", "ü", "€", "½", "£", "中", "٣", "２", "．", "−", "😀"};

const char* const kForeignTexts[] = {"½", "€2.50", "２.５", "٣/٤", "1,5 €", "😀", "1😀/2", "−150"};

// The space stands twice, so it is drawn twice as often as any other character here.
const QString kAsciiPool = QStringLiteral("abcxyzeEXAZ0123456789+-/.,  *=()%$#");

template <class Item, std::size_t N>
const Item& Pick(StormInput& input, const Item (&items)[N])
{
    return items[input.Below(static_cast<int>(N))];
}

Keystroke Key(Qt::Key key, const char* text = "", Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {key, modifiers, QString::fromLatin1(text)};
}

// Plain Backspace is listed twice, which doubles its chance. Keys that only move the cursor or the
// selection carry an empty text; the others carry the control character they type.
const Keystroke kControlKeys[] = {
    Key(Qt::Key_Return, "\r"), Key(Qt::Key_Enter, "\r", Qt::KeypadModifier), Key(Qt::Key_Escape, "\x1b"),
    Key(Qt::Key_Backspace, "\b"), Key(Qt::Key_Backspace, "\b"), Key(Qt::Key_Delete, "\x7f"),
    Key(Qt::Key_Left), Key(Qt::Key_Right), Key(Qt::Key_Home), Key(Qt::Key_End), Key(Qt::Key_Up),
    Key(Qt::Key_Down), Key(Qt::Key_PageUp), Key(Qt::Key_Home, "", Qt::ShiftModifier),
    Key(Qt::Key_End, "", Qt::ShiftModifier), Key(Qt::Key_Tab, "\t"),
    Key(Qt::Key_C, "\x03", Qt::ControlModifier), Key(Qt::Key_V, "\x16", Qt::ControlModifier),
    Key(Qt::Key_Z, "\x1a", Qt::ControlModifier), Key(Qt::Key_A, "\x01", Qt::ControlModifier),
    Key(Qt::Key_Y, "\x19", Qt::ControlModifier), Key(Qt::Key_Backspace, "\b", Qt::ControlModifier)};

void Type(std::vector<Keystroke>& keys, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // A character outside the 16-bit range is one key press.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // TypingKey sees only the first 16-bit unit and gives Key_unknown for half of a pair, so
        // the next line puts in the full text. A digit followed by an emoji makes two presses, the
        // second with both halves as its text.
        keys.push_back(TypingKey(text.mid(i, length).at(0)));
        keys.back().text = text.mid(i, length);
        i += length - 1;
    }
}

// The old text selected to be typed over, or partly taken back with backspaces.
void Erase(StormInput& input, std::vector<Keystroke>& keys)
{
    // The cursor may be anywhere, so End comes first; Shift+Home then covers the whole text, and
    // backspaces work from its end.
    keys.push_back(Key(Qt::Key_End));
    if (input.Chance(50)) {
        keys.push_back(Key(Qt::Key_Home, "", Qt::ShiftModifier));
        return;
    }
    // Takes away 0 to 8 characters; with 0 the new text is added to the old.
    for (int n = input.Below(9); n > 0; --n)
        keys.push_back(Key(Qt::Key_Backspace, "\b"));
}

} // namespace

StormInput::StormInput(std::uint32_t seed) : engine_(seed) {}

// n must be at least 1, since the distribution needs an upper bound no lower than 0. Below(1) is
// 0.
int StormInput::Below(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

// Chance(15) is true for the draws 0 to 14; Chance(0) is never true and Chance(100) always is.
bool StormInput::Chance(int percent)
{
    return Below(100) < percent;
}

std::vector<Keystroke> StormInput::Keystrokes()
{
    std::vector<Keystroke> keys;
    if (Chance(60)) {
        Erase(*this, keys);
        Type(keys, plausiblePrice());
        if (Chance(10))
            keys.push_back(randomKey());
        return keys;
    }
    for (int n = 1 + Below(12); n > 0; --n)
        keys.push_back(randomKey());
    return keys;
}

std::vector<Keystroke> StormInput::DigitKeystrokes()
{
    std::vector<Keystroke> keys;
    if (Chance(60)) {
        Erase(*this, keys);
        QString digits;
        for (int n = 1 + Below(6); n > 0; --n)
            digits += QChar(u'0' + Below(10));
        // The stray character may land before, between or after the digits: for three digits the
        // position is 0 to 3.
        if (Chance(10))
            digits.insert(Below(static_cast<int>(digits.size()) + 1), QStringLiteral("+-.,a").at(Below(5)));
        Type(keys, digits);
        return keys;
    }
    for (int n = 1 + Below(8); n > 0; --n)
        keys.push_back(Chance(50) ? TypingKey(QChar(u'0' + Below(10))) : randomKey());
    return keys;
}

QString StormInput::PastedText()
{
    // Shares are 40% special texts, 8% foreign texts, 15% random numbers, 8% texts of 1000
    // characters and 29% plausible prices.
    const int kind = Below(100);
    if (kind < 40)
        return QString::fromUtf8(Pick(*this, kSpecialTexts));
    if (kind < 48)
        return QString::fromUtf8(Pick(*this, kForeignTexts));
    if (kind < 63)
        return randomNumber();
    if (kind < 71) {
        QString text;
        switch (Below(3)) {
        case 0: text = QString(1000, QChar(u'1')); break;
        case 1: text = QString(999, QChar(u'9')).prepend(QLatin1Char('-')); break;
        default:
            for (int i = 0; i < 1000; ++i)
                text += kAsciiPool.at(Below(static_cast<int>(kAsciiPool.size())));
        }
        return text;
    }
    return plausiblePrice();
}

QString StormInput::Price()
{
    // The part after the mark is not padded: 2 and 5 give 2.5, not 2.05. The denominator runs from
    // 1 to 11 and so is never zero, unlike in plausiblePrice, which may write 3/0.
    switch (Below(3)) {
    case 0: return QString::number(1 + Below(20)) + (Chance(50) ? u'.' : u',') + QString::number(Below(100));
    case 1: return QString::number(1 + Below(20)) + u'/' + QString::number(1 + Below(11));
    default: return (Chance(50) ? u'+' : u'-') + QString::number(100 + Below(900));
    }
}

QString StormInput::ExtremePrice()
{
    static const char* const prices[] = {"0.0000000000000001", "0.000000000000001", "1e-16", "1e-320",
                                                   "4.9e-324", "1e308", "1.7e308"};
    return QString::fromLatin1(Pick(*this, prices));
}

QString StormInput::plausiblePrice()
{
    const auto digits = [this](int most) {
        QString text;
        for (int n = 1 + Below(most); n > 0; --n)
            text += QChar(u'0' + Below(10));
        return text;
    };
    // Seven equal cases, of which the decimal and the fraction hold two each. The last cuts a
    // special text to 7 characters, so 2147483647 becomes 2147483.
    switch (Below(7)) {
    case 0:
    case 1: return QString::number(1 + Below(20)) + (Chance(50) ? u'.' : u',') + digits(3);
    case 2:
    case 3: return QString::number(Below(20)) + u'/' + QString::number(Below(12));
    case 4: return (Chance(50) ? u'+' : u'-') + QString::number(100 + Below(900));
    case 5: return digits(3);
    default: return QString::fromUtf8(Pick(*this, kSpecialTexts)).left(7);
    }
}

QString StormInput::randomNumber()
{
    QString text;
    if (Chance(40))
        text += Chance(50) ? u'+' : u'-';
    for (int n = 1 + Below(25); n > 0; --n)
        text += QChar(u'0' + Below(10));
    if (Chance(50)) {
        text += Chance(50) ? u'.' : u',';
        // May add no digits at all, which leaves a bare mark at the end or before the exponent.
        for (int n = Below(6); n > 0; --n)
            text += QChar(u'0' + Below(10));
    }
    if (Chance(30)) {
        text += Chance(50) ? u'e' : u'E';
        if (Chance(50))
            text += Chance(50) ? u'+' : u'-';
        text += QString::number(Below(10000));
    }
    return text;
}

Keystroke StormInput::randomKey()
{
    // Half the keys come from the ASCII pool, 10% are foreign characters and 40% are control keys.
    const int kind = Below(100);
    if (kind < 50)
        return TypingKey(kAsciiPool.at(Below(static_cast<int>(kAsciiPool.size()))));
    if (kind < 60) {
        const QString character = QString::fromUtf8(Pick(*this, kForeignCharacters));
        Keystroke key = TypingKey(character.at(0));
        key.text = character;
        return key;
    }
    return Pick(*this, kControlKeys);
}

Keystroke TypingKey(QChar character)
{
    Keystroke stroke;
    stroke.text = QString(character);
    const char16_t code = character.unicode();
    if (code >= u'A' && code <= u'Z')
        stroke.modifiers = Qt::ShiftModifier;
    // For Latin-1 letters Qt's key codes equal the upper-case character codes: a, 0x61, becomes
    // 0x41, which is Key_A. Characters beyond 0xff, such as the euro sign, get Key_unknown and are
    // known by their text alone.
    const char16_t upper = character.toUpper().unicode();
    stroke.key = character.isSurrogate() || upper > 0xff ? Qt::Key_unknown : static_cast<Qt::Key>(upper);
    return stroke;
}

QString Describe(const std::vector<Keystroke>& keys)
{
    QString text;
    for (const Keystroke& key : keys) {
        // A key pressed with Ctrl is written as its name in angle brackets, as are keys whose text
        // is empty or cannot be printed.
        const bool printable = !key.text.isEmpty() && key.text.at(0).isPrint() && !(key.modifiers & Qt::ControlModifier);
        if (printable) {
            text += key.text;
            continue;
        }
        QString name = QKeySequence(key.key | key.modifiers).toString();
        if (name.isEmpty())
            name = QStringLiteral("key %1").arg(static_cast<int>(key.key));
        text += u'<' + name + u'>';
    }
    return text;
}

} // namespace kestrane::storm
