#include "panel/fitdialog.h"

#include "panel/panelwidgets.h"
#include "panel/tform1.h"
#include "panel/translatedtexts.h"
#include "sim/windowaxes.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace panel {

namespace {

constexpr int watchIntervalMs = 30;

// The unit of each quantity after its value, with its blank; empty for none.
QString unitOf(int q) {
    const char* unit = measured::quantityUnit(measured::Quantity(q));
    // The bars' units are translated with the bars.
    return *unit ? QCoreApplication::translate("panel::TForm1", unit) : QString();
}

} // namespace

FitDialog::FitDialog(TForm1& form) : QDialog(&form), form_(form) {
    setTranslated(this, "windowTitle", "panel::FitDialog", QT_TR_NOOP("Illesztés"));
    auto* layout = new QVBoxLayout(this);

    auto* choose = new QLabel(this);
    setTranslated(choose, "text", "panel::FitDialog", QT_TR_NOOP("Szabad mennyiségek:"));
    layout->addWidget(choose);
    auto* grid = new QGridLayout;
    for (int i = 0; i < measured::quantityCount; ++i) {
        const int q = measured::panelOrder[std::size_t(i)];
        freeBoxes[std::size_t(q)] = new QCheckBox(quantityCaption(q), this);
        if (q == measured::Medium)
            setTranslated(freeBoxes[std::size_t(q)], "text", "panel::FitDialog",
                          QT_TR_NOOP("Közeg sűrűsége"));
        if (q == measured::Magnus)
            setTranslated(freeBoxes[std::size_t(q)], "text", "panel::FitDialog",
                          QT_TR_NOOP("Magnus tényező"));
        if (const measured::CurveScale* scale = measured::curveScale(measured::Quantity(q)))
            setTranslated(freeBoxes[std::size_t(q)], "text", "panel::FitDialog", scale->caption);
        // The velocity and spin in two columns of three, then two a row.
        grid->addWidget(freeBoxes[std::size_t(q)], i < 6 ? i % 3 : 3 + (i - 6) / 2,
                        i < 6 ? i / 3 : (i - 6) % 2);
    }
    layout->addLayout(grid);
    fixOriginBox = new QCheckBox(this);
    setTranslated(fixOriginBox, "text", "panel::FitDialog",
                  QT_TR_NOOP("Kezdőpont rögzítése az első sorban"));
    layout->addWidget(fixOriginBox);

    auto* run = new QHBoxLayout;
    illesztesButton = new QPushButton(this);
    setTranslated(illesztesButton, "text", "panel::FitDialog", QT_TR_NOOP("Illesztés"));
    megseButton = new QPushButton(this);
    setTranslated(megseButton, "text", "panel::FitDialog", QT_TR_NOOP("Mégse"));
    progress = new QProgressBar(this);
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    run->addWidget(illesztesButton);
    run->addWidget(megseButton);
    run->addWidget(progress, 1);
    layout->addLayout(run);

    resultText = new QLabel(this);
    resultText->setTextFormat(Qt::RichText);
    resultText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(resultText);

    auto* chart = new QChart;
    chart->legend()->hide();
    setTranslated(chart, "title", "panel::FitDialog", QT_TR_NOOP("Eltérés a modelltől"));
    residualPlot = new QChartView(chart, this);
    residualPlot->setMinimumSize(420, 220);
    layout->addWidget(residualPlot, 1);

    message = new QLabel(this);
    message->setWordWrap(true);
    layout->addWidget(message);

    auto* buttons = new QHBoxLayout;
    alkalmazButton = new QPushButton(this);
    setTranslated(alkalmazButton, "text", "panel::FitDialog", QT_TR_NOOP("Alkalmaz"));
    closeButton = new QPushButton(this);
    setTranslated(closeButton, "text", "panel::FitDialog", QT_TR_NOOP("Bezárás"));
    buttons->addStretch(1);
    buttons->addWidget(alkalmazButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(illesztesButton, &QPushButton::clicked, this, [this] { illesztes(); });
    connect(megseButton, &QPushButton::clicked, this, [this] { megse(); });
    connect(alkalmazButton, &QPushButton::clicked, this, [this] { alkalmaz(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });
    watchTimer_.setInterval(watchIntervalMs);
    connect(&watchTimer_, &QTimer::timeout, this, [this] { watch(); });
    // The window has written the fixed texts anew; the ones made from the
    // dialog's state follow.
    connect(&form_, &TForm1::retranslated, this, [this] { retranslateShown(); });
    updateButtons();
}

FitDialog::~FitDialog() {
    stopFit();
}

QString FitDialog::quantityCaption(int q) const {
    if (const char* caption = measured::componentCaption(measured::Quantity(q)))
        return QString::fromUtf8(caption);
    if (const measured::CurveScale* scale = measured::curveScale(measured::Quantity(q)))
        return QCoreApplication::translate("panel::FitDialog", scale->caption);
    return q == measured::Medium ? tr("Közeg sűrűsége") : tr("Magnus tényező");
}

void FitDialog::prepare() {
    stopFit();
    result_.reset();
    const measured::Displacements* flight = form_.measuredFlight();
    const measured::Plane plane = flight ? flight->plane : measured::Plane::Space;
    const measured::FreeQuantities v = measured::velocityQuantities(plane);
    const measured::FreeQuantities w = measured::spinQuantities(plane);
    for (int q = 0; q < measured::quantityCount; ++q)
        freeBoxes[std::size_t(q)]->setChecked(v[q] || w[q]);
    plane_ = plane;
    realAir_ = form_.parameters().air == sim::AirModel::Real;
    writeBoxCaptions();
    fixOriginBox->setChecked(false);
    progress->setValue(0);
    resultText->clear();
    residualPlot->chart()->removeAllSeries();
    for (QAbstractAxis* axis : residualPlot->chart()->axes())
        residualPlot->chart()->removeAxis(axis), delete axis;
    say(nullptr);
    updateButtons();
}

void FitDialog::illesztes() {
    const measured::Displacements* flight = form_.measuredFlight();
    if (fitting() || !flight) return;
    measured::FreeQuantities free{};
    const measured::FreeQuantities visible = measured::visibleQuantities(flight->plane);
    for (int q = 0; q < measured::quantityCount; ++q)
        free[q] = freeBoxes[std::size_t(q)]->isChecked() && visible[q] && mayFree(q);
    if (std::none_of(free.begin(), free.end(), [](bool b) { return b; })) {
        say([] { return tr("Jelöljön ki legalább egy szabad mennyiséget."); });
        return;
    }
    start_ = form_.parameters();
    flight_ = *flight;
    result_.reset();
    resultText->clear();
    say([] { return tr("Illesztés folyik…"); });
    cancel_ = false;
    done_ = false;
    permille_ = 0;
    const measured::Origin origin =
        fixOriginBox->isChecked() ? measured::Origin::FirstRow : measured::Origin::Fitted;
    worker_ = std::thread([this, free, origin] {
        pending_ = measured::fitFlight(
            start_, flight_, free,
            [this](double done) {
                permille_ = int(done * 950);
                return !cancel_.load();
            },
            origin);
        // The bars "Alkalmaz" sets: those that fly closest at the settings' step.
        if (pending_.converged) pendingBars_ = measured::savedBars(start_, flight_, pending_);
        done_ = true;
    });
    watchTimer_.start();
    updateButtons();
}

void FitDialog::watch() {
    progress->setValue(permille_.load());
    if (!done_) return;
    watchTimer_.stop();
    worker_.join();
    progress->setValue(1000);
    if (pending_.cancelled) {
        say([] { return tr("Az illesztés megszakítva; egyetlen sáv sem változott."); });
    } else if (!pending_.converged && pending_.undetermined) {
        say([] {
            return tr("A mért pontok nem határozzák meg a szabad mennyiségeket; "
                      "egyetlen sáv sem változott.");
        });
    } else if (!pending_.converged) {
        say([] { return tr("Az illesztés nem konvergált; egyetlen sáv sem változott."); });
    } else {
        result_ = pending_;
        bars_ = pendingBars_;
        say([this, evaluations = pending_.evaluations] {
            QString text = tr("Az illesztés konvergált (%1 pálya).").arg(evaluations);
            if (result_ && result_->undetermined) text += QLatin1Char(' ') + undeterminedText();
            return text;
        });
        showResult();
    }
    updateButtons();
}

void FitDialog::megse() {
    stopFit();
    say([] { return tr("Az illesztés megszakítva; egyetlen sáv sem változott."); });
    updateButtons();
}

void FitDialog::stopFit() {
    if (!worker_.joinable()) return;
    cancel_ = true;
    worker_.join();
    watchTimer_.stop();
}

QString FitDialog::notFittedText() {
    return tr("nem illesztett (a síkban nem látszik)");
}

void FitDialog::writeBoxCaptions() {
    const measured::FreeQuantities visible = measured::visibleQuantities(plane_);
    for (int q = 0; q < measured::quantityCount; ++q) {
        QCheckBox* box = freeBoxes[std::size_t(q)];
        box->setText(visible[q]
                         ? quantityCaption(q)
                         : QStringLiteral("%1: %2").arg(quantityCaption(q), notFittedText()));
        if (!visible[q]) box->setChecked(false);
    }
    updateButtons();
}

QString FitDialog::undeterminedText() const {
    QStringList names;
    for (const int q : measured::panelOrder)
        if (result_->undeterminedFree[q]) names << quantityCaption(q);
    QString text = tr("A mért pontok nem határozzák meg: %1; ezek a sávok nem változnak, a többi "
                      "érték alkalmazható.")
                       .arg(names.join(QStringLiteral(", ")));
    if (result_->magnusTimesSpin)
        text +=
            QLatin1Char(' ') + tr("A Magnus tényezőnek és a pörgésnek csak a szorzata látszik.");
    return text;
}

QString FitDialog::summaryText() const {
    const measured::FitResult& r = *result_;
    const measured::FreeQuantities visible = measured::visibleQuantities(plane_);
    double speed = 0, spin = 0;
    QStringList unseen;
    for (const int q : measured::panelOrder) {
        if (q > measured::Wz) continue;
        if (!visible[q])
            unseen << quantityCaption(q);
        else
            (q <= measured::Vz ? speed : spin) += r.values[q] * r.values[q];
    }
    const QString numbers = fixedText(std::sqrt(speed), 2);
    const QString spins = fixedText(std::sqrt(spin), 1);
    if (unseen.isEmpty()) return tr("Sebesség: %1 m/s, pörgés: %2 1/s").arg(numbers, spins);
    return tr("A síkban: sebesség %1 m/s, pörgés %2 1/s; %3: %4")
        .arg(numbers, spins, unseen.join(QStringLiteral(", ")), notFittedText());
}

void FitDialog::showResult() {
    const measured::FitResult& r = *result_;
    const measured::FreeQuantities visible = measured::visibleQuantities(plane_);
    QString text = QStringLiteral("<table>");
    const auto row = [&text](const QString& caption, const QString& value) {
        text += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(caption, value);
    };
    for (const int q : measured::panelOrder) {
        if (!visible[q]) {
            row(quantityCaption(q), notFittedText());
        } else if (r.undeterminedFree[q] && measured::curveScale(measured::Quantity(q))) {
            row(quantityCaption(q), tr("nem meghatározott (1 marad: a görbe maga)"));
        } else if (r.undeterminedFree[q]) {
            row(quantityCaption(q), tr("nem meghatározott (a sáv értékén marad)"));
        } else if (r.free[q]) {
            // The value to the digit its uncertainty's second significant digit stands at.
            row(quantityCaption(q), QStringLiteral("= %1%2").arg(
                                        uncertaintyText(r.values[q], r.uncertainty[q]), unitOf(q)));
        }
    }
    // The origin by the window's axes.
    const measured::SeenAxes seen = measured::seenAxes(plane_);
    const sim::WindowVector shown =
        sim::inWindowAxes({double(seen.x), double(seen.y), double(seen.z)});
    const sim::WindowVector at = sim::inWindowAxes(r.origin);
    const sim::WindowVector error = sim::inWindowAxes(r.originUncertainty);
    const std::array<std::tuple<bool, double, double, const char*>, 3> origin = {{
        {shown.X != 0, at.X, error.X, "X"},
        {shown.Y != 0, at.Y, error.Y, "Y"},
        {shown.Z != 0, at.Z, error.Z, "Z"},
    }};
    for (const auto& [shown, value, error, name] : origin) {
        if (!shown) continue;
        row(tr("Kezdőpont %1").arg(QLatin1String(name)),
            r.originFitted ? QStringLiteral("= %1 m").arg(uncertaintyText(value, error))
                           : tr("az első sor (rögzített)"));
    }
    text += QStringLiteral("</table>");
    text += tr("± : egy standard hiba") + QStringLiteral("<br>");
    if (std::any_of(measured::curveScales().begin(), measured::curveScales().end(),
                    [&r](const measured::CurveScale& s) { return r.free[s.quantity]; }))
        text += tr("A szorzók a labda légellenállás- és felhajtóerő-görbéjét szorozzák "
                   "(1: a görbe maga); sáv nem tartja őket, az „Alkalmaz” nem állítja be őket.") +
                QStringLiteral("<br>");
    text += summaryText() + QStringLiteral("<br>");
    text += tr("RMS eltérés: %1 m, legnagyobb eltérés: %2 m")
                .arg(fixedText(r.rms, 4), fixedText(r.maxResidual, 4));
    text += QStringLiteral("<br>") + barsRmsText();
    resultText->setText(text);
    growToFit();

    QChart* chart = residualPlot->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis), delete axis;
    auto* series = new QScatterSeries;
    series->setMarkerSize(6);
    series->setColor(QColor(220, 20, 60));
    double most = 0;
    for (std::size_t i = 0; i < r.residuals.size() && i < flight_.time.size(); ++i) {
        series->append(flight_.time[i], r.residuals[i] * 100);
        most = std::max(most, r.residuals[i] * 100);
    }
    chart->addSeries(series);
    auto* x = new QValueAxis;
    x->setTitleText(tr("t (s)"));
    x->setRange(0, flight_.time.empty() ? 1 : std::max(flight_.time.back(), 1e-3));
    auto* y = new QValueAxis;
    y->setTitleText(tr("eltérés (cm)"));
    y->setRange(0, std::max(most * 1.1, 0.1));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

QString FitDialog::barsRmsText() const {
    return tr("illesztés RMS %1 m; mentett sávok RMS %2 m")
        .arg(twoSignificantText(bars_.fitRms), twoSignificantText(bars_.rms));
}

void FitDialog::alkalmaz() {
    if (!result_ || fitting()) return;
    form_.applyFittedBars(bars_.parameters, result_->origin);
    // How far each bar's value lies from the fitted one.
    const measured::Quantities barValues = measured::quantitiesOf(bars_.parameters);
    measured::Quantities offBy{};
    measured::FreeQuantities moved{};
    for (int q = 0; q < measured::barQuantityCount; ++q) {
        moved[q] = result_->free[q] && !result_->undeterminedFree[q];
        offBy[q] = barValues[q] - result_->values[q];
    }
    say([this, offBy, moved] {
        QStringList offsets;
        for (const int q : measured::panelOrder)
            if (moved[q])
                offsets << QStringLiteral("%1 %2%3").arg(quantityCaption(q), fixedText(offBy[q], 3),
                                                         unitOf(q));
        return tr("A sávok abba az állásba kerültek, amely a lépésközzel repülve a legközelebb "
                  "halad a pontokhoz (%1); eltérésük az illesztett értékektől: %2")
            .arg(barsRmsText(), offsets.join(QStringLiteral(", ")));
    });
}

void FitDialog::say(std::function<QString()> text) {
    messageText_ = std::move(text);
    message->setText(messageText_ ? messageText_() : QString());
    growToFit();
}

void FitDialog::retranslateShown() {
    writeBoxCaptions();
    if (result_) showResult();
    message->setText(messageText_ ? messageText_() : QString());
    growToFit();
}

void FitDialog::growToFit() {
    QLayout* l = layout();
    l->activate();
    int needed = l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
    if (const QScreen* s = screen()) needed = std::min(needed, s->availableGeometry().height());
    if (needed > height()) resize(width(), needed);
}

void FitDialog::reject() {
    stopFit();
    updateButtons();
    QDialog::reject();
}

bool FitDialog::mayFree(int q) const {
    return measured::airReads(measured::Quantity(q),
                              realAir_ ? sim::AirModel::Real : sim::AirModel::Textbook);
}

void FitDialog::updateButtons() {
    const bool busy = fitting();
    illesztesButton->setEnabled(!busy);
    megseButton->setEnabled(busy);
    alkalmazButton->setEnabled(!busy && result_.has_value());
    const measured::FreeQuantities visible = measured::visibleQuantities(plane_);
    for (int q = 0; q < measured::quantityCount; ++q)
        freeBoxes[std::size_t(q)]->setEnabled(!busy && visible[q] && mayFree(q));
    fixOriginBox->setEnabled(!busy);
}

} // namespace panel
