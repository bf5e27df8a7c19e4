#pragma once
// The Match Odds window: a football match's markets from its score grid. The
// grid comes from two expected goals and rho typed in, from two teams of a
// season of results fitted by the match model, or from a book's three prices
// (and a totals line) that the expected goals are solved from.

#include "calculators/matchmodel/matchmodel_core.h"
#include "odds/football/fit.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kestrane {

class ScoreGridView;

class TFormMatchOdds final : public QWidget {
    Q_OBJECT
public:
    explicit TFormMatchOdds(QWidget* parent = nullptr);

    QLineEdit* EditHomeGoals;
    QLineEdit* EditAwayGoals;
    QLineEdit* EditRho;
    QPushButton* BitBtnPriceMatch;

    QPushButton* BitBtnOpenResults;
    QComboBox* ComboModel;
    QComboBox* ComboHomeTeam;
    QComboBox* ComboAwayTeam;
    QPushButton* BitBtnUseTeams;
    QLabel* LabelFit;

    QLineEdit* EditHomePrice;
    QLineEdit* EditDrawPrice;
    QLineEdit* EditAwayPrice;
    QComboBox* ComboMethod;
    QLineEdit* EditTotalLine;
    QLineEdit* EditOverPrice;
    QLineEdit* EditUnderPrice;
    QPushButton* BitBtnFromPrices;
    QLabel* LabelMiss;

    QComboBox* ComboNotation;
    QTableWidget* GridMarkets;
    ScoreGridView* ViewScores;
    QComboBox* ComboAsianLine;
    QLineEdit* EditAsianWon;
    QLineEdit* EditAsianHalfWon;
    QLineEdit* EditAsianPush;
    QLineEdit* EditAsianHalfLost;
    QLineEdit* EditAsianLost;
    QLineEdit* EditAsianHomeOdds;
    QLineEdit* EditAsianAwayOdds;

    // The table's columns.
    enum Column { ColumnMarket, ColumnProbability, ColumnFairOdds, ColumnYourPrice, ColumnValue };

    // "Price Match": the markets of the expected goals and rho typed in.
    void BitBtnPriceMatchClick();
    // "Open Results...": asks for a results file, then fits it.
    void BitBtnOpenResultsClick();
    // Fits the results file at `path` with the chosen model; its teams fill
    // the two lists. A file that does not read or fit warns and keeps the last fit.
    void OpenResults(const QString& path);
    // "Use Teams": the fitted teams' expected goals and rho, then their markets.
    void BitBtnUseTeamsClick();
    // "From Prices": the expected goals solved from the book, then the markets.
    void BitBtnFromPricesClick();

    // The fit in use, if a results file was fitted.
    const std::optional<football::FittedModel>& Fit() const { return fit_; }

private:
    void showMarkets(const football::GridInput& input);
    void clearResults();
    void refreshTexts();
    void showAsianLine();
    void showValue(int row);
    FairNotation notation() const;

    std::optional<football::FittedModel> fit_;
    std::optional<football::Markets> markets_;
    std::vector<MarketRow> rows_;
    bool filling_ = false; // the table is being written, not edited by the user
};

} // namespace kestrane
