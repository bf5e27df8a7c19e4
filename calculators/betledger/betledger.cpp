#include "calculators/betledger/betledger.h"

#include "calculators/betledger/betledger_core.h"
#include "calculators/betledger/betmodel.h"
#include "calculators/betledger/carry.h"
#include "calculators/common/colours.h"
#include "calculators/common/fieldwrites.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/messages.h"
#include "calculators/common/systemseparator.h"
#include "ledger/scores.h"
#include "ledger/settlebet.h"
#include "odds/keyfilter.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cctype>

namespace kestrane {
namespace {

constexpr const char* kProgram = "Bet Ledger window";
// A chart shows at most this many points; longer records are thinned evenly.
constexpr std::size_t kMostPoints = 2000;
// Changes to the file come in bursts (the database, then its log): one reload for each burst.
constexpr int kReloadDelayMs = 150;

// The form's caption for a column: "selection" -> "Selection:".
QString Caption(std::string_view column)
{
    QString caption = TextOf(column) + QLatin1Char(':');
    caption[0] = caption[0].toUpper();
    return caption;
}

QString EditName(std::string_view column)
{
    QString name = QStringLiteral("Edit") + TextOf(column);
    name[4] = name[4].toUpper();
    return name;
}

// What a column's field takes: prices and amounts pass the odds keys only.
bool TakesOddsKeys(std::size_t column)
{
    return column == ledger::kStake || column == ledger::kOdds || column == ledger::kCommission;
}

QChartView* MakeChart(QWidget* parent, const char* name, const QString& accessible, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(ProgramFont());
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(ProgramFont());
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessible);
    view->viewport()->setAccessibleName(accessible);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 190);
    return view;
}

// Every `step`-th of `count` points and the last, so a long record keeps its shape and its end.
std::size_t Step(std::size_t count)
{
    return std::max<std::size_t>(1, (count + kMostPoints - 1) / kMostPoints);
}

void ShowSeries(QChart* chart, const QList<QAbstractSeries*>& series, const QString& x_title, const QString& y_title)
{
    chart->removeAllSeries(); // deletes them
    // Removing an axis only gives it back.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* x = new QValueAxis;
    x->setTitleText(x_title);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTickCount(3);
    auto* y = new QValueAxis;
    y->setTitleText(y_title);
    y->setLabelFormat(QStringLiteral("%.0f"));
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(ProgramFont());
        axis->setTitleFont(ProgramFont());
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double low = 0, high = 0, last = 1;
    for (QAbstractSeries* s : series) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
            last = std::max(last, p.x());
        }
    }
    const double room = std::max(1.0, (high - low) * 0.05);
    x->setRange(0, last);
    y->setRange(low - room, high + room);
}

} // namespace

