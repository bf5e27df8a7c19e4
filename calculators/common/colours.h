#pragma once
// The calculators' field colours, in one place.

#include <QColor>

class QWidget;

namespace kestrane {

inline const QColor kWhite{255, 255, 255};
inline const QColor kLightYellow{255, 255, 128}; // stakes, totals, probabilities, margin
inline const QColor kLightAqua{128, 255, 255};   // win pays
inline const QColor kLightGreen{128, 255, 128};  // a profit
inline const QColor kLightRed{255, 128, 128};    // a loss, or no profit at all

QColor ButtonFace();   // an inactive column
QColor WindowColour(); // the system's window background

// The background an input or result field is drawn on, in every state.
void SetBackground(QWidget* field, const QColor& colour);
QColor Background(const QWidget* field);

} // namespace kestrane
