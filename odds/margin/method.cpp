#include "odds/margin/method.h"

#include <array>
#include <utility>

namespace kestrane {
namespace {

constexpr std::array<std::pair<MarginMethod, std::string_view>, 9> kNames{{
    {MarginMethod::Basic, "basic"},
    {MarginMethod::Additive, "additive"},
    {MarginMethod::Power, "power"},
    {MarginMethod::Shin, "shin"},
    {MarginMethod::OddsRatio, "or"},
    {MarginMethod::Wpo, "wpo"},
    {MarginMethod::BalancedBook, "bb"},
    {MarginMethod::Jsd, "jsd"},
    {MarginMethod::Goto, "goto"},
}};

} // namespace

std::string_view MarginMethodName(MarginMethod method)
{
    for (const auto& [known, name] : kNames) {
        if (known == method)
            return name;
    }
    return {};
}

std::optional<MarginMethod> MarginMethodNamed(std::string_view name)
{
    for (const auto& [method, known] : kNames) {
        if (known == name)
            return method;
    }
    return std::nullopt;
}

std::string_view MarginMethodNames()
{
    return "basic, additive, power, shin, or, wpo, bb, jsd, goto";
}

} // namespace kestrane
