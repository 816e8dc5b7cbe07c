#include "batch/fullparts.h"

#include "batch/aimrun.h"
#include "batch/filemessages.h"
#include "batch/measuredrun.h"
#include "batch/videorun.h"
#include "plots/plotcurve.h"
#include "plots/plotexport.h"

#include <QApplication>
#include <QTranslator>

#include <clocale>
#include <cstdio>

namespace batch {

namespace {

// The plots need Qt's widgets (the charts), and the legend and a video's
// caption Qt's fonts: the application is made only for them.
std::unique_ptr<QGuiApplication> makeApplication(char* programName) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's chatter about the missing desktop would only clutter the report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "csavarlabda-batch: %s\n", qPrintable(message));
    });
    // Qt sees only the program's name: a file called "-platform" is a file.
    static int qtArgc = 1;
    static char* qtArgv[] = {programName, nullptr};
    auto app = std::make_unique<QApplication>(qtArgc, qtArgv);
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

int savePlots(const sim::TrackStore& tracks, const session::ComparisonFlights& compared, double upm,
              const Options& options) {
    // The plots' titles, axes and legend in the language --lang asks for, as
    // the window's plots speak its language (their numbers never change).
    QTranslator english;
    const bool translated = options.language == sim::TextLanguage::English &&
                            english.load(QStringLiteral(":/i18n/csavarlabda_en.qm")) &&
                            QCoreApplication::installTranslator(&english);
    // The name as the bytes given, never decoded into text and back.
    const plots::SaveOutcome outcome =
        plots::savePlots(plots::plotCurves(tracks, {compared.withoutSpin, compared.withoutSpinAir},
                                           {compared.withoutMedium, compared.withoutMediumAir},
                                           {compared.realBall, compared.realBallAir}),
                         upm, QSize(options.width, options.height), options.plotFile);
    if (translated) QCoreApplication::removeTranslator(&english);
    if (outcome.saved()) return exitDone;
    return fileFailed(exitOutputFailed, {filereports::FileAction::Save, options.plotFile,
                                         outcome.file.error, outcome.file.systemCode});
}

} // namespace

const FullParts& fullParts() {
    static const FullParts parts{runAim, runMeasured, makeApplication, savePlots, writeVideo};
    return parts;
}

} // namespace batch
