// The one binding between the settings model and the window's bars.
#include "panel/barbinding.h"

#include "panel/panelwidgets.h"
#include "panel/valuelabel.h"
#include "sim/numberformat.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVariant>

#include <string>
#include <vector>

namespace panel {

QString unitText(const char* unit) {
    // " fő" is " players" in English.
    return unit && *unit ? QCoreApplication::translate(windowContext, unit) : QString();
}

BarBinding::BarBinding(session::Settings& model, QObject* parent)
    : QObject(parent), model_(model) {}

void BarBinding::bind(QWidget* root) {
    for (QScrollBar* bar : root->findChildren<QScrollBar*>()) {
        const QVariant id = bar->property(barIdProperty);
        if (!id.isValid()) continue;
        const auto barId = session::BarId(id.toInt());
        bars_[std::size_t(barId)] = bar;
        showOnBar(barId);
        // Qt's scroll bar clamps a position set on it into its range and
        // reports a change exactly when the position really changed.
        connect(bar, &QScrollBar::valueChanged, this,
                [this, barId](int position) { fromBar(barId, position); });
    }
}

void BarBinding::setLabel(session::BarId id, ValueLabel* label) {
    labels_[std::size_t(id)] = label;
    showHint(id);
}

const session::BarRow* BarBinding::rowOf(const QScrollBar* bar) const {
    for (const session::BarRow& entry : session::barTable())
        if (bar && bars_[std::size_t(entry.id)] == bar) return &entry;
    return nullptr;
}

void BarBinding::showOnBar(session::BarId id) {
    QScrollBar* bar = bars_[std::size_t(id)];
    if (!bar) return;
    const session::BarRange& r = model_.range(id);
    const QSignalBlocker quiet(bar);
    bar->setRange(r.min, r.max);
    bar->setPageStep(r.largeChange);
    bar->setValue(r.position);
}

void BarBinding::fromBar(session::BarId id, int position) {
    if (!model_.setPosition(id, position)) return;
    // The model's clamp is the bar's own; a bar outside it is shown anew.
    if (bar(id)->value() != model_.position(id)) showOnBar(id);
    showHint(id);
    // Every box-metre value is shown in the new scale's metres.
    if (id == session::BarId::leptek) showAllHints();
    if (moved) moved(id);
}

void BarBinding::set(session::BarId id, int position) {
    if (!model_.setPosition(id, position)) {
        showHint(id);
        return;
    }
    showOnBar(id);
    showHint(id);
    if (id == session::BarId::leptek) showAllHints();
    if (moved) moved(id);
}

void BarBinding::take(const session::Settings& next) {
    std::vector<session::BarId> changed;
    for (const session::BarRow& entry : session::barTable())
        if (next.position(entry.id) != model_.position(entry.id)) changed.push_back(entry.id);
    model_ = next;
    for (const session::BarRow& entry : session::barTable())
        showOnBar(entry.id);
    showAllHints();
    for (const session::BarId id : changed)
        if (moved) moved(id);
}

QString BarBinding::hintText(session::BarId id) const {
    const session::BarRow& entry = session::barRow(id);
    const double value =
        session::barValue(id, model_.position(id), model_.position(session::BarId::leptek));
    const std::string number = entry.form == session::HintForm::Decimal
                                   ? sim::hintDecimal(value, decimalSeparator())
                                   : sim::hintInteger(int(value));
    return QString::fromStdString(number) + unitText(entry.unit);
}

void BarBinding::showHint(session::BarId id) {
    const QString hint = hintText(id);
    if (QScrollBar* b = bar(id)) b->setToolTip(hint);
    // A value held at the end of its bar stays marked so until the bar moves.
    if (ValueLabel* l = label(id)) l->showValue(hint);
}

void BarBinding::showAllHints() {
    for (const session::BarRow& entry : session::barTable())
        showHint(entry.id);
}

void BarBinding::retranslateHints() {
    for (const session::BarRow& entry : session::barTable()) {
        const QString hint = hintText(entry.id);
        if (QScrollBar* b = bar(entry.id)) b->setToolTip(hint);
        // A value held at the end of its bar stays marked so.
        if (ValueLabel* l = label(entry.id)) l->showValue(hint, l->limit());
    }
}

BarBinding::Typed BarBinding::type(session::BarId id, const QString& text) {
    QScrollBar* b = bar(id);
    if (!b || !b->isEnabled()) return Typed::Refused;
    // The number, with the bar's own unit allowed after it, as the window
    // writes it now or in Hungarian.
    QString number = text.trimmed();
    const char* unit = session::barRow(id).unit;
    for (const QString& u : {unitText(unit).trimmed(), QString::fromUtf8(unit).trimmed()}) {
        if (!u.isEmpty() && number.endsWith(u)) {
            number = number.chopped(u.size()).trimmed();
            break;
        }
    }
    const std::optional<double> typed = sim::parseNumber(number.toStdString());
    if (!typed) return Typed::Refused;

    const session::BarRange& r = model_.range(id);
    const session::NearestPosition found =
        session::nearestPosition(id, *typed, r.min, r.max, model_.position(session::BarId::leptek));
    set(id, found.position);
    using Limit = session::NearestPosition::Limit;
    const Typed result = found.limit == Limit::BelowMin   ? Typed::ClampedToMin
                         : found.limit == Limit::AboveMax ? Typed::ClampedToMax
                                                          : Typed::Set;
    if (result != Typed::Set)
        if (ValueLabel* l = label(id))
            l->showValue(hintText(id), result == Typed::ClampedToMin ? ValueLabel::Limit::Min
                                                                     : ValueLabel::Limit::Max);
    return result;
}

} // namespace panel
