#pragma once
// Minimised child windows stand as icons in a row along the bottom of the
// frame's client area. A window minimised takes the first free place from the
// left and keeps it until it is restored or the icons are arranged; the frame's
// own habit of re-sorting every icon whenever one window changes state is
// undone after it. An icon's tooltip gives its full caption, which its cut
// title may not show.

#include <QHash>
#include <QObject>

class QMdiArea;
class QMdiSubWindow;

namespace kestrane {

class IconRow final : public QObject {
public:
    explicit IconRow(QMdiArea* area);

    // Follows the window's minimising and restoring from now on.
    void track(QMdiSubWindow* window);

    // Lines every icon up from the left, keeping their order; windows in the
    // normal state do not move.
    void arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stateChanged(QMdiSubWindow* window);
    int firstFreePlace() const;
    void place();

    QMdiArea* area_;
    QHash<QMdiSubWindow*, int> places_;
};

} // namespace kestrane