TFormBetLedger::TFormBetLedger(QWidget* parent, const QString& path)
    : QWidget(parent)
    , model_(new BetModel(this))
    , proxy_(new QSortFilterProxyModel(this))
    , watcher_(new QFileSystemWatcher(this))
    , reload_(new QTimer(this))
    , confirm_([this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Bet Ledger"), question) == QMessageBox::Yes;
    })
{
    setObjectName(QStringLiteral("FormBetLedger"));
    setWindowTitle(QStringLiteral("Bet Ledger"));
    setFont(ProgramFont());
    setMinimumSize(760, 560);
    resize(960, 680);

    auto* grid = new QGridLayout(this);

    auto* bar = new QHBoxLayout;
    auto* file_label = new QLabel(QStringLiteral("File:"), this);
    EditFile = new QLineEdit(this);
    EditFile->setObjectName(QStringLiteral("EditFile"));
    EditFile->setReadOnly(true);
    EditFile->setAccessibleName(QStringLiteral("Ledger file"));
    file_label->setBuddy(EditFile);
    BitBtnFile = new QPushButton(QStringLiteral("File..."), this);
    BitBtnFile->setObjectName(QStringLiteral("BitBtnFile"));
    auto* filter_label = new QLabel(QStringLiteral("Filter:"), this);
    EditFilter = new QLineEdit(this);
    EditFilter->setObjectName(QStringLiteral("EditFilter"));
    EditFilter->setAccessibleName(QStringLiteral("Filter"));
    EditFilter->setPlaceholderText(QStringLiteral("any text of a bet: a bookmaker, a month (2021-01), open..."));
    filter_label->setBuddy(EditFilter);
    auto* method_label = new QLabel(QStringLiteral("Fair by:"), this);
    ComboMethod = new QComboBox(this);
    ComboMethod->setObjectName(QStringLiteral("ComboMethod"));
    ComboMethod->setAccessibleName(QStringLiteral("Fair by"));
    for (const MarginMethod m : {MarginMethod::Basic, MarginMethod::Additive, MarginMethod::Power, MarginMethod::Shin,
                                 MarginMethod::OddsRatio, MarginMethod::Wpo, MarginMethod::BalancedBook,
                                 MarginMethod::Jsd, MarginMethod::Goto})
        ComboMethod->addItem(TextOf(MarginMethodName(m)));
    method_label->setBuddy(ComboMethod);
    bar->addWidget(file_label);
    bar->addWidget(EditFile, 2);
    bar->addWidget(BitBtnFile);
    bar->addSpacing(12);
    bar->addWidget(filter_label);
    bar->addWidget(EditFilter, 3);
    bar->addWidget(method_label);
    bar->addWidget(ComboMethod);
    grid->addLayout(bar, 0, 0, 1, 2);

    GridBets = new QTableView(this);
    GridBets->setObjectName(QStringLiteral("GridBets"));
    GridBets->setAccessibleName(QStringLiteral("Bets"));
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(BetModel::kSortRole);
    proxy_->setFilterKeyColumn(-1);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    GridBets->setModel(proxy_);
    GridBets->setSortingEnabled(true);
    GridBets->sortByColumn(static_cast<int>(BetColumn::Id), Qt::AscendingOrder);
    GridBets->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridBets->setSelectionMode(QAbstractItemView::SingleSelection);
    GridBets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBets->verticalHeader()->setVisible(false);
    GridBets->verticalHeader()->setDefaultSectionSize(GridBets->fontMetrics().height() + 6);
    GridBets->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(GridBets, 1, 0);

    LabelScores = new QLabel(this);
    LabelScores->setObjectName(QStringLiteral("LabelScores"));
    LabelScores->setAccessibleName(QStringLiteral("Scores"));
    LabelScores->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    LabelScores->setFocusPolicy(Qt::TabFocus);
    LabelScores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelScores->setMargin(4);
    SetBackground(LabelScores, kLightYellow);
    grid->addWidget(LabelScores, 1, 1);

    auto* form = new QGroupBox(QStringLiteral("Bet"), this);
    form->setObjectName(QStringLiteral("GroupBet"));
    auto* fields = new QGridLayout(form);
    constexpr int kFieldsAcross = 3;
    for (std::size_t i = 0; i < ledger::kColumns.size(); ++i) {
        const std::string_view column = ledger::kColumns[i];
        auto* label = new QLabel(Caption(column), form);
        QLineEdit* edit = MakeEdit(form, EditName(column).toLatin1().constData(), {});
        edit->setAccessibleName(Caption(column).chopped(1));
        if (TakesOddsKeys(i))
            CheckTyping(edit, OddsKeyFilter);
        label->setBuddy(edit);
        const int row = static_cast<int>(i) / kFieldsAcross;
        const int across = static_cast<int>(i) % kFieldsAcross;
        fields->addWidget(label, row, 2 * across);
        fields->addWidget(edit, row, 2 * across + 1);
        EditColumns[i] = edit;
    }
    EditColumns[ledger::kDate]->setText(QString::fromStdString(NowPlaced()));
    EditColumns[ledger::kLegs]->setPlaceholderText(QStringLiteral("5/1 won;9/2 placed pos=2"));
    EditColumns[ledger::kClosing]->setPlaceholderText(QStringLiteral("2.25 3.40 3.32"));
    const int below = static_cast<int>(ledger::kColumns.size() + kFieldsAcross - 1) / kFieldsAcross;
    auto* buttons = new QHBoxLayout;
    BitBtnAdd = MakeButton(form, "BitBtnAdd", {}, QStringLiteral("Add Bet"));
    BitBtnAdd->setAccessibleName(QStringLiteral("Add Bet"));
    BitBtnSave = MakeButton(form, "BitBtnSave", {}, QStringLiteral("Save Changes"));
    BitBtnDelete = MakeButton(form, "BitBtnDelete", {}, QStringLiteral("Delete..."));
    auto* leg_label = new QLabel(QStringLiteral("Leg:"), form);
    SpinLeg = new QSpinBox(form);
    SpinLeg->setObjectName(QStringLiteral("SpinLeg"));
    SpinLeg->setAccessibleName(QStringLiteral("Leg"));
    SpinLeg->setRange(1, 14);
    leg_label->setBuddy(SpinLeg);
    auto* result_label = new QLabel(QStringLiteral("Result:"), form);
    EditResult = MakeEdit(form, "EditResult", {});
    EditResult->setAccessibleName(QStringLiteral("Result"));
    EditResult->setPlaceholderText(QStringLiteral("won, lost, placed pos=2, void..."));
    result_label->setBuddy(EditResult);
    BitBtnResult = MakeButton(form, "BitBtnResult", {}, QStringLiteral("Settle"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnAdd, BitBtnSave, BitBtnDelete})
        buttons->addWidget(w);
    buttons->addStretch(1);
    auto* result_row = new QHBoxLayout;
    result_row->addWidget(leg_label);
    result_row->addWidget(SpinLeg);
    result_row->addWidget(result_label);
    result_row->addWidget(EditResult, 1);
    result_row->addWidget(BitBtnResult);
    fields->addLayout(result_row, below, 0, 1, 2 * kFieldsAcross);
    fields->addLayout(buttons, below + 1, 0, 1, 2 * kFieldsAcross);
    grid->addWidget(form, 2, 0);

    auto* charts = new QSplitter(Qt::Vertical, this);
    ChartBankroll = MakeChart(charts, "ChartBankroll", QStringLiteral("Bankroll chart"), QStringLiteral("Bankroll"));
    ChartClv = MakeChart(charts, "ChartClv", QStringLiteral("CLV chart"), QStringLiteral("Closing line value"));
    charts->addWidget(ChartBankroll);
    charts->addWidget(ChartClv);
    grid->addWidget(charts, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(2, 2);

    connect(BitBtnFile, &QPushButton::clicked, this, Guarded(this, &TFormBetLedger::BitBtnFileClick));
    connect(BitBtnAdd, &QPushButton::clicked, this, Guarded(this, &TFormBetLedger::BitBtnAddClick));
    connect(BitBtnSave, &QPushButton::clicked, this, Guarded(this, &TFormBetLedger::BitBtnSaveClick));
    connect(BitBtnDelete, &QPushButton::clicked, this, Guarded(this, &TFormBetLedger::BitBtnDeleteClick));
    connect(BitBtnResult, &QPushButton::clicked, this, Guarded(this, &TFormBetLedger::BitBtnResultClick));
    connect(EditResult, &QLineEdit::returnPressed, this, Guarded(this, &TFormBetLedger::BitBtnResultClick));
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunGuarded([&] {
            proxy_->setFilterFixedString(text);
            showScores();
        });
    });
    connect(ComboMethod, &QComboBox::currentIndexChanged, this, Guarded(this, &TFormBetLedger::Reload));
    connect(GridBets->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            Guarded(this, &TFormBetLedger::chooseRow));
    reload_->setSingleShot(true);
    reload_->setInterval(kReloadDelayMs);
    connect(reload_, &QTimer::timeout, this, Guarded(this, &TFormBetLedger::Reload));
    // The first change starts the wait and later ones join it, so that a
    // stream of writes from another program still shows every 150 ms.
    const auto changed = [this] {
        if (!reload_->isActive())
            reload_->start();
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);

    OpenFile(path.isEmpty() ? QString::fromStdString(ledger::DefaultLedgerPath()) : path);
}

