#pragma once
// The Fair Odds window's computation: a book of 2 to 30 prices with the
// bookmaker's margin taken out by one of the margin methods, the fair odds in
// the notation the user picks, the stakes that split a budget over the book,
// and the Kelly stake of one outcome at the user's own probability.

#include "calculators/common/fieldwrite_core.h"
#include "odds/margin/fairodds.h"
#include "odds/margin/method.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

inline constexpr std::size_t kFairOddsRows = kMostPrices;

// The methods in the order the window offers them, each with its caption and
// the line that tells a user what it does.
struct MethodChoice {
    MarginMethod method;
    std::string_view caption;
    std::string_view description;
};
inline constexpr std::array<MethodChoice, 9> kMethodChoices{{
    {MarginMethod::Basic, "Basic", "Every inverse price scaled down by the same factor"},
    {MarginMethod::Additive, "Additive", "The same amount (the shift) taken off every inverse price"},
    {MarginMethod::Power, "Power", "Every inverse price q taken to the same power: q^(1/k)"},
    {MarginMethod::Shin, "Shin", "Shin's model of a bookmaker facing insiders, who hold a share z of the money"},
    {MarginMethod::OddsRatio, "Odds ratio", "The same odds ratio c between every fair and bookmaker's probability"},
    {MarginMethod::Wpo, "WPO", "Margin weights proportional to the odds"},
    {MarginMethod::BalancedBook, "Balanced book", "Fingleton and Waldron's balanced book, with an insiders' share z"},
    {MarginMethod::Jsd, "JSD", "The same Jensen-Shannon distance for every outcome"},
    {MarginMethod::Goto, "Goto", "Inverse prices moved in proportion to their standard errors"},
}};

// The notations the fair odds can be shown in, in the window's order.
enum class FairNotation { EU, UK, UKQuoted, US, HongKong, Malay, Indonesian };
struct NotationChoice {
    FairNotation notation;
    std::string_view caption;
};
inline constexpr std::array<NotationChoice, 7> kFairNotations{{
    {FairNotation::EU, "EU"},
    {FairNotation::UK, "UK"},
    {FairNotation::UKQuoted, "UK, quoted"},
    {FairNotation::US, "US"},
    {FairNotation::HongKong, "HK"},
    {FairNotation::Malay, "Malay"},
    {FairNotation::Indonesian, "Indonesian"},
}};

// Fair odds (EU, above 1) in a notation, as `kestrane-calc fair` shows EU odds
// and `kestrane-calc formats` shows the others: EU and the Asian odds with two
// decimals, UK as the converter's fraction of thousandths, UK quoted as the
// conventional fraction nearest the odds (none beyond 1000), US as the
// converter's moneyline from it (no "+"). Empty where the notation has no
// text for the odds: a fraction of thousandths beyond 32 bits, a moneyline of
// 1 (0/1), the Asian odds of 1 (a probability that rounds to 1 gives it).
//   FairOddsText(1.5, EU, '.') -> "1.50"        FairOddsText(1.5, UK, '.') -> "1/2"
//   FairOddsText(1.5, US, '.') -> "-200"        FairOddsText(3.0, US, '.') -> "200"
//   FairOddsText(1.5, HongKong, ',') -> "0,50"  FairOddsText(3.0, Malay, '.') -> "-0.50"
//   FairOddsText(1.5, Indonesian, '.') -> "-2.00"
//   FairOddsText(4.3183, UK, '.') -> "1659/500"  FairOddsText(3e6, UK, '.') -> ""
//   FairOddsText(1.0, Malay, '.') -> ""          FairOddsText(1.67, UKQuoted, '.') -> "4/6"
std::string FairOddsText(double odds, FairNotation notation, char separator);

// The window's fields: each control's name, and its caption, which is also
// the name a screen reader speaks. Rows are numbered from 1.
//   FairOddsField(FairColumn::Price, 3) -> {"EditPrice3", "Price 3"}
enum class FairColumn { Price, Probability, Odds, Stake };
FieldName FairOddsField(FairColumn column, std::size_t row);
inline constexpr FieldName kFairMargin{"EditMargin", "Margin (%)", "Margin"};
inline constexpr FieldName kFairParameter{"EditParameter", "Parameter"};
inline constexpr FieldName kFairBudget{"EditBudget", "Budget"};
inline constexpr FieldName kFairYourProbability{"EditYourProbability", "Your probability (%)"};
inline constexpr FieldName kFairBankroll{"EditBankroll", "Bankroll"};
inline constexpr FieldName kFairKellyFraction{"EditKellyFraction", "Kelly fraction"};
inline constexpr FieldName kFairKellyStake{"EditKellyStake", "Kelly stake"};
// Every field above: the rows' columns in row order, then the others.
std::span<const FieldName> FairOddsFields();

// What "Remove Margin" reads: the choices and every input field's text.
struct FairOddsTexts {
    MarginMethod method = MarginMethod::Basic;
    FairNotation notation = FairNotation::EU;
    std::array<std::string, kFairOddsRows> prices;
    std::string budget;
    std::size_t kelly_outcome = 1; // the row whose price the Kelly stake is for
    std::string your_probability;
    std::string bankroll;
    std::string kelly_fraction = "1";
};

// The outcome, and the warnings that belong to no field: each shown in the
// warning box, in order, after the outcome is applied. No field is emptied
// for them, so a bad input is kept for the user to mend.
struct FairOddsOutcome {
    Outcome outcome;
    std::vector<std::string> warnings;
    friend bool operator==(const FairOddsOutcome&, const FairOddsOutcome&) = default;
};

// "Remove Margin". The book is the rows up to the last price typed, 2 to 30
// of them, each a price above 1 (ReadPrice's messages); a bad book warns for
// each bad price and writes nothing. Otherwise every result field is written
// or emptied: per row the fair probability (%) and the fair odds in the chosen
// notation (emptied, with the command line's warning, where the method gives
// no valid probabilities), the margin (%) and the method's parameter as
// `kestrane-calc fair` shows them; the stakes of `kestrane-calc stakes` in
// whole cents when a budget is typed; and the Kelly stake of
// `kestrane-calc kelly` at the chosen row's price when a probability and a
// bankroll are typed. A budget or Kelly figure that cannot be used warns and
// leaves its results empty.
//   method shin, prices {"4.20", "3.70", "1.95"}, budget "100"
//     -> Fair probability 23.16, 26.36, 50.49; Fair odds 4.32, 3.79, 1.98; Margin 2.12;
//        Parameter 0.0106080581550236; Stake 23.32, 26.47, 50.21 (the stakes command's split)
//   method additive, prices {"1.1494252873563218", "5", "10", "20", "50", "100"}
//     -> probabilities, odds and Parameter emptied, Margin 373.15,
//        warning "No valid probabilities by additive: outcome 6 would get a probability of 0 or below"
//   prices {"2", "", "0.5"} -> warnings "Price 2 is empty", "Price 3 \"0.5\" is not above 1", nothing written
FairOddsOutcome RemoveMargin(const FairOddsTexts& texts, char separator);

} // namespace kestrane
