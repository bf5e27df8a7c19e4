/*
 * Paints a football score grid as a heat map. SetGrid and Clear only replace the stored grid and
 * request a repaint; paintEvent later reads that state through CellProbability and CellCaption.
 * Colours are scaled to the likeliest score on show, so they compare cells within one grid, not
 * between two grids.
 */
#include "calculators/matchmodel/scoregridview.h"

#include "calculators/matchmodel/matchmodel_core.h"

#include <QPainter>

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kHeading = 16; // the goal numbers along the top and the left

// White for no chance, through to a deep red at the likeliest score; the
// text turns white where the cell is dark enough to need it.
QColor Heat(double share)
{
    // Green and blue fade together: a share of 0.5 gives 127 for both, a mid red. The clamp keeps
    // them within 0 to 255.
    const int fade = static_cast<int>(255 * (1 - std::clamp(share, 0.0, 1.0)));
    return QColor(255, fade, fade);
}

} // namespace

ScoreGridView::ScoreGridView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScoreGrid"));
    setAccessibleName(QStringLiteral("Score grid"));
    setAccessibleDescription(QStringLiteral("Home goals down, away goals across, each score's probability in per cent"));
}

void ScoreGridView::SetGrid(const football::ScoreGrid& grid, char separator)
{
    grid_ = grid;
    separator_ = separator;
    update();
}

void ScoreGridView::Clear()
{
    grid_ = {};
    update();
}

double ScoreGridView::CellProbability(int home, int away) const
{
    // A grid smaller than the view reads as 0 beyond its edge. Only the upper bound is tested, so
    // goals must not be negative.
    if (home >= grid_.size || away >= grid_.size)
        return 0;
    return grid_.at(home, away);
}

QString ScoreGridView::CellCaption(int home, int away) const
{
    if (grid_.size == 0)
        return {};
    return QString::fromStdString(CellText(CellProbability(home, away), separator_));
}

void ScoreGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Whole-pixel cells: a width of 300 gives (300 - 16) / 7 = 40, and the 4 pixels left over stay
    // blank at the right.
    const int cellWidth = (width() - kHeading) / kShownGoals;
    const int cellHeight = (height() - kHeading) / kShownGoals;
    painter.setPen(palette().windowText().color());
    for (int goals = 0; goals < kShownGoals; ++goals) {
        painter.drawText(QRect(kHeading + goals * cellWidth, 0, cellWidth, kHeading), Qt::AlignCenter,
                         QString::number(goals));
        painter.drawText(QRect(0, kHeading + goals * cellHeight, kHeading, cellHeight), Qt::AlignCenter,
                         QString::number(goals));
    }
    // An empty grid still shows its headings.
    if (grid_.size == 0)
        return;
    double likeliest = 0;
    for (int i = 0; i < kShownGoals; ++i)
        for (int j = 0; j < kShownGoals; ++j)
            likeliest = std::max(likeliest, CellProbability(i, j));
    for (int i = 0; i < kShownGoals; ++i) {
        for (int j = 0; j < kShownGoals; ++j) {
            // One pixel short each way, so the window colour shows between cells as grid lines.
            const QRect cell(kHeading + j * cellWidth, kHeading + i * cellHeight, cellWidth - 1, cellHeight - 1);
            // The test avoids dividing by zero when every shown score has probability 0; all cells
            // then stay white.
            const double share = likeliest > 0 ? CellProbability(i, j) / likeliest : 0;
            painter.fillRect(cell, Heat(share));
            painter.setPen(share > 0.6 ? Qt::white : Qt::black);
            painter.drawText(cell, Qt::AlignCenter, CellCaption(i, j));
        }
    }
}

} // namespace kestrane
