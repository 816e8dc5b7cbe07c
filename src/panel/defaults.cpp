// The defaults of the two scenes. Every bar is set through the position rule,
// so a bar that really moves also runs its own change handler on the way.
#include "panel/tform1.h"

#include "panel/ticktimer.h"
#include "session/bars.h"
#include "session/settings.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

#include <span>

namespace panel {

namespace {

// What follows when a bar is set to its default: its own change handler
// (which may start the store over), or only its hint. A bar that really moves
// runs its handler on the way in any case.
enum class Then { Handler, Hint };

struct DefaultStep {
    session::BarId bar;
    Then then;
};

using B = session::BarId;

// The space scene's bars in the order they are set.
constexpr DefaultStep spaceSteps[] = {
    {B::idolepes, Then::Handler},     {B::timerido, Then::Handler},
    {B::Zbeta, Then::Hint},           {B::Xalfa, Then::Hint},
    {B::nagyitas, Then::Hint},        {B::leptek, Then::Hint},
    {B::x0, Then::Hint},              {B::y0, Then::Hint},
    {B::z0, Then::Hint},              {B::vx0, Then::Handler},
    {B::vy0, Then::Handler},          {B::vz0, Then::Handler},
    {B::w0x, Then::Handler},          {B::w0y, Then::Handler},
    {B::w0z, Then::Handler},          {B::vszelx, Then::Handler},
    {B::vszely, Then::Handler},       {B::vszelz, Then::Handler},
    {B::kozegsuruseg, Then::Hint},    {B::labdasuruseg, Then::Hint},
    {B::sugar, Then::Hint},           {B::kmagnus, Then::Hint},
    {B::x0cel, Then::Hint},           {B::y0cel, Then::Hint},
    {B::z0cel, Then::Hint},
};

// On the pitch, after the space scene's: the bars it sets again, in order.
constexpr DefaultStep pitchSteps[] = {
    {B::leptek, Then::Handler},       {B::nagyitas, Then::Hint},
    {B::y0cel, Then::Handler},        {B::x0cel, Then::Handler},
    {B::z0cel, Then::Handler},        {B::y0, Then::Handler},
    {B::x0, Then::Handler},           {B::z0, Then::Handler},
    {B::vy0, Then::Handler},          {B::vz0, Then::Handler},
    {B::vszelz, Then::Handler},       {B::kozegsuruseg, Then::Hint},
    {B::labdasuruseg, Then::Hint},    {B::sugar, Then::Hint},
    {B::kmagnus, Then::Hint},
};

} // namespace

void TForm1::applyDefaultBars(session::Scene scene) {
    // The values and ranges are those of the settings without a window.
    session::Settings defaults;
    defaults.applyDefaults(scene);
    const auto& steps = scene == session::Scene::Space ? std::span<const DefaultStep>(spaceSteps)
                                                       : std::span<const DefaultStep>(pitchSteps);
    for (const DefaultStep& step : steps) {
        QScrollBar* bar = barOf(step.bar);
        const session::BarRange& to = defaults.range(step.bar);
        bar->setRange(to.min, to.max);
        bar->setPageStep(to.largeChange);
        bar->setValue(to.position);
        if (step.then == Then::Handler)
            runHandler(bar);
        else
            writeHint(bar);
    }
}

void TForm1::alapClick() {
    // The handlers on the way would each draw a frame; one at the end is enough.
    DrawingBatch batch(*this);
    Timer1->setEnabled(false);
    if (befoglalokocka->isChecked()) alapbeallitasok();
    if (focipalya->isChecked()) focialapbeallitasok();
    sorfal->setChecked(false);
    left->sorfalpanel->hide();
    for (QAction* example : {Foci1, Foci2, Foci3, terben1, terben2, terben3})
        example->setChecked(false);
    startClick();
}

// The space scene: a vacuum in a 400 m box, the ball at rest in its centre.
void TForm1::alapbeallitasok() {
    befoglalokocka->setChecked(true);
    focipalya->setChecked(false);
    applyDefaultBars(session::Scene::Space);
    left->leptek->setEnabled(true);
    settings->z0->setEnabled(true);
    settings->vszelz->setEnabled(true);
    left->stop->setEnabled(false);
    left->tovabb->setEnabled(false);
    left->ujraindit->setEnabled(true);
}

// The pitch: the space defaults first, then what differs on a football pitch
// (air, a 100 m scale, the ball on the ground, no vertical wind).
void TForm1::focialapbeallitasok() {
    alapbeallitasok();
    befoglalokocka->setChecked(false);
    tengelyek->setChecked(false);
    focipalya->setChecked(true);
    applyDefaultBars(session::Scene::Pitch);
    left->leptek->setEnabled(false);
    settings->z0->setEnabled(false);
    settings->vszelz->setEnabled(false);
}

} // namespace panel
