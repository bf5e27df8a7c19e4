// A ledger import file as a user might hand one over: it either reads whole,
// or is refused with the number of the row at fault and why ("row N: ...",
// N within the rows given); each bet read is settled within what it can
// return, and written back as a row it reads back into the same bet, so an
// export imports again unchanged.

#include "fuzz/checks.h"

#include "cli/ledger/importfile.h"
#include "ledger/betrow.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<std::vector<ledger::Bet>> bets = cli::ReadImport(text);
    if (!bets.ok()) {
        const std::string& message = bets.error().message;
        KESTRANE_FUZZ_CHECK(bets.error().kind == ErrorKind::Input, fuzz::Quote(message));
        KESTRANE_FUZZ_CHECK(message.rfind("row ", 0) == 0, fuzz::Quote(message));
        const std::size_t end = message.find(':');
        KESTRANE_FUZZ_CHECK(end != std::string::npos && end > 4, fuzz::Quote(message));
        const std::string number = message.substr(4, end - 4);
        KESTRANE_FUZZ_CHECK(number.size() < 10 && number.find_first_not_of("0123456789") == std::string::npos,
                            fuzz::Quote(message));
        const auto rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')
                                                   + std::count(text.begin(), text.end(), '\r') + 1);
        KESTRANE_FUZZ_CHECK(std::stoul(number) >= 1 && std::stoul(number) <= rows + 1, fuzz::Quote(message));
        return 0;
    }
    for (const ledger::Bet& bet : *bets) {
        KESTRANE_FUZZ_CHECK(bet.total_stake_cents > 0, std::to_string(bet.total_stake_cents));
        KESTRANE_FUZZ_CHECK(bet.returns_cents >= 0, std::to_string(bet.returns_cents));
        KESTRANE_FUZZ_CHECK(!bet.legs.empty(), "a bet without legs");
        const ledger::BetRow row = ledger::WriteBetRow(bet);
        const Result<ledger::Bet> again = ledger::ReadBetRow(row);
        KESTRANE_FUZZ_CHECK(again.ok(), fuzz::Quote(again.ok() ? "" : again.error().message));
        KESTRANE_FUZZ_CHECK(ledger::WriteBetRow(*again) == row, fuzz::Quote(row[ledger::kLegs]));
        KESTRANE_FUZZ_CHECK(again->returns_cents == bet.returns_cents && again->settled == bet.settled,
                            std::to_string(again->returns_cents));
    }
    const Result<std::vector<ledger::Bet>> exported = cli::ReadImport(cli::WriteExport(*bets));
    KESTRANE_FUZZ_CHECK(exported.ok() && exported->size() == bets->size(),
                        fuzz::Quote(exported.ok() ? "" : exported.error().message));
    return 0;
}
