// The bars' change handlers and the hints that show their values.
#include "panel/tform1.h"

#include "panel/ticktimer.h"
#include "session/bars.h"
#include "sim/numberformat.h"
#include "sim/world.h"

#include <QScrollBar>
#include <QVariant>

#include <utility>

namespace panel {

void TForm1::connectBars() {
    barHandlers_ = {
        {left->Zbeta, &TForm1::ZbetaChange},
        {left->Xalfa, &TForm1::XalfaChange},
        {left->nagyitas, &TForm1::nagyitasChange},
        {left->leptek, &TForm1::leptekChange},
        {left->idolepes, &TForm1::idolepesChange},
        {left->timerido, &TForm1::timeridoChange},
        {left->sorfalszam, &TForm1::sorfalszamChange},
        {left->sorfaleltolas, &TForm1::sorfaleltolasChange},
        {settings->x0, &TForm1::x0Change},
        {settings->y0, &TForm1::y0Change},
        {settings->z0, &TForm1::z0Change},
        {settings->vx0, &TForm1::vx0Change},
        {settings->vy0, &TForm1::vy0Change},
        {settings->vz0, &TForm1::vz0Change},
        {settings->w0x, &TForm1::w0xChange},
        {settings->w0y, &TForm1::w0yChange},
        {settings->w0z, &TForm1::w0zChange},
        {settings->vszelx, &TForm1::vszelxChange},
        {settings->vszely, &TForm1::vszelyChange},
        {settings->vszelz, &TForm1::vszelzChange},
        {settings->kozegsuruseg, &TForm1::kozegsurusegChange},
        {settings->labdasuruseg, &TForm1::labdasurusegChange},
        {settings->sugar, &TForm1::sugarChange},
        {settings->kmagnus, &TForm1::kmagnusChange},
        {settings->x0cel, &TForm1::x0celChange},
        {settings->y0cel, &TForm1::y0celChange},
        {settings->z0cel, &TForm1::z0celChange},
    };
    for (const auto& [bar, handler] : barHandlers_) {
        writeHint(bar);
        // Qt's scroll bar clamps a position set by the program into its range
        // (also when the range narrows) and reports a change exactly when the
        // position really changed: the handler runs then, and only then.
        connect(bar, &QScrollBar::valueChanged, this,
                [this, handler = handler] { (this->*handler)(); });
    }
}

QScrollBar* TForm1::barOf(session::BarId id) const {
    for (const auto& [bar, handler] : barHandlers_)
        if (bar->property(barIdProperty).toInt() == int(id)) return bar;
    return nullptr;
}

void TForm1::runHandler(QScrollBar* bar) {
    for (const auto& [each, handler] : barHandlers_)
        if (each == bar) (this->*handler)();
}

namespace {

// The bar table's units, for the translation.
[[maybe_unused]] constexpr const char* units[] = {
    QT_TRANSLATE_NOOP("panel::TForm1", " m"),     QT_TRANSLATE_NOOP("panel::TForm1", " ms"),
    QT_TRANSLATE_NOOP("panel::TForm1", " fő"),    QT_TRANSLATE_NOOP("panel::TForm1", " m/s"),
    QT_TRANSLATE_NOOP("panel::TForm1", " 1/s"),   QT_TRANSLATE_NOOP("panel::TForm1", " kg/m3"),
    QT_TRANSLATE_NOOP("panel::TForm1", " cm"),
};

} // namespace

TForm1::Quantity TForm1::quantity(const QScrollBar* bar, int p) const {
    const QVariant id = bar->property(barIdProperty);
    if (!id.isValid()) return {0, nullptr, false};
    const session::BarSpec& entry = session::barSpec(session::BarId(id.toInt()));
    return {session::barValue(entry.id, p, left->leptek->value()), entry.unit,
            entry.form == session::HintForm::Decimal};
}

QString TForm1::unitText(const char* suffix) {
    // " fő" is " players" in English.
    return *suffix ? tr(suffix) : QString();
}

QString TForm1::hintText(const QScrollBar* bar) const {
    const Quantity q = quantity(bar, bar->value());
    if (!q.suffix) return QString();
    const std::string number =
        q.decimal ? sim::hintDecimal(q.value, decimalSeparator()) : sim::hintInteger(int(q.value));
    return QString::fromStdString(number) + unitText(q.suffix);
}

void TForm1::writeHint(QScrollBar* bar) {
    bar->setToolTip(hintText(bar));
    showValue(bar);
}

void TForm1::XalfaChange() {
    writeHint(left->Xalfa);
    rajzolasvezerlo();
}

void TForm1::ZbetaChange() {
    writeHint(left->Zbeta);
    rajzolasvezerlo();
}

// The frame takes the zoom from the bar (position / 10).
void TForm1::nagyitasChange() {
    writeHint(left->nagyitas);
    rajzolasvezerlo();
}

// A new scale: the store starts over from slot 1, every position is shown in
// the new metres, and the ball is reloaded (the box units stay).
void TForm1::leptekChange() {
    session_.clearKeptFlights();
    writeHint(left->leptek);
    for (QScrollBar* bar : {settings->x0, settings->y0, settings->z0, settings->x0cel,
                            settings->y0cel, settings->z0cel})
        writeHint(bar);
    startClick();
}

// Read by the next step.
void TForm1::idolepesChange() {
    writeHint(left->idolepes);
}

// Takes effect at once, also during a flight.
void TForm1::timeridoChange() {
    Timer1->setInterval(left->timerido->value());
    writeHint(left->timerido);
}

void TForm1::sorfalszamChange() {
    writeHint(left->sorfalszam);
    rajzolasvezerlo();
}

void TForm1::sorfaleltolasChange() {
    writeHint(left->sorfaleltolas);
    rajzolasvezerlo();
}

// Moving the launch point starts the store over from slot 1.
void TForm1::x0Change() {
    writeHint(settings->x0);
    session_.clearKeptFlights();
    startClick();
}

void TForm1::y0Change() {
    writeHint(settings->y0);
    session_.clearKeptFlights();
    startClick();
}

void TForm1::z0Change() {
    writeHint(settings->z0);
    session_.clearKeptFlights();
    startClick();
}

// A new launch velocity or spin waits for the next launch while a flight runs.
void TForm1::vx0Change() {
    writeHint(settings->vx0);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::vy0Change() {
    writeHint(settings->vy0);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::vz0Change() {
    writeHint(settings->vz0);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::w0xChange() {
    writeHint(settings->w0x);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::w0yChange() {
    writeHint(settings->w0y);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::w0zChange() {
    writeHint(settings->w0z);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::vszelxChange() {
    writeHint(settings->vszelx);
    rajzolasvezerlo();
}

void TForm1::vszelyChange() {
    writeHint(settings->vszely);
    rajzolasvezerlo();
}

void TForm1::vszelzChange() {
    writeHint(settings->vszelz);
    rajzolasvezerlo();
}

// The medium and the ball are read by every evaluation of the forces.
void TForm1::kozegsurusegChange() {
    writeHint(settings->kozegsuruseg);
}
void TForm1::labdasurusegChange() {
    writeHint(settings->labdasuruseg);
}
void TForm1::sugarChange() {
    writeHint(settings->sugar);
}
void TForm1::kmagnusChange() {
    writeHint(settings->kmagnus);
}

// While a flight runs the next frame and step see the new target anyway.
void TForm1::x0celChange() {
    writeHint(settings->x0cel);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::y0celChange() {
    writeHint(settings->y0cel);
    if (!Timer1->isEnabled()) startClick();
}

void TForm1::z0celChange() {
    writeHint(settings->z0cel);
    if (!Timer1->isEnabled()) startClick();
}

} // namespace panel
