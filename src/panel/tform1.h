#pragma once

#include "files/fileerror.h"
#include "files/settingvalues.h"
#include "frame/frame.h"
#include "measured/flight.h"
#include "panel/barbinding.h"
#include "panel/leftpanel.h"
#include "panel/panelwidgets.h"
#include "panel/settingspanel.h"
#include "plots/plotcurve.h"
#include "session/bars.h"
#include "session/examples.h"
#include "session/flightsession.h"
#include "session/settings.h"
#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/trackstore.h"

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTextEdit;

namespace view {
class ImageCanvas;
}
namespace filereports {
struct FileFailure;
}
namespace measured {
struct PlacedFlight;
}
namespace panel {

class AimDialog;
class MapDialog;
class FitDialog;
class ManualViewer;
class SideScroller;
class ImageView;
class LanguageMenu;
class PicturePresenter;
class PlotsDock;
struct TextForms;
class TickTimer;
class VideoCommand;
class WeatherDialog;

// The program's main window. It composes the window's parts and runs the
// flight through them; each part is a class that can be read on its own:
// - LeftPanel (`left`): the run buttons, the time step, the view and wall
//   bars, the readouts, the outcome, the simulated time and playback speed;
// - SettingsPanel (`settings`): the launch, wind, medium, ball and target bars;
// - PicturePresenter (picture()): the picture's view, bitmaps, frame thread
//   and the screen's one beat;
// - the "Célzás…" and "Illesztés…" dialogs (AimDialog, FitDialog), the video
//   export (VideoCommand) and the manual (ManualViewer);
// - LanguageMenu (`languageMenu`): "Nyelv / Language" and the switch;
// - PlotsDock (`plotsDock`): the plots panel, fed with plotCurves().
// The window itself owns the menus, the run control (the buttons' handlers,
// the tick, the kept flights) and what a move of each bar does. The flight's
// state lives in session::FlightSession, owned here and handed to the
// simulation and the drawing; the user's inputs live in the parts' controls
// (bar positions) and the menus' check marks. Controls are public so that
// tests can click them.
//
// The window's member functions are spread over the files of this folder by
// purpose: layout.cpp (making the parts and the menus, resize, about box,
// exit), runcontrol.cpp (the buttons, the tick, the slots, the readouts and
// the outcome handed to the left panel), controls.cpp (bar handlers and their
// hints), modes.cpp (the scene switches and drawing options), defaults.cpp,
// examples.cpp (the settings record and the examples), filecommands.cpp,
// valuelabels.cpp (the values beside the bars, typed values), viewmouse.cpp
// and shortcuts.cpp (the view by mouse and keys, the run and file keys),
// playback.cpp (real time, the simulated time and the playback speed),
// comparisons.cpp (the comparison flights, and the curves the plots are given),
// retranslate.cpp (every text written anew in the current language).
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Seams: what would block a test or end the program.
    std::function<bool()> confirmExit;     // the Yes/No box of "Kilépés a programból"
    std::function<void()> quitApplication; // ends the message loop

    // --- The picture and the timer ---
    ImageView* Image = nullptr; // the picture's view
    TickTimer* Timer1 = nullptr;
    QTextEdit* Memo1 = nullptr;

    // --- The left side panel: run buttons, view bars, readouts, the wall ---
    LeftPanel* left = nullptr;

    // --- The right side panel: the launch, the wind, the medium, the ball, the target ---
    SettingsPanel* settings = nullptr;

