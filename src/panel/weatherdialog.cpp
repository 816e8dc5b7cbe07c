#include "panel/weatherdialog.h"

#include "panel/panelwidgets.h"
#include "panel/tform1.h"
#include "panel/translatedtexts.h"

#include "sim/realball.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace panel {

namespace {

constexpr const char* context = "panel::WeatherDialog";

} // namespace

WeatherDialog::WeatherDialog(TForm1& form) : QDialog(&form), form_(form) {
    setTranslated(this, "windowTitle", context, QT_TR_NOOP("Időjárás"));
    setModal(true);
    // Wide enough that the wrapped lines below the rows read as sentences.
    setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    auto* layout = new QVBoxLayout(this);

    // The weather is the air's settings that are numbers; the choices (the
    // model, the ball, the spin's decay) are the menu's items.
    auto* grid = new QGridLayout;
    for (const session::AirSetting& setting : session::airSettingTable()) {
        if (!setting.words.empty()) continue;
        Row row{&setting, new QLabel(this), new QSpinBox(this)};
        setTranslated(row.caption, "text", windowContext, setting.caption);
        row.value->setRange(setting.min, setting.max);
        setTranslated(row.value, "suffix", windowContext, setting.unit);
        row.value->setObjectName(QString::fromLatin1(setting.name));
        row.caption->setBuddy(row.value);
        const int line = int(rows.size());
        grid->addWidget(row.caption, line, 0);
        grid->addWidget(row.value, line, 1);
        connect(row.value, &QSpinBox::valueChanged, this, [this] { showDensity(); });
        rows.push_back(row);
    }
    layout->addLayout(grid);

    density = new QLabel(this);
    layout->addWidget(density);
    altitude = new QLabel(this);
    altitude->setWordWrap(true);
    layout->addWidget(altitude);
    textbookNote = new QLabel(this);
    textbookNote->setWordWrap(true);
    setTranslated(textbookNote, "text", context,
                  QT_TR_NOOP("A tankönyvi modell nem veszi figyelembe az időjárást: ott a levegő "
                             "sűrűségét a „Közeg sűrűsége” csúszka adja. Az itt beállított "
                             "időjárás a valósághű labdára és a „valósághű labdával” "
                             "összehasonlításra érvényes."));
    layout->addWidget(textbookNote);

    auto* buttons = new QHBoxLayout;
    okButton = new QPushButton(this);
    setTranslated(okButton, "text", context, QT_TR_NOOP("OK"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(this);
    setTranslated(cancelButton, "text", context, QT_TR_NOOP("Mégse"));
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });

    // The fixed texts are the window's to write anew; the numbers take the
    // new language's decimal separator.
    connect(&form_, &TForm1::retranslated, this, [this] { showDensity(); });
    prepare();
}

void WeatherDialog::prepare() {
    const session::Settings& model = form_.settingsModel();
    for (const Row& row : rows) {
        const QSignalBlocker quiet(row.value);
        row.value->setValue(model.air(row.setting->id));
    }
    textbookNote->setVisible(model.air(session::AirSettingId::air) == 0);
    showDensity();
}

session::Settings WeatherDialog::chosen() const {
    session::Settings next = form_.settingsModel();
    for (const Row& row : rows)
        next.setAir(row.setting->id, row.value->value());
    return next;
}

void WeatherDialog::showDensity() {
    const sim::Weather weather = sim::weatherOf(chosen().parameters());
    density->setText(tr("A levegő sűrűsége: %1 kg/m³").arg(fixedText(sim::airDensity(weather), 3)));
    // To the nearest 10 m: the pressure itself is whole hectopascals, about 8 m apart.
    double metres = 10 * std::round(sim::altitudeAtPressure(weather.pascal) / 10);
    if (metres == 0) metres = 0; // not "-0"
    // The height and its unit never stand on two lines.
    altitude->setText(tr("Ekkora légnyomás a standard légkörben %1 tengerszint feletti "
                         "magasságban van.")
                          .arg(fixedText(metres, 0) + QChar(QChar::Nbsp) + QLatin1Char('m')));
}

void WeatherDialog::accept() {
    form_.takeAirSettings(chosen());
    QDialog::accept();
}

} // namespace panel
