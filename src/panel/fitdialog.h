#pragma once

#include "measured/fit.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

class QChartView;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace panel {

class TForm1;

// "Illesztés…": which quantities the fit may move (those a 2-D track cannot
// show are "nem illesztett (a síkban nem látszik)"; the real ball's curves'
// scales only in its air), whether the track's first
// row is held as the launch point, the fit with its progress, the fitted values
// with one standard error, the undetermined quantities named, the RMS and
// largest distance, the distances plotted against time, and "Alkalmaz", which
// sets the bars that fly closest to the fit at the settings' step and places
// the measured points at the fitted origin. The fit runs on a thread of its own; the dialog
// watches it from the event loop, and "Mégse" stops it. Controls are public so
// that tests can click them.
class FitDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FitDialog(TForm1& form);
    ~FitDialog() override;

    // Shows the window's measured flight with no result yet; the quantities
    // that its camera sees are ticked.
    void prepare();

    // In the order of measured::Quantity; the velocity and spin boxes are
    // captioned as their rows on the panel ("Voy" for the box's x, …), the
    // scales "Légellenállás szorzója" and "Felhajtóerő szorzója", enabled only
    // in the real ball's air.
    std::array<QCheckBox*, measured::quantityCount> freeBoxes{};
    QCheckBox* fixOriginBox = nullptr;      // "Kezdőpont rögzítése az első sorban"
    QPushButton* illesztesButton = nullptr; // "Illesztés": starts the fit
    QPushButton* megseButton = nullptr;     // "Mégse": stops it
    QProgressBar* progress = nullptr;
    QLabel* resultText = nullptr;
    QChartView* residualPlot = nullptr;
    QPushButton* alkalmazButton = nullptr; // "Alkalmaz"
    QPushButton* closeButton = nullptr;    // "Bezárás"
    QLabel* message = nullptr;             // how the fit ended, or what "Alkalmaz" did

    bool fitting() const { return worker_.joinable(); }
    const std::optional<measured::FitResult>& result() const { return result_; }

    void illesztes();
    void megse();
    void alkalmaz();

  protected:
    void reject() override; // closing stops the fit first

  private:
    void watch();
    void stopFit();
    void showResult();
    QString summaryText() const; // the speed and spin, and what the plane cannot show
    QString undeterminedText() const;
    QString barsRmsText() const;
    void writeBoxCaptions(); // the quantities' boxes, those the plane cannot show marked
    static QString notFittedText();
    void updateButtons();
    bool mayFree(int q) const; // what the window's air reads (measured::airReads)
    QString quantityCaption(int q) const;
    // Shows a message and keeps how to write it, so that a language switch
    // writes it again in the new language; nullptr clears it.
    void say(std::function<QString()> text);
    void retranslateShown(); // the texts made from the dialog's state, anew
    // Grows the dialog, within the screen, when its texts need more height
    // than it has: a result or a message must not be cut off.
    void growToFit();

    TForm1& form_;
    QTimer watchTimer_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> permille_{0};
    sim::Parameters start_;
    measured::Plane plane_ = measured::Plane::Space;
    bool realAir_ = false; // the window's air when the dialog was prepared
    measured::Displacements flight_;
    measured::FitResult pending_;
    measured::SavedBars pendingBars_;
    std::optional<measured::FitResult> result_;
    measured::SavedBars bars_;
    std::function<QString()> messageText_;
};

} // namespace panel
