/*
 * Checks the odds calculator form from the outside: its starting state, the pixel layout of its
 * grid, the editing of counts, results, failures, focus and what a screen reader is told. Counts
 * go into six edit fields, a click on BitBtnCalcOdds computes, and the results are read back from
 * the grid, whose row 0 and column 0 hold captions. A RecordingSeam lets a test read the warnings
 * and look at the form while one is shown. Tests that measure or grab the grid first wait until
 * the window is exposed or active.
 */
#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddscalc/stringgrid.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>

using kestrane::TFormOddsCalc;
using kestrane::TStringGrid;
using kestrane::testing::RecordingSeam;

namespace {

// Results occupy columns 1 to 6 and rows 1 to 4; with the caption row and column the grid is 7 by
// 5.
constexpr int kMarkets = 6;
constexpr int kResultRows = 4;

// Expects six counts: home wins, draws and losses, then the same for the away team. setText
// bypasses the digits-only rule for typing, which is how values such as 1.5 and -1 reach the
// calculation.
void SetCounts(TFormOddsCalc& form, const QStringList& counts)
{
    QLineEdit* const fields[] = {form.EditHW, form.EditHD, form.EditHL, form.EditAW, form.EditAD, form.EditAL};
    for (int i = 0; i < 6; ++i)
        fields[i]->setText(counts[i]);
}

// The 24 result cells, column by column.
QStringList ResultCells(const TStringGrid& grid)
{
    // The cell at column c and row r becomes entry (c - 1) * 4 + (r - 1): column 2, row 1 is entry
    // 4, and entries 0 to 3 are the whole first column.
    QStringList cells;
    for (int col = 1; col <= kMarkets; ++col)
        for (int row = 1; row <= kResultRows; ++row)
            cells << grid.Cell(col, row);
    return cells;
}

// Holds 24 null strings. QString treats null and empty as equal, so the list matches cells never
// filled as well as cells emptied again.
const QStringList kNoResults(kMarkets * kResultRows);

// Column 1 to 6, rows EU, UK, US, probability, of the records 10 5 5 and 6 6 8.
const QStringList kFirstExample{
    "2.22", "11 / 9",  "122",  "45", "3.64", "29 / 11", "264",  "28", "3.64", "29 / 11", "264",  "28",
    "1.38", "11 / 29", "-264", "72", "1.82", "9 / 11",  "-122", "55", "1.38", "11 / 29", "-264", "72"};

// Takes column before row, like Cell, while the model's index takes row before column. The result
// is in viewport coordinates, so clicks and grabs that use it must go to the viewport, not to the
// grid.
QRect CellRect(const TStringGrid& grid, int col, int row)
{
    return grid.visualRect(grid.model()->index(row, col));
}

} // namespace

class OddsCalcWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void startsWithZeroCountsHeadersAndAnEmptyGrid()
    {
        TFormOddsCalc form;
        QCOMPARE(form.objectName(), QStringLiteral("FormOddsCalc"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Odds Calculator"));
        QCOMPARE(form.size(), QSize(361, 224));
        QCOMPARE(form.BitBtnCalcOdds->text(), QStringLiteral("Calculate Odds"));
        for (QLineEdit* field : {form.EditHW, form.EditHD, form.EditHL, form.EditAW, form.EditAD, form.EditAL})
            QCOMPARE(field->text(), QStringLiteral("0"));

        const TStringGrid& grid = *form.StringGrid;
        QCOMPARE(grid.columnCount(), 7);
        QCOMPARE(grid.rowCount(), 5);
        const QStringList markets{"1", "X", "2", "1X", "X2", "12"};
        for (int col = 1; col <= kMarkets; ++col)
            QCOMPARE(grid.Cell(col, 0), markets[col - 1]);
        const QStringList rows{"EU Odds", "UK Odds", "US Odds", "Probability (%)"};
        for (int row = 1; row <= kResultRows; ++row)
            QCOMPARE(grid.Cell(0, row), rows[row - 1]);
        QCOMPARE(grid.Cell(0, 0), QString());
        QCOMPARE(ResultCells(grid), kNoResults);
    }

    void cellsAndLinesFillTheGridExactly()
    {
        TFormOddsCalc form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const TStringGrid& grid = *form.StringGrid;
        QCOMPARE(grid.geometry(), QRect(0, 80, 361, 109));
        // The frame takes 2 pixels on each side: 361 - 4 = 357 and 109 - 4 = 105. The cells fill
        // that exactly: 80 + 1 for the captions plus 6 * (45 + 1) for the markets is 357, and 5 *
        // (20 + 1) is 105. With the scroll bars off, a wider column or higher row would be cut
        // off.
        QCOMPARE(grid.viewport()->size(), QSize(357, 105));
        // Each cell is followed by its 1-pixel grid line.
        QCOMPARE(CellRect(grid, 0, 1).size(), QSize(80, 20));
        QCOMPARE(CellRect(grid, 6, 4).size(), QSize(45, 20));
        QCOMPARE(grid.horizontalHeader()->length(), 357);
        QCOMPARE(grid.verticalHeader()->length(), 105);
    }

    void emptiedCountReadsZero_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* name : {"EditHW", "EditHD", "EditHL", "EditAW", "EditAD", "EditAL"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void emptiedCountReadsZero()
    {
        QFETCH(QString, field);
        TFormOddsCalc form;
        // findChild goes by objectName, so each field must carry its member's name as its object
        // name.
        auto* edit = form.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        // A field can be emptied in two ways, and both must leave a 0: Backspace on the last
        // digit, for which setText leaves the cursor at the end, and Delete on a full selection.
        edit->setText(QStringLiteral("7"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        edit->setText(QStringLiteral("12"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }

    void countsTakeDigitsOnly()
    {
        TFormOddsCalc form;
        // With the initial 0 selected, the first digit replaces it; otherwise the text would begin
        // with that 0.
        form.EditHD->selectAll();
        QTest::keyClicks(form.EditHD, QStringLiteral("1a-2.5"));
        QCOMPARE(form.EditHD->text(), QStringLiteral("125"));
    }

    void calculationFillsTheGrid()
    {
        RecordingSeam seam;
        TFormOddsCalc form;
        // One side's wins are added to the other's losses: 10 + 8 = 18 for 1, 5 + 6 = 11 for X, 5
        // + 6 = 11 for 2, 40 in all. So market 1 has 18 / 40 = 45 %, EU odds 40 / 18 = 2.22 and UK
        // odds 22 / 18 = 11 / 9. Rounding shows in X, where 27.5 % reads 28, and in 1X, where 72.5
        // % reads 72: each half goes to the even neighbour.
        SetCounts(form, {"10", "5", "5", "6", "6", "8"});
        QTest::mouseClick(form.BitBtnCalcOdds, Qt::LeftButton);
        QCOMPARE(ResultCells(*form.StringGrid), kFirstExample);
        QCOMPARE(seam.warnings, QStringList());
        // The counts stay as typed.
        QCOMPARE(form.EditHW->text(), QStringLiteral("10"));
    }

    // Columns are filled from left to right, so the place of the failure decides which cells hold
    // a result afterwards.
    void failureKeepsOnlyTheCellsBeforeIt_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("cells");
        // A pasted count that is not a whole number.
        QTest::newRow("count 1.5") << QStringList{"10", "5", "5", "6", "1.5", "8"} << kNoResults;
        // H = 0 fails at the first cell.
        QTest::newRow("home market count 0") << QStringList{"1", "1", "1", "1", "1", "-1"} << kNoResults;
        // D = 0 fails at the second column.
        QStringList firstColumn = kNoResults;
        // The sums are 2 + 1 = 3 for 1, 1 - 1 = 0 for X and 1 + 1 = 2 for 2, 5 in all. Market 1 is
        // still worked out: 5 / 3 = 1.67, 2 / 3, -150 and 60 %.
        firstColumn[0] = "1.67";
        firstColumn[1] = "2 / 3";
        firstColumn[2] = "-150";
        firstColumn[3] = "60";
        QTest::newRow("draw market count 0") << QStringList{"2", "1", "1", "1", "-1", "1"} << firstColumn;
        // 2147483647 is the largest signed 32-bit number, so adding the away losses of 1 goes past
        // it before the first cell is written.
        QTest::newRow("sum beyond 32 bits") << QStringList{"2147483647", "1", "1", "1", "1", "1"} << kNoResults;
    }

    void failureKeepsOnlyTheCellsBeforeIt()
    {
        QFETCH(QStringList, counts);
        QFETCH(QStringList, cells);
        RecordingSeam seam;
        TFormOddsCalc form;
        // A first calculation with the initial zeros fills the whole grid, so anything left over
        // from it would show up below. All counts at 0 are thus no failure, unlike a single market
        // at 0.
        QTest::mouseClick(form.BitBtnCalcOdds, Qt::LeftButton);
        QCOMPARE(ResultCells(*form.StringGrid).count(QString()), 0);

        SetCounts(form, counts);
        QStringList shownWithWarning;
        // Runs while the warning is up and copies the grid at that moment. Comparing this copy as
        // well as the final grid shows that old results are gone before the user sees the warning,
        // not just after closing it.
        seam.whileWarningShown = [&](const QString&) { shownWithWarning = ResultCells(*form.StringGrid); };
        QTest::mouseClick(form.BitBtnCalcOdds, Qt::LeftButton);
        // Comparing the whole list also requires that there was exactly one warning.
        QCOMPARE(seam.warnings, QStringList{QStringLiteral("Invalid number")});
        // No result of the earlier calculation is left beside the warning.
        QCOMPARE(shownWithWarning, cells);
        QCOMPARE(ResultCells(*form.StringGrid), cells);
        QCOMPARE(QStringList({form.EditHW->text(), form.EditHD->text(), form.EditHL->text(), form.EditAW->text(),
                              form.EditAD->text(), form.EditAL->text()}),
                 counts);
    }

    // Tab takes a screen reader into the grid; clicks and typing change nothing.
    void gridTakesTabFocusButNoClicksOrEditing()
    {
        TFormOddsCalc form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TStringGrid& grid = *form.StringGrid;
        QVERIFY(grid.isEnabled());
        // TabFocus leaves out focus by click, which is why the grid must still be without focus
        // after the clicks below.
        QCOMPARE(grid.focusPolicy(), Qt::TabFocus);
        // With tab navigation on, Tab would move from cell to cell and the keyboard could not
        // leave the grid by it.
        QVERIFY(!grid.tabKeyNavigation());
        QCOMPARE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        form.BitBtnCalcOdds->click();
        const QPoint cell = CellRect(grid, 2, 2).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(!grid.hasFocus());
        grid.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&grid, QStringLiteral("9"));
        // F2 is the usual edit key of Qt's item views, and an editor would appear as a child
        // widget of the viewport.
        QTest::keyClick(&grid, Qt::Key_F2);
        QTest::keyClick(&grid, Qt::Key_Down);
        QVERIFY(grid.selectedItems().isEmpty());
        QVERIFY(grid.viewport()->findChildren<QWidget*>().isEmpty()); // no cell editor opened
        // Calculated from zero counts, where the three outcomes come out equally likely: X has one
        // chance in three, so 2 / 1.
        QCOMPARE(grid.Cell(2, 2), QStringLiteral("2 / 1"));
    }

    void focusedGridMarksItsCurrentCell_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows", "Adwaita"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }

    // Reached by Tab, the grid shows where the keyboard is: its first value
    // is current and looks otherwise than while the focus is elsewhere.
    void focusedGridMarksItsCurrentCell()
    {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        // setStyle returns null for a style it cannot find, so the row fails there instead of
        // testing some other style.
        QVERIFY(QApplication::setStyle(style));
        // The style belongs to the whole application, and a failing QVERIFY or QCOMPARE returns at
        // once, so only a guard restores it on every path. Being declared before the form, it runs
        // after the form is destroyed.
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
        TFormOddsCalc form;
        QVERIFY(kestrane::testing::ShowActive(form));
        form.BitBtnCalcOdds->click();
        TStringGrid& grid = *form.StringGrid;
        // EditAL comes just before the grid in the tab order. The window is active in both
        // pictures, so they differ by the focus alone.
        form.EditAL->setFocus(Qt::TabFocusReason);
        const QImage unfocused = grid.viewport()->grab().toImage();

        QTest::keyClick(form.EditAL, Qt::Key_Tab);
        QVERIFY(grid.hasFocus());
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 1);
        const QImage focused = grid.viewport()->grab().toImage();
        QVERIFY(focused != unfocused);
        // The mark stays within the current cell.
        const QRect cell = CellRect(grid, 1, 1);
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (!cell.contains(x, y) && focused.pixel(x, y) != unfocused.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed outside the current cell at %1,%2").arg(x).arg(y)));

        // From the grid, Tab goes on to the button, and the picture must match the first one
        // again: no trace of the mark may remain.
        QTest::keyClick(&grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.BitBtnCalcOdds);
        QCOMPARE(grid.viewport()->grab().toImage(), unfocused);
    }

    void dataCellsAreWhiteAndHeadersButtonFace()
    {
        TFormOddsCalc form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.BitBtnCalcOdds->click();
        TStringGrid& grid = *form.StringGrid;
        // Even the grid's current cell must not look selected.
        grid.setCurrentCell(1, 1);
        const QImage image = grid.viewport()->grab().toImage();

        for (int col = 1; col <= kMarkets; ++col) {
            for (int row = 1; row <= kResultRows; ++row) {
                // The lower left corner: away from the text, which hangs from the top and is centred.
                const QPoint corner = CellRect(grid, col, row).bottomLeft() + QPoint(1, -1);
                QCOMPARE(image.pixelColor(corner), kestrane::kWhite);
            }
        }
        // The top left cell has no caption, so its centre can be sampled. The 1X header has text
        // in its centre and is sampled near its lower left corner instead.
        QCOMPARE(image.pixelColor(CellRect(grid, 0, 0).center()), kestrane::ButtonFace());
        QCOMPARE(image.pixelColor(CellRect(grid, 4, 0).bottomLeft() + QPoint(2, -2)), kestrane::ButtonFace());
    }

    void screenReaderNamesFromTheCaptions()
    {
        TFormOddsCalc form;
        const std::pair<QLineEdit*, QString> fields[] = {
            {form.EditHW, QStringLiteral("Home Team Wins")},   {form.EditHD, QStringLiteral("Home Team Draws")},
            {form.EditHL, QStringLiteral("Home Team Losses")}, {form.EditAW, QStringLiteral("Away Team Wins")},
            {form.EditAD, QStringLiteral("Away Team Draws")},  {form.EditAL, QStringLiteral("Away Team Losses")}};
        // Qt's cache owns the interfaces returned by queryAccessibleInterface, so they are not
        // deleted here.
        for (const auto& [field, name] : fields)
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), name);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.StringGrid);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Odds by market"));
    }

    // A result cell is named by its row caption and then its column caption, and the value follows
    // after a colon once there is one. Caption cells have just their own text, before and after a
    // calculation.
    void gridCellsNamedByTheirHeaders_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("EU odds of 1") << 1 << 1 << "EU Odds 1" << "EU Odds 1: 2.22";
        QTest::newRow("UK odds of X") << 2 << 2 << "UK Odds X" << "UK Odds X: 29 / 11";
        QTest::newRow("probability of 12") << 6 << 4 << "Probability (%) 12" << "Probability (%) 12: 72";
        QTest::newRow("market header") << 4 << 0 << "1X" << "1X";
        QTest::newRow("row header") << 0 << 3 << "US Odds" << "US Odds";
    }

    // Qt names a column and a row by the grid's headers, which carry the
    // captions of row 0 and column 0.
    void gridHeadersNamedByTheirCaptions()
    {
        TFormOddsCalc form;
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(form.StringGrid)->tableInterface();
        QVERIFY(table != nullptr);
        // Indexes count the caption row and column too: column 4 is the fourth market, 1X, and row
        // 3 is the US odds.
        QCOMPARE(table->columnDescription(4), QStringLiteral("1X"));
        QCOMPARE(table->rowDescription(3), QStringLiteral("US Odds"));
        const QList<QAccessibleInterface*> headers = table->cellAt(2, 6)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("12"));
        // Qt makes a header cell's interface afresh for each call and never
        // registers it: registered now, the cache can delete it.
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    }

    void gridCellsNamedByTheirHeaders()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TFormOddsCalc form;
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(form.StringGrid)->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->cellAt(row, col)->text(QAccessible::Name), before);
        SetCounts(form, {"10", "5", "5", "6", "6", "8"});
        QTest::mouseClick(form.BitBtnCalcOdds, Qt::LeftButton);
        // The same table interface is asked again after the calculation, so names have to follow
        // the cells' current contents. The expected values are those in kFirstExample: column 2,
        // row 2 is its entry 5, 29 / 11.
        QCOMPARE(table->cellAt(row, col)->text(QAccessible::Name), after);
    }
};

KESTRANE_WINDOW_TEST(OddsCalcWindowTest)
#include "oddscalc_window_test.moc"
