#include "panel/fitdialog.h"

#include "panel/tform1.h"
#include "panel/translatedtexts.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace panel {

namespace {

constexpr int watchIntervalMs = 30;

// The unit of each quantity, after its value.
const char* unitOf(int q) {
    switch (q) {
    case measured::Vx:
    case measured::Vy:
    case measured::Vz:
        return " m/s";
    case measured::Wx:
    case measured::Wy:
    case measured::Wz:
        return " 1/s";
    case measured::Medium:
        return " kg/m3";
    default:
        return "";
    }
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
        grid->addWidget(freeBoxes[std::size_t(q)], i < 6 ? i % 3 : 3, i < 6 ? i / 3 : i - 6);
    }
    layout->addLayout(grid);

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
    for (int q = 0; q < measured::quantityCount; ++q)
        free[q] = freeBoxes[std::size_t(q)]->isChecked();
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
    worker_ = std::thread([this, free] {
        pending_ = measured::fitFlight(start_, flight_, free, [this](double done) {
            permille_ = int(done * 1000);
            return !cancel_.load();
        });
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
    } else if (pending_.undetermined) {
        say([] {
            return tr("A mért pontok nem határozzák meg a szabad mennyiségeket; "
                      "egyetlen sáv sem változott.");
        });
    } else if (!pending_.converged) {
        say([] { return tr("Az illesztés nem konvergált; egyetlen sáv sem változott."); });
    } else {
        result_ = pending_;
        say([evaluations = pending_.evaluations] {
            return tr("Az illesztés konvergált (%1 pálya).").arg(evaluations);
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

void FitDialog::showResult() {
    const measured::FitResult& r = *result_;
    const QLocale locale;
    QString text = QStringLiteral("<table>");
    for (const int q : measured::panelOrder) {
        if (!r.free[q]) continue;
        // The value to the digit its uncertainty's second significant digit stands at.
        const int decimals = measured::decimalsForUncertainty(r.uncertainty[q]);
        const QString uncertainty = std::isfinite(r.uncertainty[q])
                                        ? locale.toString(r.uncertainty[q], 'f', decimals)
                                        : tr("nem meghatározható");
        text += QStringLiteral("<tr><td>%1</td><td>= %2</td><td>± %3%4</td></tr>")
                    .arg(quantityCaption(q), locale.toString(r.values[q], 'f', decimals),
                         uncertainty, QString::fromUtf8(unitOf(q)));
    }
    text += QStringLiteral("</table>");
    text += tr("RMS eltérés: %1 m, legnagyobb eltérés: %2 m")
                .arg(locale.toString(r.rms, 'f', 4), locale.toString(r.maxResidual, 'f', 4));
    resultText->setText(text);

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

void FitDialog::alkalmaz() {
    if (!result_ || fitting()) return;
    const measured::NearestBars near = measured::nearestBars(start_, *result_);
    form_.applyFittedBars(near.parameters);
    say([this, offBy = near.offBy, free = result_->free] {
        const QLocale locale;
        QStringList offsets;
        for (const int q : measured::panelOrder)
            if (free[q])
                offsets << QStringLiteral("%1 %2%3").arg(quantityCaption(q),
                                                         locale.toString(offBy[q], 'f', 3),
                                                         QString::fromUtf8(unitOf(q)));
        return tr("A sávok a legközelebbi állásba kerültek; eltérésük az illesztett "
                  "értékektől: %1")
            .arg(offsets.join(QStringLiteral(", ")));
    });
}

void FitDialog::say(std::function<QString()> text) {
    messageText_ = std::move(text);
    message->setText(messageText_ ? messageText_() : QString());
}

void FitDialog::retranslateShown() {
    if (result_) showResult();
    message->setText(messageText_ ? messageText_() : QString());
}

void FitDialog::reject() {
    stopFit();
    updateButtons();
    QDialog::reject();
}

void FitDialog::updateButtons() {
    const bool busy = fitting();
    illesztesButton->setEnabled(!busy);
    megseButton->setEnabled(busy);
    alkalmazButton->setEnabled(!busy && result_.has_value());
    for (QCheckBox* box : freeBoxes)
        box->setEnabled(!busy);
}

} // namespace panel
