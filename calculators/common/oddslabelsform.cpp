#include "calculators/common/oddslabelsform.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/formparts.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/messages.h"
#include "calculators/common/systemseparator.h"
#include "odds/keyfilter.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace kestrane {

OddsLabelsForm::OddsLabelsForm(const char* formName, const QString& caption, const QString& fieldName,
                               QWidget* parent)
    : QWidget(parent)
{
    SetUpForm(this, formName, caption, 195, 168);
    Panel4 = MakePanel(this, "Panel4", {0, 0, 195, 133}, Bevel::InnerRaised);
    Label1 = MakeLabel(Panel4, "Label1", 36, 10, QStringLiteral("Enter EU, UK or US odds:"));
    // One pixel wider than the stored layout, so that seven characters of
    // odds show whole under every style.
    EditOdds = MakeEdit(Panel4, "EditOdds", {72, 27, 51, 21});
    EditOdds->setMaxLength(7);
    FilterKeystrokes(EditOdds, OddsKeyFilter);
    EditOdds->setAccessibleName(fieldName);
    LabelEU = MakeResultLabel(Panel4, "LabelEU", 10, 60, QStringLiteral("EU Odds = "), QStringLiteral("EU Odds"));
    LabelUK = MakeResultLabel(Panel4, "LabelUK", 10, 85, QStringLiteral("UK Odds = "), QStringLiteral("UK Odds"));
    LabelUS = MakeResultLabel(Panel4, "LabelUS", 10, 110, QStringLiteral("US Odds = "), QStringLiteral("US Odds"));
    Panel5 = MakePanel(this, "Panel5", {0, 133, 195, 35}, Bevel::Raised);
}

QPushButton* OddsLabelsForm::makeButton(const char* name, const QString& caption)
{
    QPushButton* button = MakeButton(Panel5, name, {47, 5, 100, 25}, caption);
    // Tab goes as the eye reads: the field, its button, then the results.
    setTabOrder(EditOdds, button);
    setTabOrder(button, LabelEU);
    setTabOrder(LabelEU, LabelUK);
    setTabOrder(LabelUK, LabelUS);
    return button;
}

void OddsLabelsForm::apply(Computation computation)
{
    const OddsLabels result = computation(EditOdds->text().toStdString(), DecimalSeparator());
    QLabel* const labels[] = {LabelEU, LabelUK, LabelUS};
    for (std::size_t i = 0; i < result.labels.size(); ++i) {
        ShowResult(labels[i], QString::fromStdString(result.labels[i]));
        labels[i]->adjustSize(); // the labels grow to the right with their texts
    }
    if (result.warning) {
        ShowWarning(*result.warning);
        EditOdds->clear();
    }
}

} // namespace kestrane
