#include "calculators/perccalc/perccalc.h"

#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/systemseparator.h"
#include "calculators/perccalc/probability_core.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {

namespace {

constexpr OutcomeColumnsLayout kLayout{.width = 385, .height = 160, .radioButton3OX = 152, .radioButton4OX = 285,
                                       .column1X = 80};

} // namespace

TFormPercCalc::TFormPercCalc(QWidget* parent)
    : OutcomeColumnsForm("FormPercCalc", QStringLiteral("Probability Calculator"), kLayout, parent)
{
    Panel3 = MakeHeading(Panel2, "Panel3", {320, 10, 55, 15}, QStringLiteral("Margin"));
    EditMN = MakeResultEdit(Panel2, "EditMN", {320, 25, 55, 21}, kLightYellow);
    // Two pixels left of the other captions: in the program's font the
    // caption is wider than the room before the first column, and would run
    // into its field.
    Label11 = MakeLabel(Panel2, "Label11", 8, 60, QStringLiteral("Probability (%)"));
    auto field = [this](int column) { return QRect(columnX(column), 55, 55, 21); };
    EditP1 = MakeResultEdit(Panel2, "EditP1", field(1), kLightYellow);
    EditP2 = MakeResultEdit(Panel2, "EditP2", field(2), kLightYellow);
    EditP3 = MakeResultEdit(Panel2, "EditP3", field(3), kLightYellow);
    EditP4 = MakeResultEdit(Panel2, "EditP4", field(4), kLightYellow);

    BitBtnCalcProf = makeButton("BitBtnCalcProf", 132, 120, QStringLiteral("Calculate Probability"));
    connect(BitBtnCalcProf, &QPushButton::clicked, this, Guarded(this, &TFormPercCalc::BitBtnCalcProfClick));

    setResultFields({{{EditP1, EditP2, EditP3, EditP4}, kLightYellow}}, {EditMN});
    SetFocusOrder({RadioButton2O, RadioButton3O, RadioButton4O, EditO1, EditO2, EditO3, EditO4, EditMN, EditP1,
                   EditP2, EditP3, EditP4, BitBtnCalcProf});
    NameFields(this, kProbabilityFields);
}

void TFormPercCalc::BitBtnCalcProfClick()
{
    ApplyOutcome(this, ProbabilityOutcome({outcomes(), oddsTexts()}, DecimalSeparator()));
}

} // namespace kestrane
