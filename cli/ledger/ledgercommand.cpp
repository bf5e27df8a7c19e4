/*
 * Runs one action on the bet ledger and returns the exit status. RunLedger checks the method and
 * grouping names, opens the ledger and calls the Run method for the action. Adding and editing
 * both build a row of texts with GivenRow and have ReadBetRow judge it, the reader that imports
 * use as well, so a typed bet meets the same rules as an imported one. Changes are prepared on a
 * copy and reach the ledger by a single call at the end. Results go to `out`, refusals and the
 * delete question to `err`.
 */
#include "cli/ledger/ledgercommand.h"

#include "calculators/betledger/betledger_core.h"
#include "cli/ledger/betjson.h"
#include "cli/ledger/importfile.h"
#include "ledger/clv.h"
#include "ledger/ledger.h"
#include "ledger/settlebet.h"
#include "odds/cents.h"
#include "odds/margin/method.h"
#include "odds/numtext.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace kestrane::cli {
namespace {

using ledger::Bet;
using ledger::Ledger;

// Exit statuses: kRefused when the ledger, a file or a bet's data stands in the way, kUsage when
// the command itself must be given differently. Success is 0.
constexpr int kRefused = 1;
constexpr int kUsage = 2;
constexpr const char* kProgram = "kestrane-calc";

// One JSON line; a text that is not UTF-8 (a note imported from another
// encoding) keeps its line valid, the bytes that do not read as U+FFFD.
std::string Dumped(const nlohmann::json& json)
{
    // The indent of -1 keeps the object on one line, and `false` leaves UTF-8 unescaped. The
    // library's default handler would throw on a text that is not UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One run of the command. It holds references to RunLedger's arguments, so it must not outlive
// that call; the action methods return the exit status.
struct Run {
    const LedgerRequest& request;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;

    // `after` is joined straight to the message, so callers start it with "; " and use it to say
    // what became of the bet or the import.
    int Refuse(const Error& error, std::string_view after = {}) const
    {
        err << "kestrane-calc ledger: " << error.message << after << '\n';
        return kRefused;
    }

    // Lays the columns given on the command line over `row`, which is empty for Add and the stored
    // bet for Edit; a column not given keeps the row's text. Legs given one by one replace the
    // legs cell, joined by ";": the legs A and B become "A;B".
    ledger::BetRow GivenRow(ledger::BetRow row) const
    {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (request.columns[i])
                row[i] = *request.columns[i];
        if (!request.legs.empty()) {
            row[ledger::kLegs].clear();
            for (const std::string& leg : request.legs)
                row[ledger::kLegs] += (row[ledger::kLegs].empty() ? "" : ";") + leg;
            // When legs replace a stored single, its old price and result would otherwise stay in
            // the row beside them. They are kept only if given in this same command.
            if (!request.columns[ledger::kOdds])
                row[ledger::kOdds].clear();
            if (!request.columns[ledger::kResult])
                row[ledger::kResult].clear();
        } else if (request.columns[ledger::kOdds] && !request.columns[ledger::kLegs]) {
            // A price given to a bet of legs makes it a single.
            row[ledger::kLegs].clear();
        }
        return row;
    }

    // The pointers lead into `bets`, so that vector must stay alive and unchanged while the result
    // is used.
    std::vector<const Bet*> Filtered(const std::vector<Bet>& bets) const
    {
        std::vector<const Bet*> kept;
        kept.reserve(bets.size());
        for (const Bet& bet : bets)
            if (ledger::Matches(request.filter, bet))
                kept.push_back(&bet);
        return kept;
    }

    // For the plain form only; BetJson writes its money with '.' whatever the separator.
    std::string Money(std::int64_t cents) const { return CentsText(cents, request.separator); }

    // Nothing is stored until the row has been read as a valid bet. The ledger hands out the
    // number when it stores the bet.
    int Add(Ledger& book) const
    {
        Result<Bet> bet = ledger::ReadBetRow(GivenRow({}));
        if (!bet.ok())
            return Refuse(bet.error(), "; the bet was not added");
        Result<std::int64_t> id = book.Add(*bet);
        if (!id.ok())
            return Refuse(id.error(), "; the bet was not added");
        // The bet was read before it had its number; without this BetJson would not show the one
        // just given.
        bet->id = *id;
        if (request.json) {
            out << Dumped(BetJson(*bet, *ledger_method)) << '\n';
            return 0;
        }
        out << "bet " << *id << " added: stake " << Money(bet->total_stake_cents) << ", returns "
            << Money(bet->returns_cents) << (bet->settled ? ", profit " + Money(bet->ProfitCents()) : ", open")
            << '\n';
        return 0;
    }

    // The whole input is read and checked before the ledger is touched, so a bad row anywhere
    // stops the import before AddAll.
    int Import(Ledger& book) const
    {
        std::string text;
        if (request.path == "-") {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            std::ifstream file(request.path, std::ios::binary);
            if (!file)
                return Refuse(Error{ErrorKind::Io, "cannot read \"" + request.path + "\""}, "; nothing was imported");
            text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        Result<std::vector<Bet>> bets = ReadImport(text);
        if (!bets.ok())
            return Refuse(bets.error(), "; nothing was imported");
        if (Status stored = book.AddAll(*bets); !stored.ok())
            return Refuse(stored.error(), "; nothing was imported");
        out << "imported " << bets->size() << (bets->size() == 1 ? " bet" : " bets") << '\n';
        return 0;
    }

    int List(const Ledger& book) const
    {
        Result<std::vector<Bet>> bets = book.Bets();
        if (!bets.ok())
            return Refuse(bets.error());
        std::string block;
        for (const Bet* bet : Filtered(*bets)) {
            block += request.json ? Dumped(BetJson(*bet, *ledger_method)) : BetLine(*bet, request.separator);
            block += '\n';
            // Output is gathered and passed on once it exceeds 1 << 16 = 65536 bytes, which bounds
            // the memory a long list takes; the shift binds tighter than the comparison.
            if (block.size() > 1 << 16) {
                out << block;
                block.clear();
            }
        }
        out << block;
        return 0;
    }

    // Serves both "result" (one leg) and "settle" (all legs). It changes the copy that Get
    // returned, and only Replace stores it, so a refusal before that leaves the ledger as it was.
    int SetResults(Ledger& book, bool all_legs) const
    {
        Result<Bet> bet = book.Get(request.id);
        if (!bet.ok())
            return Refuse(bet.error());
        if (all_legs) {
            // Results are matched to legs by position, so the counts must agree: two results for a
            // bet of three legs are refused before any leg is changed.
            if (request.results.size() != bet->legs.size())
                return Refuse(Error{ErrorKind::Input, "bet " + std::to_string(request.id) + " has "
                                                          + std::to_string(bet->legs.size()) + " legs: give a result for each, not "
                                                          + std::to_string(request.results.size())});
            for (std::size_t i = 0; i < bet->legs.size(); ++i)
                bet->legs[i].result = request.results[i];
            if (Status settled = ledger::SettleBet(*bet); !settled.ok())
                return Refuse(settled.error(), "; the bet is unchanged");
        } else {
            // In this form the words are one result, not one for each leg: "x" and "y" become "x
            // y".
            std::string result;
            for (const std::string& word : request.results)
                result += (result.empty() ? "" : " ") + word;
            Result<Bet> settled = ledger::WithLegResult(*bet, request.leg, result);
            if (!settled.ok())
                return Refuse(settled.error(), "; the bet is unchanged");
            *bet = std::move(*settled);
        }
        if (Status stored = book.Replace(request.id, *bet, "result", ledger::Who(kProgram)); !stored.ok())
            return Refuse(stored.error(), "; the bet is unchanged");
        out << "bet " << request.id << (bet->settled ? " settled: returns " : " open: returns so far ")
            << Money(bet->returns_cents) << ", profit " << Money(bet->ProfitCents()) << '\n';
        return 0;
    }

    // The stored bet is written out as a row, overlaid with the given columns and read again, so
    // the edited bet is checked as a whole and not just in the columns that changed.
    int Edit(Ledger& book) const
    {
        Result<Bet> old = book.Get(request.id);
        if (!old.ok())
            return Refuse(old.error());
        Result<Bet> edited = ledger::ReadBetRow(GivenRow(ledger::WriteBetRow(*old)));
        if (!edited.ok())
            return Refuse(edited.error(), "; the bet is unchanged");
        if (Status stored = book.Replace(request.id, *edited, "edit", ledger::Who(kProgram)); !stored.ok())
            return Refuse(stored.error(), "; the bet is unchanged");
        out << "bet " << request.id << " changed\n";
        return 0;
    }

    int Delete(Ledger& book) const
    {
        // Fetched even with --yes, so that an unknown number is refused here; the question also
        // needs the bet to show it.
        Result<Bet> bet = book.Get(request.id);
        if (!bet.ok())
            return Refuse(bet.error());
        if (!request.yes) {
            // Without a terminal there may be nobody to answer, so the command must say --yes.
            // This tests the process's own standard input, not the stream `in`.
            if (isatty(STDIN_FILENO) == 0) {
                err << "kestrane-calc ledger: delete asks first; give --yes to delete bet " << request.id
                    << " without asking\n";
                return kUsage;
            }
            // The question goes to `err` to keep it out of redirected output, and is flushed
            // because the next step waits for the answer.
            err << "Delete bet " << BetLine(*bet, request.separator) << "? [y/N] " << std::flush;
            std::string answer;
            std::getline(in, answer);
            // Any other answer keeps the bet, including an empty line, the end of the input or
            // "YES". Keeping it is a normal outcome with status 0.
            if (answer != "y" && answer != "Y" && answer != "yes") {
                out << "bet " << request.id << " kept\n";
                return 0;
            }
        }
        if (Status deleted = book.Delete(request.id, ledger::Who(kProgram)); !deleted.ok())
            return Refuse(deleted.error(), "; the bet is kept");
        out << "bet " << request.id << " deleted\n";
        return 0;
    }

    int Stats(const Ledger& book) const
    {
        Result<std::vector<Bet>> bets = book.Bets();
        if (!bets.ok())
            return Refuse(bets.error());
        const std::vector<const Bet*> kept = Filtered(*bets);
        const ledger::Scores scores = ledger::Score(kept, *ledger_method);
        // Empty means that no grouping was asked for. That differs from a grouping without groups,
        // which still shows as "groups":[] in the JSON.
        std::optional<std::vector<ledger::Group>> groups;
        // GroupByNamed can be dereferenced here because RunLedger has already refused names it
        // does not know.
        if (!request.by.empty())
            groups = ledger::ScoreGroups(kept, *ledger::GroupByNamed(request.by), *ledger_method);
        if (request.json) {
            nlohmann::json json = ScoresJson(scores);
            json["method"] = request.method;
            if (groups) {
                json["by"] = request.by;
                json["groups"] = nlohmann::json::array();
                for (const ledger::Group& group : *groups) {
                    nlohmann::json member = ScoresJson(group.scores);
                    member["key"] = group.key;
                    json["groups"].push_back(std::move(member));
                }
            }
            out << Dumped(json) << '\n';
            return 0;
        }
        out << ScoresText(scores, request.method, request.separator);
        if (groups) {
            for (const ledger::Group& group : *groups)
                out << '\n' << request.by << " = " << group.key << '\n'
                    << ScoresText(group.scores, request.method, request.separator);
        }
        return 0;
    }

    int Export(const Ledger& book) const
    {
        Result<std::vector<Bet>> bets = book.Bets();
        if (!bets.ok())
            return Refuse(bets.error());
        // Sorting and WriteExport need the bets themselves, so the kept ones are copied out from
        // behind their pointers.
        std::vector<Bet> kept;
        for (const Bet* bet : Filtered(*bets))
            kept.push_back(*bet);
        // In the order stored, so that an import into an empty ledger gives each bet its number again.
        std::sort(kept.begin(), kept.end(), [](const Bet& a, const Bet& b) { return a.id < b.id; });
        const std::string text = WriteExport(kept);
        if (request.path.empty() || request.path == "-") {
            out << text;
            return 0;
        }
        std::ofstream file(request.path, std::ios::binary | std::ios::trunc);
        file << text;
        // Closing first writes out what is still buffered, so the one test below covers a failed
        // open, write or close. A full disk may show only at this point.
        file.close();
        if (!file)
            return Refuse(Error{ErrorKind::Io, "cannot write \"" + request.path + "\""});
        return 0;
    }

    int History(const Ledger& book) const
    {
        Result<std::vector<ledger::AuditEntry>> entries = book.History(request.id);
        if (!entries.ok())
            return Refuse(entries.error());
        for (const ledger::AuditEntry& e : *entries) {
            if (request.json) {
                // The pairs in braces become one JSON object, which Dumped puts on a line of its
                // own.
                out << Dumped({{"at", e.at}, {"who", e.who}, {"action", e.action}, {"field", e.field},
                               {"old", e.old_text}, {"new", e.new_text}})
                    << '\n';
            } else {
                out << e.at << ' ' << e.who << ' ' << e.action;
                // An entry that names a field shows its old and new text; one without a field has
                // only its old text shown.
                if (!e.field.empty())
                    out << ' ' << e.field << ": \"" << e.old_text << "\" -> \"" << e.new_text << '"';
                else
                    out << ": " << e.old_text;
                out << '\n';
            }
        }
        return 0;
    }

    // Filled last in RunLedger's braces, so it must stay the last member. The methods dereference
    // it without a test because RunLedger returns before calling them when it is empty.
    std::optional<MarginMethod> ledger_method;
};

} // namespace

int RunLedger(const LedgerRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The method is looked up and checked for every action, also those that never use it.
    Run run{request, in, out, err, MarginMethodNamed(request.method)};
    if (!run.ledger_method) {
        err << "kestrane-calc ledger: --method " << request.method << " is not one of " << MarginMethodNames() << '\n';
        return kUsage;
    }
    // Both names are checked before the ledger is opened, so a misspelt option is reported without
    // touching the file.
    if (!request.by.empty() && !ledger::GroupByNamed(request.by)) {
        err << "kestrane-calc ledger: --by " << request.by
            << " is not one of bookmaker, sport, market, tag, bet, status, month\n";
        return kUsage;
    }
    // The open ledger lives in `book` until the return, and the methods only borrow it.
    Result<Ledger> book = Ledger::Open(request.file.empty() ? ledger::DefaultLedgerPath() : request.file);
    if (!book.ok())
        return run.Refuse(book.error());
    switch (request.action) {
    case LedgerAction::kAdd:
        return run.Add(*book);
    case LedgerAction::kImport:
        return run.Import(*book);
    case LedgerAction::kList:
        return run.List(*book);
    case LedgerAction::kResult:
        return run.SetResults(*book, false);
    case LedgerAction::kSettle:
        return run.SetResults(*book, true);
    case LedgerAction::kEdit:
        return run.Edit(*book);
    case LedgerAction::kDelete:
        return run.Delete(*book);
    case LedgerAction::kStats:
        return run.Stats(*book);
    case LedgerAction::kExport:
        return run.Export(*book);
    case LedgerAction::kBackup:
        if (Status copied = book->Backup(request.path); !copied.ok())
            return run.Refuse(copied.error());
        out << "backed up to " << request.path << '\n';
        return 0;
    case LedgerAction::kHistory:
        return run.History(*book);
    }
    // Reached only when `action` holds none of the values listed above.
    return kUsage;
}

} // namespace kestrane::cli
