#include "calculators/fairodds/fairodds.h"

#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

using kestrane::TFormFairOdds;
using kestrane::testing::Field;
using kestrane::testing::RecordingSeam;
using kestrane::testing::ShowActive;
using kestrane::testing::Texts;

namespace {

QStringList Column(const QString& prefix, int rows)
{
    QStringList names;
    for (int row = 1; row <= rows; ++row)
        names << prefix + QString::number(row);
    return names;
}

// Types each text into its field with real key presses, the key filter seeing every one.
void Type(TFormFairOdds& form, const QStringList& names, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        QLineEdit* field = Field(form, names[i]);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, texts[i]);
    }
}

int MethodIndex(const QString& caption, const TFormFairOdds& form)
{
    return form.ComboMethod->findText(caption);
}

} // namespace

class FairOddsWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsEmptyWithItsChoices()
    {
        TFormFairOdds form;
        QCOMPARE(form.objectName(), QStringLiteral("FormFairOdds"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Fair Odds"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.ComboMethod->count(), 9);
        QCOMPARE(form.ComboMethod->currentText(), QStringLiteral("Basic"));
        QCOMPARE(form.LabelDescription->text(), QStringLiteral("Every inverse price scaled down by the same factor"));
        QStringList notations;
        for (int i = 0; i < form.ComboNotation->count(); ++i)
            notations << form.ComboNotation->itemText(i);
        QCOMPARE(notations, (QStringList{"EU", "UK", "UK, quoted", "US", "HK", "Malay", "Indonesian"}));
        QCOMPARE(form.EditKellyFraction->text(), QStringLiteral("1"));
        QCOMPARE(Texts(form, Column("EditPrice", 30) + Column("EditFairOdds", 30)), QStringList(60, QString()));
        const QStringList results = Column("EditFairProbability", 30) + Column("EditFairOdds", 30)
                                    + Column("EditStake", 30)
                                    + QStringList{"EditMargin", "EditParameter", "EditKellyStake"};
        for (const QString& name : results) {
            QVERIFY2(Field(form, name)->isReadOnly(), qPrintable(name));
            QCOMPARE(kestrane::Background(Field(form, name)), kestrane::kLightYellow);
        }
        for (const QString& name : Column("EditPrice", 30) + QStringList{"EditBudget", "EditBankroll"})
            QVERIFY2(!Field(form, name)->isReadOnly(), qPrintable(name));
    }

    void speaksTheNamesOfItsFields_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const QList<std::pair<QString, QString>> names{
            {"ComboMethod", "Method"},          {"EditPrice1", "Price 1"},
            {"EditPrice30", "Price 30"},        {"BitBtnRemoveMargin", "Remove Margin"},
            {"EditMargin", "Margin"},           {"EditParameter", "Parameter"},
            {"EditFairProbability1", "Fair probability 1"}, {"EditFairOdds30", "Fair odds 30"},
            {"EditBudget", "Budget"},           {"EditStake7", "Stake 7"},
            {"EditYourProbability", "Your probability (%)"}, {"EditBankroll", "Bankroll"},
            {"EditKellyFraction", "Kelly fraction"}, {"EditKellyStake", "Kelly stake"},
        };
        for (const auto& [control, name] : names)
            QTest::newRow(qPrintable(control)) << control << name;
    }

    void speaksTheNamesOfItsFields()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TFormFairOdds form;
        auto* widget = form.findChild<QWidget*>(control);
        QVERIFY(widget);
        const auto* button = qobject_cast<QPushButton*>(widget);
        QCOMPARE(button ? button->text() : widget->accessibleName(), name);
    }

    // The figures that `kestrane-calc fair --method M PRICES`, `stakes --total B PRICES` and
    // `kelly --probability P --bankroll R --fraction F PRICE` print for the same book.
    void typedBookGivesTheCommandLinesFigures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QStringList>("kelly"); // outcome, budget, your probability, bankroll, fraction
        QTest::addColumn<QStringList>("probabilities");
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QStringList>("book"); // margin, parameter, Kelly stake
        QTest::addColumn<QStringList>("stakes");
        QTest::newRow("shin 4.20 3.70 1.95")
            << "Shin" << "EU" << QStringList{"4.20", "3.70", "1.95"} << QStringList{"1", "100", "30", "1000", "0.5"}
            << QStringList{"23.16", "26.36", "50.49"} << QStringList{"4.32", "3.79", "1.98"}
            << QStringList{"2.12", "0.0106080581550236", "40.63"} << QStringList{"23.32", "26.47", "50.21"};
        QTest::newRow("basic 4/6 +200 3.5 in UK odds")
            << "Basic" << "UK" << QStringList{"4/6", "+200", "3.5"} << QStringList{"2", "250.50", "40", "500", "1"}
            << QStringList{"49.22", "27.34", "23.44"} << QStringList{"129/125", "2657/1000", "3267/1000"}
            << QStringList{"21.90", "", "50.00"} << QStringList{"123.29", "68.50", "58.71"};
    }

    void typedBookGivesTheCommandLinesFigures()
    {
        QFETCH(QString, method);
        QFETCH(QString, notation);
        QFETCH(QStringList, prices);
        QFETCH(QStringList, kelly);
        QFETCH(QStringList, probabilities);
        QFETCH(QStringList, odds);
        QFETCH(QStringList, book);
        QFETCH(QStringList, stakes);
        RecordingSeam seam;
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        form.ComboMethod->setCurrentIndex(MethodIndex(method, form));
        form.ComboNotation->setCurrentIndex(form.ComboNotation->findText(notation));
        Type(form, Column("EditPrice", prices.size()), prices);
        form.SpinKellyOutcome->setValue(kelly[0].toInt());
        Type(form, {"EditBudget", "EditYourProbability", "EditBankroll", "EditKellyFraction"}, kelly.mid(1));
        QTest::mouseClick(form.BitBtnRemoveMargin, Qt::LeftButton);

        const int n = static_cast<int>(prices.size());
        QCOMPARE(Texts(form, Column("EditFairProbability", n)), probabilities);
        QCOMPARE(Texts(form, Column("EditFairOdds", n)), odds);
        QCOMPARE(Texts(form, {"EditMargin", "EditParameter", "EditKellyStake"}), book);
        QCOMPARE(Texts(form, Column("EditStake", n)), stakes);
        QCOMPARE(Field(form, "EditFairOdds4")->text(), QString());
        QCOMPARE(Texts(form, Column("EditPrice", n)), prices);
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    void priceFieldsTakeOnlyWhatAPriceIsMadeOf()
    {
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        Type(form, {"EditPrice1", "EditPrice2"}, {"2a.5x", "+2E00"});
        QCOMPARE(Texts(form, {"EditPrice1", "EditPrice2"}), QStringList({"2.5", "+200"}));
    }

    void amountFieldsTakeDigitsAndDecimalMarks()
    {
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        const QStringList amounts{"EditBudget", "EditYourProbability", "EditBankroll", "EditKellyFraction"};
        Type(form, amounts, {"-1e2.50", "6O,5%", "1 000", "1/2"});
        QCOMPARE(Texts(form, amounts), QStringList({"12.50", "6,5", "1000", "12"}));
    }

    void methodThatCannotRemoveTheMarginSaysWhy()
    {
        RecordingSeam seam;
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        Type(form, {"EditPrice1", "EditPrice2"}, {"1.90", "1.90"});
        QTest::mouseClick(form.BitBtnRemoveMargin, Qt::LeftButton);
        QCOMPARE(form.EditFairProbability[0]->text(), QStringLiteral("50.00"));

        form.ComboMethod->setCurrentIndex(MethodIndex("Additive", form));
        QCOMPARE(form.LabelDescription->text(),
                 QStringLiteral("The same amount (the shift) taken off every inverse price"));
        const QStringList book{"1.1494252873563218", "-2000", "-1000", "-500", "-200", "100"};
        Type(form, Column("EditPrice", 6), book);
        QTest::mouseClick(form.BitBtnRemoveMargin, Qt::LeftButton);

        QCOMPARE(seam.warnings,
                 QStringList{"No valid probabilities by additive: outcome 6 would get a probability of 0 or below"});
        QCOMPARE(Texts(form, Column("EditFairProbability", 6) + Column("EditFairOdds", 6)), QStringList(12, QString()));
        QCOMPARE(form.EditMargin->text(), QStringLiteral("373.15"));
        QCOMPARE(Texts(form, Column("EditPrice", 6)), book);
    }

    // A bad price warns and is kept for mending; the results of the last
    // book, which no longer stands on screen, are gone.
    void badPricesWarnInRowOrderAndChangeNothing()
    {
        RecordingSeam seam;
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        Type(form, {"EditPrice1", "EditPrice2"}, {"2.5", "1.6"});
        QTest::mouseClick(form.BitBtnRemoveMargin, Qt::LeftButton);
        const QStringList before = Texts(form, Column("EditFairProbability", 3) + QStringList{"EditMargin"});

        Type(form, {"EditPrice1", "EditPrice2", "EditPrice3"}, {"1.2.3", "", "1.0"});
        QTest::mouseClick(form.BitBtnRemoveMargin, Qt::LeftButton);

        QCOMPARE(seam.warnings, QStringList({"Price 1 \"1.2.3\" does not read: 1.2.3 is an invalid value "
                                             "(Example: 1.50 or 3,00)",
                                             "Price 2 is empty", "Price 3 \"1.0\" is not above 1"}));
        QVERIFY(before != QStringList(4, QString()));
        QCOMPARE(Texts(form, Column("EditFairProbability", 3) + QStringList{"EditMargin"}), QStringList(4, QString()));
        QCOMPARE(Texts(form, Column("EditPrice", 3)), QStringList({"1.2.3", "", "1.0"}));
        QVERIFY(seam.errors.isEmpty());
    }

    void writesWithTheUsersDecimalSeparator()
    {
        kestrane::SetDecimalSeparator(',');
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        Type(form, {"EditPrice1", "EditPrice2"}, {"1,90", "1,90"});
        QTest::mouseClick(form.BitBtnRemoveMargin, Qt::LeftButton);
        QCOMPARE(Texts(form, {"EditFairProbability1", "EditFairOdds1", "EditMargin"}),
                 QStringList({"50,00", "2,00", "5,26"}));
    }

    // Tab walks the inputs row by row, and the rows scroll to the field that has the focus.
    void tabReachesTheLastRow()
    {
        TFormFairOdds form;
        QVERIFY(ShowActive(form));
        form.EditPrice[0]->setFocus();
        for (int i = 1; i < 30; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.EditPrice[29]);
        const QRect shown = form.ScrollRows->viewport()->rect();
        const QPoint at = form.EditPrice[29]->mapTo(form.ScrollRows->viewport(), QPoint(0, 0));
        QVERIFY(shown.contains(at));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.EditBudget);
    }
};

KESTRANE_WINDOW_TEST(FairOddsWindowTest)
#include "fairodds_window_test.moc"
