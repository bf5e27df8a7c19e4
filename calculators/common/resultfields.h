#pragma once
// The results of one part of a Tools window, kept true to the inputs on
// screen: a change of any input empties them, so no result stands beside
// inputs it was not worked out from, and an emptied result takes back the
// colour it started on, so no green or red is left on an empty field. A
// result wider than its field shows its start, the whole of it in a tooltip,
// and Ctrl+C copies all of it where nothing in it is selected.

#include <QColor>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace kestrane {

class ResultFields final : public QObject {
public:
    // `results` as they are now: their colours are the ones they go back to.
    //   "0.0106080581550236150601" in a narrow field -> "0.01060805…" shown, the whole as its tooltip
    ResultFields(QObject* parent, const std::vector<QLineEdit*>& results);

    // From now on a change of each input (a text typed, pasted or emptied, an
    // item chosen, a box ticked, a value stepped) empties the results.
    //   inputs {EditBackStake, ComboKind}: "10" -> "12.34" in Back stake -> Lay stake "" on light yellow
    void clearOnChangeOf(const std::vector<QWidget*>& inputs);

    // Also empties `other` (the Bet Settler's working) with the fields.
    void alsoClear(std::function<void()> other);

    // Every result emptied, on its first colour.
    void clear();

    // Each result that is empty back on its first colour: after an outcome
    // that emptied some and coloured others.
    void neutralWhereEmpty();

    // Whether any result shows a text.
    bool anyShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QLineEdit*, QColor>> results_;
    std::function<void()> other_;
};

} // namespace kestrane
