#include "calculators/fairodds/fairodds.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/messages.h"
#include "calculators/common/resultfields.h"
#include "calculators/common/systemseparator.h"
#include "odds/keyfilter.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <vector>

namespace kestrane {

namespace {

constexpr int kWidth = 420;
constexpr int kRowHeight = 25;
constexpr int kVisibleRows = 10;
// The columns of a row: number, price, fair probability, fair odds, stake.
constexpr int kNumberX = 10;
constexpr int kPriceX = 40;
constexpr int kProbabilityX = 130;
constexpr int kOddsX = 220;
constexpr int kStakeX = 310;
constexpr int kColumnWidth = 80;
// The two columns of labelled fields below the rows.
constexpr int kLabelX1 = 10;
constexpr int kFieldX1 = 120;
constexpr int kLabelX2 = 215;
constexpr int kFieldX2 = 320;
constexpr int kFieldWidth = 90;

const char* Name(FairColumn column, std::size_t row)
{
    // FieldName's texts live as long as the program and end in a NUL.
    return FairOddsField(column, row).field.data();
}

// A labelled field below the rows, in the first or second column, or placed
// at `geometry`; result fields are read-only on light yellow.
QLineEdit* LabelledField(QWidget* parent, const FieldName& name, int column, int y, bool result,
                         QRect geometry = {})
{
    QLabel* label = MakeLabel(parent, (std::string(name.field) + "Label").c_str(), column == 1 ? kLabelX1 : kLabelX2,
                              y + 4, TextOf(name.caption));
    if (geometry.isNull())
        geometry = QRect(column == 1 ? kFieldX1 : kFieldX2, y, kFieldWidth, 21);
    QLineEdit* field = result ? MakeResultEdit(parent, name.field.data(), geometry, kLightYellow)
                              : MakeEdit(parent, name.field.data(), geometry);
    label->setBuddy(field);
    return field;
}

} // namespace

TFormFairOdds::TFormFairOdds(QWidget* parent)
    : QWidget(parent)
{
    const int rowsHeight = kVisibleRows * kRowHeight + 4;
    const int belowRows = 78 + rowsHeight;
    SetUpForm(this, "FormFairOdds", QStringLiteral("Fair Odds"), kWidth, belowRows + 150);

    QFrame* top = MakePanel(this, "PanelChoices", {0, 0, kWidth, 60}, Bevel::InnerRaised);
    QLabel* method = MakeLabel(top, "LabelMethod", kLabelX1, 12, QStringLiteral("Method"));
    ComboMethod = MakeCaptionedComboBox(top, "ComboMethod", {60, 8, 130, 21}, method, method->text());
    for (const MethodChoice& choice : kMethodChoices) {
        ComboMethod->addItem(TextOf(choice.caption));
        ComboMethod->setItemData(ComboMethod->count() - 1, TextOf(choice.description), Qt::ToolTipRole);
    }
    QLabel* notation = MakeLabel(top, "LabelNotation", kLabelX2, 12, QStringLiteral("Fair odds in"));
    ComboNotation = MakeCaptionedComboBox(top, "ComboNotation", {kFieldX2, 8, kFieldWidth, 21}, notation,
                                          notation->text());
    for (const NotationChoice& choice : kFairNotations)
        ComboNotation->addItem(TextOf(choice.caption));
    LabelDescription = MakeLabel(top, "LabelDescription", kLabelX1, 36, QString());
    LabelDescription->setFixedWidth(kWidth - 2 * kLabelX1);
    connect(ComboMethod, &QComboBox::currentIndexChanged, this, &TFormFairOdds::showDescription);
    showDescription(0);

    MakeHeading(this, "HeadingPrice", {kPriceX, 62, kColumnWidth, 15}, QStringLiteral("Price"));
    MakeHeading(this, "HeadingProbability", {kProbabilityX, 62, kColumnWidth, 15}, QStringLiteral("Fair prob. (%)"));
    MakeHeading(this, "HeadingOdds", {kOddsX, 62, kColumnWidth, 15}, QStringLiteral("Fair odds"));
    MakeHeading(this, "HeadingStake", {kStakeX, 62, kColumnWidth, 15}, QStringLiteral("Stake"));

    ScrollRows = new QScrollArea(this);
    ScrollRows->setObjectName(QStringLiteral("ScrollRows"));
    ScrollRows->setGeometry(0, 78, kWidth, rowsHeight);
    ScrollRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollRows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab walks the fields in it, which scroll into view as they take the
    // focus; the area itself is no stop of its own.
    ScrollRows->setFocusPolicy(Qt::NoFocus);
    ScrollRows->setAccessibleName(QStringLiteral("Book"));
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("PanelRows"));
    rows->setFixedSize(kWidth - 24, static_cast<int>(kFairOddsRows) * kRowHeight + 2);
    for (std::size_t i = 0; i < kFairOddsRows; ++i) {
        const std::size_t row = i + 1;
        const int y = static_cast<int>(i) * kRowHeight + 2;
        MakeLabel(rows, ("LabelRow" + std::to_string(row)).c_str(), kNumberX, y + 4, QString::number(row));
        EditPrice[i] = MakeEdit(rows, Name(FairColumn::Price, row), {kPriceX, y, kColumnWidth, 21});
        CheckTyping(EditPrice[i], OddsKeyFilter);
        EditFairProbability[i] = MakeResultEdit(rows, Name(FairColumn::Probability, row),
                                                {kProbabilityX, y, kColumnWidth, 21}, kLightYellow);
        EditFairOdds[i] = MakeResultEdit(rows, Name(FairColumn::Odds, row), {kOddsX, y, kColumnWidth, 21},
                                         kLightYellow);
        EditStake[i] = MakeResultEdit(rows, Name(FairColumn::Stake, row), {kStakeX, y, kColumnWidth, 21},
                                      kLightYellow);
    }
    ScrollRows->setWidget(rows);