    // --- Main menu: the three submenus' bar items, then the bar commands ---
    QMenu* fajlMenu = nullptr;
    QMenu* abrazolasmodMenu = nullptr;
    QMenu* peldakMenu = nullptr;
    QAction* fajl = nullptr; // the bar items of the three submenus
    QAction* kepmentes = nullptr;
    QAction* adatmentes = nullptr;
    QAction* adatbeolvasas = nullptr;
    QAction* abrazolasmod = nullptr;
    QAction* focipalya = nullptr;
    QAction* sorfal = nullptr;
    QAction* segedvonalak = nullptr;
    QAction* palya = nullptr;
    QAction* labda = nullptr;
    QAction* befoglalokocka = nullptr;
    QAction* tengelyek = nullptr;
    QAction* celpont = nullptr;
    QAction* sebessegvektor = nullptr;
    QAction* forgastengely = nullptr;
    QAction* szelirany = nullptr;
    QAction* peldak = nullptr;
    QAction* alap = nullptr;
    QAction* Foci1 = nullptr;
    QAction* Foci2 = nullptr;
    QAction* Foci3 = nullptr;
    QAction* terben1 = nullptr;
    QAction* terben2 = nullptr;
    QAction* terben3 = nullptr;
    QAction* tarolas = nullptr;
    QAction* torol = nullptr;
    QAction* nevjegy = nullptr;
    QAction* kilepes = nullptr;

    // --- Window (layout.cpp) ---
    // The side panels scroll when the window is too low for them.
    SideScroller* leftScroller = nullptr;
    SideScroller* rightScroller = nullptr;
    void FormCreate();
    void FormResize();
    // The part of the picture that no side panel (nor its scroll bar) covers,
    // in the picture's pixels: the scene is centred on it.
    QRect uncoveredPicture() const;
    void nevjegyClick();
    void Memo1Click();
    void kilepesClick();

    // --- Run control (runcontrol.cpp) ---
    void startClick();
    void ujrainditClick();
    void stopClick();
    void tovabbClick();
    void timer(); // one tick of Timer1
    void tick() { timer(); }
    void tarolasClick();
    void torolClick();
    // Asks the picture for a whole frame of the present state (see PicturePresenter).
    void rajzolasvezerlo();
    // Draws the frame asked for, if it is not drawn yet (see PicturePresenter).
    void drawPendingFrame();

    // --- The bars (controls.cpp): views of the settings model ---
    // The settings: every bar's position and range and the scene's marks.
    const session::Settings& settingsModel() const { return model_; }
    // The bars bound to the model; a move looks up what it does in the bar's row.
    BarBinding& bars() { return *bars_; }
    // The bar's tooltip, by its own rule.
    QString hintText(const QScrollBar* bar) const;

    // --- Values beside the bars and typed values (valuelabels.cpp) ---
    using TypedValue = BarBinding::Typed;
    // The label beside the bar that shows its value (null for a bar without one).
    QLabel* valueLabel(const QScrollBar* bar) const;
    // A number typed in the bar's units (decimal comma or point): the bar goes to
    // the position whose value is nearest, through the position rule, so its
    // handler runs as after a move. A text that is not a number changes nothing.
    TypedValue typeValue(QScrollBar* bar, const QString& text);

    // --- The view by mouse (viewmouse.cpp) and keys (shortcuts.cpp) ---
    static constexpr int dragPixelsPerDegree = 2; // a drag of 2 pixels turns the view 1 degree
    static constexpr int keyDegrees = 5;          // an arrow key turns it 5 degrees
    bool viewAvailable() const;                   // the picture and its view bars are shown
    void rotateView(int zbetaDegrees, int xalfaDegrees); // Zbeta wraps round, Xalfa is clamped
    void zoomView(int positions);
    void restoreViewDefaults(); // the current mode's view: Zbeta, Xalfa, nagyitas
    void pressRunKey();         // Space: "Stop" while running, else "Indít", "Stop", "Tovább"

    // --- Display modes and options (modes.cpp) ---
    void focipalyaClick();
    void befoglalokockaClick();
    void palyaClick();
    void labdaClick();
    void sorfalClick();
    void segedvonalakClick();
    void tengelyekClick();
    void celpontClick();
    void sebessegvektorClick();
    void forgastengelyClick();
    void szeliranyClick();

    // --- Defaults (defaults.cpp) ---
    void alapClick();
    void alapbeallitasok();
    void focialapbeallitasok();

