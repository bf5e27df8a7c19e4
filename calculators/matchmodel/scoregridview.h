#pragma once
// The score grid as a heat map: a cell for each score up to six goals a side,
// its colour deeper the likelier the score, its percentage written on it.
// Home goals run down, away goals across, as a bettor reads "2-1".

#include "odds/football/grid.h"

#include <QWidget>

namespace kestrane {

class ScoreGridView final : public QWidget {
    Q_OBJECT
public:
    // The scores shown each way: 0 to 6 goals.
    static constexpr int kShownGoals = 7;

    explicit ScoreGridView(QWidget* parent = nullptr);

    // Shows the grid, or nothing with an empty grid.
    void SetGrid(const football::ScoreGrid& grid, char separator);
    void Clear();
    // The probability drawn in a cell, 0 where the grid is empty.
    double CellProbability(int home, int away) const;
    // The text written on a cell, as the view draws it.
    QString CellCaption(int home, int away) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    football::ScoreGrid grid_;
    char separator_ = '.';
};

} // namespace kestrane
