#include "calculators/layhedge/layhedge.h"

#include "calculators/betledger/betledger_core.h"
#include "calculators/betledger/carry.h"
#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/messages.h"
#include "calculators/common/resultfields.h"
#include "calculators/common/systemseparator.h"
#include "calculators/layhedge/layhedge_core.h"
#include "odds/keyfilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <span>

namespace kestrane {
namespace {

constexpr int kWidth = 330;
constexpr int kPartHeight = 165;
// Below the two parts: the button that carries the lay to the ledger.
constexpr int kFootHeight = 31;
// The two columns of each part: a label, then its field.
constexpr int kLabel1X = 10;
constexpr int kField1X = 105;
constexpr int kLabel2X = 175;
constexpr int kField2X = 265;
constexpr int kFieldWidth = 55;

QRect Field(int x, int y)
{
    return {x, y, kFieldWidth, 21};
}

// Where a line's caption and field stand: the left or the right column.
struct Column {
    int label_x;
    int field_x;
};
constexpr Column kLeft{kLabel1X, kField1X};
constexpr Column kRight{kLabel2X, kField2X};
// What fills the right column from its caption to its field's end: the check
// box and the buttons.
constexpr int kRightSpan = kField2X + kFieldWidth - kLabel2X;

// What a captioned field holds: a price or an amount typed in, a result on
// light yellow, or a profit, whose colour its first calculation sets.
enum class Holds { Input, Result, Profit };

// One captioned field of a part; its caption stands 3 pixels below the
// field's top, so the two read on one line.
struct CaptionedField {
    QLineEdit* TFormLayHedge::*edit;
    const char* label_name;
    const char* caption;
    const char* edit_name;
    Column column;
    int y;
    Holds holds;
    const char* text = nullptr; // what an input starts with; none when null
};

constexpr CaptionedField kLayInputs[] = {
    {&TFormLayHedge::EditBackStake, "LabelBackStake", "Back stake:", "EditBackStake", kLeft, 10, Holds::Input},
    {&TFormLayHedge::EditBackOdds, "LabelBackOdds", "Back odds:", "EditBackOdds", kRight, 10, Holds::Input},
    {&TFormLayHedge::EditLayOdds, "LabelLayOdds", "Lay odds:", "EditLayOdds", kLeft, 35, Holds::Input},
    {&TFormLayHedge::EditCommission, "LabelCommission", "Commission (%):", "EditCommission", kRight, 35,
     Holds::Input, "0"},
};

constexpr CaptionedField kLayResults[] = {
    {&TFormLayHedge::EditLayStake, "LabelLayStake", "Lay stake:", "EditLayStake", kLeft, 90, Holds::Result},
    {&TFormLayHedge::EditLiability, "LabelLiability", "Liability:", "EditLiability", kRight, 90, Holds::Result},
    {&TFormLayHedge::EditIfBackWins, "LabelIfBackWins", "If back wins:", "EditIfBackWins", kLeft, 115,
     Holds::Profit},
    {&TFormLayHedge::EditIfLayWins, "LabelIfLayWins", "If lay wins:", "EditIfLayWins", kRight, 115, Holds::Profit},
    {&TFormLayHedge::EditKept, "LabelKept", "Free bet kept (%):", "EditKept", kLeft, 140, Holds::Result},
};

constexpr CaptionedField kHedgeFields[] = {
    {&TFormLayHedge::EditOpenStake, "LabelOpenStake", "Open stake:", "EditOpenStake", kLeft, 35, Holds::Input},
    {&TFormLayHedge::EditOpenOdds, "LabelOpenOdds", "Open odds:", "EditOpenOdds", kRight, 35, Holds::Input},
    {&TFormLayHedge::EditCurrentOdds, "LabelCurrentOdds", "Current odds:", "EditCurrentOdds", kLeft, 60,
     Holds::Input},
    {&TFormLayHedge::EditHedgeStake, "LabelHedgeStake", "Hedge stake:", "EditHedgeStake", kLeft, 90,
     Holds::Result},
    {&TFormLayHedge::EditHedgeLiability, "LabelHedgeLiability", "Liability:", "EditHedgeLiability", kRight, 90,
     Holds::Result},
    {&TFormLayHedge::EditIfWins, "LabelIfWins", "If it wins:", "EditIfWins", kLeft, 115, Holds::Profit},
    {&TFormLayHedge::EditIfLoses, "LabelIfLoses", "If it loses:", "EditIfLoses", kRight, 115, Holds::Profit},
};

// An input field that takes only what a price or an amount is typed with.
QLineEdit* MakeInput(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    QLineEdit* edit = MakeEdit(parent, name, geometry, text);
    CheckTyping(edit, OddsKeyFilter);
    return edit;
}

// Each field of `fields` with its caption on `part`, in table order: the
// order of creation places them in the focus chain and the accessibility tree.
void MakeFields(TFormLayHedge& form, QWidget* part, std::span<const CaptionedField> fields)
{
    for (const CaptionedField& f : fields) {
        QLabel* caption = MakeLabel(part, f.label_name, f.column.label_x, f.y + 3, QString::fromUtf8(f.caption));
        const QRect geometry = Field(f.column.field_x, f.y);
        QLineEdit*& edit = form.*f.edit;
        switch (f.holds) {
        case Holds::Input:
            edit = MakeInput(part, f.edit_name, geometry, QString::fromUtf8(f.text));
            break;
        case Holds::Result:
            edit = MakeResultEdit(part, f.edit_name, geometry, kLightYellow);
            break;
        case Holds::Profit:
            edit = MakeResultEdit(part, f.edit_name, geometry, WindowColour());
            break;
        }
        caption->setBuddy(edit);
    }
}

// A list of `items` beside its caption, the label made here.
QComboBox* MakeChoice(QWidget* parent, const char* label_name, const char* caption, const char* name,
                      const QRect& geometry, const auto& items)
{
    QLabel* label = MakeLabel(parent, label_name, kLabel1X, geometry.y() + 3, QString::fromUtf8(caption));
    QComboBox* combo = MakeCaptionedComboBox(parent, name, geometry, label, QString(caption).remove(QLatin1Char(':')));
    for (const char* caption : items)
        combo->addItem(QString::fromUtf8(caption));
    return combo;
}

// A part's button, at the foot of its right column.
QPushButton* MakeCalculate(QWidget* part, const char* name, const QString& caption)
{
    return MakeButton(part, name, {kLabel2X, 138, kRightSpan, 25}, caption);
}

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

TFormLayHedge::TFormLayHedge(QWidget* parent)
    : QWidget(parent)
{
    SetUpForm(this, "FormLayHedge", QStringLiteral("Lay and Hedge"), kWidth, 2 * kPartHeight + kFootHeight);

    PanelLay = MakePanel(this, "PanelLay", {0, 0, kWidth, kPartHeight}, Bevel::InnerRaised);
    MakeFields(*this, PanelLay, kLayInputs);
    ComboKind = MakeChoice(PanelLay, "LabelKind", "Bet kind:", "ComboKind",
                           {kField1X, 60, kField2X + kFieldWidth - kField1X, 21}, kBetKinds);
    MakeFields(*this, PanelLay, kLayResults);
    BitBtnLay = MakeCalculate(PanelLay, "BitBtnLay", QStringLiteral("Calculate Lay"));
    connect(BitBtnLay, &QPushButton::clicked, this, Guarded(this, &TFormLayHedge::BitBtnLayClick));

    PanelHedge = MakePanel(this, "PanelHedge", {0, kPartHeight, kWidth, kPartHeight}, Bevel::InnerRaised);
    ComboOpen = MakeChoice(PanelHedge, "LabelOpen", "Open bet:", "ComboOpen", Field(kField1X, 10), kOpenBets);
    CheckExchange = new QCheckBox(QStringLiteral("Both on the exchange"), PanelHedge);
    CheckExchange->setObjectName(QStringLiteral("CheckExchange"));
    CheckExchange->setGeometry(kLabel2X, 12, kRightSpan, 17);
    MakeFields(*this, PanelHedge, kHedgeFields);
    BitBtnHedge = MakeCalculate(PanelHedge, "BitBtnHedge", QStringLiteral("Calculate Hedge"));
    connect(BitBtnHedge, &QPushButton::clicked, this, Guarded(this, &TFormLayHedge::BitBtnHedgeClick));
    BitBtnLedger = MakeButton(this, "BitBtnLedger", {kLabel2X, 2 * kPartHeight + 3, kRightSpan, 25},
                              QStringLiteral("Add Lay to Ledger"));
    connect(BitBtnLedger, &QPushButton::clicked, this, Guarded(this, &TFormLayHedge::BitBtnLedgerClick));

    // Each part's inputs, its button, then its results.
    QWidget* previous = nullptr;
    for (QWidget* next : std::initializer_list<QWidget*>{
             EditBackStake, EditBackOdds, EditLayOdds, EditCommission, ComboKind, BitBtnLay, EditLayStake,
             EditLiability, EditIfBackWins, EditIfLayWins, EditKept, ComboOpen, CheckExchange, EditOpenStake,
             EditOpenOdds, EditCurrentOdds, BitBtnHedge, EditHedgeStake, EditHedgeLiability, EditIfWins,
             EditIfLoses, BitBtnLedger}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    layResults_ = new ResultFields(this, {EditLayStake, EditLiability, EditIfBackWins, EditIfLayWins, EditKept});
    layResults_->clearOnChangeOf({EditBackStake, EditBackOdds, EditLayOdds, EditCommission, ComboKind});
    hedgeResults_ = new ResultFields(this, {EditHedgeStake, EditHedgeLiability, EditIfWins, EditIfLoses});
    hedgeResults_->clearOnChangeOf(
        {ComboOpen, CheckExchange, EditOpenStake, EditOpenOdds, EditCurrentOdds, EditCommission});
    PressOnEnter(PanelLay, BitBtnLay);
    PressOnEnter(PanelHedge, BitBtnHedge);
    NameFields(this, kLayHedgeFields);
}

void TFormLayHedge::BitBtnLayClick()
{
    const LayTexts texts{Text(EditBackStake), Text(EditBackOdds), Text(EditLayOdds), Text(EditCommission),
                         ComboKind->currentIndex()};
    showOutcome(LayWindowOutcome(texts, DecimalSeparator()), *layResults_);
}

void TFormLayHedge::BitBtnHedgeClick()
{
    const HedgeTexts texts{ComboOpen->currentIndex(), Text(EditOpenStake), Text(EditOpenOdds),
                           Text(EditCurrentOdds), Text(EditCommission), CheckExchange->isChecked()};
    showOutcome(HedgeWindowOutcome(texts, DecimalSeparator()), *hedgeResults_);
}

void TFormLayHedge::BitBtnLedgerClick()
{
    const LayTexts texts{Text(EditBackStake), Text(EditBackOdds), Text(EditLayOdds), Text(EditCommission),
                         ComboKind->currentIndex()};
    CarryToLedger(LayRow(texts, Text(EditLayStake), NowPlaced()));
}

void TFormLayHedge::showOutcome(const LayHedgeOutcome& shown, ResultFields& part)
{
    ApplyOutcome(this, shown.outcome);
    if (shown.refusal)
        ShowWarning(*shown.refusal);
    // Two profits to colour, where an outcome carries one colour: each goes
    // through the same step as every calculator's.
    for (const ColourWrite& colour : shown.colours) {
        Outcome paint;
        paint.colour = colour;
        ApplyOutcome(this, paint);
    }
    part.neutralWhereEmpty();
}

} // namespace kestrane
