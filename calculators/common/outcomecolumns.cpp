#include "calculators/common/outcomecolumns.h"

#include "calculators/common/colours.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "calculators/common/keystrokes.h"
#include "odds/keyfilter.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {

namespace {

constexpr int kPanelHeight = 35;
constexpr int kColumnPitch = 60;
constexpr int kFieldWidth = 55;

struct OutcomeChoice {
    std::array<QString, 4> captions;
    bool column3Active;
    bool column4Active;
};

const OutcomeChoice& Choice(int outcomes)
{
    static const std::array<OutcomeChoice, 3> choices{{
        {{QStringLiteral("1"), QStringLiteral("2"), QString(), QString()}, false, false},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()}, true, false},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, true, true},
    }};
    return choices[static_cast<std::size_t>(outcomes - 2)];
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, int x, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 10, 81, 17);
    FitCaption(button);
    return button;
}

} // namespace

OutcomeColumnsForm::OutcomeColumnsForm(const char* formName, const QString& caption,
                                       const OutcomeColumnsLayout& layout, QWidget* parent)
    : QWidget(parent), column1X_(layout.column1X)
{
    SetUpForm(this, formName, caption, layout.width, layout.height);
    Panel1 = MakePanel(this, "Panel1", {0, 0, layout.width, kPanelHeight}, Bevel::Raised);
    RadioButton2O = MakeRadioButton(Panel1, "RadioButton2O", 10, QStringLiteral("2 Outcomes"));
    RadioButton3O = MakeRadioButton(Panel1, "RadioButton3O", layout.radioButton3OX, QStringLiteral("3 Outcomes"));
    RadioButton4O = MakeRadioButton(Panel1, "RadioButton4O", layout.radioButton4OX, QStringLiteral("4 Outcomes"));
    // Checked before the handlers are connected: the form starts with three
    // outcomes without the choice emptying anything.
    RadioButton3O->setChecked(true);

    Panel2 = MakePanel(this, "Panel2", {0, kPanelHeight, layout.width, layout.height - 2 * kPanelHeight},
                       Bevel::InnerRaised);
    PanelO1 = MakeHeading(Panel2, "PanelO1", {columnX(1), 10, kFieldWidth, 15}, {});
    PanelO2 = MakeHeading(Panel2, "PanelO2", {columnX(2), 10, kFieldWidth, 15}, {});
    PanelO3 = MakeHeading(Panel2, "PanelO3", {columnX(3), 10, kFieldWidth, 15}, {});
    PanelO4 = MakeHeading(Panel2, "PanelO4", {columnX(4), 10, kFieldWidth, 15}, {});
    Label10 = MakeLabel(Panel2, "Label10", 10, 30, QStringLiteral("Odds"));
    EditO1 = MakeEdit(Panel2, "EditO1", {columnX(1), 25, kFieldWidth, 21});
    EditO2 = MakeEdit(Panel2, "EditO2", {columnX(2), 25, kFieldWidth, 21});
    EditO3 = MakeEdit(Panel2, "EditO3", {columnX(3), 25, kFieldWidth, 21});
    EditO4 = MakeEdit(Panel2, "EditO4", {columnX(4), 25, kFieldWidth, 21});
    for (QLineEdit* odds : {EditO1, EditO2, EditO3, EditO4})
        FilterKeystrokes(odds, OddsKeyFilter);

    Panel6 = MakePanel(this, "Panel6", {0, layout.height - kPanelHeight, layout.width, kPanelHeight},
                       Bevel::Raised);

    // A radio button's handler runs only when the check moves to it; clicking
    // the checked one does nothing. Tab enters the three at the checked one,
    // and the arrow keys move the check among them.
    const auto onChecked = [this](QRadioButton* button, void (OutcomeColumnsForm::*handler)()) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        connect(button, &QRadioButton::toggled, this, [this, button, handler](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                RunGuarded([this, handler] { (this->*handler)(); });
        });
    };
    onChecked(RadioButton2O, &OutcomeColumnsForm::RadioButton2OClick);
    onChecked(RadioButton3O, &OutcomeColumnsForm::RadioButton3OClick);
    onChecked(RadioButton4O, &OutcomeColumnsForm::RadioButton4OClick);
}

int OutcomeColumnsForm::columnX(int column) const
{
    return column1X_ + (column - 1) * kColumnPitch;
}

QPushButton* OutcomeColumnsForm::makeButton(const char* name, int x, int width, const QString& caption)
{
    return MakeButton(Panel6, name, {x, 5, width, 25}, caption);
}

void OutcomeColumnsForm::setResultFields(std::vector<ResultRow> rows, std::vector<QLineEdit*> others)
{
    rows_ = std::move(rows);
    others_ = std::move(others);
    const OutcomeChoice& three = Choice(3);
    showChoice(three.captions, three.column3Active, three.column4Active);
}

void OutcomeColumnsForm::RadioButton2OClick()
{
    const OutcomeChoice& choice = Choice(2);
    RadioButtonClick(choice.captions, choice.column3Active, choice.column4Active);
}

void OutcomeColumnsForm::RadioButton3OClick()
{
    const OutcomeChoice& choice = Choice(3);
    RadioButtonClick(choice.captions, choice.column3Active, choice.column4Active);
}

void OutcomeColumnsForm::RadioButton4OClick()
{
    const OutcomeChoice& choice = Choice(4);
    RadioButtonClick(choice.captions, choice.column3Active, choice.column4Active);
}

void OutcomeColumnsForm::RadioButtonClick(const std::array<QString, 4>& captions, bool column3Active,
                                          bool column4Active)
{
    ClearAll();
    showChoice(captions, column3Active, column4Active);
}

void OutcomeColumnsForm::ClearAll()
{
    for (QLineEdit* odds : {EditO1, EditO2, EditO3, EditO4})
        odds->clear();
    for (const ResultRow& row : rows_) {
        for (QLineEdit* field : row.fields)
            field->clear();
    }
    for (QLineEdit* field : others_)
        field->clear();
}

void OutcomeColumnsForm::showChoice(const std::array<QString, 4>& captions, bool column3Active, bool column4Active)
{
    const std::array<QLabel*, 4> headings{PanelO1, PanelO2, PanelO3, PanelO4};
    for (std::size_t i = 0; i < headings.size(); ++i)
        headings[i]->setText(captions[i]);
    setColumn(3, column3Active);
    setColumn(4, column4Active);
}

void OutcomeColumnsForm::setColumn(int column, bool active)
{
    QLineEdit* odds = column == 3 ? EditO3 : EditO4;
    odds->setEnabled(active);
    SetBackground(odds, active ? kWhite : ButtonFace());
    // Result fields stay enabled and read-only; only their colour shows the column's state.
    for (const ResultRow& row : rows_) {
        QLineEdit* field = row.fields[static_cast<std::size_t>(column - 1)];
        SetBackground(field, active ? row.activeColour : ButtonFace());
    }
}

int OutcomeColumnsForm::outcomes() const
{
    if (RadioButton2O->isChecked())
        return 2;
    return RadioButton4O->isChecked() ? 4 : 3;
}

std::array<std::string, 4> OutcomeColumnsForm::oddsTexts() const
{
    return {EditO1->text().toStdString(), EditO2->text().toStdString(), EditO3->text().toStdString(),
            EditO4->text().toStdString()};
}

void OutcomeColumnsForm::SetFocusOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace kestrane
