/*
 * Builds a window in which three routes lead to one set of markets: goals typed in, two teams of a
 * fitted season, or a book's prices solved for goals. Each route checks its input, warns on
 * failure, and hands a grid input to showMarkets. That keeps the markets and their rows, lays out
 * the table items and then calls refreshTexts, which writes the figures. A change of notation or
 * Asian line only rewrites texts from the kept markets, while typing in a goals field throws them
 * away. The table reports the window's own writes as well as the user's, so filling_ must be set
 * around every write to it.
 */
#include "calculators/matchmodel/matchmodel.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/messages.h"
#include "calculators/common/systemseparator.h"
#include "calculators/matchmodel/scoregridview.h"
#include "odds/entry.h"
#include "odds/football/message.h"
#include "odds/football/results.h"
#include "odds/keyfilter.h"
#include "odds/numtext.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

// Sizes are in pixels. The three input panels stack from the top with heights 35, 62 and 88 and so
// end at 185, just above the notation list at 189 and the table at 214. The right-hand part starts
// at 400, and its 250 wide grid ends at 650, inside the 660 of the window.
constexpr int kWidth = 660;
constexpr int kHeight = 560;
constexpr int kFieldWidth = 60;
constexpr int kTableTop = 214;
constexpr int kTableWidth = 390;
constexpr int kRightX = kTableWidth + 10;
constexpr int kGridSize = 250;

// A caption and its field on one line, the caption the field's buddy and its
// accessible name.
QLineEdit* CaptionedEdit(QWidget* parent, const char* name, const QString& caption, int x, int captionWidth, int y,
                         bool result = false, int width = kFieldWidth)
{
    // The label takes the field's object name with "Label" added, and sits 4 pixels lower to line
    // up with the text of the 21 pixel high field. The colon goes on the visible caption only, so
    // the accessible name stays without it.
    QLabel* label = MakeLabel(parent, (std::string(name) + "Label").c_str(), x, y + 4, caption + ':');
    const QRect geometry(x + captionWidth, y, width, 21);
    QLineEdit* edit = result ? MakeResultEdit(parent, name, geometry, kLightYellow) : MakeEdit(parent, name, geometry);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    return edit;
}

QComboBox* CaptionedCombo(QWidget* parent, const char* name, const QString& caption, int x, int captionWidth, int y,
                          int width)
{
    QLabel* label = MakeLabel(parent, (std::string(name) + "Label").c_str(), x, y + 4, caption + ':');
    return MakeCaptionedComboBox(parent, name, {x + captionWidth, y, width, 21}, label, caption);
}

std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

// For figures that are only shown. A figure that goes into a field to be read again needs
// ExactFigure, as general text may drop digits.
QString Figure(double value) { return QString::fromStdString(GeneralText(value, DecimalSeparator())); }

// A figure the window fills in for the user: in its shortest exact text, so
// that the field, read again, gives the very figure the results are of.
QString ExactFigure(double value)
{
    // The model's text has a point. It must become the local separator, because ReadGoals and
    // ReadPrices parse these fields with DecimalSeparator(): with a comma, "1.35" goes into the
    // field as "1,35".
    std::string text = football::FigureText(value);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return QString::fromStdString(text);
}

// Heading i stands over column i, so this order must match the Column enum, and the size of the
// array is also the table's column count.
constexpr std::array<const char*, 5> kHeadings{"Market", "Prob. (%)", "Fair odds", "Your price", "EV (%)"};

} // namespace

