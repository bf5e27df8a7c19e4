#include "calculators/betsettler/betsettler.h"

#include "calculators/common/colours.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using kestrane::TFormBetSettler;
using kestrane::testing::RecordingSeam;

namespace {

// Types into a field as a user does: the field emptied, then key by key.
void Type(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

void Choose(QComboBox* combo, const QString& item)
{
    combo->setFocus();
    QTest::keyClicks(combo, item);
    QCOMPARE(combo->currentText(), item);
}

QStringList Results(const TFormBetSettler& form)
{
    return {form.EditLines->text(), form.EditTotal->text(), form.EditReturns->text(), form.EditMax->text(),
            form.EditProfit->text()};
}

} // namespace

class BetSettlerWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsInTheHouseStyle()
    {
        TFormBetSettler form;
        QCOMPARE(form.objectName(), QStringLiteral("FormBetSettler"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Bet Settler"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.BitBtnSettle->text(), QStringLiteral("Settle Bet"));
        for (QLineEdit* total : {form.EditLines, form.EditTotal, form.EditReturns, form.EditMax, form.EditProfit}) {
            QVERIFY(total->isReadOnly());
            QCOMPARE(kestrane::Background(total), kestrane::kLightYellow);
        }
    }

    void namesEveryControlForScreenReaders()
    {
        TFormBetSettler form;
        QStringList names;
        for (QWidget* child : form.findChildren<QWidget*>()) {
            if (!child->accessibleName().isEmpty())
                names << child->accessibleName();
        }
        QStringList expected{"Bet type", "Unit stake", "Each way", "Place fraction", "Places", "Lines",
                             "Total stake", "Returns", "Maximum returns", "Profit", "Working"};
        for (int leg = 1; leg <= kestrane::kSettlerLegs; ++leg) {
            for (const char* stem : {"Price %1", "Result %1", "Position %1", "Dead heat %1", "Rule 4 %1"})
                expected << QString::fromLatin1(stem).arg(leg);
        }
        for (const QString& name : expected)
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    void settlesTheTrixieThroughKeyPresses()
    {
        TFormBetSettler form;
        Choose(form.ComboBet, QStringLiteral("trixie"));
        Type(form.EditStake, QStringLiteral("10"));
        for (int leg = 0; leg < 3; ++leg)
            Type(form.Legs[leg].price, QStringLiteral("5/1"));
        QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
        QCOMPARE(Results(form), (QStringList{"4", "40.00", "3240.00", "3240.00", "3200.00"}));
        QCOMPARE(kestrane::Background(form.EditProfit), kestrane::kLightGreen);
        QCOMPARE(form.ListWorking->count(), 4);
        QCOMPARE(form.ListWorking->item(3)->text(),
                 QStringLiteral("Line 4: legs 1+2+3, win, stake 10, return 2160, exact 2160"));
    }

    void settlesAnEachWayDeadHeat()
    {
        TFormBetSettler form;
        Type(form.EditStake, QStringLiteral("20"));
        QTest::mouseClick(form.CheckEachWay, Qt::LeftButton, {}, QPoint(5, form.CheckEachWay->height() / 2));
        QVERIFY(form.CheckEachWay->isChecked());
        Type(form.EditFraction, QStringLiteral("1/4"));
        Type(form.Legs[0].price, QStringLiteral("16/1"));
        Choose(form.Legs[0].result, QStringLiteral("placed"));
        Type(form.Legs[0].position, QStringLiteral("3"));
        Type(form.Legs[0].dead_heat, QStringLiteral("2"));
        QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
        QCOMPARE(Results(form), (QStringList{"1 (2 bets)", "40.00", "50.00", "50.00", "10.00"}));
        QCOMPARE(kestrane::Background(form.EditProfit), kestrane::kLightGreen);
    }

    void lossIsOnRed()
    {
        TFormBetSettler form;
        Type(form.Legs[0].price, QStringLiteral("2.5"));
        Choose(form.Legs[0].result, QStringLiteral("lost"));
        QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
        QCOMPARE(Results(form), (QStringList{"1", "1.00", "0.00", "0.00", "-1.00"}));
        QCOMPARE(kestrane::Background(form.EditProfit), kestrane::kLightRed);
    }

    void priceFieldTakesOnlyOddsKeys()
    {
        TFormBetSettler form;
        Type(form.Legs[0].price, QStringLiteral("5a/1 x"));
        QCOMPARE(form.Legs[0].price->text(), QStringLiteral("5/1"));
        Type(form.Legs[0].rule4, QStringLiteral("2/5"));
        QCOMPARE(form.Legs[0].rule4->text(), QStringLiteral("25"));
    }

    void badPriceWarnsAndIsEmptied()
    {
        TFormBetSettler form;
        RecordingSeam seam;
        Type(form.Legs[0].price, QStringLiteral("5//1"));
        Type(form.Legs[1].price, QStringLiteral("2/1"));
        QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
        QCOMPARE(seam.warnings, QStringList{QStringLiteral("5//1 is an invalid value\rExample: 4/5 or 2/1")});
        QCOMPARE(form.Legs[0].price->text(), QString());
        QCOMPARE(form.Legs[1].price->text(), QStringLiteral("2/1"));
        QCOMPARE(Results(form), (QStringList{"", "", "", "", ""}));
        QCOMPARE(form.ListWorking->count(), 0);
    }

    void slipThatCannotSettleSaysWhyAndKeepsTheFields()
    {
        TFormBetSettler form;
        RecordingSeam seam;
        Choose(form.ComboBet, QStringLiteral("yankee"));
        Type(form.Legs[0].price, QStringLiteral("2/1"));
        QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
        QCOMPARE(seam.errors, QStringList{QStringLiteral("a yankee takes 4 legs, not 1.")});
        QCOMPARE(form.Legs[0].price->text(), QStringLiteral("2/1"));
        QCOMPARE(form.EditStake->text(), QStringLiteral("1"));
    }

    // As in Lay and Hedge, a stake of 0 is no bet.
    void stakeOfNothingIsRefused()
    {
        TFormBetSettler form;
        RecordingSeam seam;
        Type(form.EditStake, QStringLiteral("0"));
        Type(form.Legs[0].price, QStringLiteral("5/1"));
        QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
        QCOMPARE(seam.errors, QStringList{QStringLiteral("Unit stake \"0\" is not above 0.")});
        QCOMPARE(Results(form), QStringList(5, QString()));
        QCOMPARE(form.EditStake->text(), QStringLiteral("0"));
    }
};

KESTRANE_WINDOW_TEST(BetSettlerWindowTest)
#include "betsettler_window_test.moc"
