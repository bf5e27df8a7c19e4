#include "calculators/parlcalc/parlcalc.h"

#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/systemseparator.h"
#include "odds/keyfilter.h"

#include <QByteArray>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using LegField = QLineEdit* TFormParlCalc::*;
using LegLabel = QLabel* TFormParlCalc::*;

constexpr std::array<LegField, kParlayLegs> kLegFields{
    &TFormParlCalc::Edit1,  &TFormParlCalc::Edit2,  &TFormParlCalc::Edit3,  &TFormParlCalc::Edit4,
    &TFormParlCalc::Edit5,  &TFormParlCalc::Edit6,  &TFormParlCalc::Edit7,  &TFormParlCalc::Edit8,
    &TFormParlCalc::Edit9,  &TFormParlCalc::Edit10, &TFormParlCalc::Edit11, &TFormParlCalc::Edit12,
    &TFormParlCalc::Edit13, &TFormParlCalc::Edit14};

constexpr std::array<LegLabel, kParlayLegs> kLegLabels{
    &TFormParlCalc::Label1,  &TFormParlCalc::Label2,  &TFormParlCalc::Label3,  &TFormParlCalc::Label4,
    &TFormParlCalc::Label5,  &TFormParlCalc::Label6,  &TFormParlCalc::Label7,  &TFormParlCalc::Label8,
    &TFormParlCalc::Label9,  &TFormParlCalc::Label10, &TFormParlCalc::Label11, &TFormParlCalc::Label12,
    &TFormParlCalc::Label13, &TFormParlCalc::Label14};

constexpr int kLegsPerColumn = 7;

// Legs 1 to 7 stand in the left column, 8 to 14 in the right one, each field
// with its number to its left.
QRect LegFieldGeometry(int index)
{
    const int column = index / kLegsPerColumn;
    const int row = index % kLegsPerColumn;
    return {20 + 80 * column, 10 + 30 * row, 50, 21};
}

QPoint LegLabelPosition(int index)
{
    const int row = index % kLegsPerColumn;
    const int leg = index + 1;
    // Two-digit numbers start further left so they end as close to their fields.
    const int x = leg <= kLegsPerColumn ? 10 : leg < 10 ? 90 : 85;
    return {x, 15 + 30 * row};
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

TFormParlCalc::TFormParlCalc(QWidget* parent) : QWidget(parent)
{
    SetUpForm(this, "FormParlCalc", QStringLiteral("Parlay Calculator"), 252, 253);

    Panel1 = MakePanel(this, "Panel1", {0, 218, 252, 35}, Bevel::Raised);
    BitBtnCWP = MakeButton(Panel1, "BitBtnCWP", {71, 5, 110, 25}, QStringLiteral("Calculate Win Pay"));

    Panel2 = MakePanel(this, "Panel2", {0, 0, 252, 218}, Bevel::Raised);
    for (int i = 0; i < kParlayLegs; ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        const QPoint at = LegLabelPosition(i);
        this->*kLegLabels[i] = MakeLabel(Panel2, ("Label" + number).constData(), at.x(), at.y(),
                                         QString::fromLatin1(number));
        QLineEdit* field = MakeEdit(Panel2, ("Edit" + number).constData(), LegFieldGeometry(i));
        FilterKeystrokes(field, OddsKeyFilter);
        this->*kLegFields[i] = field;
    }

    GroupBox1 = MakeGroupBox(Panel2, "GroupBox1", {165, 100, 80, 50}, QStringLiteral("Wager"));
    EditS = MakeEdit(GroupBox1, "EditS", {15, 19, 50, 21}, QStringLiteral("0"));
    FilterKeystrokes(EditS, DigitKeyFilter);

    GroupBox2 = MakeGroupBox(Panel2, "GroupBox2", {165, 160, 80, 50}, QStringLiteral("Win Pay"));
    // Seven pixels wider than the stored layout's 60, so that a win pay of
    // eight figures and a decimal shows whole, and three further left, so
    // that it stays in the middle of its box.
    EditWP = MakeResultEdit(GroupBox2, "EditWP", {7, 19, 67, 21}, kLightAqua);
    EditWP->setText(QStringLiteral("0"));

    ButtonClear = MakeButton(Panel2, "ButtonClear", {165, 10, 80, 25}, QStringLiteral("Clear All"));

    // The bottom strip comes first, then the legs in number order, the wager,
    // the win pay and "Clear All".
    QWidget* previous = BitBtnCWP;
    for (QWidget* next : legFields()) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, EditS);
    setTabOrder(EditS, EditWP);
    setTabOrder(EditWP, ButtonClear);

    NameFields(this, kParlayFields);

    connect(BitBtnCWP, &QPushButton::clicked, this, Guarded(this, &TFormParlCalc::BitBtnCWPClick));
    connect(ButtonClear, &QPushButton::clicked, this, Guarded(this, &TFormParlCalc::ButtonClearClick));
}

std::array<QLineEdit*, kParlayLegs> TFormParlCalc::legFields() const
{
    std::array<QLineEdit*, kParlayLegs> fields{};
    for (int i = 0; i < kParlayLegs; ++i)
        fields[i] = this->*kLegFields[i];
    return fields;
}

void TFormParlCalc::BitBtnCWPClick()
{
    ParlayTexts texts{EditS->text().toStdString(), {}};
    const std::array<QLineEdit*, kParlayLegs> fields = legFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        texts.legs[i] = fields[i]->text().toStdString();
    ApplyOutcome(this, WinPayOutcome(texts, DecimalSeparator()));
}

void TFormParlCalc::ButtonClearClick()
{
    for (QLineEdit* field : legFields())
        field->clear();
    EditS->setText(QStringLiteral("0"));
    EditWP->setText(QStringLiteral("0"));
}

} // namespace kestrane
