#pragma once

#include "carving.h"
#include "mazename.h"
#include "mazestats.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

class CMaze;
class QLabel;
class QTableWidget;
class QWidget;

// The mean numbers of some mazes: each of MazeStats as a mean, and the mazes measured.
struct MeanStats {
    double cells = 0;
    double deadEnds = 0;
    double routeCells = 0;
    double routeForks = 0;
    double loops = 0;
    double longestRoute = 0;
    double score = 0; // the difficulty's score and parts
    double turns = 0;
    double decisions = 0;
    double sideCells = 0;
    double walkSteps = 0;
    int mazes = 0;
};

// The mean numbers of the mazes of id's rings, carving and braid with the seeds 1 .. count.
// stop, when set, ends the work early with the mazes measured so far.
MeanStats MeanOfMazes(const MazeId& id, int count, const std::atomic<bool>* stop = nullptr);

// The dialog of Maze > Statistics: the numbers of the maze on show, and beside them the mean
// of STATISTICS_MAZES mazes of its size and braid for each style, all worked out away from the
// window while the dialog is open, each column shown as it is ready.
class CStatisticsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int STATISTICS_MAZES = 200;

    CStatisticsDlg(const CMaze& maze, const MazeId& id, QWidget* parent = nullptr);
    ~CStatisticsDlg() override;

    const QTableWidget* Table() const { return m_pTable; }
    // Whether every column is shown: the numbers of the maze on show and the means of every
    // style.
    bool MeansDone() const { return m_bShownDone && m_nDone == static_cast<int>(m_means.size()); }

private:
    void ShowColumn(int column, const MazeStats* stats, const MeanStats* mean);
    void OnShownReady(const MazeStats& stats);
    void OnMeanReady(int style, const MeanStats& mean);

    QTableWidget* m_pTable;
    QLabel* m_pNote;
    std::array<std::optional<MeanStats>, kCarvingStyles.size()> m_means; // a style's, once measured
    bool m_bShownDone = false;
    int m_nDone = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_nNextStyle{0};
    std::vector<std::thread> m_workers;
};

// Shows the dialog for the maze on show, modally.
void ShowStatistics(QWidget* parent, const CMaze& maze, const MazeId& id);
