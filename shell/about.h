#pragma once
// The About box: product title, copyright line and the maker's two links.

#include <QDialog>

namespace kestrane {

class TFormAbout final : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);
};

} // namespace kestrane
