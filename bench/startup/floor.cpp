// The floor for the start-up benchmark: what any Qt program with our frame
// costs. A QMainWindow with a QMdiArea holding six QMdiSubWindows of about the
// widgets the calculators have (line edits, labels, buttons, one 7 x 5 table)
// and the same menus, with no behaviour behind any of them.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

// One calculator-like window: a column of fields with captions and a button.
QWidget* Calculator(int fields, bool withTable)
{
    auto* form = new QWidget;
    for (int i = 0; i < fields; ++i) {
        auto* caption = new QLabel(QStringLiteral("Odds %1").arg(i + 1), form);
        caption->move(10, 10 + 25 * i);
        auto* field = new QLineEdit(form);
        field->setGeometry(80, 8 + 25 * i, 60, 21);
    }
    auto* button = new QPushButton(QStringLiteral("Calculate"), form);
    button->move(160, 10);
    if (withTable) {
        auto* table = new QTableWidget(7, 5, form);
        table->setGeometry(10, 10 + 25 * fields, 330, 180);
    }
    return form;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Floor"));
    frame.resize(558, 534);
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);

    QMenu* file = frame.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), &frame, &QWidget::close);
    QMenu* calculators = frame.menuBar()->addMenu(QStringLiteral("&Calculators"));
    QMenu* window = frame.menuBar()->addMenu(QStringLiteral("&Window"));
    window->addAction(QStringLiteral("&Cascade"), area, &QMdiArea::cascadeSubWindows);
    window->addAction(QStringLiteral("&Arrange Icons"), area, &QMdiArea::tileSubWindows);
    window->addAction(QStringLiteral("&Minimize All"));
    window->addAction(QStringLiteral("&Restore All"));
    QMenu* help = frame.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help Topics"));
    help->addAction(QStringLiteral("&www"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));

    const int fields[] = {14, 4, 12, 1, 1, 10};
    for (int i = 0; i < 6; ++i) {
        calculators->addAction(QStringLiteral("Calculator &%1").arg(i + 1));
        QMdiSubWindow* child = area->addSubWindow(Calculator(fields[i], i == 2));
        child->setWindowTitle(QStringLiteral("Calculator %1").arg(i + 1));
        child->show();
    }
    area->cascadeSubWindows();
    frame.show();
    return app.exec();
}
