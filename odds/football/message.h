#pragma once
// A figure as the football engine's messages show it (a typed text is
// quoted by odds/inputerror.h's Quoted).

#include <string>
#include <string_view>

namespace kestrane::football {

// The shortest text that reads back as the same double.
//   FigureText(0.1) -> "0.1"   FigureText(-1.0 / 3) -> "-0.3333333333333333"   FigureText(20) -> "20"
std::string FigureText(double value);

} // namespace kestrane::football
