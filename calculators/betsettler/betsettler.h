#pragma once
// The Bet Settler: what a slip of up to eight legs pays, of any bet type,
// each way, with dead heats, Rule 4 and void legs.

#include "calculators/betsettler/betsettler_core.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kestrane {

class ResultFields;

class TFormBetSettler final : public QWidget {
    Q_OBJECT
public:
    explicit TFormBetSettler(QWidget* parent = nullptr);

    // One leg's row of fields.
    struct LegRow {
        QLineEdit* price;
        QComboBox* result;
        QLineEdit* position;
        QLineEdit* dead_heat;
        QLineEdit* rule4;
    };

    QComboBox* ComboBet;
    QLineEdit* EditStake;
    QCheckBox* CheckEachWay;
    QLineEdit* EditFraction;
    QLineEdit* EditPlaces;
    std::array<LegRow, kSettlerLegs> Legs;
    QPushButton* BitBtnSettle;
    QPushButton* BitBtnLedger;
    QLineEdit* EditLines;
    QLineEdit* EditTotal;
    QLineEdit* EditReturns;
    QLineEdit* EditMax;
    QLineEdit* EditProfit;
    QListWidget* ListWorking;

    // Settles the slip the fields hold and shows the outcome; the working
    // list shows every line, or nothing when the slip did not settle.
    void BitBtnSettleClick();
    // Opens the Bet Ledger with this slip in its Add Bet form.
    void BitBtnLedgerClick();

private:
    SettlerTexts Texts() const;

    ResultFields* results_;
};

} // namespace kestrane
