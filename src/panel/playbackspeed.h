#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;

namespace panel {

// How fast a flight plays against the world's clock: chosen from the same
// list in a submenu and in a box beside the simulated time. 1 is real time,
// 0 leaves the pace to the refresh period. The choice is remembered; a first
// start plays in real time.
class PlaybackSpeedChoice : public QObject {
  public:
    static constexpr double byRefreshPeriod = 0;
    // The rates on offer, in the order shown.
    static const std::vector<double>& rates();

    // Adds the submenu to `parentMenu` and makes the box as a child of `boxParent`.
    PlaybackSpeedChoice(QMenu* parentMenu, QWidget* boxParent, QObject* parent);

    QMenu* menu = nullptr;       // "Lejátszás sebessége"
    std::vector<QAction*> items; // one per rate, in the order of `rates()`
    QComboBox* box = nullptr;    // the same choice beside the simulated time
    std::function<void(double rate)> onChosen;

    double rate() const { return rate_; }
    // Marks `rate` in both places, remembers it and tells `onChosen`.
    void choose(double rate);
    // The remembered rate, or real time on a first start.
    static double remembered();
    // The texts in the current language (numbers with its decimal separator).
    void retranslate(char decimalSeparator);

  private:
    void mark();

    QActionGroup* group_ = nullptr;
    double rate_ = 1;
    bool marking_ = false;
};

} // namespace panel
