#pragma once
// The main window: a frame holding the six calculator windows under a banner
// that states the three odds notations, with the Window, Tools and Help menus.
// The Tools menu holds the further calculators, each made on its first use.
// Every calculator window, the six and the tools alike, is kept in one list
// with the menu item that brings it back, in the order Minimize All takes them.

#include <QMainWindow>
#include <QSize>

#include <functional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;

namespace kestrane {

class CalcSubWindow;
class IconRow;
class TFormAbout;

// The calculators, in the order of the Window menu and of Minimize All.
enum class Calculator { Arb, OddsCalc, OddsConv, OddsInverter, Parl, Perc };
inline constexpr int kCalculatorCount = 6;

class TFormBetCalc final : public QMainWindow {
    Q_OBJECT
public:
    // The outer size, window frame included, at which the program starts.
    static constexpr QSize kOuterSize{558, 534};

    explicit TFormBetCalc(QWidget* parent = nullptr);
    ~TFormBetCalc() override;

    // Puts a calculator form into the frame as a child window at the next
    // cascade position, on top and active.
    CalcSubWindow* AddCalculator(Calculator which, QWidget* form);
    CalcSubWindow* SubWindow(Calculator which) const;

    // How a new calculator joins the program: an item at the foot of the Tools
    // menu, named `actionName` and showing `caption`, whose window `make`
    // creates on the item's first use, where it shows whole (the frame grows
    // to hold it where it must). Later uses restore it and bring it to the
    // front; closing it minimises it; Minimize All takes it after the six and
    // the tools added before it. Returns the menu item. In CreateWindows:
    //   frame->AddTool("MenuLayHedge", "&Lay and Hedge", [] { return new TFormLayHedge; });
    //   -> Tools > Lay and Hedge; ToolWindow("MenuLayHedge") is its window once made
    QAction* AddTool(const char* actionName, const QString& caption, std::function<QWidget*()> make);
    // The window of a Tools menu item, or nullptr before its first use.
    //   ToolWindow("MenuLayHedge") -> nullptr, then the window once the item was used
    CalcSubWindow* ToolWindow(const QString& actionName) const;
    void SetAboutBox(TFormAbout* about);

    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QMdiArea* MdiArea;

    QMenu* MenuWindow;
    QMenu* MenuTools;
    QMenu* MenuHelp;
    QAction* MenuArbCalc;
    QAction* MenuOddsCalc;
    QAction* MenuOddsConv;
    QAction* MenuOddsInverter;
    QAction* MenuParlCalc;
    QAction* ProbabilityCalculator1;
    QAction* MenuArrangeAll;
    QAction* MenuCascade;
    QAction* MenuMinimize;
    QAction* MenuExit;
    QAction* MenuHelpTopics;
    QAction* MenuHome;
    QAction* MenuAbout;

    void MenuArbCalcClick();
    void MenuOddsCalcClick();
    void MenuOddsConvClick();
    void MenuOddsInverterClick();
    void MenuParlCalcClick();
    void ProbabilityCalculator1Click();
    void MenuArrangeAllClick();
    void MenuCascadeClick();
    void MenuMinimizeClick();
    void MenuExitClick();
    void MenuHelpTopicsClick();
    void MenuHomeClick();
    void MenuAboutClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A calculator window and the menu item that brings it back. The six are
    // made at start-up and have no `make`; a tool is made on its first use.
    struct Kept {
        QAction* item;
        std::function<QWidget*()> make;
        CalcSubWindow* window = nullptr;
    };

    void createBanner();
    void createActions();
    void createMenus();
    CalcSubWindow* addChild(QWidget* form);
    void openTool(Kept& tool);
    void showWhole(CalcSubWindow* child);
    void restore(Calculator which);
    void placeOnScreen();
    void placeOnceDecorated();
    QPoint cascadePosition(int index) const;

    // The six in the Window menu's order (a Calculator is its index), then the
    // tools in the Tools menu's: the order of Minimize All.
    std::vector<Kept> windows_;
    int childrenAdded_ = 0;
    TFormAbout* about_ = nullptr;
    IconRow* icons_ = nullptr;
    bool shownBefore_ = false;
    bool placedDecorated_ = false;
};

} // namespace kestrane
