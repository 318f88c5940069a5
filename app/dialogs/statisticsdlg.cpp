/*
 * Fills a table with the numbers of one maze and, beside them, each carving style's mean over a
 * run of seeded mazes. The constructor builds the table with placeholder texts, then starts the
 * threads: one measures a copy of the maze, the others take styles from a shared atomic counter
 * and call MeanOfMazes. Threads leave the widgets alone; they post their results to the dialog's
 * thread, where OnShownReady and OnMeanReady pass them to ShowColumn. The destructor raises the
 * stop flag and joins every thread before the members they use are destroyed.
 */
#include "statisticsdlg.h"

#include "carving.h"
#include "maze.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The rows of the table, in order.
const char* const kRows[] = {
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Cells"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Dead ends"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Dead ends, share of the cells"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Route, cells"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Route, share of the cells"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Forks on the route"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Loops"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Longest route, cells"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Difficulty score"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Turns on the route"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Decisions on the route"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Cells off the route"),
    QT_TRANSLATE_NOOP("CStatisticsDlg", "Random walker's steps"),
};

// Formats in the default locale, with a fixed number of decimals: 12.34 with one decimal gives
// 12.3 where the locale writes a point.
QString number(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

// A part of 25 in a whole of 200 gives 12.5 %. A whole of zero gives an empty text instead of a
// division by zero.
QString share(double part, double whole) {
    return whole > 0 ? QLocale().toString(100.0 * part / whole, 'f', 1) + QStringLiteral(" %")
                     : QString();
}

// Threads that work out the means of the styles, one style each at a time. Small mazes are
// measured on one thread each, so the styles go side by side; a large one is measured on
// several threads, and its styles one after another keep the memory in bounds.
int meanWorkers(const CMaze& maze) {
    constexpr int kLargeMaze = 100'000; // carvable cells
    if (maze.m_nCarveTarget >= kLargeMaze)
        return 1;
    // hardware_concurrency may return 0 when the number is not known, and the clamp turns that
    // into one worker. The upper bound is the number of styles, since a further thread would find
    // no style left to take.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u,
                                       static_cast<unsigned>(kCarvingStyles.size())));
}

} // namespace

// Sums the numbers over the seeds, then divides once at the end. The seed in id is not used, so
// the same rings, carving, braid and count measure the same set of mazes.
MeanStats MeanOfMazes(const MazeId& id, int count, const std::atomic<bool>* stop) {
    MeanStats mean;
    auto maze = std::make_unique<CMaze>();
    // The flag is read between mazes, so a maze already begun is finished and counted before the
    // loop ends. Without a flag the loop runs through all the seeds.
    for (int seed = 1; seed <= count && !(stop && *stop); ++seed) {
        MazeId one = id;
        one.seed = static_cast<std::uint32_t>(seed);
        MakeMaze(*maze, one);
        const MazeStats stats = MeasureMaze(*maze);
        mean.cells += stats.cells;
        mean.deadEnds += stats.deadEnds;
        mean.routeCells += stats.routeCells;
        mean.routeForks += stats.routeForks;
        mean.loops += stats.loops;
        mean.longestRoute += stats.longestRoute;
        mean.score += stats.difficulty.score;
        mean.turns += stats.difficulty.turns;
        mean.decisions += stats.difficulty.decisions;
        mean.sideCells += stats.difficulty.sideCells;
        mean.walkSteps += stats.difficulty.walkSteps;
        ++mean.mazes;
    }
    // A stop before the first maze leaves mazes at 0 and every sum at 0, and the division is
    // skipped. Otherwise dead ends of 10, 12 and 14 in three mazes add up to 36 and become 12. A
    // new field of MeanStats must be added both to the sums above and to this list, or it stays a
    // total.
    if (mean.mazes > 0) {
        for (double* value : {&mean.cells, &mean.deadEnds, &mean.routeCells, &mean.routeForks,
                              &mean.loops, &mean.longestRoute, &mean.score, &mean.turns,
                              &mean.decisions, &mean.sideCells, &mean.walkSteps})
            *value /= mean.mazes;
    }
    return mean;
}

