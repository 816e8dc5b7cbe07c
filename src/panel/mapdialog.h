#pragma once

#include "map/outcomemap.h"
#include "session/bars.h"
#include "sim/parameters.h"

#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace panel {

class TForm1;

// The map's cells drawn over the whole widget, the first quantity to the
// right and the second upwards, with the current settings (a ring) and the aim
// search's answers (numbered diamonds) marked where they fall on it.
class MapView : public QWidget {
    Q_OBJECT

  public:
    explicit MapView(QWidget* parent);

    // The cells to draw (not yet flown ones borrow a coarser pass's colour).
    void showCells(const map::MapRequest& request, const std::vector<map::Cell>& cells);
    // The marks, as (across, down) values in the quantities' units.
    void setMarks(std::optional<QPointF> current, std::vector<QPointF> answers);
    // The quantities' names and their ranges' ends written along the axes.
    void setAxisTexts(const QString& across, const QString& acrossLow, const QString& acrossHigh,
                      const QString& down, const QString& downLow, const QString& downHigh);
    std::optional<QPointF> currentMark() const { return current_; }
    const std::vector<QPointF>& answerMarks() const { return answers_; }

    // The cell under a point of the widget, or nothing.
    std::optional<std::pair<int, int>> cellAt(QPoint point) const;
    // The middle of cell (column, row) in the widget.
    QPoint cellCentre(int column, int row) const;

    std::function<void(std::optional<std::pair<int, int>>)> hovered; // the cell under the mouse
    std::function<void(int column, int row)> clicked;

    QSize sizeHint() const override { return {420, 420}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QRect mapArea() const; // where the cells are drawn
    QPointF valuePoint(QPointF value) const;

    map::MapRequest request_;
    QImage picture_; // one pixel a cell
    std::optional<QPointF> current_;
    std::vector<QPointF> answers_;
    std::array<QString, 6> axisTexts_;
};

// "Eredménytérkép…": two launch quantities (any two of the launch bars), their
// ranges in the bars' units and a grid; every kick of the grid flown with the
// window's other settings, each cell coloured by its ending, with a legend in
// the window's language. The map fills coarse to fine on its own threads; the
// dialog watches it from the event loop, so the window keeps drawing, and
// "Mégse" or closing stops it. Hovering a cell tells its values and ending, a
// click loads its kick into the settings ("Visszavonás" takes it back). The
// map is saved as a picture or as CSV. Controls are public so that tests can
// use them.
class MapDialog : public QDialog {
    Q_OBJECT

  public:
    explicit MapDialog(TForm1& form);
    ~MapDialog() override;

    // The quantities of the window's scene; ranges around the current
    // settings when the scene is new to the dialog. A finished map stays.
    void prepare();

    QComboBox* acrossQuantity = nullptr; // to the right
    QDoubleSpinBox* acrossLow = nullptr;
    QDoubleSpinBox* acrossHigh = nullptr;
    QComboBox* downQuantity = nullptr; // upwards
    QDoubleSpinBox* downLow = nullptr;
    QDoubleSpinBox* downHigh = nullptr;
    QSpinBox* columns = nullptr;
    QSpinBox* rows = nullptr;
    QPushButton* szamitasButton = nullptr; // "Számítás"
    QPushButton* megseButton = nullptr;    // "Mégse": stops the map
    QProgressBar* progress = nullptr;
    MapView* view = nullptr;
    QWidget* legend = nullptr;          // a swatch and a name per ending of the scene
    QLabel* cellText = nullptr;         // the hovered cell's values and ending
    QLabel* message = nullptr;          // why a map was refused, or how it ended
    QPushButton* pngButton = nullptr;   // "Kép mentése…"
    QPushButton* csvButton = nullptr;   // "CSV mentése…"
    QPushButton* closeButton = nullptr; // "Bezárás"

    // Sets a quantity and its default range on an axis.
    void choose(QComboBox* axis, session::BarId quantity);

    bool computing() const { return worker_.joinable(); }
    // Every cell of the map shown has been flown.
    bool finished() const { return finished_; }
    const map::MapRequest& request() const { return request_; }
    const std::vector<map::Cell>& cells() const { return cells_; }
    // The legend's names, in the order shown.
    QStringList legendTexts() const;
    // The cell's values and ending, as hovering shows them.
    QString describeCell(int column, int row) const;

    void szamitas();                       // starts the map, or says why not
    void megse();                          // stops it; the cells flown so far stay shown
    void loadCell(int column, int row);    // the cell's kick into the settings
    void savePicture(const QString& name); // the map as PNG
    void saveCsv(const QString& name);     // one row per cell

    // The ending's name in the current language.
    static QString endingText(map::Ending ending);

  protected:
    void reject() override; // closing stops the map first

  private:
    void watch();   // the timer's look at the running map
    void stopMap(); // cancels and waits for the map's threads
    void updateButtons();
    void writeLegend();
    void writeMarks();
    void writeQuantityNames();
    void fillQuantities(bool pitch);
    void say(std::function<QString()> text);
    void saveFile(const QString& name, const char* extension, const std::string& bytes);
    std::optional<session::BarId> chosen(const QComboBox* axis) const;
    QString quantityText(session::BarId bar) const;
    QString valueText(session::BarId bar, double value) const;

    TForm1& form_;
    QVBoxLayout* legendLayout_ = nullptr;
    QTimer watchTimer_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    std::atomic<long> flown_{0};
    std::mutex mutex_;               // guards pending_, newCells_, completed_
    std::vector<map::Cell> pending_; // the latest pass, handed over by the map's thread
    bool newCells_ = false;
    bool completed_ = false;
    sim::Parameters params_; // the settings the map was flown with
    map::MapRequest request_;
    std::vector<map::Cell> cells_; // what the view shows
    bool finished_ = false;
    std::optional<bool> preparedPitch_; // the scene the quantities were filled for
    std::function<QString()> messageText_;
};

} // namespace panel
