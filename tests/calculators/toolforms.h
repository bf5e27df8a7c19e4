#pragma once
// The Tools menu's calculator forms, made by caption, for the window tests
// that run one check over all three.

#include <QString>
#include <QWidget>

#include <memory>

namespace kestrane::testing {

// A new form of the Tools window of that caption.
//   MakeToolForm("Lay and Hedge") -> a TFormLayHedge
std::unique_ptr<QWidget> MakeToolForm(const QString& caption);

} // namespace kestrane::testing
