/*
 * Drives a MultiplierEdit with the events a user causes (keystrokes, clicks, wheel turns, pastes
 * and focus changes) and compares its text afterwards. Tests that only need an event delivered use
 * a bare widget that is never shown. Those that depend on the focus or on the drawn arrows put it
 * in a Host, where showActive has to succeed before setFocus or a click counts. Tests come in
 * pairs where they are table-driven: the slot ending in _data fills the rows, and Qt Test runs its
 * partner once per row with a fresh widget.
 */
#include "calculators/arbcalc/multiplieredit.h"

#include "calculators/common/systemseparator.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <QTest>

using kestrane::MultiplierEdit;

namespace {

// The spin edit beside a second field, shown and active, so that the focus
// can leave it as it does for a user.
struct Host {
    // Has to stay the first member: members initialise in order, and the two children below take
    // its address as their parent. Its destructor deletes them, so nothing here calls delete.
    QWidget window;
    MultiplierEdit* edit = new MultiplierEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    Host()
    {
        edit->setGeometry(10, 10, 55, 22);
        other->setGeometry(10, 40, 55, 21);
        window.resize(100, 80);
    }

    bool showActive() { return kestrane::testing::ShowActive(window); }
};

// Records the key presses that reach the object it is installed on.
class KeyRecorder final : public QObject {
public:
    QList<int> keys;

protected:
    // The base class returns false, so the event goes on to the watched object and recording does
    // not alter what happens.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return QObject::eventFilter(watched, event);
    }
};

// Asks the style for the rectangle of one arrow, so that a click follows the style's layout rather
// than fixed coordinates. The option is filled by hand and finds the right spot only while the
// widget lays out its arrows from the same values, a frame and up and down arrows.
QRect ArrowRect(MultiplierEdit* edit, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(edit);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.frame = true;
    return edit->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, edit);
}

} // namespace

class MultiplierEditTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsAt100()
    {
        MultiplierEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("100"));
        QCOMPARE(edit.value(), 100);
    }

    void typing_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << QChar('.') << "250" << "250";
        // The rule looks at single characters, not at the number they form, so both signs stay
        // although "+-5" is no number.
        QTest::newRow("signs") << QChar('.') << "+-5" << "+-5";
        QTest::newRow("point as separator") << QChar('.') << "2.5" << "2.5";
        QTest::newRow("comma as separator") << QChar(',') << "2,5" << "2,5";
        QTest::newRow("comma when separator is point refused") << QChar('.') << "2,5" << "25";
        QTest::newRow("letters, blank and slash refused") << QChar('.') << "1a 2/3" << "123";
        QTest::newRow("at most 5 characters") << QChar('.') << "1234567" << "12345";
    }

    void typing()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The separator is set by a free function and not on the widget. Each row sets its own
        // before the widget is built, so the order of the rows does not matter.
        kestrane::SetDecimalSeparator(separator.toLatin1());
        MultiplierEdit edit;
        // The field starts with 100, which would use up three of the five characters.
        edit.setText({});
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), shown);
    }

    // Enter is refused in the field itself: it neither changes the text nor
    // passes on to the window around it.
    void enterIsRefused()
    {
        Host host;
        KeyRecorder reachedWindow;
        // Qt passes a key press that a widget ignores on to its parent, so a filter on the window
        // sees just what the field let through.
        host.window.installEventFilter(&reachedWindow);
        // Zero is chosen because leaving the field turns it into 1: if Enter committed the text as
        // leaving does, the comparison below would show it.
        host.edit->setText("0");
        QTest::keyClick(host.edit, Qt::Key_Return);
        QTest::keyClick(host.edit, Qt::Key_Enter);
        QCOMPARE(host.edit->text(), QStringLiteral("0"));
        QCOMPARE(reachedWindow.keys, QList<int>());
    }

    void backspaceDeletes()
    {
        MultiplierEdit edit;
        edit.setText({});
        QTest::keyClicks(&edit, "123");
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("12"));
    }

    // Pasting is not filtered: the text can hold anything up to 5 characters.
    void pastingIsAllowed()
    {
        MultiplierEdit edit;
        edit.setText({});
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("abc"));
        // Text that is no number reads as 1, while the pasted letters stay in the field.
        QCOMPARE(edit.value(), 1);
    }

    // A step works on the number and is held within 1 to 99999. Empty text counts as 1, so Up
    // gives 1 + 1 = 2, whereas 0 counts as itself, so Up gives 0 + 1 = 1.
    void arrowKeys_data()
    {
        QTest::addColumn<QString>("text");
        // A row's value must have exactly the column's type, so the enum goes in as int and is
        // cast back in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("100 Up -> 101") << "100" << int(Qt::Key_Up) << "101";
        QTest::newRow("100 Down -> 99") << "100" << int(Qt::Key_Down) << "99";
        QTest::newRow("99999 Up stays") << "99999" << int(Qt::Key_Up) << "99999";
        QTest::newRow("1 Down stays") << "1" << int(Qt::Key_Down) << "1";
        QTest::newRow("empty Up -> 2") << "" << int(Qt::Key_Up) << "2";
        QTest::newRow("0 Up -> 1") << "0" << int(Qt::Key_Up) << "1";
    }

    void arrowKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, stepped);
        MultiplierEdit edit;
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.text(), stepped);
    }

    void arrowButtons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("100 up -> 101") << "100" << int(QStyle::SC_SpinBoxUp) << "101";
        QTest::newRow("100 down -> 99") << "100" << int(QStyle::SC_SpinBoxDown) << "99";
        QTest::newRow("99999 up stays") << "99999" << int(QStyle::SC_SpinBoxUp) << "99999";
    }

    void arrowButtons()
    {
        QFETCH(QString, text);
        QFETCH(int, arrow);
        QFETCH(QString, stepped);
        Host host;
        QVERIFY(host.showActive());
        host.edit->setText(text);
        const QRect button = ArrowRect(host.edit, QStyle::SubControl(arrow));
        // An invalid rectangle would still have a centre, and the click would land on some
        // unrelated point.
        QVERIFY(button.isValid());
        QTest::mouseClick(host.edit, Qt::LeftButton, {}, button.center());
        QCOMPARE(host.edit->text(), stepped);
    }

    // Leaving corrects only whole numbers below 1. Text that is empty, unfinished, decimal or not
    // a number stays as it is, and so does the sign of +5.
    void leaving_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("0 -> 1") << "0" << "1";
        QTest::newRow("-5 -> 1") << "-5" << "1";
        QTest::newRow("100 stays") << "100" << "100";
        QTest::newRow("+5 stays") << "+5" << "+5";
        QTest::newRow("emptied stays empty") << "" << "";
        QTest::newRow("lone minus stays") << "-" << "-";
        QTest::newRow("decimal stays") << "2.5" << "2.5";
        QTest::newRow("pasted letters stay") << "abc" << "abc";
    }

    void leaving()
    {
        QFETCH(QString, text);
        QFETCH(QString, left);
        Host host;
        QVERIFY(host.showActive());
        host.edit->setFocus();
        QVERIFY(host.edit->hasFocus());
        // Set while the field has the focus, so that the loss of focus is what is tested;
        // enterIsRefused shows that setText alone leaves a 0 standing.
        host.edit->setText(text);
        host.other->setFocus();
        QVERIFY(!host.edit->hasFocus());
        QCOMPARE(host.edit->text(), left);
    }

    void pageKeysDoNotStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Page Up") << int(Qt::Key_PageUp);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    }

    void pageKeysDoNotStep()
    {
        QFETCH(int, key);
        MultiplierEdit edit;
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.text(), QStringLiteral("100"));
    }

    void wheelStepsOnlyWithTheFocus_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        // Qt counts wheel turns in eighths of a degree, so 120 is one notch of 15 degrees and
        // steps by 1.
        QTest::newRow("focused, up -> 101") << true << 120 << "101";
        QTest::newRow("focused, down -> 99") << true << -120 << "99";
        QTest::newRow("focus elsewhere, up stays") << false << 120 << "100";
        QTest::newRow("focus elsewhere, down stays") << false << -120 << "100";
    }

    void wheelStepsOnlyWithTheFocus()
    {
        QFETCH(bool, focused);
        QFETCH(int, delta);
        QFETCH(QString, after);
        Host host;
        QVERIFY(host.showActive());
        (focused ? static_cast<QWidget*>(host.edit) : host.other)->setFocus();
        const QPointF at = QRectF(host.edit->rect()).center();
        QWheelEvent wheel(at, host.edit->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent hands the event straight to the field whatever has the focus, so the field
        // itself must decline to step.
        QApplication::sendEvent(host.edit, &wheel);
        QCOMPARE(host.edit->text(), after);
        // Turning the wheel never moves the focus onto the field.
        QCOMPARE(host.edit->hasFocus(), focused);
    }

    // An input method commits a whole string in one event without key presses, so the rule has to
    // be applied to each character: the é is dropped, the 2 and the 5 stay.
    void inputMethodTextPassesTheKeystrokeRule()
    {
        MultiplierEdit edit;
        edit.setText(QString());
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8("2é5"));
        QApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.text(), QStringLiteral("25"));
    }
};

KESTRANE_WINDOW_TEST(MultiplierEditTest)
#include "multiplieredit_window_test.moc"