TFormBetLedger::~TFormBetLedger() = default;

void TFormBetLedger::OpenFile(const QString& path)
{
    ledger_.reset();
    refusal_.clear();
    model_->setBets({}, method());
    EditFile->setText(path);
    watch();
    if (!QFileInfo::exists(path))
        showScores();
    else if (!openLedger(true))
        ShowWarning(refusal_);
}

// Opening makes the file where there is none: done when a bet is first
// added, so that only using the ledger writes one. A file once refused is
// tried again only when asked (`again`), not each time it changes.
bool TFormBetLedger::openLedger(bool again)
{
    if (ledger_)
        return true;
    if (!refusal_.isEmpty() && !again)
        return false;
    Result<ledger::Ledger> opened = ledger::Ledger::Open(EditFile->text().toStdString());
    if (!opened.ok()) {
        refusal_ = QString::fromStdString(opened.error().message);
        showScores();
        return false;
    }
    refusal_.clear();
    ledger_.emplace(std::move(*opened));
    watch();
    Reload();
    return true;
}

// The file, its write-ahead log and its folder, where the log comes and goes.
void TFormBetLedger::watch()
{
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    const QString path = EditFile->text();
    for (const QString& file : {path, path + QStringLiteral("-wal"), QFileInfo(path).absolutePath()})
        if (QFileInfo::exists(file))
            watcher_->addPath(file);
}

