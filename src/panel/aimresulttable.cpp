#include "panel/aimresulttable.h"

#include "panel/panelwidgets.h"
#include "sim/windowaxes.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace panel {

namespace {

constexpr int sortRole = Qt::UserRole;
constexpr int solutionRole = Qt::UserRole + 1;
constexpr int decimalsRole = Qt::UserRole + 2;

// The item's number with the locale's decimal separator.
QString numberText(const QTableWidgetItem& item) {
    return fixedText(item.data(sortRole).toDouble(), item.data(decimalsRole).toInt());
}

// Shown in the locale's form, sorted by its number.
class NumberItem : public QTableWidgetItem {
  public:
    NumberItem(double value, int decimals) {
        setData(sortRole, value);
        setData(decimalsRole, decimals);
        setText(numberText(*this));
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(sortRole).toDouble() < other.data(sortRole).toDouble();
    }
};

} // namespace

AimResultTable::AimResultTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSortIndicatorShown(true);
    setSortingEnabled(true);
    retranslate();
    // Room for every answer without scrolling.
    setMinimumHeight(horizontalHeader()->sizeHint().height() +
                     aim::maxSolutions * verticalHeader()->defaultSectionSize() + 2 * frameWidth() +
                     horizontalScrollBar()->sizeHint().height());
}

void AimResultTable::retranslate() {
    // The component columns are named as the panel's rows, by the window's axes.
    setHorizontalHeaderLabels({
        QStringLiteral("#"),
        tr("Eltérés\nm"),
        tr("Eltérés\n1 ms-mal, m"),
        tr("Sebesség\nm/s"),
        QStringLiteral("Vox\nm/s"),
        QStringLiteral("Voy\nm/s"),
        QStringLiteral("Voz\nm/s"),
        QStringLiteral("ωx\n1/s"),
        QStringLiteral("ωy\n1/s"),
        QStringLiteral("ωz\n1/s"),
        tr("Repülés\ns"),
        tr("Csúcs\nm"),
        tr("Pattanás"),
        tr("Mozdult\ncsúszka"),
    });
}

void AimResultTable::clearSolutions() {
    setRowCount(0);
}

void AimResultTable::showSolutions(const std::vector<aim::Solution>& solutions) {
    setSortingEnabled(false);
    setRowCount(int(solutions.size()));
    for (int row = 0; row < int(solutions.size()); ++row) {
        const aim::Solution& s = solutions[std::size_t(row)];
        const sim::WindowVector v = sim::inWindowAxes(s.velocity), w = sim::inWindowAxes(s.spin);
        const double values[ColumnCount] = {double(row + 1),
                                            s.miss,
                                            s.fine.miss,
                                            s.speed,
                                            v.X,
                                            v.Y,
                                            v.Z,
                                            w.X,
                                            w.Y,
                                            w.Z,
                                            s.flightTime,
                                            s.highest,
                                            double(s.bounces),
                                            double(s.changed)};
        const int decimals[ColumnCount] = {0, 2, 2, 1, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new NumberItem(values[column], decimals[column]);
            item->setData(solutionRole, row);
            setItem(row, column, item);
        }
    }
    setSortingEnabled(true);
    sortByColumn(Rank, Qt::AscendingOrder);
    if (rowCount() > 0) selectRow(0);
}

void AimResultTable::writeNumbersAgain() {
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column)
            if (QTableWidgetItem* shown = item(row, column)) shown->setText(numberText(*shown));
}

int AimResultTable::chosenSolution() const {
    const QList<QTableWidgetItem*> chosen = selectedItems();
    if (chosen.isEmpty()) return -1;
    return chosen.front()->data(solutionRole).toInt();
}

int AimResultTable::fullWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ColumnCount; ++column)
        width += std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
    return width;
}

} // namespace panel