// The parent of each control owns and deletes it, so the raw member pointers need no clean-up
// here. Signals are connected after the lists and fields have their first values, so that setting
// those values runs no handler.
TFormMatchOdds::TFormMatchOdds(QWidget* parent)
    : QWidget(parent)
{
    SetUpForm(this, "FormMatchOdds", QStringLiteral("Match Odds"), kWidth, kHeight);

    // The grid's inputs.
    QFrame* goals = MakePanel(this, "PanelGoals", {0, 0, kWidth, 35}, Bevel::InnerRaised);
    EditHomeGoals = CaptionedEdit(goals, "EditHomeGoals", QStringLiteral("Home expected goals"), 10, 115, 7);
    EditAwayGoals = CaptionedEdit(goals, "EditAwayGoals", QStringLiteral("Away expected goals"), 195, 115, 7);
    EditRho = CaptionedEdit(goals, "EditRho", QStringLiteral("Rho"), 380, 30, 7);
    // The same value an empty rho is read as, so clearing the field gives the same grid as leaving
    // it alone.
    EditRho->setText(QStringLiteral("0"));
    for (QLineEdit* edit : {EditHomeGoals, EditAwayGoals})
        CheckTyping(edit, AmountKeyFilter);
    CheckTyping(EditRho, OddsKeyFilter);
    BitBtnPriceMatch = MakeButton(goals, "BitBtnPriceMatch", {kWidth - 120, 5, 110, 25}, QStringLiteral("Price Match"));

    // A season fitted, and two of its teams.
    QFrame* fit = MakePanel(this, "PanelFit", {0, 35, kWidth, 62}, Bevel::InnerRaised);
    BitBtnOpenResults = MakeButton(fit, "BitBtnOpenResults", {10, 5, 110, 25}, QStringLiteral("Open Results..."));
    ComboModel = CaptionedCombo(fit, "ComboModel", QStringLiteral("Model"), 130, 40, 7, 100);
    // OpenResults goes by position: index 1 is Poisson and any other index is Dixon-Coles.
    // Reordering these items would swap the models without an error.
    ComboModel->addItems({QStringLiteral("Dixon-Coles"), QStringLiteral("Poisson")});
    LabelFit = MakeLabel(fit, "LabelFit", 290, 11, QStringLiteral("No results fitted"));
    LabelFit->setFixedWidth(kWidth - 300);
    ComboHomeTeam = CaptionedCombo(fit, "ComboHomeTeam", QStringLiteral("Home team"), 10, 65, 35, 140);
    ComboAwayTeam = CaptionedCombo(fit, "ComboAwayTeam", QStringLiteral("Away team"), 230, 65, 35, 140);
    BitBtnUseTeams = MakeButton(fit, "BitBtnUseTeams", {kWidth - 120, 33, 110, 25}, QStringLiteral("Use Teams"));

    // A book to solve the expected goals from.
    QFrame* prices = MakePanel(this, "PanelPrices", {0, 97, kWidth, 88}, Bevel::InnerRaised);
    EditHomePrice = CaptionedEdit(prices, "EditHomePrice", QStringLiteral("Home price"), 10, 70, 7);
    EditDrawPrice = CaptionedEdit(prices, "EditDrawPrice", QStringLiteral("Draw price"), 150, 70, 7);
    EditAwayPrice = CaptionedEdit(prices, "EditAwayPrice", QStringLiteral("Away price"), 290, 70, 7);
    EditTotalLine = CaptionedEdit(prices, "EditTotalLine", QStringLiteral("Total line"), 10, 70, 34);
    EditOverPrice = CaptionedEdit(prices, "EditOverPrice", QStringLiteral("Over price"), 150, 70, 34);
    EditUnderPrice = CaptionedEdit(prices, "EditUnderPrice", QStringLiteral("Under price"), 290, 70, 34);
    for (QLineEdit* edit : {EditHomePrice, EditDrawPrice, EditAwayPrice, EditOverPrice, EditUnderPrice})
        CheckTyping(edit, OddsKeyFilter);
    CheckTyping(EditTotalLine, AmountKeyFilter);
    ComboMethod = CaptionedCombo(prices, "ComboMethod", QStringLiteral("Method"), 430, 45, 7, 115);
    // Items go in the order of kMethodChoices because BitBtnFromPricesClick uses the chosen index
    // to look up the method there. A sorted list or an extra item would pick the wrong method.
    for (const MethodChoice& choice : kMethodChoices) {
        ComboMethod->addItem(TextOf(choice.caption));
        ComboMethod->setItemData(ComboMethod->count() - 1, TextOf(choice.description), Qt::ToolTipRole);
    }
    BitBtnFromPrices = MakeButton(prices, "BitBtnFromPrices", {kWidth - 120, 32, 110, 25}, QStringLiteral("From Prices"));
    LabelMiss = MakeLabel(prices, "LabelMiss", 10, 65, QString());
    LabelMiss->setFixedWidth(kWidth - 20);

    // The markets, the grid and one Asian line.
    ComboNotation = CaptionedCombo(this, "ComboNotation", QStringLiteral("Fair odds in"), 10, 70, 189, 100);
    // The index is the link here too: notation() looks it up in kFairNotations.
    for (const NotationChoice& choice : kFairNotations)
        ComboNotation->addItem(TextOf(choice.caption));

    GridMarkets = new QTableWidget(0, static_cast<int>(kHeadings.size()), this);
    GridMarkets->setObjectName(QStringLiteral("GridMarkets"));
    GridMarkets->setAccessibleName(QStringLiteral("Markets"));
    GridMarkets->setGeometry(0, kTableTop, kTableWidth, kHeight - kTableTop);
    QStringList headings;
    for (const char* heading : kHeadings)
        headings << QString::fromLatin1(heading);
    GridMarkets->setHorizontalHeaderLabels(headings);
    GridMarkets->verticalHeader()->setVisible(false);
    GridMarkets->verticalHeader()->setDefaultSectionSize(20);
    GridMarkets->setColumnWidth(ColumnMarket, 140);
    // Relies on the four figure columns following the market column without a gap in the enum. The
    // widths add up to 140 + 4 * 56 = 364 of the table's 390, which leaves 26 for the frame and a
    // vertical scroll bar.
    for (int column = ColumnProbability; column <= ColumnValue; ++column)
        GridMarkets->setColumnWidth(column, 56);
    // These triggers hold for the whole table. Which cells really open for editing is settled by
    // the item flags in showMarkets, where only the "Your price" items keep the editable flag.
    GridMarkets->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);

    ViewScores = new ScoreGridView(this);
    ViewScores->setGeometry(kRightX, 189, kGridSize, kGridSize);

    // The 443 in the height is this panel's own top, 189 + 250 + 4, so the panel ends at the
    // window's bottom edge. Moving or resizing the score grid means changing both figures.
    QFrame* asian = MakePanel(this, "PanelAsian", {kRightX, 189 + kGridSize + 4, kWidth - kRightX, kHeight - 443},
                              Bevel::InnerRaised);
    ComboAsianLine = CaptionedCombo(asian, "ComboAsianLine", QStringLiteral("Asian line"), 5, 70, 4, 52);
    // Each item carries its line in quarter goals as data, so showAsianLine never has to parse the
    // caption, whose separator depends on the system.
    for (int quarters = football::kFirstAsianQuarters; quarters <= football::kLastAsianQuarters; ++quarters)
        ComboAsianLine->addItem(QString::fromStdString(LineText(quarters, true, DecimalSeparator())), quarters);
    // Item i holds kFirstAsianQuarters + i, so quarter 0 is at minus the first value: were the
    // list to start at -8, it would be item 8. This needs a first line that is not above 0.
    ComboAsianLine->setCurrentIndex(-football::kFirstAsianQuarters); // the level line
    EditAsianWon = CaptionedEdit(asian, "EditAsianWon", QStringLiteral("Won (%)"), 5, 70, 29, true, 52);
    EditAsianHalfWon = CaptionedEdit(asian, "EditAsianHalfWon", QStringLiteral("Half won (%)"), 132, 75, 29, true, 50);
    EditAsianPush = CaptionedEdit(asian, "EditAsianPush", QStringLiteral("Push (%)"), 5, 70, 54, true, 52);
    EditAsianHalfLost = CaptionedEdit(asian, "EditAsianHalfLost", QStringLiteral("Half lost (%)"), 132, 75, 54, true, 50);
    EditAsianLost = CaptionedEdit(asian, "EditAsianLost", QStringLiteral("Lost (%)"), 5, 70, 79, true, 52);
    EditAsianHomeOdds = CaptionedEdit(asian, "EditAsianHomeOdds", QStringLiteral("Home odds"), 132, 75, 79, true, 50);
    EditAsianAwayOdds = CaptionedEdit(asian, "EditAsianAwayOdds", QStringLiteral("Away odds"), 132, 75, 4, true, 50);

    connect(BitBtnPriceMatch, &QPushButton::clicked, this, Guarded(this, &TFormMatchOdds::BitBtnPriceMatchClick));
    connect(BitBtnOpenResults, &QPushButton::clicked, this, Guarded(this, &TFormMatchOdds::BitBtnOpenResultsClick));
    connect(BitBtnUseTeams, &QPushButton::clicked, this, Guarded(this, &TFormMatchOdds::BitBtnUseTeamsClick));
    connect(BitBtnFromPrices, &QPushButton::clicked, this, Guarded(this, &TFormMatchOdds::BitBtnFromPricesClick));
    // A result on screen belongs to the expected goals on screen.
    for (QLineEdit* edit : {EditHomeGoals, EditAwayGoals, EditRho})
        connect(edit, &QLineEdit::textEdited, this, [this] { clearResults(); });
    // Neither change needs a new calculation. Before any match is priced both handlers return at
    // once, since markets_ is empty.
    connect(ComboNotation, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { refreshTexts(); }); });
    connect(ComboAsianLine, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { showAsianLine(); }); });
    // cellChanged comes for writes by the program as well as by the user. Without the filling_
    // test, showValue would be called again by its own clearing of a refused price. Other columns
    // are ignored because no typed input comes from them.
    connect(GridMarkets, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!filling_ && column == ColumnYourPrice)
            RunGuarded([&] { showValue(row); });
    });

    PressOnEnter(goals, BitBtnPriceMatch);
    PressOnEnter(fit, BitBtnUseTeams);
    PressOnEnter(prices, BitBtnFromPrices);

    // setTabOrder only takes pairs, so the list is walked with the previous control in hand; the
    // first has none before it. The order follows the rows on screen, which is why the method list
    // comes before the total line below it.
    QWidget* previous = nullptr;
    for (QWidget* next : std::initializer_list<QWidget*>{
             EditHomeGoals, EditAwayGoals, EditRho, BitBtnPriceMatch, BitBtnOpenResults, ComboModel, ComboHomeTeam,
             ComboAwayTeam, BitBtnUseTeams, EditHomePrice, EditDrawPrice, EditAwayPrice, ComboMethod, EditTotalLine,
             EditOverPrice, EditUnderPrice, BitBtnFromPrices, ComboNotation, GridMarkets, ComboAsianLine}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    // The window starts in the same state as after an edit of the goals: no markets, no rows,
    // empty result fields.
    clearResults();
}

