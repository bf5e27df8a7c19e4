#include "calculators/layhedge/layhedge.h"

#include "calculators/common/colours.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kestrane::TFormLayHedge;
using kestrane::testing::Field;
using kestrane::testing::RecordingSeam;
using kestrane::testing::SetTexts;
using kestrane::testing::ShowActive;
using kestrane::testing::Texts;

namespace {

const QStringList kLayInputs{"EditBackStake", "EditBackOdds", "EditLayOdds", "EditCommission"};
const QStringList kLayResults{"EditLayStake", "EditLiability", "EditIfBackWins", "EditIfLayWins", "EditKept"};
const QStringList kHedgeInputs{"EditOpenStake", "EditOpenOdds", "EditCurrentOdds"};
const QStringList kHedgeResults{"EditHedgeStake", "EditHedgeLiability", "EditIfWins", "EditIfLoses"};

// Types into a field as a user does: the field emptied, then each key pressed.
void Type(QLineEdit* field, const QString& keys)
{
    field->clear();
    QTest::keyClicks(field, keys);
}

QList<QColor> Backgrounds(const TFormLayHedge& form, const QStringList& names)
{
    QList<QColor> colours;
    for (const QString& name : names)
        colours << kestrane::Background(Field(form, name));
    return colours;
}

} // namespace

class LayHedgeWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsEmptyWithNoCommission()
    {
        TFormLayHedge form;
        QCOMPARE(form.objectName(), QStringLiteral("FormLayHedge"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Lay and Hedge"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(Texts(form, kLayInputs), QStringList({"", "", "", "0"}));
        QCOMPARE(Texts(form, kLayResults + kHedgeInputs + kHedgeResults), QStringList(12, QString()));
        for (const QString& name : kLayResults + kHedgeResults)
            QVERIFY2(Field(form, name)->isReadOnly(), qPrintable(name));
        QCOMPARE(Backgrounds(form, {"EditLayStake", "EditLiability", "EditKept", "EditHedgeStake"}),
                 QList<QColor>(4, kestrane::kLightYellow));
    }

    void namesEveryControlForAScreenReader_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        const std::pair<const char*, const char*> names[] = {
            {"EditBackStake", "Back stake"},     {"EditBackOdds", "Back odds"},
            {"EditLayOdds", "Lay odds"},         {"EditCommission", "Commission (%)"},
            {"ComboKind", "Bet kind"},           {"BitBtnLay", "Calculate Lay"},
            {"EditLayStake", "Lay stake"},       {"EditLiability", "Liability"},
            {"EditIfBackWins", "Profit if back wins"}, {"EditIfLayWins", "Profit if lay wins"},
            {"ComboOpen", "Open bet"},           {"EditOpenStake", "Open stake"},
            {"EditOpenOdds", "Open odds"},       {"EditCurrentOdds", "Current odds"},
            {"EditHedgeStake", "Hedge stake"},   {"EditIfWins", "Profit if it wins"},
            {"EditIfLoses", "Profit if it loses"},
        };
        for (const auto& [object, name] : names)
            QTest::newRow(object) << QString(object) << QString(name);
    }

    void namesEveryControlForAScreenReader()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        TFormLayHedge form;
        auto* control = form.findChild<QWidget*>(object);
        QVERIFY(control);
        const QString spoken = control->accessibleName().isEmpty() && qobject_cast<QPushButton*>(control)
                                   ? qobject_cast<QPushButton*>(control)->text()
                                   : control->accessibleName();
        QCOMPARE(spoken, name);
    }

    // Back 10 at 8.8, lay at 7.8, no commission, typed key by key: the lay
    // stake 11.28 wins 1.30 if the back bet wins and 1.28 if the lay does.
    void hedgesThePublicExampleThroughKeyPresses()
    {
        TFormLayHedge form;
        QVERIFY(ShowActive(form));
        Type(form.EditOpenStake, "10");
        Type(form.EditOpenOdds, "8.8");
        Type(form.EditCurrentOdds, "7.8");
        QTest::keyClick(form.BitBtnHedge, Qt::Key_Space);
        QCOMPARE(Texts(form, kHedgeResults), QStringList({"11.28", "76.70", "1.30", "1.28"}));
        QCOMPARE(Backgrounds(form, {"EditIfWins", "EditIfLoses"}), QList<QColor>(2, kestrane::kLightGreen));
    }

    void laysAgainstAFreeBetWithCommission()
    {
        TFormLayHedge form;
        QVERIFY(ShowActive(form));
        Type(form.EditBackStake, "10");
        Type(form.EditBackOdds, "5.0");
        Type(form.EditLayOdds, "5.5");
        Type(form.EditCommission, "5");
        form.ComboKind->setCurrentIndex(1);
        QTest::keyClick(form.BitBtnLay, Qt::Key_Space);
        QCOMPARE(Texts(form, kLayResults), QStringList({"7.34", "33.03", "6.97", "6.97", "69.70"}));
    }

    void colorsALossRed()
    {
        TFormLayHedge form;
        SetTexts(form, kLayInputs, {"10", "3.0", "3.1", "0"});
        form.BitBtnLay->click();
        QCOMPARE(Texts(form, kLayResults), QStringList({"9.68", "20.33", "-0.33", "-0.32", ""}));
        QCOMPARE(Backgrounds(form, {"EditIfBackWins", "EditIfLayWins"}), QList<QColor>(2, kestrane::kLightRed));
    }

    void hedgesAnOpenLayOnTheExchange()
    {
        TFormLayHedge form;
        form.ComboOpen->setCurrentIndex(1);
        form.CheckExchange->setChecked(true);
        SetTexts(form, kHedgeInputs, {"10", "2.0", "3.0"});
        form.BitBtnHedge->click();
        QCOMPARE(Texts(form, kHedgeResults), QStringList({"6.67", "6.67", "3.33", "3.34"}));
    }

    // The price filter drops what no price is typed with.
    void dropsKeysThatTypeNoPrice()
    {
        TFormLayHedge form;
        QVERIFY(ShowActive(form));
        Type(form.EditLayOdds, "7a.8x");
        QCOMPARE(form.EditLayOdds->text(), QStringLiteral("7.8"));
    }

    void warnsAboutAPriceThatDoesNotReadAndKeepsTheRest()
    {
        TFormLayHedge form;
        RecordingSeam seam;
        SetTexts(form, kLayInputs, {"10", "1/0", "7.8", "0"});
        form.BitBtnLay->click();
        QCOMPARE(seam.warnings, QStringList({"1/0 is an invalid value\rExample: 4/5 or 2/1"}));
        QCOMPARE(Texts(form, kLayInputs), QStringList({"10", "", "7.8", "0"}));
        QCOMPARE(Texts(form, kLayResults), QStringList(5, QString()));
    }

    void warnsAboutLayOddsAtOnePlusCommissionAndEmptiesNothing()
    {
        TFormLayHedge form;
        RecordingSeam seam;
        SetTexts(form, kLayInputs, {"10", "3.0", "1.05", "5"});
        form.BitBtnLay->click();
        QCOMPARE(seam.warnings,
                 QStringList({"the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000"}));
        QCOMPARE(Texts(form, kLayInputs), QStringList({"10", "3.0", "1.05", "5"}));
        QCOMPARE(Texts(form, kLayResults), QStringList(5, QString()));
    }

    // Typed as a bettor on an exchange types it: "5" is no US price, and an
    // empty field is named rather than left to blank the results.
    void namesWhatGaveNothingToRead()
    {
        TFormLayHedge form;
        RecordingSeam seam;
        QVERIFY(ShowActive(form));
        Type(form.EditBackStake, "10");
        Type(form.EditBackOdds, "5");
        QTest::keyClick(form.EditBackOdds, Qt::Key_Return);
        QCOMPARE(seam.warnings, QStringList({"Back odds \"5\": US odds run from +100 up and from -100 down; "
                                             "write 5.0 for EU odds\rLay odds is empty"}));
        QCOMPARE(Texts(form, kLayInputs), QStringList({"10", "5", "", "0"}));
        QCOMPARE(Texts(form, kLayResults), QStringList(5, QString()));
    }
};

KESTRANE_WINDOW_TEST(LayHedgeWindowTest)
#include "layhedge_window_test.moc"
