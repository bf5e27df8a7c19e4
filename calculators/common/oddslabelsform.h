#pragma once
// The window that the Odds Converter and the Odds Inverter share: one odds
// field, three result labels and one button.

#include "calculators/common/oddslabels_core.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class OddsLabelsForm : public QWidget {
    Q_OBJECT
public:
    using Computation = OddsLabels (*)(std::string_view text, char separator);

    QFrame* Panel4;
    QLabel* Label1;
    QLineEdit* EditOdds;
    QLabel* LabelEU;
    QLabel* LabelUK;
    QLabel* LabelUS;
    QFrame* Panel5;

protected:
    // fieldName: what a screen reader calls the odds field.
    OddsLabelsForm(const char* formName, const QString& caption, const QString& fieldName, QWidget* parent);
    QPushButton* makeButton(const char* name, const QString& caption);

    // Reads the field once, writes the labels in order, and on a warning
    // empties the field after the box is closed.
    void apply(Computation computation);
};

} // namespace kestrane