FairNotation TFormMatchOdds::notation() const
{
    // A list with nothing selected has index -1, which max turns into the first notation rather
    // than a huge unsigned index.
    return kFairNotations.at(static_cast<std::size_t>(std::max(0, ComboNotation->currentIndex()))).notation;
}

void TFormMatchOdds::BitBtnPriceMatchClick()
{
    // Two checks follow each other: ReadGoals refuses text that is not a number, and showMarkets
    // refuses numbers the engine does not take. Either failure clears the old results, which would
    // otherwise stand beside goals they do not belong to.
    const Result<football::GridInput> input =
        ReadGoals({Typed(EditHomeGoals), Typed(EditAwayGoals), Typed(EditRho)}, DecimalSeparator());
    if (!input) {
        clearResults();
        ShowWarning(input.error().message);
        return;
    }
    showMarkets(*input);
}

void TFormMatchOdds::BitBtnOpenResultsClick()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Results"), QString(),
                                                      QStringLiteral("Results (*.csv);;All files (*)"));
    // A cancelled dialog returns an empty path, and then the current fit and its lists stay as
    // they are.
    if (!path.isEmpty())
        OpenResults(path);
}

void TFormMatchOdds::OpenResults(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWarning("Results file \"" + path.toStdString() + "\" does not open: " + file.errorString().toStdString());
        return;
    }
    // The view passed to ReadResults borrows these bytes, so csv must outlive the reading. The
    // length is given explicitly, so a zero byte in the file does not cut the text short.
    const QByteArray csv = file.readAll();
    const Result<football::ResultsTable> results =
        football::ReadResults(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
    if (!results) {
        ShowWarning(results.error().message);
        return;
    }
    football::FitOptions options;
    // The model is read at this moment only. Choosing another one later changes nothing until a
    // results file is opened again.
    options.model = ComboModel->currentIndex() == 1 ? football::ModelKind::Poisson : football::ModelKind::DixonColes;
    Result<football::FittedModel> fitted = football::FitModel(*results, options);
    if (!fitted) {
        ShowWarning(fitted.error().message);
        return;
    }
    // Every step that can fail has returned by now, so the fit, the team lists and the label
    // change together. The markets on screen are left alone: they depend on the goals fields, not
    // on the fit.
    fit_ = std::move(*fitted);
    // Without clearing, the teams of a second file would be added after those of the first, and
    // names unknown to the new fit could be chosen.
    ComboHomeTeam->clear();
    ComboAwayTeam->clear();
    for (const std::string& team : fit_->teams) {
        ComboHomeTeam->addItem(QString::fromStdString(team));
        ComboAwayTeam->addItem(QString::fromStdString(team));
    }
    // A list selects its first item when it is filled, so both would show the same team. Moving
    // the away list to the second gives a real pairing; with a single team there is no second item
    // and it stays.
    if (ComboAwayTeam->count() > 1)
        ComboAwayTeam->setCurrentIndex(1);
    // Each arg fills the lowest marker left. The last one is an empty text when the fit converged,
    // so that %5 does not remain in the label.
    LabelFit->setText(QStringLiteral("%1: %2 teams, %3 matches, log-likelihood %4%5")
                          .arg(TextOf(football::ModelKindName(fit_->model)))
                          .arg(fit_->teams.size())
                          .arg(fit_->matches)
                          .arg(Figure(fit_->log_likelihood))
                          .arg(fit_->converged ? QString() : QStringLiteral(", not converged")));
}

