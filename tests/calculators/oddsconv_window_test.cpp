// The Odds Converter window: keystrokes, the order of label writes, warnings.

#include "calculators/common/systemseparator.h"
#include "calculators/oddsconv/oddsconv.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kestrane::testing::RecordingSeam;

// Text goes into EditOdds, BitBtnConv converts it, and three labels show caption and result in one
// string. Every test builds its own form, so no label or field text carries over; the clipboard
// and the decimal separator are shared, and a test that depends on one sets it first.
class OddsConvWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsWithEmptyFieldAndBareLabels()
    {
        kestrane::TFormOddsConv form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Odds Converter"));
        QCOMPARE(form.size(), QSize(195, 168));
        QCOMPARE(form.EditOdds->text(), QString());
        QCOMPARE(form.EditOdds->maxLength(), 7);
        QCOMPARE(form.LabelEU->text(), QStringLiteral("EU Odds = "));
        QCOMPARE(form.LabelUK->text(), QStringLiteral("UK Odds = "));
        QCOMPARE(form.LabelUS->text(), QStringLiteral("US Odds = "));
        QCOMPARE(form.BitBtnConv->text(), QStringLiteral("Convert Odds"));
    }

    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fraction 1/2") << "1/2" << "1/2";
        QTest::newRow("moneyline -150") << "-150" << "-150";
        QTest::newRow("comma 2,5") << "2,5" << "2,5";
        // A refused character is dropped by itself and the keys after it still go in, so "1a2b"
        // leaves 12.
        QTest::newRow("letters refused") << "1a2b" << "12";
        QTest::newRow("space refused") << "1 2" << "12";
        QTest::newRow("star refused") << "3*4" << "34";
        QTest::newRow("pound sign refused") << QString::fromUtf8("£5") << "5";
    }

    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        kestrane::TFormOddsConv form;
        QTest::keyClicks(form.EditOdds, keys);
        QCOMPARE(form.EditOdds->text(), expected);
    }

    void controlKeysTypeNothing()
    {
        kestrane::TFormOddsConv form;
        // The clipboard holds only characters the field accepts, so if Ctrl+V did paste, 9/9 would
        // appear and the comparison would fail.
        QApplication::clipboard()->setText(QStringLiteral("9/9"));
        QTest::keyClicks(form.EditOdds, QStringLiteral("12"));
        QTest::keyClick(form.EditOdds, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(form.EditOdds, Qt::Key_Return);
        QTest::keyClick(form.EditOdds, Qt::Key_Escape);
        QCOMPARE(form.EditOdds->text(), QStringLiteral("12"));
        // Backspace has to keep working although the field ignores the other control keys above.
        QTest::keyClick(form.EditOdds, Qt::Key_Backspace);
        QCOMPARE(form.EditOdds->text(), QStringLiteral("1"));
    }

    void tabStillMovesTheFocus()
    {
        kestrane::TFormOddsConv form;
        form.show();
        // Focus can be given and moved reliably only in an active window, so the test waits for
        // that first.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.EditOdds->setFocus();
        QTest::keyClick(form.EditOdds, Qt::Key_Tab);
        QVERIFY(!form.EditOdds->hasFocus());
        QCOMPARE(form.EditOdds->text(), QString());
    }

    void pastingStillInsertsAnyText()
    {
        kestrane::TFormOddsConv form;
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        form.EditOdds->paste(); // what the context menu's Paste does
        QCOMPARE(form.EditOdds->text(), QStringLiteral("abc"));
        // Shift+Insert also pastes and, unlike Ctrl+V, gets through. The cursor stands after the
        // first abc, so the second is appended, and the six characters fit the limit of 7.
        QTest::keyClick(form.EditOdds, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form.EditOdds->text(), QStringLiteral("abcabc"));
    }

    void convertWritesLabels_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("labels");
        // 4/6 + 1 is 1.67 after rounding, 4/6 reduces to 2/3, and odds below evens give a negative
        // moneyline: 100 * 6 / 4 = 150, so -150.
        QTest::newRow("4/6 -> 1.67, 2/3, -150") << '.' << "4/6"
            << QStringList{"EU Odds = 1.67", "UK Odds = 2/3", "US Odds = -150"};
        // The separator changes the EU label alone; the other two contain no decimals.
        QTest::newRow("4/6 with comma -> 1,67") << ',' << "4/6"
            << QStringList{"EU Odds = 1,67", "UK Odds = 2/3", "US Odds = -150"};
        // 200 / 100 is 2/1, and 2 + 1 = 3. The plus sign comes from the typed text: a moneyline
        // worked out from 2/1 reads 200 without it.
        QTest::newRow("+200 keeps its sign") << '.' << "+200"
            << QStringList{"EU Odds = 3", "UK Odds = 2/1", "US Odds = +200"};
        // A comma is accepted even while the separator is a point, and typed EU odds are shown
        // unchanged, zeros included. 2 - 1 = 1 gives 1/1 and 100.
        QTest::newRow("2,00 as typed") << '.' << "2,00"
            << QStringList{"EU Odds = 2,00", "UK Odds = 1/1", "US Odds = 100"};
    }

    void convertWritesLabels()
    {
        QFETCH(char, separator);
        QFETCH(QString, typed);
        QFETCH(QStringList, labels);
        kestrane::SetDecimalSeparator(separator);
        RecordingSeam seam;
        kestrane::TFormOddsConv form;
        form.EditOdds->setText(typed);
        QTest::mouseClick(form.BitBtnConv, Qt::LeftButton);
        QCOMPARE((QStringList{form.LabelEU->text(), form.LabelUK->text(), form.LabelUS->text()}), labels);
        QCOMPARE(form.EditOdds->text(), typed);
        QVERIFY(seam.warnings.isEmpty());
    }

    // Labels are written in the order EU, UK, US, and a failure stops at the label it concerns, so
    // the later ones keep the result of the earlier 2/1: 3, 2/1 and 200. The example in the
    // warning follows the notation typed: a slash brings fractions, a point decimals and a sign
    // moneylines.
    void failureKeepsLaterLabelsAndEmptiesFieldAfterTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("warning");
        // 0/5 gives EU odds of 0 + 1 = 1 and reduces to 0/1, and both are written. No moneyline
        // exists for odds of zero, so the US label still shows 200.
        QTest::newRow("0/5 fails in the moneyline") << "0/5"
            << QStringList{"EU Odds = 1", "UK Odds = 0/1", "US Odds = 200"}
            << "0/5 is an invalid value\rExample: 4/6 or 2/1";
        QTest::newRow("1.0 fails in the moneyline") << "1.0"
            << QStringList{"EU Odds = 1.0", "UK Odds = 0/1", "US Odds = 200"}
            << "1.0 is an invalid value\rExample: 1.45 or 2,00";
        // A zero denominator fails before the first label is written, so all three keep their
        // text.
        QTest::newRow("5/0 changes nothing") << "5/0"
            << QStringList{"EU Odds = 3", "UK Odds = 2/1", "US Odds = 200"}
            << "5/0 is an invalid value\rExample: 4/6 or 2/1";
        QTest::newRow("12-3 changes nothing") << "12-3"
            << QStringList{"EU Odds = 3", "UK Odds = 2/1", "US Odds = 200"}
            << "12-3 is an invalid value\rExample: +200 or -150";
    }

    void failureKeepsLaterLabelsAndEmptiesFieldAfterTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, labels);
        QFETCH(QString, warning);
        RecordingSeam seam;
        kestrane::TFormOddsConv form;
        // This valid conversion gives the labels known contents; with bare captions, a label left
        // alone could not be told from one that was reset.
        form.EditOdds->setText(QStringLiteral("2/1"));
        form.BitBtnConvClick();
        form.EditOdds->setText(typed);
        QString fieldWhileBoxOpen;
        // Reads the field while the warning is open. The user can still see the rejected text
        // behind the box, and the field is emptied only once the box is closed.
        seam.whileWarningShown = [&](const QString&) { fieldWhileBoxOpen = form.EditOdds->text(); };
        QTest::mouseClick(form.BitBtnConv, Qt::LeftButton);
        QCOMPARE(seam.warnings, QStringList{warning});
        QCOMPARE(fieldWhileBoxOpen, typed);
        QCOMPARE(form.EditOdds->text(), QString());
        QCOMPARE((QStringList{form.LabelEU->text(), form.LabelUK->text(), form.LabelUS->text()}), labels);
    }

    void emptyFieldDoesNothing()
    {
        RecordingSeam seam;
        kestrane::TFormOddsConv form;
        QTest::mouseClick(form.BitBtnConv, Qt::LeftButton);
        QCOMPARE(form.LabelEU->text(), QStringLiteral("EU Odds = "));
        // An empty field does not count as an invalid value, so there is no warning either.
        QVERIFY(seam.warnings.isEmpty());
    }

    void inputMethodTextPassesTheKeystrokeRule_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("expected");
        // The committed string arrives in one piece, yet only the é is removed and the characters
        // on both sides of it stay.
        QTest::newRow("accented letter dropped") << QString::fromUtf8("4é/6") << "4/6";
        QTest::newRow("odds characters kept") << "+250" << "+250";
        QTest::newRow("only a letter: nothing") << QString::fromUtf8("ü") << "";
    }

    void inputMethodTextPassesTheKeystrokeRule()
    {
        QFETCH(QString, committed);
        QFETCH(QString, expected);
        kestrane::TFormOddsConv form;
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(form.EditOdds, &event);
        QCOMPARE(form.EditOdds->text(), expected);
    }

    void screenReaderNamesAndValues()
    {
        kestrane::TFormOddsConv form;
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form.EditOdds);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Odds to convert"));

        QTest::keyClicks(form.EditOdds, QStringLiteral("4/6"));
        QTest::mouseClick(form.BitBtnConv, Qt::LeftButton);
        // The name carries the value.
        const std::pair<QLabel*, QString> labels[] = {{form.LabelEU, QStringLiteral("EU Odds = 1.67")},
                                                      {form.LabelUK, QStringLiteral("UK Odds = 2/3")},
                                                      {form.LabelUS, QStringLiteral("US Odds = -150")}};
        for (const auto& [label, name] : labels) {
            QAccessibleInterface* result = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(result->text(QAccessible::Name), name);
            QCOMPARE(result->text(QAccessible::Value), label->text());
            QAccessibleTextInterface* text = result->textInterface();
            QVERIFY(text != nullptr);
            // A reader that goes through the label by character uses this interface, so it has to
            // cover the same text as the name and the value.
            QCOMPARE(text->text(0, text->characterCount()), label->text());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.LabelUK)->text(QAccessible::Value),
                 QStringLiteral("UK Odds = 2/3"));
    }

    // After the field and its button, Tab reaches each result in reading
    // order, and the keyboard copies the one it is on.
    void tabReachesTheResultsAfterTheButton()
    {
        kestrane::TFormOddsConv form;
        QVERIFY(kestrane::testing::ShowActive(form));
        form.EditOdds->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.EditOdds, QStringLiteral("4/6"));
        QTest::keyClick(form.EditOdds, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.BitBtnConv);
        // Space presses the button that has the focus, so the conversion too is done without the
        // mouse.
        QTest::keyClick(form.BitBtnConv, Qt::Key_Space);
        for (QLabel* label : {form.LabelEU, form.LabelUK, form.LabelUS}) {
            // Each Tab is sent to whatever has the focus now, so the loop checks the order of the
            // stops as well as that they can be reached. It ends on LabelUS, which the copying
            // below relies on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), label);
        }
        QTest::keyClick(form.LabelUS, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.LabelUS, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("US Odds = -150"));
        // A screen reader is told what is selected.
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form.LabelUS)->textInterface();
        // Starting at -1 makes a call that sets nothing visible, since 0 is a correct start.
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        // One selection from 0 to 14, the end being exclusive: "US Odds = -150" has 14 characters,
        // so the whole label is selected.
        QCOMPARE((QList<int>{text->selectionCount(), start, end}), (QList<int>{1, 0, 14}));
        QCOMPARE(form.LabelUS->text(), QStringLiteral("US Odds = -150"));
    }
};

KESTRANE_WINDOW_TEST(OddsConvWindowTest)
#include "oddsconv_window_test.moc"
