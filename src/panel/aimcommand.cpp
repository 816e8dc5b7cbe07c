// "Célzás…": the menu command that opens the aim dialog, and setting a found
// launch on the bars.
#include "panel/tform1.h"

#include "panel/aimdialog.h"
#include "panel/ticktimer.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QMenuBar>
#include <QScrollBar>

#include <array>

namespace panel {

namespace {

// Tells the form when the right side panel, where the settings are, is shown
// or hidden: the command is available exactly while the settings are shown.
class SettingsShownWatcher : public QObject {
  public:
    SettingsShownWatcher(QObject* parent, std::function<void()> changed)
        : QObject(parent), changed_(std::move(changed)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            changed_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> changed_;
};

} // namespace

void TForm1::createAimCommand() {
    celzas = new QAction(tr("Célzás…"), this);
    celzas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    celzas->setToolTip(
        tr("Célzás… (%1)").arg(celzas->shortcut().toString(QKeySequence::NativeText)));
    menuBar()->insertAction(tarolas, celzas);
    connect(celzas, &QAction::triggered, this, [this] { celzasClick(); });
    // Shown with the other menus once "Beállítások" has been pressed.
    connect(peldak, &QAction::changed, this, [this] { updateAimCommand(); });
    Panel11->installEventFilter(new SettingsShownWatcher(this, [this] { updateAimCommand(); }));
    updateAimCommand();
}

void TForm1::updateAimCommand() {
    celzas->setVisible(peldak->isVisible());
    celzas->setEnabled(!Panel11->isHidden() && !Timer1->isEnabled());
}

void TForm1::celzasClick() {
    if (!celzas->isEnabled()) return;
    if (!aimDialog) aimDialog = new AimDialog(*this);
    aimDialog->prepare();
    aimDialog->open();
}

void TForm1::applyLaunch(const sim::Parameters& launch) {
    {
        DrawingBatch batch(*this);
        const std::array<std::pair<QScrollBar*, int>, 6> bars = {{
            {vx0, launch.vx0},
            {vy0, launch.vy0},
            {vz0, launch.vz0},
            {w0x, launch.w0x},
            {w0y, launch.w0y},
            {w0z, launch.w0z},
        }};
        for (const auto& [bar, position] : bars)
            setBar(bar, position);
    }
    startClick();
}

} // namespace panel
