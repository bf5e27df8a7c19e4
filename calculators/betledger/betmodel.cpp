/*
 * Serves the bets to Qt views as a flat table. bets_ and clv_ run in parallel, entry i of each
 * describing row i, and only setBets changes them. CLV is worked out once there, while cell texts
 * are made anew on each request.
 */
#include "calculators/betledger/betmodel.h"

#include "calculators/betledger/betledger_core.h"
#include "calculators/common/systemseparator.h"

namespace kestrane {

BetModel::BetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void BetModel::setBets(std::vector<ledger::Bet> bets, MarginMethod method)
{
    // Both vectors must be filled before endResetModel, because attached views may ask for cells
    // as soon as it signals.
    beginResetModel();
    bets_ = std::move(bets);
    clv_.clear();
    clv_.reserve(bets_.size());
    for (const ledger::Bet& bet : bets_)
        clv_.push_back(ledger::ClosingLineValue(bet, method));
    endResetModel();
}

// The first match in a linear search, as a row of this model; a view behind a sorting proxy has to
// map it.
int BetModel::rowOf(std::int64_t id) const
{
    for (std::size_t i = 0; i < bets_.size(); ++i)
        if (bets_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int BetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(bets_.size());
}

int BetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kBetColumnCount);
}

QVariant BetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<BetColumn>(index.column());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(BetCellText(bets_[row], clv_[row], column, DecimalSeparator()));
    if (role == kSortRole) {
        switch (column) {
        case BetColumn::Id:
        case BetColumn::Stake:
        case BetColumn::Returns:
        case BetColumn::Profit:
        case BetColumn::ClvRaw:
        case BetColumn::ClvFair:
            return BetSortValue(bets_[row], clv_[row], column);
        default:
            // A fixed point keeps the sort text independent of the system's separator.
            return QString::fromStdString(BetCellText(bets_[row], clv_[row], column, '.'));
        }
    }
    // Leans on the enum's order: everything from Stake on is a figure, except Status.
    if (role == Qt::TextAlignmentRole && column >= BetColumn::Stake && column != BetColumn::Status)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant BetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return QString::fromUtf8(BetColumnHeading(static_cast<BetColumn>(section)).data());
}

} // namespace kestrane
