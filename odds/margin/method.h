#pragma once
// The ways of taking the bookmaker's margin out of a book's prices.

#include <optional>
#include <string_view>

namespace kestrane {

enum class MarginMethod {
    Basic,        // proportional: each inverse price scaled by the same factor
    Additive,     // the same amount taken off each inverse price
    Power,        // each inverse price raised to the same power
    Shin,         // Shin's model of a bookmaker facing insiders
    OddsRatio,    // the same odds ratio between fair and bookmaker probability
    Wpo,          // margin weights proportional to the odds
    BalancedBook, // Fingleton and Waldron's balanced book
    Jsd,          // the same Jensen-Shannon distance for every outcome
    Goto,         // inverse prices moved in proportion to their standard errors
};

// The method's name on the command line: MarginMethodName(MarginMethod::OddsRatio) -> "or"
std::string_view MarginMethodName(MarginMethod method);

// The method of that name, or none: MarginMethodNamed("shin") -> Shin, MarginMethodNamed("Shin") -> none
std::optional<MarginMethod> MarginMethodNamed(std::string_view name);

// The names in the order the help lists them: "basic, additive, power, shin, or, wpo, bb, jsd, goto"
std::string_view MarginMethodNames();

} // namespace kestrane
