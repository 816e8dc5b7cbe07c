#include "batch/runnerwords.h"

#include <QTranslator>

namespace batch {

namespace {

// The window's words are translated in the context of its main window.
constexpr const char* windowContext = "panel::TForm1";

} // namespace

RunnerWords::RunnerWords(sim::TextLanguage language) {
    if (language != sim::TextLanguage::English) return;
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral(":/i18n/csavarlabda_en.qm"))) english_ = std::move(english);
}

RunnerWords::~RunnerWords() = default;

QString RunnerWords::operator()(const char* hungarian) const {
    const QString translated = english_ ? english_->translate(windowContext, hungarian) : QString();
    return translated.isEmpty() ? QString::fromUtf8(hungarian) : translated;
}

frame::DisplayOptions drawingOptions(const Options& options) {
    frame::DisplayOptions drawn;
    drawn.vastagvonalak = options.thickLines;
    drawn.jelmagyarazat = options.legend;
    if (options.legend) {
        const RunnerWords words(options.language);
        drawn.legendCurrent = words("most").toStdString();
        drawn.legendWithoutSpin = words("Pörgés nélkül").toStdString();
        drawn.legendWithoutMedium = words("Légüres térben").toStdString();
        drawn.legendRealBall = words("valósághű labdával").toStdString();
        drawn.legendMeasured = words("Mért pálya").toStdString();
    }
    return drawn;
}

} // namespace batch