    // --- Settings record and examples (examples.cpp) ---
    using Example = session::Example;
    static const std::vector<Example>& examples() { return session::examples(); }
    files::SettingValues settingvalues; // the record an example or a loaded file applies
    void adatbeallitasok();
    void Foci1Click();
    void Foci2Click();
    void Foci3Click();
    void terben1Click();
    void terben2Click();
    void terben3Click();
    // The record of the current settings, as a settings file saves it.
    files::SettingValues currentSettingValues() const;

    // --- The "Fájl" menu (filecommands.cpp) ---
    QAction* palyaadatmentes = nullptr; // "Pályaadatok mentése"
    void adatmentesClick();
    void adatbeolvasasClick();
    void kepmentesClick();
    void palyaadatmentesClick();
    // Loads a settings file named on the command line as "Adatok beolvasása"
    // does, without its dialog; a failure leaves the window as it starts.
    void openSettingsFile(const QString& path);
    // The same for a name given as the bytes of a command line, kept as they are.
    void openSettingsFile(const std::string& path);
    // Seams for the modal dialogs: the chosen name (empty when cancelled), the
    // error box, and the box that tells of something done in a way the user
    // may not expect (a short settings file loaded).
    std::function<QString()> saveFileName;
    std::function<QString()> openFileName;
    std::function<void(const QString&)> showError;
    std::function<void(const QString&)> showNotice;
    // Applies the example with this caption ("Foci 1" … "Térben 3") as its menu item does.
    void applyExampleNamed(const std::string& caption);

    // --- Language ---
    LanguageMenu* languageMenu = nullptr; // "Nyelv / Language", the switch and its one rewrite
    // Rewrites every caption, hint and readout in the current language from the
    // current state; nothing else changes (retranslate.cpp). The language menu
    // asks for it once per switch of the language.
    void retranslate();
    // Every text has just been written anew.
    Q_SIGNAL void retranslated();

    // --- Comparison flights (comparisons.cpp) and the plots panel ---
    // The comparison items are the window's: they change what the picture
    // draws as much as the plots.
    QMenu* legellenallasMenu = nullptr; // "Légellenállás": tankönyvi / valósághű labda, the ball
    struct AirItem {
        QAction* item;
        session::AirSettingId id;
        int value;
    };
    std::vector<AirItem> airItems_;
    QAction* idojaras = nullptr;            // "Időjárás…": the real ball's weather
    WeatherDialog* weatherDialog = nullptr; // made at the first "Időjárás…", kept for the next
    void idojarasClick();
    // The settings `next`, which differ from the model's at most in the air's
    // settings, taken as a choice of "Légellenállás" takes them: the bars that
    // follow the ball's kind move, the menu's marks show them, and the picture
    // and the comparison flights follow.
    void takeAirSettings(const session::Settings& next);
    QAction* valosaghulabdaval = nullptr; // "valósághű labdával": the launch with a real ball
    QAction* porgesnelkul = nullptr;      // "Pörgés nélkül": the launch flown without spin
    QAction* legurester = nullptr;        // "Légüres térben": the launch flown without medium
    PlotsDock* plotsDock = nullptr;       // "Grafikonok", fed with plotCurves()
    // What the frame and the plots draw of the comparison flights (null when off).
    frame::Comparisons comparisons() const;
    std::vector<plots::PlotCurve> plotCurves() const;

    // Ticks as fast as it can until the run stops (at most one slot's worth),
    // drawing only the frame after the last tick. The batch runner flies this way.
    void flyToEnd();

    // Why the last ended flight ended (None while it flies, or after the point limit).
    sim::FlightEnd flightEnd() const { return session_.flightEnd(); }

    // --- "Célzás…" (aimcommand.cpp) ---
    QAction* celzas = nullptr;      // available while the settings are shown
    AimDialog* aimDialog = nullptr; // made at the first "Célzás…", kept for the next

    // "Animáció mentése…" (videocommand.cpp)
    VideoCommand* videoCommand = nullptr;
    void celzasClick();
    // Sets the launch velocity and spin bars to those of `launch` through the
    // position rule, then "Beállítások": the launch is shown and "Indít" flies
    // it. The kept flights stay.
    void applyLaunch(const sim::Parameters& launch);