void TFormMatchOdds::BitBtnUseTeamsClick()
{
    if (!fit_) {
        ShowWarning(std::string("No results are fitted: open a results file first"));
        return;
    }
    // Teams are looked up by name, not by list position. A refusal leaves the goals fields and the
    // markets shown as they were, still matching each other.
    const Result<football::GridInput> input = football::PredictMatch(
        *fit_, ComboHomeTeam->currentText().toStdString(), ComboAwayTeam->currentText().toStdString());
    if (!input) {
        ShowWarning(input.error().message);
        return;
    }
    // setText does not emit textEdited, the signal that clears the results, so filling the three
    // fields is harmless to the table. Pressing Price Match afterwards reads the same goals and
    // rho back.
    EditHomeGoals->setText(ExactFigure(input->home_goals));
    EditAwayGoals->setText(ExactFigure(input->away_goals));
    EditRho->setText(ExactFigure(input->rho));
    showMarkets(*input);
}

void TFormMatchOdds::BitBtnFromPricesClick()
{
    PricesTexts texts{Typed(EditHomePrice), Typed(EditDrawPrice), Typed(EditAwayPrice)};
    // The list index is the position in kMethodChoices, the order in which the constructor added
    // the items.
    texts.method = kMethodChoices.at(static_cast<std::size_t>(ComboMethod->currentIndex())).method;
    texts.total_line = Typed(EditTotalLine);
    texts.over = Typed(EditOverPrice);
    texts.under = Typed(EditUnderPrice);
    // Rho comes from the goals panel at the top. ReadPrices uses it only when all three totals
    // fields are blank.
    texts.rho = Typed(EditRho);
    const Result<football::FromOddsInput> input = ReadPrices(texts, DecimalSeparator());
    if (!input) {
        // The distance shown belongs to an earlier solution, so it goes when no new one is found.
        // The goals and markets stay, since the fields they came from are unchanged.
        LabelMiss->clear();
        ShowWarning(input.error().message);
        return;
    }
    const Result<football::FromOddsResult> solved = football::ExpectedGoalsFromOdds(*input);
    if (!solved) {
        LabelMiss->clear();
        ShowWarning(solved.error().message);
        return;
    }
    // Rho is written along with the goals, so that the three fields together describe the grid
    // that is about to be shown.
    EditHomeGoals->setText(ExactFigure(solved->home_goals));
    EditAwayGoals->setText(ExactFigure(solved->away_goals));
    EditRho->setText(ExactFigure(solved->rho));
    LabelMiss->setText(QStringLiteral("Largest distance from the book's fair probabilities: %1")
                           .arg(Figure(solved->largest_miss)));
    // The solved figures are passed on directly instead of being read back from the fields, so no
    // parsing can fail here.
    showMarkets({solved->home_goals, solved->away_goals, solved->rho});
}

