#include "calculators/oddscalc/stringgrid.h"

#include "calculators/common/colours.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

#include <utility>

namespace kestrane {
namespace {

// The grid line is drawn inside each section, after the cell.
constexpr int kGridLine = 1;
constexpr int kBorder = 2;

// Hands every cell to the grid's owner: nothing of the default drawing (its
// selection highlight or text) is ever shown. Over the current cell, while
// the grid has the focus, goes the style's focus frame: the keyboard's place.
class OwnerDrawDelegate final : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setFont(option.font);
        grid_->PaintCell(*painter, index.column(), index.row(), option.rect);
        painter->restore();
        if (option.state & QStyle::State_HasFocus)
            paintFocusFrame(painter, option, index);
    }

private:
    void paintFocusFrame(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Only the keyboard brings the focus here; some styles draw the frame
        // only when told so. The colour it must stand out from: the owner
        // paints its values black on white in every theme.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = TStringGrid::IsFixed(index.column(), index.row()) ? TStringGrid::FixedColor()
                                                                                  : QColor(kWhite);
        grid_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid_);
    }

    const TStringGrid* grid_;
};

// A cell as a screen reader names it: a data cell by its row's and column's
// header texts, followed by what it shows ("EU Odds 1X: 1.38"); a header cell
// by its own text.
class GridItem final : public QTableWidgetItem {
public:
    QVariant data(int role) const override
    {
        if (role != Qt::AccessibleTextRole || TStringGrid::IsFixed(column(), row()))
            return QTableWidgetItem::data(role);
        const QTableWidget* grid = tableWidget();
        QString name = grid->item(row(), 0)->text() + QLatin1Char(' ') + grid->item(0, column())->text();
        if (!text().isEmpty())
            name += QStringLiteral(": ") + text();
        return name;
    }
};

void SetUpHeader(QHeaderView* header, int defaultSize)
{
    header->hide();
    header->setMinimumSectionSize(kGridLine);
    header->setDefaultSectionSize(defaultSize + kGridLine);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int defaultColWidth, int defaultRowHeight,
                         DrawCell drawCell)
    : QTableWidget(rowCount, colCount, parent), drawCell_(std::move(drawCell))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab reaches the grid, where the arrows move a screen reader from cell to
    // cell; the next Tab leaves it. A click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setTabKeyNavigation(false);
    SetUpHeader(horizontalHeader(), defaultColWidth);
    SetUpHeader(verticalHeader(), defaultRowHeight);
    setItemDelegate(new OwnerDrawDelegate(this));
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            auto* item = new GridItem;
            item->setFlags(Qt::ItemIsEnabled);
            setItem(row, col, item);
        }
    }
    for (int col = 0; col < colCount; ++col)
        setHorizontalHeaderItem(col, new QTableWidgetItem);
    for (int row = 0; row < rowCount; ++row)
        setVerticalHeaderItem(row, new QTableWidgetItem);
    // Tab lands on the first value rather than on the empty corner cell.
    setCurrentCell(1, 1);
}

QString TStringGrid::Cell(int col, int row) const
{
    return item(row, col)->text();
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    item(row, col)->setText(text);
    // The hidden headers carry the captions of row 0 and column 0: a screen
    // reader names a column and a row by them.
    if (row == 0)
        horizontalHeaderItem(col)->setText(text);
    if (col == 0)
        verticalHeaderItem(row)->setText(text);
}

void TStringGrid::SetColWidth(int col, int width)
{
    setColumnWidth(col, width + kGridLine);
}

bool TStringGrid::IsFixed(int col, int row)
{
    return col < 1 || row < 1;
}

QColor TStringGrid::FixedColor()
{
    return ButtonFace();
}

void TStringGrid::PaintCell(QPainter& canvas, int col, int row, const QRect& rect) const
{
    canvas.save();
    canvas.setBrush(IsFixed(col, row) ? FixedColor() : WindowColour());
    drawCell_(canvas, col, row, rect);
    canvas.restore();
    if (IsFixed(col, row)) {
        // The raised edge of a header cell goes over whatever the owner drew.
        const QPalette& palette = QApplication::palette();
        canvas.setPen(palette.color(QPalette::Light));
        canvas.drawLine(rect.topLeft(), rect.topRight());
        canvas.drawLine(rect.topLeft(), rect.bottomLeft());
        canvas.setPen(palette.color(QPalette::Dark));
        canvas.drawLine(rect.bottomLeft(), rect.bottomRight());
        canvas.drawLine(rect.topRight(), rect.bottomRight());
    }
}

} // namespace kestrane
