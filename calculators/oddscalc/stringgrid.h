#pragma once
// A grid of texts with one fixed header row and one fixed header column, whose
// cells are painted entirely by its owner; the grid adds only the style's focus
// frame on its current cell while it has the focus. Cells are addressed (column, row).
// A screen reader names a data cell after its row and column headers and reads
// its text with it ("EU Odds 1X: 1.38").

#include <QTableWidget>

#include <functional>

class QPainter;

namespace kestrane {

class TStringGrid final : public QTableWidget {
    Q_OBJECT
public:
    // Paints one cell into rect. The painter's brush is already the grid's
    // colour for that cell: the header colour for a fixed cell, the window
    // colour for any other.
    using DrawCell = std::function<void(QPainter& canvas, int col, int row, const QRect& rect)>;

    // colCount x rowCount cells of the given default size, not counting the
    // 1-pixel grid line that follows every cell.
    //   TStringGrid(parent, 7, 5, 45, 20, draw) -> 7 columns 45 wide, 5 rows 20 high
    TStringGrid(QWidget* parent, int colCount, int rowCount, int defaultColWidth, int defaultRowHeight,
                DrawCell drawCell);

    // The text of a cell; "" for a cell never written.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    void SetColWidth(int col, int width);
    // The header row and column: row 0 and column 0.
    static bool IsFixed(int col, int row);
    static QColor FixedColor();

    void PaintCell(QPainter& canvas, int col, int row, const QRect& rect) const;

private:
    DrawCell drawCell_;
};

} // namespace kestrane
