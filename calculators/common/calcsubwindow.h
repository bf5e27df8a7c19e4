#pragma once
// The frame's child window around one calculator form: fixed size, a minimise
// and a close button but no maximise button, and closing only minimises it,
// so every field keeps its text until the program ends. Its system menu and
// what it reports to a screen reader say the same: it moves but never resizes.
// A form that may grow (its minimum size below its maximum, as a table's
// window) makes a window that resizes, down to the form's minimum.
// Minimised, it shows its form's pictogram and as much of its caption as fits,
// and a click restores it.

#include <QMdiSubWindow>

class QStyleOptionTitleBar;

namespace kestrane {

class CalcSubWindow final : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CalcSubWindow(QWidget* form);
    ~CalcSubWindow() override;

    // Brings a minimised window back to its normal size and place and
    // activates it; a window already shown normally stays where it is.
    void restore();

    // Narrow enough for all six calculators to stand as icons in one row in
    // the client area of the frame at its start-up size.
    static constexpr int kIconWidth = 90;

    // Whether the user may resize it: its form's minimum and maximum sizes differ.
    bool resizable() const { return resizable_; }

    // The caption as the window shows it: all of it in the normal state; as
    // an icon, as much as fits beside the pictogram, cut with an ellipsis.
    //   "Arbitrage Calculator" minimised -> "Arbitrage…" (as the font allows)
    QString shownCaption() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToState(Qt::WindowStates before, Qt::WindowStates now);
    void takeFocusWhenActivated(Qt::WindowStates before, Qt::WindowStates now);

    QStyleOptionTitleBar iconTitleBar() const;
    QRect iconCaptionRect(const QStyleOptionTitleBar& option) const;

    bool iconPressed_ = false;
    const bool resizable_;
};

} // namespace kestrane
