/*
 * Passes a bet row to the ledger window through a single opener shared by the whole process,
 * dropping the row when no opener is set or it returns no window.
 */
#include "calculators/betledger/carry.h"

#include "calculators/betledger/betledger.h"

#include <QDateTime>

namespace kestrane {
namespace {

LedgerOpener& Opener()
{
    static LedgerOpener opener;
    return opener;
}

} // namespace

void SetLedgerOpener(LedgerOpener opener)
{
    Opener() = std::move(opener);
}

void CarryToLedger(const ledger::BetRow& row)
{
    if (!Opener())
        return;
    if (TFormBetLedger* form = Opener()())
        form->FillForm(row);
}

std::string NowPlaced()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

} // namespace kestrane
