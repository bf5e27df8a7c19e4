#include "calculators/arbcalc/arbcalc.h"
#include "calculators/arbcalc/multiplieredit.h"

#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using kestrane::TFormArbCalc;
using kestrane::testing::Field;
using kestrane::testing::RecordingSeam;
using kestrane::testing::SetTexts;
using kestrane::testing::ShowActive;
using kestrane::testing::Texts;

namespace {

const QStringList kOddsFields{"EditO1", "EditO2", "EditO3", "EditO4"};
const QStringList kResultFields{"EditS1", "EditS2", "EditS3", "EditS4", "EditST",
                                "EditW1", "EditW2", "EditW3", "EditW4", "EditWT"};

QRadioButton* ChoiceButton(const TFormArbCalc& form, int outcomes)
{
    return outcomes == 2 ? form.RadioButton2O : outcomes == 3 ? form.RadioButton3O : form.RadioButton4O;
}

// Chooses the outcome count, types the prices and presses "Calculate Profit".
void Calculate(TFormArbCalc& form, int outcomes, const QStringList& odds)
{
    ChoiceButton(form, outcomes)->click();
    SetTexts(form, kOddsFields, odds);
    form.BitBtnCalcProf->click();
}

// The background each field of column 3 or 4 shows: odds, stake, win pay.
QList<QColor> ColumnColours(const TFormArbCalc& form, int column)
{
    QList<QColor> colours;
    for (const char* row : {"EditO", "EditS", "EditW"})
        colours << kestrane::Background(Field(form, QLatin1String(row) + QString::number(column)));
    return colours;
}

const QList<QColor> kActiveColumn{kestrane::kWhite, kestrane::kLightYellow, kestrane::kLightAqua};
QList<QColor> InactiveColumn()
{
    return {kestrane::ButtonFace(), kestrane::ButtonFace(), kestrane::ButtonFace()};
}

} // namespace

class ArbCalcWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsInTheStateThatThreeOutcomesGive()
    {
        TFormArbCalc form;
        QCOMPARE(form.objectName(), QStringLiteral("FormArbCalc"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Arbitrage Calculator"));
        QCOMPARE(form.size(), QSize(375, 225));
        QVERIFY(form.RadioButton3O->isChecked());
        QVERIFY(!form.RadioButton2O->isChecked() && !form.RadioButton4O->isChecked());
        QCOMPARE(QStringList({form.PanelO1->text(), form.PanelO2->text(), form.PanelO3->text(), form.PanelO4->text()}),
                 QStringList({"1", "2", "3", ""}));
        QVERIFY(form.EditO3->isEnabled());
        QVERIFY(!form.EditO4->isEnabled());
        QCOMPARE(ColumnColours(form, 3), kActiveColumn);
        QCOMPARE(ColumnColours(form, 4), InactiveColumn());
        QCOMPARE(Texts(form, kOddsFields + kResultFields), QStringList(14, QString()));
        QCOMPARE(form.SpinEditM->text(), QStringLiteral("100"));
        QCOMPARE(kestrane::Background(form.EditWT), kestrane::WindowColour());
        QCOMPARE(kestrane::Background(form.EditST), kestrane::kLightYellow);
        for (const QString& name : kResultFields)
            QVERIFY2(Field(form, name)->isReadOnly(), qPrintable(name));
    }

    void placesEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("RadioButton2O") << "RadioButton2O" << QRect(10, 10, 81, 17);
        QTest::newRow("RadioButton3O") << "RadioButton3O" << QRect(147, 10, 81, 17);
        QTest::newRow("RadioButton4O") << "RadioButton4O" << QRect(280, 10, 81, 17);
        QTest::newRow("PanelO1") << "PanelO1" << QRect(55, 10, 55, 15);
        QTest::newRow("PanelO4") << "PanelO4" << QRect(235, 10, 55, 15);
        QTest::newRow("EditO1") << "EditO1" << QRect(55, 25, 55, 21);
        QTest::newRow("EditO4") << "EditO4" << QRect(235, 25, 55, 21);
        QTest::newRow("EditS2") << "EditS2" << QRect(115, 55, 55, 21);
        QTest::newRow("SpinEditM") << "SpinEditM" << QRect(310, 55, 56, 22);
        QTest::newRow("EditW3") << "EditW3" << QRect(175, 85, 55, 21);
        QTest::newRow("EditST") << "EditST" << QRect(115, 120, 55, 21);
        QTest::newRow("EditWT") << "EditWT" << QRect(255, 120, 55, 21);
        QTest::newRow("BitBtnCalcProf") << "BitBtnCalcProf" << QRect(135, 5, 100, 25);
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 375, 35);
        QTest::newRow("Panel2") << "Panel2" << QRect(0, 35, 375, 155);
        QTest::newRow("Panel6") << "Panel6" << QRect(0, 190, 375, 35);
    }

    void placesEveryControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TFormArbCalc form;
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void calculates_data()
    {
        QTest::addColumn<int>("outcomes");
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QStringList>("results"); // EditS1..4, EditST, EditW1..4, EditWT
        QTest::addColumn<QColor>("profitColour");

        QTest::newRow("2.10/2.10 x100 -> profit 20 on green")
            << 2 << QStringList{"2.10", "2.10"} << "100"
            << QStringList{"200", "200", "", "", "400", "420", "420", "", "", "20"} << kestrane::kLightGreen;
        QTest::newRow("2.5/3.4/3.0 x1 -> total 9.14, loss on red")
            << 3 << QStringList{"2.5", "3.4", "3.0"} << "1"
            << QStringList{"3.56", "2.62", "2.97", "", "9.14", "8.9", "8.9", "8.9", "", "-0.24"} << kestrane::kLightRed;
        QTest::newRow("3.0/4.5/5.0/6.0 x1 -> profit 1.44 on green")
            << 4 << QStringList{"3.0", "4.5", "5.0", "6.0"} << "1"
            << QStringList{"6.17", "4.11", "3.7", "3.08", "17.06", "18.5", "18.5", "18.5", "18.5", "1.44"}
            << kestrane::kLightGreen;
        QTest::newRow("1/2 and +210 x100 -> profit 4.95 on green")
            << 2 << QStringList{"1/2", "+210"} << "100"
            << QStringList{"306.67", "148.39", "", "", "455.05", "460", "460", "", "", "4.95"} << kestrane::kLightGreen;
        QTest::newRow("2.00/2.00 x100 -> profit 0 on red")
            << 2 << QStringList{"2.00", "2.00"} << "100"
            << QStringList{"200", "200", "", "", "400", "400", "400", "", "", "0"} << kestrane::kLightRed;
        QTest::newRow("emptied multiplier counts as 1")
            << 2 << QStringList{"2.10", "2.10"} << ""
            << QStringList{"2", "2", "", "", "4", "4.2", "4.2", "", "", "0.2"} << kestrane::kLightGreen;
        QTest::newRow("pasted decimal multiplier counts as 1")
            << 2 << QStringList{"2.10", "2.10"} << "2.5"
            << QStringList{"2", "2", "", "", "4", "4.2", "4.2", "", "", "0.2"} << kestrane::kLightGreen;
    }

    void calculates()
    {
        QFETCH(int, outcomes);
        QFETCH(QStringList, odds);
        QFETCH(QString, multiplier);
        QFETCH(QStringList, results);
        QFETCH(QColor, profitColour);
        RecordingSeam seam;
        TFormArbCalc form;
        form.SpinEditM->setText(multiplier);
        Calculate(form, outcomes, odds);
        QCOMPARE(Texts(form, kResultFields), results);
        QCOMPARE(kestrane::Background(form.EditWT), profitColour);
        QCOMPARE(Texts(form, kOddsFields).mid(0, odds.size()), odds);
        // The multiplier's text itself is left as it is.
        QCOMPARE(form.SpinEditM->text(), multiplier);
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    void writesWithTheUsersDecimalSeparator()
    {
        kestrane::SetDecimalSeparator(',');
        TFormArbCalc form;
        form.SpinEditM->setText("1");
        Calculate(form, 2, {"2,10", "2,10"});
        QCOMPARE(Texts(form, {"EditW1", "EditWT"}), QStringList({"4,2", "0,2"}));
    }

    void outcomeChoice_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<bool>("column3Active");
        QTest::addColumn<bool>("column4Active");
        QTest::newRow("3 -> 2 outcomes") << 3 << 2 << QStringList{"1", "2", "", ""} << false << false;
        QTest::newRow("3 -> 4 outcomes") << 3 << 4 << QStringList{"1", "2", "3", "4"} << true << true;
        QTest::newRow("4 -> 3 outcomes") << 4 << 3 << QStringList{"1", "2", "3", ""} << true << false;
        QTest::newRow("2 -> 3 outcomes") << 2 << 3 << QStringList{"1", "2", "3", ""} << true << false;
    }

    // A choice empties every field, typed prices included, but keeps the
    // multiplier and the profit colour.
    void outcomeChoice()
    {
        QFETCH(int, before);
        QFETCH(int, chosen);
        QFETCH(QStringList, headings);
        QFETCH(bool, column3Active);
        QFETCH(bool, column4Active);
        TFormArbCalc form;
        form.SpinEditM->setText("250");
        Calculate(form, before, {"3.0", "4.5", "5.0", "6.0"});
        const QColor profitColour = kestrane::Background(form.EditWT);
        QCOMPARE(Field(form, "EditS1")->text().isEmpty(), false);

        QTest::mouseClick(ChoiceButton(form, chosen), Qt::LeftButton);

        QVERIFY(ChoiceButton(form, chosen)->isChecked());
        QCOMPARE(Texts(form, kOddsFields + kResultFields), QStringList(14, QString()));
        QCOMPARE(QStringList({form.PanelO1->text(), form.PanelO2->text(), form.PanelO3->text(), form.PanelO4->text()}),
                 headings);
        QCOMPARE(form.EditO3->isEnabled(), column3Active);
        QCOMPARE(form.EditO4->isEnabled(), column4Active);
        QCOMPARE(ColumnColours(form, 3), column3Active ? kActiveColumn : InactiveColumn());
        QCOMPARE(ColumnColours(form, 4), column4Active ? kActiveColumn : InactiveColumn());
        for (const char* name : {"EditS3", "EditS4", "EditW3", "EditW4"})
            QVERIFY2(Field(form, name)->isEnabled() && Field(form, name)->isReadOnly(), name);
        QCOMPARE(form.SpinEditM->text(), QStringLiteral("250"));
        QCOMPARE(kestrane::Background(form.EditWT), profitColour);
        QCOMPARE(kestrane::Background(form.EditO1), kestrane::WindowColour());
    }

    void clickingTheCheckedChoiceChangesNothing()
    {
        TFormArbCalc form;
        Calculate(form, 3, {"2.5", "3.4", "3.0"});
        const QStringList before = Texts(form, kOddsFields + kResultFields);
        QTest::mouseClick(form.RadioButton3O, Qt::LeftButton);
        QVERIFY(form.RadioButton3O->isChecked());
        QCOMPARE(Texts(form, kOddsFields + kResultFields), before);
    }

    // The arrow keys move the check within the three choices, and the choice
    // runs as with a click.
    void arrowKeysMoveTheChoice_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        QTest::newRow("3, Right -> 4") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("3, Left -> 2") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("4, Left -> 3") << 4 << int(Qt::Key_Left) << 3;
    }

    void arrowKeysMoveTheChoice()
    {
        QFETCH(int, before);
        QFETCH(int, key);
        QFETCH(int, chosen);
        TFormArbCalc form;
        QVERIFY(ShowActive(form));
        ChoiceButton(form, before)->click();
        Calculate(form, before, {"3.0", "4.5", "5.0", "6.0"});
        ChoiceButton(form, before)->setFocus();

        QTest::keyClick(ChoiceButton(form, before), Qt::Key(key));

        QVERIFY(ChoiceButton(form, chosen)->isChecked());
        QVERIFY(ChoiceButton(form, chosen)->hasFocus());
        QCOMPARE(Texts(form, kOddsFields + kResultFields), QStringList(14, QString()));
        QCOMPARE(form.EditO4->isEnabled(), chosen == 4);
    }

    void inactiveOrEmptyPriceChangesNothing_data()
    {
        QTest::addColumn<int>("outcomes");
        QTest::addColumn<QStringList>("odds");
        QTest::newRow("third price empty") << 3 << QStringList{"2.5", "3.4", ""};
        QTest::newRow("price of 0.0") << 2 << QStringList{"2.10", "0.0"};
        QTest::newRow("negative price") << 2 << QStringList{"3/-1", "2.10"};
        QTest::newRow("only a decimal mark") << 2 << QStringList{"2.10", "."};
    }

    void inactiveOrEmptyPriceChangesNothing()
    {
        QFETCH(int, outcomes);
        QFETCH(QStringList, odds);
        RecordingSeam seam;
        TFormArbCalc form;
        Calculate(form, outcomes, {"1.90", "1.90", "1.90", "1.90"});
        const QStringList before = Texts(form, kResultFields);
        const QColor colour = kestrane::Background(form.EditWT);

        SetTexts(form, kOddsFields, odds);
        form.BitBtnCalcProf->click();

        QCOMPARE(Texts(form, kResultFields), before);
        QCOMPARE(kestrane::Background(form.EditWT), colour);
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    void rejectedEntriesWarnInFieldOrder()
    {
        RecordingSeam seam;
        TFormArbCalc form;
        Calculate(form, 3, {"2.5", "3.4", "3.0"});
        const QStringList before = Texts(form, kResultFields);
        QStringList shownWhileOpen;
        seam.whileWarningShown = [&](const QString&) { shownWhileOpen = Texts(form, kOddsFields); };

        SetTexts(form, kOddsFields, {"2.5", "abc", "1/0"});
        form.BitBtnCalcProf->click();

        QCOMPARE(seam.warnings, QStringList({"abc is an invalid value\rExample: +200 or -150",
                                             "1/0 is an invalid value\rExample: 4/5 or 2/1"}));
        // A field is emptied only once its box has been closed.
        QCOMPARE(shownWhileOpen, QStringList({"2.5", "", "1/0", ""}));
        QCOMPARE(Texts(form, kOddsFields), QStringList({"2.5", "", "", ""}));
        QCOMPARE(Texts(form, kResultFields), before);
        QVERIFY(seam.errors.isEmpty());
    }

    // The second stake (2E18) is too large to round to cents: the calculation
    // stops there without a message, after writing the first stake.
    void failurePartWayKeepsTheLaterFields()
    {
        RecordingSeam seam;
        TFormArbCalc form;
        Calculate(form, 2, {"2.10", "2.10"});
        QStringList expected = Texts(form, kResultFields);
        const QColor colour = kestrane::Background(form.EditWT);

        SetTexts(form, kOddsFields, {"2", "0.0000000000000001"});
        form.BitBtnCalcProf->click();

        expected[0] = QStringLiteral("100");
        QCOMPARE(Texts(form, kResultFields), expected);
        QCOMPARE(kestrane::Background(form.EditWT), colour);
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    void oddsFieldsTakeOnlyOddsKeystrokes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1/2") << "1/2" << "1/2";
        QTest::newRow("-150") << "-150" << "-150";
        QTest::newRow("2,5") << "2,5" << "2,5";
        QTest::newRow("letters and blanks dropped") << "1a 2*" << "12";
    }

    void oddsFieldsTakeOnlyOddsKeystrokes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TFormArbCalc form;
        for (QLineEdit* odds : {form.EditO1, form.EditO2, form.EditO3}) {
            QTest::keyClicks(odds, typed);
            QCOMPARE(odds->text(), shown);
        }
    }

    // Leaving the multiplier holds a whole number to 1..99999 before the
    // calculation reads it.
    void calculateLeavesTheMultiplierFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("stake");
        QTest::newRow("0 -> 1") << "0" << "1" << "2";
        QTest::newRow("-5 -> 1") << "-5" << "1" << "2";
        QTest::newRow("emptied stays empty, counts as 1") << "" << "" << "2";
        QTest::newRow("350 stays") << "350" << "350" << "700";
    }

    void calculateLeavesTheMultiplierFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, stake);
        TFormArbCalc form;
        QVERIFY(ShowActive(form));
        ChoiceButton(form, 2)->click();
        SetTexts(form, kOddsFields, {"2.10", "2.10"});
        form.SpinEditM->setFocus();
        QVERIFY(form.SpinEditM->hasFocus());
        form.SpinEditM->setText(typed);

        form.BitBtnCalcProf->click();

        QVERIFY(!form.SpinEditM->hasFocus());
        QCOMPARE(form.SpinEditM->text(), left);
        QCOMPARE(form.EditS1->text(), stake);
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("outcomes");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("3 outcomes")
            << 3
            << QStringList{"BitBtnCalcProf", "RadioButton3O", "EditO1", "EditO2", "EditO3", "EditS1", "EditS2",
                           "EditS3", "EditS4", "SpinEditM", "EditW1", "EditW2", "EditW3", "EditW4", "EditST",
                           "EditWT", "BitBtnCalcProf"};
        QTest::newRow("4 outcomes")
            << 4
            << QStringList{"BitBtnCalcProf", "RadioButton4O", "EditO1", "EditO2", "EditO3", "EditO4", "EditS1",
                           "EditS2", "EditS3", "EditS4", "SpinEditM", "EditW1", "EditW2", "EditW3", "EditW4",
                           "EditST", "EditWT", "BitBtnCalcProf"};
    }

    void focusOrder()
    {
        QFETCH(int, outcomes);
        QFETCH(QStringList, order);
        TFormArbCalc form;
        QVERIFY(ShowActive(form));
        ChoiceButton(form, outcomes)->click();
        form.BitBtnCalcProf->setFocus();
        QStringList visited{FocusName()};
        // Tab handed to the form walks its focus chain from the focused control.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(&form, Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited.join(' '), order.join(' '));
    }

private:
    // The control that has the focus; the spin edit's inner field counts as the spin edit.
    static QString FocusName()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return {};
        if (qobject_cast<kestrane::MultiplierEdit*>(focus->parentWidget()))
            return focus->parentWidget()->objectName();
        return focus->objectName();
    }

};

KESTRANE_WINDOW_TEST(ArbCalcWindowTest)
#include "arbcalc_window_test.moc"
