#pragma once
// The Bet Ledger window: the bets of the ledger file in a sortable,
// filterable table, the scores of the bets the filter shows, a form to add
// or change a bet, result entry that settles at once, and two charts: the
// bankroll over time beside the profit the fair closing line value expected,
// and the closing line value of each bet. It follows the file: what another
// program (kestrane-calc ledger add) writes shows here at once.

#include "ledger/betrow.h"
#include "ledger/ledger.h"
#include "odds/margin/method.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QChartView;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class QTimer;

namespace kestrane {

class BetModel;

class TFormBetLedger final : public QWidget {
    Q_OBJECT
public:
    // The ledger at `path`, or at DefaultLedgerPath() when empty.
    explicit TFormBetLedger(QWidget* parent = nullptr, const QString& path = {});
    ~TFormBetLedger() override;

    QLineEdit* EditFile;
    QPushButton* BitBtnFile;
    QLineEdit* EditFilter;
    QComboBox* ComboMethod;
    QTableView* GridBets;
    QLabel* LabelScores;
    QChartView* ChartBankroll;
    QChartView* ChartClv;
    // The Add Bet form: one field a column of the ledger's import file, named
    // Edit and the column's name (EditDate, EditStake, EditOdds, ...).
    std::array<QLineEdit*, ledger::kColumns.size()> EditColumns;
    QPushButton* BitBtnAdd;
    QPushButton* BitBtnSave;
    QPushButton* BitBtnDelete;
    QSpinBox* SpinLeg;
    QLineEdit* EditResult;
    QPushButton* BitBtnResult;

    // Shows the ledger at `path`; a file refused (damaged, not a ledger) is
    // named in the warning box and left as it is. A file not yet there is
    // made when the first bet is added.
    void OpenFile(const QString& path);
    // The form holding `row`, every column of it.
    void FillForm(const ledger::BetRow& row);
    const BetModel& Model() const { return *model_; }

    void BitBtnFileClick();
    void BitBtnAddClick();
    void BitBtnSaveClick();
    void BitBtnDeleteClick();
    void BitBtnResultClick();
    // Reads the ledger again and shows it, keeping the bet chosen.
    void Reload();

    // What asks before a bet is deleted; a question box unless replaced.
    void SetConfirm(std::function<bool(const QString&)> confirm) { confirm_ = std::move(confirm); }

private:
    bool openLedger(bool again);
    void showScores();
    void chooseRow();
    void watch();
    std::optional<std::int64_t> chosenId() const;
    ledger::BetRow formRow() const;
    MarginMethod method() const;

    std::optional<ledger::Ledger> ledger_;
    BetModel* model_;
    QSortFilterProxyModel* proxy_;
    QFileSystemWatcher* watcher_;
    QTimer* reload_;
    std::function<bool(const QString&)> confirm_;
    QString refusal_; // why the file was refused, while it is
};

} // namespace kestrane
