#include "calculators/betsettler/betsettler.h"

#include "calculators/betledger/betledger_core.h"
#include "calculators/betledger/carry.h"
#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/resultfields.h"
#include "calculators/common/systemseparator.h"
#include "odds/keyfilter.h"
#include "odds/settle/bettype.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace kestrane {

namespace {

// The bet types in the order bettors meet them: the full covers by size, then
// the combinations.
const char* const kBetTypes[] = {
    "singles", "doubles", "trebles", "trixie", "patent",  "yankee",  "lucky15", "canadian", "lucky31",
    "heinz",   "lucky63", "superheinz", "goliath", "acca", "4folds", "5folds", "6folds", "7folds", "8folds",
};

const char* const kResults[] = {"won", "placed", "lost", "void", "open", "half-won", "push", "half-lost"};

constexpr int kFormWidth = 540;
constexpr int kFormHeight = 400;
constexpr int kLegTop = 88;
constexpr int kLegStep = 24;

QString Numbered(const char* stem, int i)
{
    return QLatin1String(stem) + QString::number(i + 1);
}

QComboBox* MakeChoice(QWidget* parent, const QString& name, const QRect& geometry, QLabel* caption,
                      const QString& spoken, const char* const* items, std::size_t count)
{
    QComboBox* combo = MakeCaptionedComboBox(parent, name.toLatin1().constData(), geometry, caption, spoken);
    for (std::size_t i = 0; i < count; ++i)
        combo->addItem(QLatin1String(items[i]));
    return combo;
}

QLineEdit* MakeNamedEdit(QWidget* parent, const QString& name, const QRect& geometry, const QString& spoken,
                         KeyRule rule, const QString& text = {}, QLabel* caption = nullptr)
{
    QLineEdit* edit = MakeEdit(parent, name.toLatin1().constData(), geometry, text);
    edit->setAccessibleName(spoken);
    if (caption)
        caption->setBuddy(edit);
    CheckTyping(edit, rule);
    return edit;
}

// Ctrl+C copies the lines selected, one to a line of text, in the list's
// order (Ctrl+A selects them all), where a list copies only its current line.
class CopySelectedLines final : public QObject {
public:
    explicit CopySelectedLines(QListWidget* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QStringList lines;
            for (int i = 0; i < list_->count(); ++i)
                if (list_->item(i)->isSelected())
                    lines << list_->item(i)->text();
            if (!lines.isEmpty())
                QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* list_;
};

QLineEdit* MakeTotal(QWidget* parent, const char* name, int y, const QString& caption, const QColor& colour)
{
    QLabel* label = MakeLabel(parent, (QByteArray("Label") + name).constData(), 360, y + 4, caption);
    QLineEdit* edit = MakeResultEdit(parent, name, {450, y, 80, 21}, colour);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    return edit;
}

} // namespace

TFormBetSettler::TFormBetSettler(QWidget* parent) : QWidget(parent)
{
    SetUpForm(this, "FormBetSettler", QStringLiteral("Bet Settler"), kFormWidth, kFormHeight);

    QLabel* bet = MakeLabel(this, "LabelBet", 10, 14, QStringLiteral("Bet type"));
    ComboBet = MakeChoice(this, QStringLiteral("ComboBet"), {80, 10, 100, 21}, bet, bet->text(), kBetTypes,
                          std::size(kBetTypes));
    QLabel* stake = MakeLabel(this, "LabelStake", 195, 14, QStringLiteral("Unit stake"));
    EditStake = MakeNamedEdit(this, QStringLiteral("EditStake"), {260, 10, 70, 21}, QStringLiteral("Unit stake"),
                              OddsKeyFilter, QStringLiteral("1"), stake);

    CheckEachWay = new QCheckBox(QStringLiteral("Each way"), this);
    CheckEachWay->setObjectName(QStringLiteral("CheckEachWay"));
    CheckEachWay->setGeometry(10, 40, 80, 21);
    FitCaption(CheckEachWay);
    CheckEachWay->setAccessibleName(QStringLiteral("Each way"));
    QLabel* fraction = MakeLabel(this, "LabelFraction", 95, 44, QStringLiteral("Fraction"));
    EditFraction = MakeNamedEdit(this, QStringLiteral("EditFraction"), {145, 40, 35, 21},
                                 QStringLiteral("Place fraction"), OddsKeyFilter, QStringLiteral("1/5"), fraction);
    QLabel* places = MakeLabel(this, "LabelPlaces", 195, 44, QStringLiteral("Places"));
    EditPlaces = MakeNamedEdit(this, QStringLiteral("EditPlaces"), {260, 40, 30, 21}, QStringLiteral("Places"),
                               DigitKeyFilter, QStringLiteral("3"), places);

    // The legs' table: a heading over each column, a row per leg.
    const std::pair<int, const char*> headings[] = {{35, "Price"},   {110, "Result"},    {190, "Position"},
                                                    {250, "Dead heat"}, {310, "Rule 4"}};
    for (const auto& [x, caption] : headings)
        MakeLabel(this, (QByteArray("Heading") + caption).constData(), x, 70, QLatin1String(caption));
    for (int i = 0; i < kSettlerLegs; ++i) {
        const int y = kLegTop + kLegStep * i;
        MakeLabel(this, Numbered("LabelLeg", i).toLatin1().constData(), 12, y + 4, QString::number(i + 1));
        LegRow& row = Legs[static_cast<std::size_t>(i)];
        row.price = MakeNamedEdit(this, Numbered("EditPrice", i), {35, y, 65, 21}, Numbered("Price ", i),
                                  OddsKeyFilter);
        row.result = MakeChoice(this, Numbered("ComboResult", i), {110, y, 75, 21}, nullptr, Numbered("Result ", i),
                                kResults, std::size(kResults));
        row.position = MakeNamedEdit(this, Numbered("EditPos", i), {190, y, 50, 21}, Numbered("Position ", i),
                                     DigitKeyFilter);
        row.dead_heat = MakeNamedEdit(this, Numbered("EditDH", i), {250, y, 50, 21}, Numbered("Dead heat ", i),
                                      DigitKeyFilter);
        row.rule4 = MakeNamedEdit(this, Numbered("EditR4", i), {310, y, 40, 21}, Numbered("Rule 4 ", i),
                                  DigitKeyFilter);
    }

    EditLines = MakeTotal(this, "EditLines", 10, QStringLiteral("Lines"), kLightYellow);
    EditTotal = MakeTotal(this, "EditTotal", 36, QStringLiteral("Total stake"), kLightYellow);
    EditReturns = MakeTotal(this, "EditReturns", 62, QStringLiteral("Returns"), kLightYellow);
    EditMax = MakeTotal(this, "EditMax", 88, QStringLiteral("Maximum returns"), kLightYellow);
    EditProfit = MakeTotal(this, "EditProfit", 114, QStringLiteral("Profit"), kLightYellow);
    BitBtnSettle = MakeButton(this, "BitBtnSettle", {360, 150, 170, 25}, QStringLiteral("Settle Bet"));
    BitBtnLedger = MakeButton(this, "BitBtnLedger", {360, 182, 170, 25}, QStringLiteral("Add to Ledger"));

    const int working_top = kLegTop + kLegStep * kSettlerLegs + 6;
    QLabel* working = MakeLabel(this, "LabelWorking", 10, working_top, QStringLiteral("Working"));
    ListWorking = new QListWidget(this);
    working->setBuddy(ListWorking);
    ListWorking->setObjectName(QStringLiteral("ListWorking"));
    ListWorking->setGeometry(10, working_top + 16, kFormWidth - 20, kFormHeight - working_top - 16 - 10);
    ListWorking->setAccessibleName(QStringLiteral("Working"));
    ListWorking->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListWorking->installEventFilter(new CopySelectedLines(ListWorking));

    connect(BitBtnSettle, &QPushButton::clicked, this, Guarded(this, &TFormBetSettler::BitBtnSettleClick));
    connect(BitBtnLedger, &QPushButton::clicked, this, Guarded(this, &TFormBetSettler::BitBtnLedgerClick));

    // The slip's fields row by row, the button, then what it settled to; last, the way to the ledger.
    std::vector<QWidget*> order{ComboBet, EditStake, CheckEachWay, EditFraction, EditPlaces};
    for (const LegRow& row : Legs)
        order.insert(order.end(), {row.price, row.result, row.position, row.dead_heat, row.rule4});
    order.insert(order.end(), {BitBtnSettle, EditLines, EditTotal, EditReturns, EditMax, EditProfit, ListWorking, BitBtnLedger});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    PressOnEnter(this, BitBtnSettle);

    results_ = new ResultFields(this, {EditLines, EditTotal, EditReturns, EditMax, EditProfit});
    results_->alsoClear([this] { ListWorking->clear(); });
    std::vector<QWidget*> inputs{ComboBet, EditStake, CheckEachWay, EditFraction, EditPlaces};
    for (const LegRow& row : Legs)
        inputs.insert(inputs.end(), {row.price, row.result, row.position, row.dead_heat, row.rule4});
    results_->clearOnChangeOf(inputs);
}

SettlerTexts TFormBetSettler::Texts() const
{
    SettlerTexts texts;
    texts.bet = ComboBet->currentText().toStdString();
    texts.unit_stake = EditStake->text().toStdString();
    texts.each_way = CheckEachWay->isChecked();
    texts.fraction = EditFraction->text().toStdString();
    texts.places = EditPlaces->text().toStdString();
    for (std::size_t i = 0; i < Legs.size(); ++i) {
        const LegRow& row = Legs[i];
        texts.legs[i] = {row.price->text().toStdString(), row.result->currentText().toStdString(),
                         row.position->text().toStdString(), row.dead_heat->text().toStdString(),
                         row.rule4->text().toStdString()};
    }
    return texts;
}

void TFormBetSettler::BitBtnLedgerClick()
{
    CarryToLedger(SettlerRow(Texts(), NowPlaced()));
}

void TFormBetSettler::BitBtnSettleClick()
{
    const SettlerOutcome settled = SettleBetOutcome(Texts(), DecimalSeparator());
    ListWorking->clear();
    ApplyOutcome(this, settled.outcome);
    results_->neutralWhereEmpty();
    for (const std::string& line : settled.working)
        ListWorking->addItem(QString::fromStdString(line));
}

} // namespace kestrane