    // The launches of the last aim search's successes, best first, kept for
    // the outcome map's marks when the aim dialog is gone.
    std::vector<sim::Parameters> aimAnswers;

    // --- "Eredménytérkép…" and "Visszavonás" (mapcommand.cpp) ---
    QAction* eredmenyterkep = nullptr; // "Eredménytérkép…" (Ctrl+M), beside "Célzás…"
    MapDialog* mapDialog = nullptr; // made at the first "Eredménytérkép…", kept for the next
    QAction* visszavonas = nullptr; // "Visszavonás" (Ctrl+Z) in "Példák"
    void eredmenyterkepClick();
    // A kick of the map: the bars of the two quantities go to the positions
    // nearest `values` (in the bars' units), then "Beállítások"; the change can
    // be undone. Nothing happens while a flight flies (false).
    bool loadKick(const std::vector<std::pair<session::BarId, double>>& values);
    // Takes back the last change of the settings made by the map, an aim
    // answer or a fit, then "Beállítások". Nothing while a flight flies.
    void visszavonasClick();
    bool mayUndo() const { return !undo_.empty(); }

    // --- Measured flights (measuredcommands.cpp) ---
    QAction* merespalyabetoltes = nullptr; // "Mért pálya betöltése…"
    QAction* merespalyatorles = nullptr;   // "Mért pálya törlése"
    QAction* illesztes = nullptr;          // "Illesztés…"
    FitDialog* fitDialog = nullptr;        // made at the first "Illesztés…"
    // Seam: how a 2-D table was filmed (empty when the question is cancelled).
    std::function<std::optional<measured::Plane>()> askPlane;
    void merespalyabetoltesClick();
    void merespalyatorlesClick();
    void illesztesClick();
    // Reads the measured flight at `path` as "Mért pálya betöltése…" does,
    // without the file dialog. A failure is shown and changes nothing.
    bool loadMeasuredFile(const QString& path);
    // Reads a measured table off the user-interface thread, with progress.
    measured::ReadResult readMeasuredTable(const QString& path);
    // The measured flight shown, or null.
    const measured::Displacements* measuredFlight() const;
    // Sets the launch velocity, spin, medium density and Magnus bars to those
    // of `fitted` through the position rule, then "Beállítások"; the measured
    // points are placed with their first row at `origin` from the launch point
    // (m, box axes), where the fit found it.
    void applyFittedBars(const sim::Parameters& fitted, sim::Vec3 origin = {});

    // What the physics and the drawing read, taken from the controls now.
    sim::Parameters parameters() const;
    frame::DisplayOptions displayOptions() const;

    // The state behind the window, for tests and benchmarks.
    session::FlightSession& flightSession() { return session_; }
    sim::TrackStore& tracks() { return session_.tracks(); }
    const sim::TrackStore& tracks() const { return session_.tracks(); }
    sim::BallState& ball() { return session_.ball(); }
    const frame::FrameState& frameState();
    int& finished() { return session_.finished(); }
    // The bitmap with the latest frame drawn, or null before the first frame.
    view::ImageCanvas* bitmap();
    // The picture: its view, bitmap, frame thread and the screen's one beat.
    PicturePresenter& picture() { return *picture_; }

    // --- Playback (playback.cpp) ---
    void setPlaybackRate(double rate); // 1 real time, 0 by the refresh period

    // --- Drawing options for a classroom (classroom.cpp) ---
    QAction* jelmagyarazat = nullptr; // "Jelmagyarázat": a legend in the picture
    QAction* vastagvonalak = nullptr; // "Vastag vonalak": 3 px antialiased curves

    // --- "Súgó" (classroom.cpp) ---
    QMenu* sugoMenu = nullptr;
    QAction* sugo = nullptr;
    QAction* kezikonyv = nullptr;         // "Kézikönyv" (F1)
    ManualViewer* manualViewer = nullptr; // made at the first "Kézikönyv"
    void kezikonyvClick();
    // What the picture shows before its first frame, in the current language.
    QString firstStartHint() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Holds back the frames that the handlers draw while a whole set of bars
    // is changed (the defaults); one frame is drawn when the outermost ends.
    class DrawingBatch {
      public:
        explicit DrawingBatch(TForm1& form);
        ~DrawingBatch();
        DrawingBatch(const DrawingBatch&) = delete;
        DrawingBatch& operator=(const DrawingBatch&) = delete;

