#include "panel/playbackspeed.h"

#include "panel/translatedtexts.h"
#include "sim/numberformat.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace panel {

namespace {

const QString rateKey = QStringLiteral("lejatszas/sebesseg");
const char* const context = "panel::PlaybackSpeedChoice";

// "0,25×", or the refresh period's pace in words.
QString rateText(double rate, char decimalSeparator) {
    if (rate == PlaybackSpeedChoice::byRefreshPeriod)
        return QCoreApplication::translate("panel::PlaybackSpeedChoice", "Képfrissítés szerint");
    const QString number = QString::fromStdString(sim::hintDecimal(rate, decimalSeparator));
    if (rate == 1)
        return QCoreApplication::translate("panel::PlaybackSpeedChoice", "%1× (valós idő)")
            .arg(number);
    return number + QStringLiteral("×");
}

} // namespace

const std::vector<double>& PlaybackSpeedChoice::rates() {
    static const std::vector<double> list = {0.1, 0.25, 0.5, 1, 2, byRefreshPeriod};
    return list;
}

double PlaybackSpeedChoice::remembered() {
    bool ok = false;
    const double stored = QSettings().value(rateKey, 1.0).toDouble(&ok);
    for (const double rate : rates())
        if (ok && rate == stored) return rate;
    return 1; // a first start, or a value this program never wrote
}

PlaybackSpeedChoice::PlaybackSpeedChoice(QMenu* parentMenu, QWidget* boxParent, QObject* parent)
    : QObject(parent) {
    menu = parentMenu->addMenu(QString());
    setTranslated(menu->menuAction(), "text", context,
                  QT_TRANSLATE_NOOP("panel::PlaybackSpeedChoice", "Lejátszás sebessége"));
    group_ = new QActionGroup(menu);
    group_->setExclusive(true);
    box = new QComboBox(boxParent);
    box->setFocusPolicy(Qt::NoFocus); // Space and the arrows stay the window's keys
    setTranslated(box, "toolTip", context,
                  QT_TRANSLATE_NOOP("panel::PlaybackSpeedChoice",
                                    "A lejátszás sebessége a valós időhöz képest"));
    for (std::size_t i = 0; i < rates().size(); ++i) {
        const double rate = rates()[i];
        auto* item = new QAction(menu);
        item->setCheckable(true);
        group_->addAction(item);
        menu->addAction(item);
        items.push_back(item);
        box->addItem(QString());
        connect(item, &QAction::triggered, this, [this, rate] { choose(rate); });
    }
    connect(box, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && std::size_t(index) < rates().size()) choose(rates()[std::size_t(index)]);
    });
    rate_ = remembered();
    retranslate('.');
    mark();
}

void PlaybackSpeedChoice::choose(double rate) {
    rate_ = rate;
    mark();
    QSettings().setValue(rateKey, rate);
    if (onChosen) onChosen(rate);
}

void PlaybackSpeedChoice::mark() {
    for (std::size_t i = 0; i < rates().size(); ++i)
        if (rates()[i] == rate_) {
            items[i]->setChecked(true);
            box->setCurrentIndex(int(i));
        }
}

void PlaybackSpeedChoice::retranslate(char decimalSeparator) {
    for (std::size_t i = 0; i < rates().size(); ++i) {
        const QString text = rateText(rates()[i], decimalSeparator);
        items[i]->setText(text);
        box->setItemText(int(i), text);
    }
    // The box spans its panel, margin to margin, so that its longest choice
    // ("Képfrissítés szerint") is written whole.
    if (const QWidget* panel = box->parentWidget())
        box->resize(std::max(box->width(), panel->width() - 2 * box->x()), box->height());
}

} // namespace panel
