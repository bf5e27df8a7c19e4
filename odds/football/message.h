#pragma once
// The pieces of the football engine's messages: a typed text quoted (at most
// a screenful of it) and a figure in its shortest exact text.

#include <string>
#include <string_view>

namespace kestrane::football {

// The text in double quotes, cut at 80 characters with "..." after them.
//   QuotedText("0.3") -> "\"0.3\""
std::string QuotedText(std::string_view text);

// The shortest text that reads back as the same double.
//   FigureText(0.1) -> "0.1"   FigureText(-1.0 / 3) -> "-0.3333333333333333"   FigureText(20) -> "20"
std::string FigureText(double value);

} // namespace kestrane::football
