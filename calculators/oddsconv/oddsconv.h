#pragma once
// The Odds Converter: one price shown as EU, UK and US odds.

#include "calculators/common/oddslabelsform.h"

namespace kestrane {

class TFormOddsConv final : public OddsLabelsForm {
    Q_OBJECT
public:
    explicit TFormOddsConv(QWidget* parent = nullptr);

    QPushButton* BitBtnConv;

    void BitBtnConvClick();
};

} // namespace kestrane