MarginMethod TFormBetLedger::method() const
{
    return MarginMethodNamed(ComboMethod->currentText().toStdString()).value_or(MarginMethod::Basic);
}

void TFormBetLedger::Reload()
{
    if (!ledger_) {
        // Another program may have made the file since.
        if (QFileInfo::exists(EditFile->text()))
            openLedger(false);
        return;
    }
    const std::optional<std::int64_t> chosen = chosenId();
    Result<std::vector<ledger::Bet>> bets = ledger_->Bets();
    if (!bets.ok()) {
        ShowWarning(bets.error().message);
        return;
    }
    model_->setBets(std::move(*bets), method());
    if (chosen) {
        const int row = model_->rowOf(*chosen);
        if (row >= 0) {
            const QModelIndex at = proxy_->mapFromSource(model_->index(row, 0));
            GridBets->selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    // A log made since the last look is watched from now on.
    if (!watcher_->files().contains(EditFile->text() + QStringLiteral("-wal")))
        watch();
    showScores();
}

void TFormBetLedger::showScores()
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(proxy_->rowCount()));
    for (int r = 0; r < proxy_->rowCount(); ++r)
        rows.push_back(proxy_->mapToSource(proxy_->index(r, 0)).row());
    std::sort(rows.begin(), rows.end()); // the model's order is the order placed
    std::vector<const ledger::Bet*> shown;
    shown.reserve(rows.size());
    for (int r : rows)
        shown.push_back(&model_->bet(r));
    const MarginMethod m = method();
    LabelScores->setText(QString::fromStdString(ScoresText(ledger::Score(shown, m), MarginMethodName(m),
                                                           DecimalSeparator())));

    const std::vector<ledger::BankrollPoint> bankroll = ledger::Bankroll(shown, m);
    auto* profit = new QLineSeries;
    profit->setName(QStringLiteral("Profit"));
    auto* expected = new QLineSeries;
    expected->setName(QStringLiteral("Expected from fair CLV"));
    const std::size_t step = Step(bankroll.size());
    for (std::size_t i = 0; i < bankroll.size(); ++i) {
        if (i % step != 0 && i + 1 != bankroll.size())
            continue;
        const double x = static_cast<double>(i + 1);
        profit->append(x, static_cast<double>(bankroll[i].profit) / 100);
        expected->append(x, bankroll[i].expected_profit);
    }
    ShowSeries(ChartBankroll->chart(), {profit, expected}, QStringLiteral("settled bets"), QStringLiteral("money"));

    auto* fair = new QScatterSeries;
    fair->setName(QStringLiteral("Fair CLV (%)"));
    fair->setMarkerSize(6);
    std::vector<double> values;
    for (const ledger::Bet* bet : shown)
        if (const ledger::BetClv clv = ledger::ClosingLineValue(*bet, m); clv.fair)
            values.push_back(*clv.fair * 100);
    const std::size_t clv_step = Step(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        if (i % clv_step == 0 || i + 1 == values.size())
            fair->append(static_cast<double>(i + 1), values[i]);
    ShowSeries(ChartClv->chart(), {fair}, QStringLiteral("bets with a closing book"), QStringLiteral("%"));
}

std::optional<std::int64_t> TFormBetLedger::chosenId() const
{
    const QModelIndex current = GridBets->selectionModel()->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    const int row = proxy_->mapToSource(current).row();
    if (row < 0 || row >= model_->rowCount())
        return std::nullopt;
    return model_->bet(row).id;
}

void TFormBetLedger::chooseRow()
{
    const QModelIndex current = GridBets->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    const ledger::Bet& bet = model_->bet(proxy_->mapToSource(current).row());
    FillForm(ledger::WriteBetRow(bet));
    SpinLeg->setMaximum(std::max<int>(1, static_cast<int>(bet.legs.size())));
}

void TFormBetLedger::FillForm(const ledger::BetRow& row)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        EditColumns[i]->setText(QString::fromStdString(row[i]));
}

