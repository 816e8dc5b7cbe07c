#pragma once

#include "aim/search.h"

#include <QTableWidget>

#include <vector>

namespace panel {

// The aim search's answers, one a row: rank, miss (at the settings' step and at 1 ms), speed, the
// launch velocity's and spin's components by the panel's names, flight time, highest point, bounces
// and changed bars. A click on a header sorts by that column (numerically); the rank column brings
// back the search's order.
class AimResultTable : public QTableWidget {
    Q_OBJECT

  public:
    enum Column {
        Rank,
        Miss,     // at the settings' step
        FineMiss, // the same launch at a 1 ms step
        Speed,
        VelocityX, // "Vox": the panel's X row, the velocity's y component
        VelocityY, // "Voy": the x component
        VelocityZ,
        SpinX, // "ωx": the spin's y component
        SpinY, // "ωy": the x component
        SpinZ,
        FlightTime,
        Highest,
        Bounces,
        Changed,
        ColumnCount
    };

    explicit AimResultTable(QWidget* parent);

    // Shows `solutions` (best first) in the search's order, the first selected.
    void showSolutions(const std::vector<aim::Solution>& solutions);
    void clearSolutions();

    // The index into the shown solutions of the selected row, or -1.
    int chosenSolution() const;

    // The width that shows every column without a horizontal scroll bar.
    int fullWidth() const;

    // Header texts, in the window's language.
    void retranslate();

    // The numbers shown again in the number form of the window's language,
    // in the same order and with the same row chosen.
    void writeNumbersAgain();
};

} // namespace panel
