#include "calculators/oddscalc/oddscalc.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/messages.h"
#include "calculators/common/systemseparator.h"
#include "odds/keyfilter.h"
#include "calculators/oddscalc/matchodds_core.h"
#include "calculators/oddscalc/stringgrid.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <string>

namespace kestrane {
namespace {

constexpr int kMarkets = 6;    // grid columns 1..6
constexpr int kResultRows = 4; // grid rows 1..4
constexpr int kTextTop = 3;
constexpr int kHeaderIndent = 3;

} // namespace

TFormOddsCalc::TFormOddsCalc(QWidget* parent) : QWidget(parent)
{
    SetUpForm(this, "FormOddsCalc", QStringLiteral("Odds Calculator"), 361, 224);

    Panel1 = MakePanel(this, "Panel1", {0, 0, 361, 80}, Bevel::InnerRaised);
    Label1 = MakeLabel(Panel1, "Label1", 68, 23, QStringLiteral("(1) Home Team:"));
    Label2 = MakeLabel(Panel1, "Label2", 68, 53, QStringLiteral("(2) Away Team:"));
    Label3 = MakeLabel(Panel1, "Label3", 162, 5, QStringLiteral("Wins"));
    Label4 = MakeLabel(Panel1, "Label4", 208, 5, QStringLiteral("Draws"));
    Label5 = MakeLabel(Panel1, "Label5", 256, 5, QStringLiteral("Losses"));
    const QString zero = QStringLiteral("0");
    EditHW = MakeEdit(Panel1, "EditHW", {153, 20, 40, 21}, zero);
    EditHD = MakeEdit(Panel1, "EditHD", {203, 20, 40, 21}, zero);
    EditHL = MakeEdit(Panel1, "EditHL", {253, 20, 41, 21}, zero);
    EditAW = MakeEdit(Panel1, "EditAW", {153, 50, 40, 21}, zero);
    EditAD = MakeEdit(Panel1, "EditAD", {203, 50, 41, 21}, zero);
    EditAL = MakeEdit(Panel1, "EditAL", {253, 50, 41, 21}, zero);
    // Named for a screen reader after the team's row and the count's column.
    const QString teams[] = {QStringLiteral("Home Team"), QStringLiteral("Away Team")};
    const QLabel* columns[] = {Label3, Label4, Label5};
    const std::array<QLineEdit*, 6> fields = counts();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setAccessibleName(teams[i / 3] + QLatin1Char(' ') + columns[i % 3]->text());
    for (QLineEdit* field : fields) {
        FilterKeystrokes(field, DigitKeyFilter);
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { RunGuarded([&] { EditHWChange(field); }); });
    }

    StringGrid = new TStringGrid(this, 1 + kMarkets, 1 + kResultRows, 45, 20,
                                 [this](QPainter& canvas, int col, int row, const QRect& rect) {
                                     StringGridDrawCell(canvas, col, row, rect);
                                 });
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->setAccessibleName(QStringLiteral("Odds by market"));
    StringGrid->setGeometry(0, 80, 361, 109);
    // Results are shown, never picked or edited (the grid's own settings);
    // enabled, so that Tab takes a screen reader into it.

    Panel2 = MakePanel(this, "Panel2", {0, 189, 361, 35}, Bevel::Raised);
    BitBtnCalcOdds = MakeButton(Panel2, "BitBtnCalcOdds", {125, 5, 110, 25}, QStringLiteral("Calculate Odds"));
    connect(BitBtnCalcOdds, &QPushButton::clicked, this, Guarded(this, &TFormOddsCalc::BitBtnCalcOddsClick));

    FormCreate();
}

std::array<QLineEdit*, 6> TFormOddsCalc::counts() const
{
    return {EditHW, EditHD, EditHL, EditAW, EditAD, EditAL};
}

void TFormOddsCalc::FormCreate()
{
    StringGrid->SetColWidth(0, 80);
    const QString markets[] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"),
                               QStringLiteral("1X"), QStringLiteral("X2"), QStringLiteral("12")};
    for (int col = 1; col <= kMarkets; ++col)
        StringGrid->SetCell(col, 0, markets[col - 1]);
    const QString rows[] = {QStringLiteral("EU Odds"), QStringLiteral("UK Odds"), QStringLiteral("US Odds"),
                            QStringLiteral("Probability (%)")};
    for (int row = 1; row <= kResultRows; ++row)
        StringGrid->SetCell(0, row, rows[row - 1]);
}

void TFormOddsCalc::BitBtnCalcOddsClick()
{
    // No result of an earlier calculation may stay beside a failed one.
    for (int col = 1; col <= kMarkets; ++col)
        for (int row = 1; row <= kResultRows; ++row)
            StringGrid->SetCell(col, row, QString());

    std::array<std::string, 6> texts;
    const std::array<QLineEdit*, 6> fields = counts();
    for (std::size_t i = 0; i < fields.size(); ++i)
        texts[i] = fields[i]->text().toStdString();
    const OddsTable table = CalcOdds({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, DecimalSeparator());

    for (int col = 1; col <= kMarkets; ++col)
        for (int row = 1; row <= kResultRows; ++row)
            StringGrid->SetCell(col, row, QString::fromStdString(table.cells[row - 1][col - 1]));
    // A screen reader hears the grid row by row, each cell named by its row
    // and its market: "EU Odds 1 = 2.5, EU Odds X = 4, ...".
    for (int row = 1; row <= kResultRows; ++row)
        for (int col = 1; col <= kMarkets; ++col)
            if (const QString value = StringGrid->Cell(col, row); !value.isEmpty())
                Announce(StringGrid, StringGrid->Cell(0, row) + QLatin1Char(' ') + StringGrid->Cell(col, 0)
                                         + QStringLiteral(" = ") + value);
    if (table.warning)
        ShowWarning(*table.warning);
}

void TFormOddsCalc::StringGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    // Data cells are white with black text in every theme; the headers take
    // the text colour of the button face they are drawn on.
    const bool fixed = TStringGrid::IsFixed(col, row);
    canvas.setPen(fixed ? QApplication::palette().color(QPalette::ButtonText) : QColor(Qt::black));
    if (!fixed)
        canvas.setBrush(kWhite);
    canvas.fillRect(rect, canvas.brush());

    // Texts hang from the top of the cell rather than sit on its middle line.
    QRect textArea = rect.adjusted(0, kTextTop, 0, 0);
    int alignment = Qt::AlignTop | Qt::AlignHCenter;
    if (col == 0) {
        textArea.setLeft(textArea.left() + kHeaderIndent);
        alignment = Qt::AlignTop | Qt::AlignLeft;
    }
    canvas.setClipRect(textArea);
    canvas.drawText(textArea, alignment, StringGrid->Cell(col, row));
}

void TFormOddsCalc::EditHWChange(QLineEdit* sender)
{
    if (sender->text().isEmpty())
        sender->setText(QStringLiteral("0"));
}

} // namespace kestrane