      private:
        TForm1& form_;
    };

    void createPanels();
    void createMenu();
    void createValueLabels();
    void connectViewMouse();
    void createShortcuts();
    void showOutcome();
    void createMemo();
    void fillMemo();
    void createLanguageMenu(); // and the texts written for the first time
    void createPlaybackControls();
    void createClassroomOptions();
    void showSimulatedTime(int stepcount);
    void playbackStarted();
    void showPlaybackSpeed(bool now);
    void loadSettingsFile(const std::string& path);
    void createAimCommand();
    void createMapCommand();
    // The settings before a change that "Visszavonás" takes back.
    void rememberSettings();
    void updateAimCommand();
    void createMeasuredCommands();
    void updateMeasuredCommands();
    void createPlots();
    void updateComparisons();
    QSize pictureArea() const;
    void bindBars();
    // What a move of the bar does to the run and the picture, by its row.
    void barMoved(session::BarId id);
    // The scene's centre follows the uncovered part of the picture: after a
    // resize, and whenever a side panel is shown or hidden.
    void centreScene();
    QScrollBar* barOf(session::BarId id) const;
    // The bars the pitch holds (the launch height, the vertical wind) greyed
    // out on the pitch, usable in the box.
    void holdPitchBars(bool pitch);
    // The scene's defaults taken by the model and shown on the bars.
    void applyDefaultBars(session::Scene scene);
    // "Alapértékek visszaállítása" in `scene`: its defaults, the wall off, "Beállítások".
    void restoreDefaults(session::Scene scene);
    // The scene's check marks as the model holds them.
    void showMarks();
    // "Légellenállás": the air's model, the real ball's kind and its spin's
    // decay, as items of the settings model's air settings.
    void createAirMenu();
    void setAirChoice(session::AirSettingId id, int value);
    // The four run buttons and the timer as the run's state allows.
    void showRunState();
    void showReadouts();
    void enableFinishedMenus();
    void applyExample(int index, QAction* item);
    void connectExamples();
    void installFileSeams();
    void connectFileCommands();
    void reportFileFailure(const filereports::FileFailure& failure);
    // A checkable item whose check mark only its handler changes.
    // `caption` is a source text for translation (QT_TR_NOOP).
    QAction* addItem(QMenu* menu, const char* caption, void (TForm1::*handler)());
    // A drawing option kept between runs under `key`: a click turns its mark
    // over, keeps it and draws the picture anew.
    QAction* addRememberedOption(QMenu* menu, const char* caption, const QString& key);

    session::FlightSession session_; // the ball, the slots, the readouts, the comparison flights
    int batchDepth_ = 0;
    bool framePending_ = false;                        // a frame asked for inside a DrawingBatch
    std::int64_t playbackStartNs_ = 0;                 // the clock when the ticks last started
    double playbackStartTime_ = 0;                     // the simulated time then, s
    std::int64_t speedShownNs_ = 0;                    // the clock when the speed was last written
    std::unique_ptr<measured::PlacedFlight> measured_; // null when none is shown
    std::unique_ptr<TextForms> textForms_;             // translated once per language
    session::Settings model_;                          // every bar's position and the scene's marks
    std::vector<session::Settings> undo_;              // the settings before each undoable change
    BarBinding* bars_ = nullptr; // the bars, typed values and value labels as views of model_
    bool layingOut_ = false;     // inside FormResize, which asks for the frame itself
    bool centreMoved_ = false;   // the scene's centre moved while laying out
    std::vector<QObject*> panelWatchers_; // the side panels shown or hidden
    // Last, so that it goes first: its frame thread reads the session's flights.
    std::unique_ptr<PicturePresenter> picture_;
};

} // namespace panel
