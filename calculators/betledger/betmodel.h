#pragma once
// The Bet Ledger's table: a model over the bets the library read, each row
// one bet, its texts made only when the view asks for them, so that a ledger
// of a hundred thousand bets shows at once and scrolls freely.

#include "ledger/bet.h"
#include "ledger/clv.h"
#include "odds/margin/method.h"

#include <QAbstractTableModel>

#include <vector>

namespace kestrane {

class BetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a column sorts by (Qt::UserRole): a number, or the text.
    static constexpr int kSortRole = Qt::UserRole;

    explicit BetModel(QObject* parent = nullptr);

    // Shows `bets` (in the order placed), their CLV worked out by `method`.
    void setBets(std::vector<ledger::Bet> bets, MarginMethod method);
    const ledger::Bet& bet(int row) const { return bets_[static_cast<std::size_t>(row)]; }
    const std::vector<ledger::Bet>& bets() const { return bets_; }
    // The row of bet `id`, or -1.
    int rowOf(std::int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ledger::Bet> bets_;
    std::vector<ledger::BetClv> clv_;
};

} // namespace kestrane