CStatisticsDlg::CStatisticsDlg(const CMaze& maze, const MazeId& id, QWidget* parent)
    : QDialog(parent),
      m_pTable(new QTableWidget(static_cast<int>(std::size(kRows)),
                                1 + static_cast<int>(kCarvingStyles.size()), this)),
      m_pNote(new QLabel(this)) {
    setWindowTitle(tr("Statistics"));
    QStringList columns{QString::fromStdString(FormatMazeName(id))};
    // Column 0 is the maze on show, so the style at index k has column k + 1. OnMeanReady counts
    // on this shift.
    for (const CarvingStyle& style : kCarvingStyles)
        columns << QString::fromUtf8(style.word);
    m_pTable->setHorizontalHeaderLabels(columns);
    QStringList rows;
    // The row names are marked with the context CStatisticsDlg above, the one tr looks them up in
    // here.
    for (const char* row : kRows)
        rows << tr(row);
    m_pTable->setVerticalHeaderLabels(rows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The bound is inclusive because there is one column more than there are styles. With neither
    // numbers given, ShowColumn writes the placeholder.
    for (int column = 0; column <= static_cast<int>(kCarvingStyles.size()); ++column)
        ShowColumn(column, nullptr, nullptr);
    m_pNote->setWordWrap(true);
    m_pNote->setText(
        (id.braid ? tr("Beside it, the mean of %1 mazes of its size for each style, braided %2 %.")
                        .arg(STATISTICS_MAZES)
                        .arg(id.braid)
                  : tr("Beside it, the mean of %1 mazes of its size for each style.")
                        .arg(STATISTICS_MAZES)) +
        QLatin1Char(' ') +
        tr("The difficulty score is a model of the effort a maze asks, not a measured solving "
           "time."));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable);
    layout->addWidget(m_pNote);
    layout->addWidget(buttons);
    resize(760, 520);

    // Large or braided mazes take a while to measure: the maze on show is measured from a copy
    // on a thread of its own, and the means of the styles on worker threads, each column shown
    // as it is ready.
    QPointer<CStatisticsDlg> self(this);
    // The copy is made here, on the calling thread, before the new thread starts, so the thread
    // does not read the caller's maze. The threads start last in the constructor, when the table
    // and the members they use are ready.
    m_workers.emplace_back([this, self, shown = std::make_shared<const CMaze>(maze)] {
        const MazeStats stats = MeasureMaze(*shown);
        // MeasureMaze is not given the flag, so a stop takes effect after the measurement, and the
        // result is then dropped.
        if (m_stop)
            return;
        // Widgets may be used on the GUI thread alone, so the numbers travel by value in a queued
        // call that runs in the dialog's event loop.
        QMetaObject::invokeMethod(
            this,
            [self, stats] {
                if (self)
                    self->OnShownReady(stats);
            },
            Qt::QueuedConnection);
    });
    constexpr int styles = static_cast<int>(kCarvingStyles.size());
    for (int worker = 0; worker < meanWorkers(maze); ++worker) {
        m_workers.emplace_back([this, self, id] {
            // The atomic increment gives each index to one worker only. With two workers, one
            // takes 0 and the other 1, and whichever is done first takes 2; a worker ends when its
            // index reaches the number of styles.
            for (int k = m_nNextStyle++; k < styles && !m_stop; k = m_nNextStyle++) {
                MazeId style = id;
                style.carving = kCarvingStyles[static_cast<std::size_t>(k)].carving;
                const MeanStats mean = MeanOfMazes(style, STATISTICS_MAZES, &m_stop);
                // After a stop the mean may cover fewer mazes than the note under the table
                // promises, so it is not shown.
                if (m_stop)
                    return;
                QMetaObject::invokeMethod(
                    this,
                    [self, k, mean] {
                        if (self)
                            self->OnMeanReady(k, mean);
                    },
                    Qt::QueuedConnection);
            }
        });
    }
}

// The flag must be set before the joins, or they would wait for all the remaining styles. The
// joins must come before the members go: the threads still read m_stop and m_nNextStyle, and
// destroying a std::thread that is still joinable ends the program.
CStatisticsDlg::~CStatisticsDlg() {
    m_stop = true;
    for (std::thread& worker : m_workers)
        worker.join();
}

// Runs on the dialog's thread, as OnMeanReady does, which is why m_bShownDone and m_nDone need no
// atomics.
void CStatisticsDlg::OnShownReady(const MazeStats& stats) {
    m_bShownDone = true;
    ShowColumn(0, &stats, nullptr);
}

// Each style arrives once at most, so m_nDone reaches the size of m_means when the last one is in,
// and MeansDone relies on that.
void CStatisticsDlg::OnMeanReady(int style, const MeanStats& mean) {
    m_means[static_cast<std::size_t>(style)] = mean;
    ++m_nDone;
    ShowColumn(1 + style, nullptr, &mean);
}

// At most one of stats and mean is given. Both lists of texts must follow the order of kRows,
// thirteen entries each, because a text's position in the list is its row.
void CStatisticsDlg::ShowColumn(int column, const MazeStats* stats, const MeanStats* mean) {
    QStringList texts;
    if (stats) {
        texts << number(stats->cells, 0) << number(stats->deadEnds, 0)
              << share(stats->deadEnds, stats->cells) << number(stats->routeCells, 0)
              << share(stats->routeCells, stats->cells) << number(stats->routeForks, 0)
              << number(stats->loops, 0) << number(stats->longestRoute, 0)
              << number(stats->difficulty.score, 1) << number(stats->difficulty.turns, 0)
              << number(stats->difficulty.decisions, 0) << number(stats->difficulty.sideCells, 0)
              << number(stats->difficulty.walkSteps, 0);
    } else if (mean) {
        // Means are seldom whole numbers, so most get one decimal. The shares are taken from the
        // means: 12 dead ends on average in 80 cells give 15.0 %.
        texts << number(mean->cells, 0) << number(mean->deadEnds, 1)
              << share(mean->deadEnds, mean->cells) << number(mean->routeCells, 1)
              << share(mean->routeCells, mean->cells) << number(mean->routeForks, 1)
              << number(mean->loops, 1) << number(mean->longestRoute, 1) << number(mean->score, 1)
              << number(mean->turns, 1) << number(mean->decisions, 1) << number(mean->sideCells, 1)
              << number(mean->walkSteps, 0);
    } else {
        for (std::size_t row = 0; row < std::size(kRows); ++row)
            texts << QStringLiteral("\u2026");
    }
    for (int row = 0; row < texts.size(); ++row) {
        auto* item = new QTableWidgetItem(texts[row]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces, so the
        // placeholders are not left behind.
        m_pTable->setItem(row, column, item);
    }
}

void ShowStatistics(QWidget* parent, const CMaze& maze, const MazeId& id) {
    // exec returns when the dialog is closed, and the destructor then joins the threads before
    // this function returns.
    CStatisticsDlg dialog(maze, id, parent);
    dialog.exec();
}