    QFrame* below = MakePanel(this, "PanelBook", {0, belowRows, kWidth, 115}, Bevel::InnerRaised);
    EditMargin = LabelledField(below, kFairMargin, 1, 5, true);
    // The widest figure: 15 significant digits and an exponent.
    EditParameter = LabelledField(below, kFairParameter, 2, 5, true, {kFieldX2 - 50, 5, kFieldWidth + 50, 21});
    EditBudget = LabelledField(below, kFairBudget, 1, 32, false);
    QLabel* kelly = MakeLabel(below, "SpinKellyOutcomeLabel", kLabelX2, 36, QStringLiteral("Kelly outcome"));
    SpinKellyOutcome = new QSpinBox(below);
    kelly->setBuddy(SpinKellyOutcome);
    SpinKellyOutcome->setObjectName(QStringLiteral("SpinKellyOutcome"));
    SpinKellyOutcome->setGeometry(kFieldX2, 32, kFieldWidth, 21);
    SpinKellyOutcome->setRange(1, static_cast<int>(kFairOddsRows));
    SpinKellyOutcome->setAccessibleName(QStringLiteral("Kelly outcome"));
    EditYourProbability = LabelledField(below, kFairYourProbability, 1, 59, false);
    EditBankroll = LabelledField(below, kFairBankroll, 2, 59, false);
    EditKellyFraction = LabelledField(below, kFairKellyFraction, 1, 86, false);
    EditKellyFraction->setText(QString::fromStdString(FairOddsTexts{}.kelly_fraction));
    EditKellyStake = LabelledField(below, kFairKellyStake, 2, 86, true);
    for (QLineEdit* amount : {EditBudget, EditYourProbability, EditBankroll, EditKellyFraction})
        CheckTyping(amount, AmountKeyFilter);

    QFrame* buttons = MakePanel(this, "PanelButtons", {0, belowRows + 115, kWidth, 35}, Bevel::Raised);
    BitBtnRemoveMargin = MakeButton(buttons, "BitBtnRemoveMargin", {(kWidth - 110) / 2, 5, 110, 25},
                                    QStringLiteral("Remove Margin"));
    connect(BitBtnRemoveMargin, &QPushButton::clicked, this, Guarded(this, &TFormFairOdds::BitBtnRemoveMarginClick));

    // The inputs first, then the button, then the results, as the eye reads the rows.
    std::vector<QWidget*> order{ComboMethod, ComboNotation};
    order.insert(order.end(), EditPrice.begin(), EditPrice.end());
    order.insert(order.end(), {EditBudget, SpinKellyOutcome, EditYourProbability, EditBankroll, EditKellyFraction,
                               BitBtnRemoveMargin});
    for (std::size_t i = 0; i < kFairOddsRows; ++i)
        order.insert(order.end(), {EditFairProbability[i], EditFairOdds[i], EditStake[i]});
    order.insert(order.end(), {EditMargin, EditParameter, EditKellyStake});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    PressOnEnter(this, BitBtnRemoveMargin);

    std::vector<QLineEdit*> results;
    for (std::size_t i = 0; i < kFairOddsRows; ++i)
        results.insert(results.end(), {EditFairProbability[i], EditFairOdds[i], EditStake[i]});
    results.insert(results.end(), {EditMargin, EditParameter, EditKellyStake});
    results_ = new ResultFields(this, results);
    std::vector<QWidget*> inputs{ComboMethod, EditBudget, SpinKellyOutcome, EditYourProbability, EditBankroll,
                                 EditKellyFraction};
    inputs.insert(inputs.end(), EditPrice.begin(), EditPrice.end());
    results_->clearOnChangeOf(inputs);
    connect(ComboNotation, &QComboBox::currentIndexChanged, this, Guarded(this, &TFormFairOdds::reformat));
    NameFields(this, FairOddsFields());
}

void TFormFairOdds::showDescription(int index)
{
    const MethodChoice& choice = kMethodChoices.at(static_cast<std::size_t>(index));
    LabelDescription->setText(TextOf(choice.description));
    ComboMethod->setToolTip(TextOf(choice.description));
}

FairOddsTexts TFormFairOdds::texts() const
{
    FairOddsTexts texts;
    texts.method = kMethodChoices.at(static_cast<std::size_t>(ComboMethod->currentIndex())).method;
    texts.notation = kFairNotations.at(static_cast<std::size_t>(ComboNotation->currentIndex())).notation;
    for (std::size_t i = 0; i < kFairOddsRows; ++i)
        texts.prices[i] = EditPrice[i]->text().toStdString();
    texts.budget = EditBudget->text().toStdString();
    texts.kelly_outcome = static_cast<std::size_t>(SpinKellyOutcome->value());
    texts.your_probability = EditYourProbability->text().toStdString();
    texts.bankroll = EditBankroll->text().toStdString();
    texts.kelly_fraction = EditKellyFraction->text().toStdString();
    return texts;
}

// The notation only shows the results: a book on screen is shown again in
// the new one at once. Its warnings were shown when it was worked out.
void TFormFairOdds::reformat()
{
    if (!results_->anyShown())
        return;
    results_->clear();
    ApplyOutcome(this, RemoveMargin(texts(), DecimalSeparator()).outcome);
}

void TFormFairOdds::BitBtnRemoveMarginClick()
{
    const FairOddsOutcome result = RemoveMargin(texts(), DecimalSeparator());
    results_->clear();
    ApplyOutcome(this, result.outcome);
    for (const std::string& warning : result.warnings)
        ShowWarning(warning);
}

} // namespace kestrane
