#include "calculators/parlcalc/parlcalc.h"

#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using kestrane::TFormParlCalc;
using kestrane::testing::RecordingSeam;

namespace {

constexpr int kLegs = kestrane::kParlayLegs;

QLineEdit* Leg(const TFormParlCalc& form, int leg)
{
    return form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(leg));
}

// Leg texts from leg 1 on; legs not given are left empty.
void EnterLegs(const TFormParlCalc& form, const QStringList& texts)
{
    for (int leg = 1; leg <= kLegs; ++leg)
        Leg(form, leg)->setText(texts.value(leg - 1));
}

QStringList LegTexts(const TFormParlCalc& form)
{
    QStringList texts;
    for (int leg = 1; leg <= kLegs; ++leg)
        texts << Leg(form, leg)->text();
    return texts;
}

// The fourteen leg texts: the given ones, then empty legs.
QStringList AllLegs(QStringList texts)
{
    while (texts.size() < kLegs)
        texts << QString();
    return texts;
}

QString Invalid(const QString& text, const char* example)
{
    return text + QStringLiteral(" is an invalid value\r") + QLatin1String(example);
}

const char* const kUkExample = "Example: 4/5 or 2/1";
const char* const kEuExample = "Example: 1.50 or 3,00";
const char* const kUsExample = "Example: +200 or -150";

} // namespace

class ParlCalcWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsWithEmptyLegsAndZeroes()
    {
        TFormParlCalc form;
        QCOMPARE(form.objectName(), QStringLiteral("FormParlCalc"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Parlay Calculator"));
        QCOMPARE(form.size(), QSize(252, 253));
        QCOMPARE(LegTexts(form), AllLegs({}));
        QCOMPARE(form.EditS->text(), QStringLiteral("0"));
        QCOMPARE(form.EditWP->text(), QStringLiteral("0"));
        QVERIFY(form.EditWP->isReadOnly());
        QCOMPARE(kestrane::Background(form.EditWP), kestrane::kLightAqua);
        QCOMPARE(form.BitBtnCWP->text(), QStringLiteral("Calculate Win Pay"));
        QCOMPARE(form.ButtonClear->text(), QStringLiteral("Clear All"));
        QCOMPARE(form.GroupBox1->title(), QStringLiteral("Wager"));
        QCOMPARE(form.GroupBox2->title(), QStringLiteral("Win Pay"));
        for (int leg = 1; leg <= kLegs; ++leg) {
            auto* label = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(leg));
            QVERIFY(label);
            QCOMPARE(label->text(), QString::number(leg));
        }
    }

    void layout_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("autoSized");

        QTest::newRow("Panel1") << "FormParlCalc" << QRect(0, 218, 252, 35) << false;
        QTest::newRow("BitBtnCWP") << "Panel1" << QRect(71, 5, 110, 25) << false;
        QTest::newRow("Panel2") << "FormParlCalc" << QRect(0, 0, 252, 218) << false;
        for (int leg = 1; leg <= kLegs; ++leg) {
            const int row = (leg - 1) % 7;
            const int labelX = leg <= 7 ? 10 : leg <= 9 ? 90 : 85;
            const int fieldX = leg <= 7 ? 20 : 100;
            QTest::newRow(qPrintable(QStringLiteral("Label%1").arg(leg)))
                << "Panel2" << QRect(labelX, 15 + 30 * row, 0, 0) << true;
            QTest::newRow(qPrintable(QStringLiteral("Edit%1").arg(leg)))
                << "Panel2" << QRect(fieldX, 10 + 30 * row, 50, 21) << false;
        }
        QTest::newRow("GroupBox1") << "Panel2" << QRect(165, 100, 80, 50) << false;
        QTest::newRow("EditS") << "GroupBox1" << QRect(15, 19, 50, 21) << false;
        QTest::newRow("GroupBox2") << "Panel2" << QRect(165, 160, 80, 50) << false;
        QTest::newRow("EditWP") << "GroupBox2" << QRect(7, 19, 67, 21) << false;
        QTest::newRow("ButtonClear") << "Panel2" << QRect(165, 10, 80, 25) << false;
    }

    void layout()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, autoSized);
        TFormParlCalc form;
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        if (autoSized)
            QCOMPARE(control->pos(), geometry.topLeft());
        else
            QCOMPARE(control->geometry(), geometry);
    }

    void tabOrder()
    {
        TFormParlCalc form;
        QStringList expected{QStringLiteral("BitBtnCWP")};
        for (int leg = 1; leg <= kLegs; ++leg)
            expected << QStringLiteral("Edit%1").arg(leg);
        expected << QStringLiteral("EditS") << QStringLiteral("EditWP") << QStringLiteral("ButtonClear");

        QStringList order;
        QWidget* widget = form.BitBtnCWP;
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != form.BitBtnCWP);
        QCOMPARE(order, expected);
    }

    void calculateWinPay_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("legs");
        QTest::addColumn<QString>("wager");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("winPay");
        QTest::addColumn<QStringList>("legsAfter");

        const QStringList fourPrices{"2.5", "4/5", "-150", "+120"};
        QTest::newRow("2.5, 4/5, -150, +120 at 10 -> 165")
            << '.' << fourPrices << "10" << QStringList{} << "165" << fourPrices;
        const QStringList legEight{"1.91", "5/4", "-110", "", "", "", "", "+250"};
        QTest::newRow("1.91, 5/4, -110, leg 8 +250 at 25 -> 717.88")
            << '.' << legEight << "25" << QStringList{} << "717.88" << legEight;
        QTest::newRow("2.5, 1/, 0.0 at 20 -> 50, leg 2 warned and emptied")
            << '.' << QStringList{"2.5", "1/", "0.0"} << "20" << QStringList{Invalid("1/", kUkExample)} << "50"
            << QStringList{"2.5", "", "0.0"};
        QTest::newRow("all empty at 50 -> 50") << '.' << QStringList{} << "50" << QStringList{} << "50"
                                               << QStringList{};
        QTest::newRow("1.91 at empty wager -> 0")
            << '.' << QStringList{"1.91"} << "" << QStringList{} << "0" << QStringList{"1.91"};
        QTest::newRow("1.91 at 0 -> 0") << '.' << QStringList{"1.91"} << "0" << QStringList{} << "0"
                                        << QStringList{"1.91"};
        QTest::newRow("-3/2 at 10 -> -5") << '.' << QStringList{"-3/2"} << "10" << QStringList{} << "-5"
                                          << QStringList{"-3/2"};
        QTest::newRow("leg . counts as 1 and keeps its text")
            << '.' << QStringList{".", "2.0"} << "3" << QStringList{} << "6" << QStringList{".", "2.0"};
        QTest::newRow("unreadable wager -> 0 after the leg warning")
            << '.' << QStringList{"1/0", "2.0"} << "1,000.5" << QStringList{Invalid("1/0", kUkExample)} << "0"
            << QStringList{"", "2.0"};
        QTest::newRow("too large for cents -> 0")
            << '.' << QStringList{"1000.0"} << "100000000000000" << QStringList{} << "0" << QStringList{"1000.0"};
        QTest::newRow("separator , : 1.5 at 3 -> 4,5")
            << ',' << QStringList{"1.5"} << "3" << QStringList{} << "4,5" << QStringList{"1.5"};
    }

    void calculateWinPay()
    {
        QFETCH(char, separator);
        QFETCH(QStringList, legs);
        QFETCH(QString, wager);
        QFETCH(QStringList, warnings);
        QFETCH(QString, winPay);
        QFETCH(QStringList, legsAfter);
        kestrane::SetDecimalSeparator(separator);
        RecordingSeam seam;
        TFormParlCalc form;
        EnterLegs(form, legs);
        form.EditS->setText(wager);

        form.BitBtnCWP->click();

        QCOMPARE(seam.warnings, warnings);
        QCOMPARE(seam.errors, QStringList{});
        QCOMPARE(form.EditWP->text(), winPay);
        QCOMPARE(LegTexts(form), AllLegs(legsAfter));
        QCOMPARE(form.EditS->text(), wager);
    }

    // Each bad leg warns in leg order and is emptied only after its own box;
    // the win pay stays empty while any box is open.
    void warnsOncePerBadLegInLegOrder()
    {
        RecordingSeam seam;
        TFormParlCalc form;
        EnterLegs(form, {"2.0", "1/0", "", "", "1.2.3", "", "", "", "200 "});
        form.EditS->setText(QStringLiteral("10"));
        form.EditWP->setText(QStringLiteral("99"));

        QStringList seen;
        seam.whileWarningShown = [&](const QString&) {
            seen << form.EditWP->text() + QLatin1Char('|') + LegTexts(form).join(QLatin1Char(';'));
        };
        form.BitBtnCWP->click();

        QCOMPARE(seam.warnings, (QStringList{Invalid("1/0", kUkExample), Invalid("1.2.3", kEuExample),
                                             Invalid("200 ", kUsExample)}));
        const auto state = [](const QStringList& legs) { return QLatin1Char('|') + AllLegs(legs).join(QLatin1Char(';')); };
        QCOMPARE(seen, (QStringList{state({"2.0", "1/0", "", "", "1.2.3", "", "", "", "200 "}),
                                    state({"2.0", "", "", "", "1.2.3", "", "", "", "200 "}),
                                    state({"2.0", "", "", "", "", "", "", "", "200 "})}));
        QCOMPARE(form.EditWP->text(), QStringLiteral("20"));
        QCOMPARE(LegTexts(form), AllLegs({"2.0"}));
    }

    void emptiedLegGivesTheSameWinPayWithoutWarning()
    {
        RecordingSeam seam;
        TFormParlCalc form;
        EnterLegs(form, {"2.5", "1/", "0.0"});
        form.EditS->setText(QStringLiteral("20"));

        form.BitBtnCWP->click();
        QCOMPARE(seam.warnings.size(), 1);
        QCOMPARE(form.EditWP->text(), QStringLiteral("50"));

        form.BitBtnCWP->click();
        QCOMPARE(seam.warnings.size(), 1);
        QCOMPARE(form.EditWP->text(), QStringLiteral("50"));
        QCOMPARE(Leg(form, 2)->text(), QString());
    }

    void clearAllEmptiesLegsThenZeroesWagerAndWinPay()
    {
        RecordingSeam seam;
        TFormParlCalc form;
        QStringList legs;
        for (int leg = 1; leg <= kLegs; ++leg)
            legs << QString::number(leg + 1);
        EnterLegs(form, legs);
        form.EditS->setText(QStringLiteral("25"));
        form.EditWP->setText(QStringLiteral("717.88"));

        QStringList changes;
        for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
            connect(field, &QLineEdit::textChanged, this,
                    [&changes, field](const QString& text) { changes << field->objectName() + '=' + text; });
        }
        form.ButtonClear->click();

        QStringList expected;
        for (int leg = 1; leg <= kLegs; ++leg)
            expected << QStringLiteral("Edit%1=").arg(leg);
        expected << QStringLiteral("EditS=0") << QStringLiteral("EditWP=0");
        QCOMPARE(changes, expected);

        form.BitBtnCWP->click();
        QCOMPARE(form.EditWP->text(), QStringLiteral("0"));
        QCOMPARE(seam.warnings, QStringList{});
    }

    void keystrokes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QString>("text");

        QTest::newRow("wager takes digits") << "EditS" << "12" << 0 << "12";
        QTest::newRow("wager drops - . , / + and letters") << "EditS" << "-1.2,5/+a" << 0 << "125";
        QTest::newRow("wager backspace") << "EditS" << "12" << 1 << "1";
        QTest::newRow("leg takes 1/2") << "Edit1" << "1/2" << 0 << "1/2";
        QTest::newRow("leg takes -150") << "Edit7" << "-150" << 0 << "-150";
        QTest::newRow("leg takes +2,5") << "Edit8" << "+2,5" << 0 << "+2,5";
        QTest::newRow("leg drops letters, space, * and pound") << "Edit14" << QStringLiteral("a1 *\u00A3e") << 0 << "1";
        QTest::newRow("leg backspace") << "Edit14" << "1.5" << 1 << "1.";
    }

    void keystrokes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(QString, text);
        TFormParlCalc form;
        auto* edit = form.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), text);
    }
};

KESTRANE_WINDOW_TEST(ParlCalcWindowTest)
#include "parlcalc_window_test.moc"
