#pragma once
// The Fair Odds window: a book of up to 30 prices with the bookmaker's margin
// taken out by the chosen method, the fair odds in the chosen notation, the
// stakes for a budget and the Kelly stake of one outcome.

#include "calculators/fairodds/fairodds_core.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace kestrane {

class ResultFields;

class TFormFairOdds final : public QWidget {
    Q_OBJECT
public:
    explicit TFormFairOdds(QWidget* parent = nullptr);

    QComboBox* ComboMethod;
    QLabel* LabelDescription;
    QComboBox* ComboNotation;
    QScrollArea* ScrollRows;
    std::array<QLineEdit*, kFairOddsRows> EditPrice;
    std::array<QLineEdit*, kFairOddsRows> EditFairProbability;
    std::array<QLineEdit*, kFairOddsRows> EditFairOdds;
    std::array<QLineEdit*, kFairOddsRows> EditStake;
    QLineEdit* EditMargin;
    QLineEdit* EditParameter;
    QLineEdit* EditBudget;
    QSpinBox* SpinKellyOutcome;
    QLineEdit* EditYourProbability;
    QLineEdit* EditBankroll;
    QLineEdit* EditKellyFraction;
    QLineEdit* EditKellyStake;
    QPushButton* BitBtnRemoveMargin;

    // Reads every input, then applies the outcome: the fields written and
    // emptied, then each warning in the warning box.
    void BitBtnRemoveMarginClick();

private:
    void showDescription(int index);
    void reformat();
    FairOddsTexts texts() const;

    ResultFields* results_;
};

} // namespace kestrane
