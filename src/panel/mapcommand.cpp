// "Eredménytérkép…": the menu command that opens the outcome map, loading a
// kick of the map into the settings, and "Visszavonás", which takes back such
// a change (and an aim answer or a fit applied).
#include "panel/tform1.h"

#include "panel/mapdialog.h"
#include "panel/translatedtexts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace panel {

namespace {

// Changes kept for "Visszavonás"; the oldest go first.
constexpr std::size_t undoDepth = 100;

} // namespace

void TForm1::createMapCommand() {
    eredmenyterkep = new QAction(this);
    setTranslated(eredmenyterkep, "text", staticMetaObject.className(),
                  QT_TR_NOOP("Eredménytérkép…"));
    eredmenyterkep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    setTranslated(eredmenyterkep, "toolTip", staticMetaObject.className(),
                  QT_TR_NOOP("Eredménytérkép… (%1)"),
                  {eredmenyterkep->shortcut().toString(QKeySequence::NativeText)});
    menuBar()->insertAction(tarolas, eredmenyterkep);
    connect(eredmenyterkep, &QAction::triggered, this, [this] { eredmenyterkepClick(); });

    visszavonas = new QAction(this);
    setTranslated(visszavonas, "text", staticMetaObject.className(), QT_TR_NOOP("Visszavonás"));
    visszavonas->setShortcut(QKeySequence::Undo);
    peldakMenu->insertAction(alap, visszavonas);
    addAction(visszavonas); // Ctrl+Z works whatever the menu bar shows
    visszavonas->setEnabled(false);
    connect(visszavonas, &QAction::triggered, this, [this] { visszavonasClick(); });

    // Shown with the other menus once "Beállítások" has been pressed.
    const auto follow = [this] { eredmenyterkep->setVisible(peldak->isVisible()); };
    connect(peldak, &QAction::changed, this, follow);
    follow();
}

void TForm1::eredmenyterkepClick() {
    if (!eredmenyterkep->isVisible()) return;
    if (!mapDialog) mapDialog = new MapDialog(*this);
    mapDialog->prepare();
    mapDialog->show();
    mapDialog->raise();
}

void TForm1::rememberSettings() {
    if (undo_.size() == undoDepth) undo_.erase(undo_.begin());
    undo_.push_back(model_);
    visszavonas->setEnabled(true);
}

bool TForm1::loadKick(const std::vector<std::pair<session::BarId, double>>& values) {
    if (session_.flying()) return false;
    session::Settings next = model_;
    const int leptek = model_.position(session::BarId::leptek);
    for (const auto& [id, value] : values) {
        const session::BarRange& range = next.range(id);
        next.setPosition(
            id, session::nearestPosition(id, value, range.min, range.max, leptek).position);
    }
    if (!(next == model_)) {
        rememberSettings();
        DrawingBatch batch(*this);
        bars_->take(next);
    }
    startClick();
    return true;
}

void TForm1::visszavonasClick() {
    if (undo_.empty() || session_.flying()) return;
    const session::Settings before = undo_.back();
    undo_.pop_back();
    visszavonas->setEnabled(!undo_.empty());
    // A change made in another scene is not taken back into this one.
    if (before.scene() != model_.scene()) {
        undo_.clear();
        visszavonas->setEnabled(false);
        return;
    }
    // The bars as they were; the scene's marks stay as they are now.
    session::Settings next = model_;
    for (const session::BarRow& row : session::barTable())
        next.setPosition(row.id, before.position(row.id));
    {
        DrawingBatch batch(*this);
        bars_->take(next);
    }
    startClick();
}

} // namespace panel
