#pragma once
// What the Arbitrage and the Probability Calculator share: the choice of two,
// three or four outcomes, the column headings, the four odds fields and their
// reading, and the enabling and colouring of the optional columns 3 and 4.

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

// Where a form puts the shared controls.
struct OutcomeColumnsLayout {
    int width = 0; // client area
    int height = 0;
    int radioButton3OX = 0;
    int radioButton4OX = 0;
    int column1X = 0; // the columns lie 60 pixels apart from here
};

// One row of result fields, one per column, and its colour while its column is active.
struct ResultRow {
    std::array<QLineEdit*, 4> fields{};
    QColor activeColour;
};

class OutcomeColumnsForm : public QWidget {
    Q_OBJECT
public:
    QFrame* Panel1;
    QRadioButton* RadioButton2O;
    QRadioButton* RadioButton3O;
    QRadioButton* RadioButton4O;
    QFrame* Panel2;
    QLabel* PanelO1;
    QLabel* PanelO2;
    QLabel* PanelO3;
    QLabel* PanelO4;
    QLabel* Label10;
    QLineEdit* EditO1;
    QLineEdit* EditO2;
    QLineEdit* EditO3;
    QLineEdit* EditO4;
    QFrame* Panel6;

    void RadioButton2OClick();
    void RadioButton3OClick();
    void RadioButton4OClick();

    // Applies an outcome choice: every odds and result field emptied, the
    // headings captioned, columns 3 and 4 enabled or disabled and coloured.
    void RadioButtonClick(const std::array<QString, 4>& captions, bool column3Active, bool column4Active);

    // Empties the odds fields, then each result row, then the other result fields.
    void ClearAll();

protected:
    OutcomeColumnsForm(const char* formName, const QString& caption, const OutcomeColumnsLayout& layout,
                       QWidget* parent);

    // The x of column 1..4 in Panel2.
    int columnX(int column) const;
    QPushButton* makeButton(const char* name, int x, int width, const QString& caption);

    // Completes the form once its own fields exist, and puts it in the state
    // that choosing three outcomes gives, without emptying anything.
    void setResultFields(std::vector<ResultRow> rows, std::vector<QLineEdit*> others);

    // The checked outcome count: 2, 3 or 4.
    int outcomes() const;
    // The texts of the four odds fields in column order.
    std::array<std::string, 4> oddsTexts() const;

    static void SetFocusOrder(std::initializer_list<QWidget*> widgets);

private:
    void showChoice(const std::array<QString, 4>& captions, bool column3Active, bool column4Active);
    void setColumn(int column, bool active);

    int column1X_;
    std::vector<ResultRow> rows_;
    std::vector<QLineEdit*> others_;
};

} // namespace kestrane
