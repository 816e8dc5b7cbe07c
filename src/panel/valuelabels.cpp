// The value beside every bar, and values typed into it.
#include "panel/tform1.h"

#include "panel/barlook.h"
#include "panel/valuelabel.h"
#include "session/bars.h"
#include "sim/numberformat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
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
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(mark).arg(widestValue)));
        widest = std::max(
            widest, metrics.horizontalAdvance(
                        QCoreApplication::translate("panel::ValueLabel", mark).arg(widestValue)));
    }
    const int labelWidth = widest + 4;
    // The panels grow by the labels' column, and no more.
    const int growth = labelWidth + 2;
    for (QFrame* side : {left->Panel9, settings->Panel11}) {
        side->resize(side->width() + growth, side->height());
        for (QFrame* inner : side->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            widen(inner, growth);
    }
    for (const session::BarRow& entry : session::barTable()) {
        QScrollBar* bar = bars_->bar(entry.id);
        giveClearThumb(bar);
        auto* label = new ValueLabel(bar, bar->parentWidget());
        label->setGeometry(bar->geometry().right() + 4, bar->y() - 1, labelWidth,
                           bar->height() + 2);
        label->offer = [this, id = entry.id](const QString& text) {
            return bars_->type(id, text) != TypedValue::Refused;
        };
        bars_->setLabel(entry.id, label);
    }
}

QLabel* TForm1::valueLabel(const QScrollBar* bar) const {
    const session::BarRow* row = bars_->rowOf(bar);
    return row ? bars_->label(row->id) : nullptr;
}

TForm1::TypedValue TForm1::typeValue(QScrollBar* bar, const QString& text) {
    const session::BarRow* row = bars_->rowOf(bar);
    return row ? bars_->type(row->id, text) : TypedValue::Refused;
}

} // namespace panel
