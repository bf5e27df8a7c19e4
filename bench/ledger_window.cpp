// How long the Bet Ledger window takes to open a ledger file (reading it,
// the table's model, the scores and both charts) and to show the table
// scrolled page by page from top to bottom, offscreen; the least of five.
//   QT_QPA_PLATFORM=offscreen build/bench/ledger_window /tmp/ledger.sqlite
//   -> "opened 100000 bets in 0.41 s; 3125 pages scrolled in 1.20 s (0.38 ms a page)"

#include "calculators/betledger/betledger.h"
#include "calculators/betledger/betmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ledger_window LEDGER_FILE\n");
        return 2;
    }
    double open_best = 1e9, scroll_best = 1e9;
    int bets = 0, pages = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        kestrane::TFormBetLedger form(nullptr, QString::fromLocal8Bit(argv[1]));
        form.show();
        QCoreApplication::processEvents();
        open_best = std::min(open_best, timer.nsecsElapsed() / 1e9);
        bets = form.Model().rowCount();
        QScrollBar* bar = form.GridBets->verticalScrollBar();
        timer.restart();
        pages = 0;
        for (int at = 0; at <= bar->maximum(); at += std::max(1, bar->pageStep())) {
            bar->setValue(at);
            form.GridBets->viewport()->repaint();
            ++pages;
        }
        scroll_best = std::min(scroll_best, timer.nsecsElapsed() / 1e9);
    }
    std::printf("opened %d bets in %.2f s; %d pages scrolled in %.2f s (%.2f ms a page)\n", bets, open_best, pages,
                scroll_best, pages > 0 ? scroll_best * 1000 / pages : 0.0);
    return 0;
}
