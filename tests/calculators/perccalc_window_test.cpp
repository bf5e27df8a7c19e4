#include "calculators/perccalc/perccalc.h"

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

using kestrane::TFormPercCalc;
using kestrane::testing::Field;
using kestrane::testing::RecordingSeam;
using kestrane::testing::SetTexts;
using kestrane::testing::ShowActive;
using kestrane::testing::Texts;

namespace {

const QStringList kOddsFields{"EditO1", "EditO2", "EditO3", "EditO4"};
const QStringList kResultFields{"EditMN", "EditP1", "EditP2", "EditP3", "EditP4"};

QRadioButton* ChoiceButton(const TFormPercCalc& form, int outcomes)
{
    return outcomes == 2 ? form.RadioButton2O : outcomes == 3 ? form.RadioButton3O : form.RadioButton4O;
}

// Chooses the outcome count, types the prices and presses "Calculate Probability".
void Calculate(TFormPercCalc& form, int outcomes, const QStringList& odds)
{
    ChoiceButton(form, outcomes)->click();
    SetTexts(form, kOddsFields, odds);
    form.BitBtnCalcProf->click();
}

// The backgrounds of column 3 or 4: odds, probability.
QList<QColor> ColumnColours(const TFormPercCalc& form, int column)
{
    return {kestrane::Background(Field(form, QStringLiteral("EditO%1").arg(column))),
            kestrane::Background(Field(form, QStringLiteral("EditP%1").arg(column)))};
}

const QList<QColor> kActiveColumn{kestrane::kWhite, kestrane::kLightYellow};
QList<QColor> InactiveColumn()
{
    return {kestrane::ButtonFace(), kestrane::ButtonFace()};
}

} // namespace

class PercCalcWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsInTheStateThatThreeOutcomesGive()
    {
        TFormPercCalc form;
        QCOMPARE(form.objectName(), QStringLiteral("FormPercCalc"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Probability Calculator"));
        QCOMPARE(form.size(), QSize(385, 160));
        QVERIFY(form.RadioButton3O->isChecked());
        QCOMPARE(QStringList({form.PanelO1->text(), form.PanelO2->text(), form.PanelO3->text(), form.PanelO4->text(),
                              form.Panel3->text()}),
                 QStringList({"1", "2", "3", "", "Margin"}));
        QVERIFY(form.EditO3->isEnabled());
        QVERIFY(!form.EditO4->isEnabled());
        QCOMPARE(ColumnColours(form, 3), kActiveColumn);
        QCOMPARE(ColumnColours(form, 4), InactiveColumn());
        QCOMPARE(kestrane::Background(form.EditMN), kestrane::kLightYellow);
        QCOMPARE(Texts(form, kOddsFields + kResultFields), QStringList(9, QString()));
        for (const QString& name : kResultFields)
            QVERIFY2(Field(form, name)->isReadOnly(), qPrintable(name));
    }

    void placesEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("RadioButton3O") << "RadioButton3O" << QRect(152, 10, 81, 17);
        QTest::newRow("RadioButton4O") << "RadioButton4O" << QRect(285, 10, 81, 17);
        QTest::newRow("PanelO1") << "PanelO1" << QRect(80, 10, 55, 15);
        QTest::newRow("Panel3") << "Panel3" << QRect(320, 10, 55, 15);
        QTest::newRow("EditO4") << "EditO4" << QRect(260, 25, 55, 21);
        QTest::newRow("EditMN") << "EditMN" << QRect(320, 25, 55, 21);
        QTest::newRow("EditP2") << "EditP2" << QRect(140, 55, 55, 21);
        QTest::newRow("BitBtnCalcProf") << "BitBtnCalcProf" << QRect(132, 5, 120, 25);
        QTest::newRow("Panel2") << "Panel2" << QRect(0, 35, 385, 90);
        QTest::newRow("Panel6") << "Panel6" << QRect(0, 125, 385, 35);
    }

    void placesEveryControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TFormPercCalc form;
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void calculates_data()
    {
        QTest::addColumn<int>("outcomes");
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QStringList>("results"); // EditMN, EditP1..4
        QTest::newRow("1.90/1.90 -> margin 5.26")
            << 2 << QStringList{"1.90", "1.90"} << QStringList{"5.26", "50", "50", "", ""};
        QTest::newRow("2.5/3.4/3.0 -> margin 2.75")
            << 3 << QStringList{"2.5", "3.4", "3.0"} << QStringList{"2.75", "38.93", "28.63", "32.44", ""};
        QTest::newRow("3.0/4.5/5.0/6.0 -> margin -7.78")
            << 4 << QStringList{"3.0", "4.5", "5.0", "6.0"} << QStringList{"-7.78", "36.14", "24.1", "21.69", "18.07"};
        QTest::newRow("1/2 and +210 -> margin -1.08")
            << 2 << QStringList{"1/2", "+210"} << QStringList{"-1.08", "67.39", "32.61", "", ""};
    }

    void calculates()
    {
        QFETCH(int, outcomes);
        QFETCH(QStringList, odds);
        QFETCH(QStringList, results);
        RecordingSeam seam;
        TFormPercCalc form;
        Calculate(form, outcomes, odds);
        QCOMPARE(Texts(form, kResultFields), results);
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    void writesWithTheUsersDecimalSeparator()
    {
        kestrane::SetDecimalSeparator(',');
        TFormPercCalc form;
        Calculate(form, 2, {"1,90", "1,90"});
        QCOMPARE(form.EditMN->text(), QStringLiteral("5,26"));
    }

    // The margin (about 1E17) is too large to round to cents: the error box
    // shows, and no field changes.
    void marginTooLargeShowsTheErrorBox()
    {
        RecordingSeam seam;
        TFormPercCalc form;
        Calculate(form, 2, {"1.90", "1.90"});
        const QStringList before = Texts(form, kResultFields);

        SetTexts(form, kOddsFields, {"2", "0.000000000000001"});
        form.BitBtnCalcProf->click();

        QCOMPARE(seam.errors, QStringList{"Invalid floating point operation."});
        QVERIFY(seam.warnings.isEmpty());
        QCOMPARE(Texts(form, kResultFields), before);
        QCOMPARE(Texts(form, kOddsFields), QStringList({"2", "0.000000000000001", "", ""}));
    }

    void outcomeChoice_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<bool>("column3Active");
        QTest::addColumn<bool>("column4Active");
        QTest::newRow("3 -> 4 outcomes") << 3 << 4 << QStringList{"1", "2", "3", "4"} << true << true;
        QTest::newRow("3 -> 2 outcomes") << 3 << 2 << QStringList{"1", "2", "", ""} << false << false;
        QTest::newRow("4 -> 3 outcomes") << 4 << 3 << QStringList{"1", "2", "3", ""} << true << false;
    }

    // A choice empties every field, the margin included, and leaves the
    // margin's heading and colour alone.
    void outcomeChoice()
    {
        QFETCH(int, before);
        QFETCH(int, chosen);
        QFETCH(QStringList, headings);
        QFETCH(bool, column3Active);
        QFETCH(bool, column4Active);
        TFormPercCalc form;
        Calculate(form, before, {"3.0", "4.5", "5.0", "6.0"});
        QVERIFY(!form.EditMN->text().isEmpty());

        QTest::mouseClick(ChoiceButton(form, chosen), Qt::LeftButton);

        QCOMPARE(Texts(form, kOddsFields + kResultFields), QStringList(9, QString()));
        QCOMPARE(QStringList({form.PanelO1->text(), form.PanelO2->text(), form.PanelO3->text(), form.PanelO4->text()}),
                 headings);
        QCOMPARE(form.EditO3->isEnabled(), column3Active);
        QCOMPARE(form.EditO4->isEnabled(), column4Active);
        QCOMPARE(ColumnColours(form, 3), column3Active ? kActiveColumn : InactiveColumn());
        QCOMPARE(ColumnColours(form, 4), column4Active ? kActiveColumn : InactiveColumn());
        QVERIFY(form.EditP3->isEnabled() && form.EditP4->isEnabled());
        QCOMPARE(form.Panel3->text(), QStringLiteral("Margin"));
        QCOMPARE(kestrane::Background(form.EditMN), kestrane::kLightYellow);
    }

    void clickingTheCheckedChoiceChangesNothing()
    {
        TFormPercCalc form;
        Calculate(form, 3, {"2.5", "3.4", "3.0"});
        const QStringList before = Texts(form, kOddsFields + kResultFields);
        QTest::mouseClick(form.RadioButton3O, Qt::LeftButton);
        QCOMPARE(Texts(form, kOddsFields + kResultFields), before);
    }

    void emptyActivePriceChangesNothing()
    {
        RecordingSeam seam;
        TFormPercCalc form;
        Calculate(form, 3, {"2.5", "3.4", "3.0"});
        const QStringList before = Texts(form, kResultFields);
        SetTexts(form, kOddsFields, {"2.10", "3.60", ""});
        form.BitBtnCalcProf->click();
        QCOMPARE(Texts(form, kResultFields), before);
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    void rejectedEntriesWarnInFieldOrder()
    {
        RecordingSeam seam;
        TFormPercCalc form;
        Calculate(form, 3, {"2.5", "3.4", "3.0"});
        const QStringList before = Texts(form, kResultFields);

        SetTexts(form, kOddsFields, {"1.2.3", "2.5", "5/"});
        form.BitBtnCalcProf->click();

        QCOMPARE(seam.warnings, QStringList({"1.2.3 is an invalid value\rExample: 1.50 or 3,00",
                                             "5/ is an invalid value\rExample: 4/5 or 2/1"}));
        QCOMPARE(Texts(form, kOddsFields), QStringList({"", "2.5", "", ""}));
        QCOMPARE(Texts(form, kResultFields), before);
        QVERIFY(seam.errors.isEmpty());
    }

    void focusOrder()
    {
        TFormPercCalc form;
        QVERIFY(ShowActive(form));
        form.RadioButton3O->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        const QStringList order{"RadioButton3O", "EditO1", "EditO2", "EditO3", "EditMN", "EditP1",
                                "EditP2", "EditP3", "EditP4", "BitBtnCalcProf", "RadioButton3O"};
        // Tab handed to the form walks its focus chain from the focused control.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(&form, Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited.join(' '), order.join(' '));
    }
};

KESTRANE_WINDOW_TEST(PercCalcWindowTest)
#include "perccalc_window_test.moc"
