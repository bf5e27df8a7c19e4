#include "calculators/arbcalc/arbcalc.h"

#include "calculators/arbcalc/arbitrage_core.h"
#include "calculators/arbcalc/multiplieredit.h"
#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/systemseparator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {

namespace {

constexpr OutcomeColumnsLayout kLayout{.width = 375, .height = 225, .radioButton3OX = 147, .radioButton4OX = 280,
                                       .column1X = 55};

} // namespace

TFormArbCalc::TFormArbCalc(QWidget* parent)
    : OutcomeColumnsForm("FormArbCalc", QStringLiteral("Arbitrage Calculator"), kLayout, parent)
{
    auto field = [this](int column, int y) { return QRect(columnX(column), y, 55, 21); };

    Label11 = MakeLabel(Panel2, "Label11", 10, 60, QStringLiteral("Wager"));
    EditS1 = MakeResultEdit(Panel2, "EditS1", field(1, 55), kLightYellow);
    EditS2 = MakeResultEdit(Panel2, "EditS2", field(2, 55), kLightYellow);
    EditS3 = MakeResultEdit(Panel2, "EditS3", field(3, 55), kLightYellow);
    EditS4 = MakeResultEdit(Panel2, "EditS4", field(4, 55), kLightYellow);
    Label2 = MakeLabel(Panel2, "Label2", 295, 57, QStringLiteral("X"));
    QFont bold = Label2->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->adjustSize();
    SpinEditM = new MultiplierEdit(Panel2);
    SpinEditM->setObjectName(QStringLiteral("SpinEditM"));
    // One pixel wider than the stored layout, so that 99999 shows whole
    // beside the cursor.
    SpinEditM->setGeometry(310, 55, 56, 22);

    Label12 = MakeLabel(Panel2, "Label12", 10, 90, QStringLiteral("Win Pay"));
    EditW1 = MakeResultEdit(Panel2, "EditW1", field(1, 85), kLightAqua);
    EditW2 = MakeResultEdit(Panel2, "EditW2", field(2, 85), kLightAqua);
    EditW3 = MakeResultEdit(Panel2, "EditW3", field(3, 85), kLightAqua);
    EditW4 = MakeResultEdit(Panel2, "EditW4", field(4, 85), kLightAqua);

    Label16 = MakeLabel(Panel2, "Label16", 50, 123, QStringLiteral("Total Wager:"));
    EditST = MakeResultEdit(Panel2, "EditST", {115, 120, 55, 21}, kLightYellow);
    Label1 = MakeLabel(Panel2, "Label1", 200, 123, QStringLiteral("Sure Profit:"));
    // Coloured by the first calculation only.
    EditWT = MakeResultEdit(Panel2, "EditWT", {255, 120, 55, 21}, WindowColour());

    BitBtnCalcProf = makeButton("BitBtnCalcProf", 135, 100, QStringLiteral("Calculate Profit"));
    connect(BitBtnCalcProf, &QPushButton::clicked, this, Guarded(this, &TFormArbCalc::BitBtnCalcProfClick));

    setResultFields({{{EditS1, EditS2, EditS3, EditS4}, kLightYellow}, {{EditW1, EditW2, EditW3, EditW4}, kLightAqua}},
                    {EditST, EditWT});
    SetFocusOrder({BitBtnCalcProf, RadioButton2O, RadioButton3O, RadioButton4O, EditO1, EditO2, EditO3, EditO4,
                   EditS1, EditS2, EditS3, EditS4, SpinEditM, EditW1, EditW2, EditW3, EditW4, EditST, EditWT});
    NameFields(this, kArbitrageFields);
}

void TFormArbCalc::BitBtnCalcProfClick()
{
    // Leaving the multiplier holds it to its bounds before it is read, also
    // when the button was pressed without taking the focus.
    if (SpinEditM->hasFocus())
        BitBtnCalcProf->setFocus(Qt::OtherFocusReason);
    const ArbitrageTexts texts{outcomes(), SpinEditM->text().toStdString(), oddsTexts()};
    ApplyOutcome(this, ArbitrageOutcome(texts, DecimalSeparator()));
}

} // namespace kestrane
