// The value beside every bar, and values typed into it.
#include "panel/tform1.h"

#include "panel/barlook.h"
#include "panel/valuelabel.h"
#include "session/bars.h"
#include "sim/numberformat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLocale>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace panel {

namespace {

// The widest value a bar can show: a position 1.5 m short of the far end of the
// 400 m box, written to the scale's four decimals.
const QString widestValue = QStringLiteral("-198,5025 m");

// Widens a panel and, with it, the title centred over it.
void widen(QFrame* panel, int by) {
    const int old = panel->width();
    panel->resize(old + by, panel->height());
    for (QLabel* title : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (title->objectName() == QLatin1String("title"))
            title->resize(title->width() + (title->width() == old ? by : 0), title->height());
}

} // namespace

void TForm1::createValueLabels() {
    // The widest text a label shows: the widest value held at an end of its
    // bar and marked so, in either language.
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(widestValue);
    for (const char* mark : {"min. %1", "max. %1"}) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(mark).arg(widestValue)));
        widest = std::max(widest, metrics.horizontalAdvance(
                                      QCoreApplication::translate("panel::ValueLabel", mark)
                                          .arg(widestValue)));
    }
    const int labelWidth = widest + 4;
    // The panels grow by the labels' column, and no more.
    const int growth = labelWidth + 2;
    for (QFrame* side : {left->Panel9, settings->Panel11}) {
        side->resize(side->width() + growth, side->height());
        for (QFrame* inner : side->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            widen(inner, growth);
    }
    for (QScrollBar* bar : {left->Zbeta,
                            left->Xalfa,
                            left->nagyitas,
                            left->leptek,
                            left->idolepes,
                            left->timerido,
                            left->sorfalszam,
                            left->sorfaleltolas,
                            settings->y0,
                            settings->x0,
                            settings->z0,
                            settings->vy0,
                            settings->vx0,
                            settings->vz0,
                            settings->w0y,
                            settings->w0x,
                            settings->w0z,
                            settings->vszely,
                            settings->vszelx,
                            settings->vszelz,
                            settings->kozegsuruseg,
                            settings->labdasuruseg,
                            settings->sugar,
                            settings->kmagnus,
                            settings->y0cel,
                            settings->x0cel,
                            settings->z0cel}) {
        giveClearThumb(bar);
        auto* label = new ValueLabel(bar, bar->parentWidget());
        label->setGeometry(bar->geometry().right() + 4, bar->y() - 1, labelWidth,
                           bar->height() + 2);
        label->offer = [this, bar](const QString& text) {
            return typeValue(bar, text) != TypedValue::Refused;
        };
        valueLabels_.emplace_back(bar, label);
    }
}

QLabel* TForm1::valueLabel(const QScrollBar* bar) const {
    for (const auto& [owner, label] : valueLabels_)
        if (owner == bar) return label;
    return nullptr;
}

void TForm1::showValue(QScrollBar* bar) {
    if (auto* label = static_cast<ValueLabel*>(valueLabel(bar))) label->showValue(hintText(bar));
}

TForm1::TypedValue TForm1::typeValue(QScrollBar* bar, const QString& text) {
    if (!bar->isEnabled()) return TypedValue::Refused;
    // The number, with the bar's own unit allowed after it, as the window
    // writes it now or in Hungarian.
    QString number = text.trimmed();
    const char* suffix = quantity(bar, bar->value()).suffix;
    for (const QString& unit : {unitText(suffix).trimmed(), QString::fromUtf8(suffix).trimmed()}) {
        if (!unit.isEmpty() && number.endsWith(unit)) {
            number = number.chopped(unit.size()).trimmed();
            break;
        }
    }
    const std::optional<double> typed = sim::parseNumber(number.toStdString());
    if (!typed) return TypedValue::Refused;

    const QVariant id = bar->property(barIdProperty);
    if (!id.isValid()) return TypedValue::Refused;
    const session::NearestPosition found = session::nearestPosition(
        session::BarId(id.toInt()), *typed, bar->minimum(), bar->maximum(), left->leptek->value());
    const int nearest = found.position;
    bar->setValue(nearest); // the position rule: the handler runs if it moved
    using Limit = session::NearestPosition::Limit;
    const TypedValue result = found.limit == Limit::BelowMin   ? TypedValue::ClampedToMin
                              : found.limit == Limit::AboveMax ? TypedValue::ClampedToMax
                                                               : TypedValue::Set;
    if (result != TypedValue::Set)
        static_cast<ValueLabel*>(valueLabel(bar))
            ->showValue(hintText(bar), result == TypedValue::ClampedToMin ? ValueLabel::Limit::Min
                                                                          : ValueLabel::Limit::Max);
    return result;
}

} // namespace panel
