#pragma once

#include "aim/search.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace panel {

class AimResultTable;
class TForm1;

// "Célzás…": the aim (a corner or a typed point of the goal's mouth on the
// pitch, the target in the space box, which it offers to place when there is
// none), which launch bars the search may move, the rules of a success (human
// limits, tolerance, bounces; remembered), the search with its progress, and
// the answers in a table, one of which "Alkalmaz" sets on the window's bars.
// The search runs on its own threads; the dialog watches it from the event
// loop, so the window keeps drawing and "Mégse" stops it at once. Controls are
// public so that tests can click them.
class AimDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AimDialog(TForm1& form);
    ~AimDialog() override;

    // Shows the aim of the window's current scene, with no solutions yet.
    void prepare();

    QGroupBox* mouthBox = nullptr; // the pitch's aims
    QRadioButton* topLeft = nullptr;
    QRadioButton* topRight = nullptr;
    QRadioButton* bottomLeft = nullptr;
    QRadioButton* bottomRight = nullptr;
    QRadioButton* typedPoint = nullptr;
    QLineEdit* sideways = nullptr;      // m from the goal's centre
    QLineEdit* height = nullptr;        // m above the ground
    QLabel* targetText = nullptr;       // the space box's aim
    QPushButton* placeTarget = nullptr; // "Célpont elhelyezése": turns "Célpont" on
    // The free bars, in the order of aim::Bar (vx0 … w0z); each is captioned
    // as its row on the panel ("Voy" for vx0, "Vox" for vy0, …).
    std::array<QCheckBox*, aim::barCount> freeBars{};
    QCheckBox* limited = nullptr;         // "Emberi korlátok"
    QDoubleSpinBox* speedLimit = nullptr; // m/s
    QDoubleSpinBox* spinLimit = nullptr;  // 1/s
    QDoubleSpinBox* tolerance = nullptr;  // m, on the pitch
    QCheckBox* pattanhat = nullptr;       // "Pattanhat": the ball may touch the ground
    // How the successes are ranked; the quickest shot for a corner of the goal
    // until the user chooses.
    QRadioButton* quickest = nullptr;     // "Leggyorsabb lövés"
    QRadioButton* leastChange = nullptr;  // "Legkisebb változtatás"
    QPushButton* keresesButton = nullptr; // "Keresés"
    QPushButton* megseButton = nullptr;   // "Mégse": stops the search
    QProgressBar* progress = nullptr;
    AimResultTable* solutionTable = nullptr;
    QPushButton* alkalmazButton = nullptr; // "Alkalmaz"
    QPushButton* closeButton = nullptr;    // "Bezárás"
    QLabel* message = nullptr;             // why a search was refused, or how it ended
    QLabel* mouthHint = nullptr;           // which way is left, and the mouth's ranges

    bool searching() const { return worker_.joinable(); }
    const aim::SearchResult& result() const { return result_; }

    void kereses();  // starts the search, or says why not
    void megse();    // stops the search
    void alkalmaz(); // sets the chosen solution's bars, as "Beállítások" shows them

  protected:
    void reject() override; // closing stops the search first

  private:
    // The search's input, or nothing and why not (in the language of the moment).
    std::optional<aim::SearchInput> readInput(std::function<QString()>& refusal) const;
    void writeTargetText(); // the space box's aim, from the target's bars
    void writeMouthHint();  // the mouth's ranges at the scale in force
    void followAim();       // the ranking that suits the aim, unless the user chose one
    // Shows a message and keeps how to write it, so that a language switch
    // writes it again in the new language; nullptr clears it.
    void say(std::function<QString()> text);
    QString resultMessage() const;                   // how the last search ended
    static QString missText(const aim::Solution& s); // why a launch missed
    void retranslateShown();                         // the texts made from the dialog's state, anew
    void loadRules();                                // the remembered limits, tolerance and bounces
    void storeRules() const;
    void watch();      // the timer's look at the running search
    void stopSearch(); // cancels and waits for the search's threads
    void showResult();
    void updateButtons();

    TForm1& form_;
    QTimer watchTimer_;
    std::thread worker_;
    std::unique_ptr<aim::SearchControl> control_;
    std::atomic<bool> done_{false};
    aim::SearchInput input_;
    aim::SearchResult result_;
    std::function<QString()> messageText_;
    bool rankingChosen_ = false; // the user picked the ranking in this dialog
};

} // namespace panel
