#pragma once
// Everything a user can see change in the calculator forms: each field's text,
// colour, enabled and read-only state, each label's caption, each radio
// button's check and each grid cell. Keys name the owning form first
// ("FormArbCalc/EditO1.text"), so two snapshots tell which form an action
// changed and which of its fields.

#include <QString>

#include <map>
#include <vector>

class QWidget;

namespace kestrane::storm {

using Snapshot = std::map<QString, QString>;

//   TakeSnapshot({arbForm})["FormArbCalc/EditO1.text"] -> "2.5"
//   TakeSnapshot({arbForm})["FormArbCalc/EditWT.colour"] -> "#80ff80"
//   TakeSnapshot({oddsForm})["FormOddsCalc/StringGrid(1,1).text"] -> "2.22"
Snapshot TakeSnapshot(const std::vector<QWidget*>& forms);

struct Change {
    QString key;
    QString before;
    QString after;
};

// The keys whose values differ, in key order.
std::vector<Change> Changes(const Snapshot& before, const Snapshot& after);

// The parts of a key.
//   KeyForm("FormArbCalc/EditO1.text") -> "FormArbCalc"
//   KeyField("FormArbCalc/EditO1.text") -> "EditO1"
//   KeyProperty("FormArbCalc/EditO1.text") -> "text"
//   KeyField("FormOddsCalc/StringGrid(1,2).text") -> "StringGrid(1,2)"
QString KeyForm(const QString& key);
QString KeyField(const QString& key);
QString KeyProperty(const QString& key);

// The key of one property of one field of a form.
//   Key(arbForm, "EditO1", "text") -> "FormArbCalc/EditO1.text"
QString Key(const QWidget* form, const QString& field, const char* property);

} // namespace kestrane::storm