void TFormMatchOdds::showMarkets(const football::GridInput& input)
{
    // The new markets are computed before anything on screen changes. If the engine refuses the
    // input, everything is cleared before the warning, and no older figures remain under it.
    Result<football::Markets> markets = football::MarketsFor(input);
    if (!markets) {
        clearResults();
        ShowWarning(markets.error().message);
        return;
    }
    markets_ = std::move(*markets);
    // Table row i shows rows_[i]. showValue relies on this, so rows_ and the row count must always
    // change together.
    rows_ = MarketRows(*markets_);
    // Placing an item raises cellChanged, and in the price column that would run showValue in the
    // middle of the filling.
    filling_ = true;
    GridMarkets->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        // The table owns the items given to it and deletes an item that another one replaces, so
        // filling the table again does not leak.
        auto* name = new QTableWidgetItem(QString::fromStdString(rows_[static_cast<std::size_t>(row)].name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        GridMarkets->setItem(row, ColumnMarket, name);
        for (int column : {ColumnProbability, ColumnFairOdds, ColumnValue}) {
            // These items stay empty here; refreshTexts writes their texts once all rows are in
            // place.
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setBackground(kLightYellow);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridMarkets->setItem(row, column, item);
        }
        // setRowCount keeps the cells of rows that remain, so a price already typed survives a new
        // pricing through Use Teams or From Prices. Editing a goals field removes the rows, and
        // the typed prices with them.
        if (!GridMarkets->item(row, ColumnYourPrice))
            GridMarkets->setItem(row, ColumnYourPrice, new QTableWidgetItem);
    }
    // This is a plain flag, not a counter: showValue sets it and drops it again by itself. Calling
    // showValue inside a filling block would end the protection early, so the block closes before
    // refreshTexts.
    filling_ = false;
    ViewScores->SetGrid(markets_->grid, DecimalSeparator());
    // Must come after the items exist, because showValue writes through item() without testing for
    // null in the three figure columns.
    refreshTexts();
}

void TFormMatchOdds::clearResults()
{
    // With markets_ empty, refreshTexts, showValue and showAsianLine all return at once, so a
    // later change in a list cannot bring old figures back.
    markets_.reset();
    rows_.clear();
    filling_ = true;
    GridMarkets->setRowCount(0);
    filling_ = false;
    ViewScores->Clear();
    // The fields are emptied by hand because showAsianLine leaves them untouched when there are no
    // markets.
    for (QLineEdit* edit : {EditAsianWon, EditAsianHalfWon, EditAsianPush, EditAsianHalfLost, EditAsianLost,
                            EditAsianHomeOdds, EditAsianAwayOdds})
        edit->clear();
}

void TFormMatchOdds::refreshTexts()
{
    if (!markets_)
        return;
    // Every price typed is read again here, so the expected values are worked out afresh along
    // with the fair odds.
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        showValue(row);
    showAsianLine();
}

void TFormMatchOdds::showValue(int row)
{
    // Protects the index into rows_, as the row number can come straight from a table signal.
    if (!markets_ || row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const char separator = DecimalSeparator();
    std::optional<double> yourPrice;
    const QTableWidgetItem* typed = GridMarkets->item(row, ColumnYourPrice);
    const std::string& name = rows_[static_cast<std::size_t>(row)].name;
    // Blank means no price of one's own, which is not an error: the expected value is simply left
    // empty. Trimming serves this test only, and ReadPrice gets the text as typed.
    if (typed && !typed->text().trimmed().isEmpty()) {
        const Result<double> read = ReadPrice(typed->text().toStdString(), "Your price for " + name, separator);
        if (read) {
            yourPrice = *read;
        } else {
            // A refused text is removed under filling_ so that emptying the cell does not call
            // this method again. Because it is gone, a later refresh does not warn about it a
            // second time, and the row carries on as if no price had been typed.
            filling_ = true;
            GridMarkets->item(row, ColumnYourPrice)->setText(QString());
            filling_ = false;
            ShowWarning(read.error().message);
        }
    }
    // Without a price the expected value comes back empty, and writing that empty text also
    // removes a figure left from an earlier price.
    const MarketTexts texts = RowTexts(rows_[static_cast<std::size_t>(row)], notation(), yourPrice, separator);
    filling_ = true;
    GridMarkets->item(row, ColumnProbability)->setText(QString::fromStdString(texts.probability));
    GridMarkets->item(row, ColumnFairOdds)->setText(QString::fromStdString(texts.fair_odds));
    GridMarkets->item(row, ColumnValue)->setText(QString::fromStdString(texts.expected_value));
    filling_ = false;
}

void TFormMatchOdds::showAsianLine()
{
    if (!markets_)
        return;
    // The line is found by the quarters stored with the item. If the markets hold no such line,
    // all texts come back empty and the fields turn blank.
    const AsianTexts texts =
        AsianLineTexts(*markets_, ComboAsianLine->currentData().toInt(), notation(), DecimalSeparator());
    EditAsianWon->setText(QString::fromStdString(texts.won));
    EditAsianHalfWon->setText(QString::fromStdString(texts.half_won));
    EditAsianPush->setText(QString::fromStdString(texts.push));
    EditAsianHalfLost->setText(QString::fromStdString(texts.half_lost));
    EditAsianLost->setText(QString::fromStdString(texts.lost));
    EditAsianHomeOdds->setText(QString::fromStdString(texts.home_odds));
    EditAsianAwayOdds->setText(QString::fromStdString(texts.away_odds));
}

} // namespace kestrane