ledger::BetRow TFormBetLedger::formRow() const
{
    ledger::BetRow row;
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = EditColumns[i]->text().toStdString();
    return row;
}

void TFormBetLedger::BitBtnFileClick()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Ledger file"), EditFile->text(),
                                                      QStringLiteral("Ledgers (*.sqlite);;All files (*)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        OpenFile(path);
}

void TFormBetLedger::BitBtnAddClick()
{
    Result<ledger::Bet> bet = ledger::ReadBetRow(formRow());
    if (!bet.ok())
        return ShowWarning(bet.error().message);
    if (!openLedger(true))
        return ShowWarning(refusal_);
    Result<std::int64_t> id = ledger_->Add(*bet);
    if (!id.ok())
        return ShowWarning(id.error().message);
    Reload();
    const int row = model_->rowOf(*id);
    GridBets->selectionModel()->setCurrentIndex(proxy_->mapFromSource(model_->index(row, 0)),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFormBetLedger::BitBtnSaveClick()
{
    const std::optional<std::int64_t> id = chosenId();
    if (!ledger_ || !id)
        return ShowWarning(QStringLiteral("Choose the bet to change in the table first."));
    Result<ledger::Bet> bet = ledger::ReadBetRow(formRow());
    if (!bet.ok())
        return ShowWarning(bet.error().message);
    if (Status stored = ledger_->Replace(*id, *bet, "edit", ledger::Who(kProgram)); !stored.ok())
        return ShowWarning(stored.error().message);
    Reload();
}

void TFormBetLedger::BitBtnDeleteClick()
{
    const std::optional<std::int64_t> id = chosenId();
    if (!ledger_ || !id)
        return ShowWarning(QStringLiteral("Choose the bet to delete in the table first."));
    if (!confirm_(QStringLiteral("Delete bet %1? Its history is kept.").arg(*id)))
        return;
    if (Status deleted = ledger_->Delete(*id, ledger::Who(kProgram)); !deleted.ok())
        return ShowWarning(deleted.error().message);
    Reload();
}

void TFormBetLedger::BitBtnResultClick()
{
    const std::optional<std::int64_t> id = chosenId();
    if (!ledger_ || !id)
        return ShowWarning(QStringLiteral("Choose the bet to settle in the table first."));
    const ledger::Bet& bet = model_->bet(model_->rowOf(*id));
    Result<ledger::Bet> settled = ledger::WithLegResult(bet, SpinLeg->value(), EditResult->text().trimmed().toStdString());
    if (!settled.ok())
        return ShowWarning(settled.error().message);
    if (Status stored = ledger_->Replace(*id, *settled, "result", ledger::Who(kProgram)); !stored.ok())
        return ShowWarning(stored.error().message);
    EditResult->clear();
    Reload();
}

} // namespace kestrane
