#include "batch/batchrun.h"

#include "batch/aimrun.h"
#include "batch/measuredrun.h"
#include "files/diskio.h"
#include "files/settingsreader.h"
#include "files/trajectorycsv.h"
#include "frame/frame.h"
#include "session/examples.h"
#include "session/flightsession.h"
#include "session/settings.h"
#include "plots/plotcurve.h"
#include "plots/plotexport.h"
#include "sim/outcome.h"
#include "sim/world.h"
#include "view/bmpfile.h"
#include "view/imagecanvas.h"

#include <QApplication>
#include <QFile>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace batch {

namespace {

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "csavarlabda-batch: %s\n", message.c_str());
    return status;
}

// An output that could not be written: its name as given and the system's reason.
int outputFailed(const std::string& name, int systemCode) {
    return fail(exitOutputFailed, "cannot write " + name + ": " + std::strerror(systemCode));
}

// The final frame, drawn as the window draws it after the flight's last tick,
// into a bitmap of exactly the asked size, with the comparison flights asked for.
QByteArray finalFrame(const sim::Parameters& p, session::FlightSession& flight,
                      const session::ComparisonFlights& compared, int width, int height) {
    view::ImageCanvas canvas(width, height);
    frame::FrameState state;
    state.view.cx = width / 2;
    state.view.cy = height / 2;
    frame::rajzolasvezerlo(p, frame::DisplayOptions(), flight.ball(), flight.tracks(), state,
                           canvas, {compared.withoutSpin, compared.withoutMedium});
    return view::bmpBytes(canvas.image());
}

// The plots need Qt's widgets (the charts), made only for them.
plots::SaveOutcome savePlots(const std::vector<plots::PlotCurve>& curves, double upm,
                             const Options& options, char* programName) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's chatter about the missing desktop would only clutter the report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "csavarlabda-batch: %s\n", qPrintable(message));
    });
    // Qt sees only the program's name: a file called "-platform" is a file.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication app(qtArgc, qtArgv);
    std::setlocale(LC_NUMERIC, "C");
    const QString path = QFile::decodeName(QByteArray::fromStdString(options.plotFile));
    return plots::savePlots(curves, upm, QSize(options.width, options.height), path);
}

} // namespace

int run(const Options& options, char* programName) {
    std::setlocale(LC_NUMERIC, "C"); // the report's numbers use a dot, whatever the locale
    // The run follows its arguments alone: no preferences are read or written.
    session::Settings settings;
    if (!options.settingsFile.empty()) {
        const files::ReadResult read = files::readSettingsFile(options.settingsFile);
        if (!read.ok())
            return fail(exitUnreadableSettings,
                        files::errorMessage(read.error, read.systemCode) + ".");
        settings.applyRecord(read.values);
    } else {
        std::vector<std::string> captions;
        for (const session::Example& example : session::examples())
            captions.emplace_back(example.caption);
        const std::string caption = exampleCaption(options.example, captions);
        if (caption.empty()) {
            std::fprintf(stderr, "csavarlabda-batch: no example named \"%s\"\n%s\n",
                         options.example.c_str(), usageLine);
            return exitBadArguments;
        }
        settings.applyRecord(session::exampleNamed(caption)->values);
    }

    if (options.aimRequest) return runAim(settings, options);
    if (!options.measuredFile.empty()) return runMeasured(settings, options);

    // "Beállítások", "Indít", then tick after tick until the run stops.
    const sim::Parameters p = settings.parameters();
    session::FlightSession flight;
    flight.load(p);
    flight.flyToEnd(p);
    flight.updateComparisons(p, options.compare, options.compare);
    const session::ComparisonFlights compared = flight.comparisons(options.compare, options.compare);

    const sim::TrackStore& tracks = flight.tracks();
    const sim::Slot& slot = tracks.current();
    const double upm = sim::unitspermetre(p);

    if (options.csvToStandardOutput()) {
        if (const int error = files::writeAll(STDOUT_FILENO, files::trajectoryCsv(tracks, upm),
                                              [](int fd, const void* buffer, std::size_t size) {
                                                  return ::write(fd, buffer, size);
                                              }))
            return outputFailed("standard output", error);
    } else if (!options.csvFile.empty()) {
        const files::SaveOutcome saved =
            files::saveFile(options.csvFile, files::trajectoryCsv(tracks, upm));
        if (!saved.ok()) return outputFailed(options.csvFile, saved.systemCode);
    }
    if (!options.bmpFile.empty()) {
        const QByteArray picture = finalFrame(p, flight, compared, options.width, options.height);
        const files::SaveOutcome saved = files::saveFile(
            options.bmpFile, std::string_view(picture.constData(), std::size_t(picture.size())));
        if (!saved.ok()) return outputFailed(options.bmpFile, saved.systemCode);
    }

    if (!options.plotFile.empty()) {
        const plots::SaveOutcome outcome = savePlots(
            plots::plotCurves(tracks, compared.withoutSpin, compared.withoutMedium), upm, options,
            programName);
        if (!outcome.saved())
            return fail(exitOutputFailed,
                        "cannot write " + options.plotFile +
                            (outcome.reason.isEmpty() ? std::string()
                                                      : ": " + outcome.reason.toStdString()));
    }

    const int n = slot.stepcount;
    const bool pointLimit = flight.stoppedAtPointLimit();
    // With the CSV on standard output the report goes to standard error.
    std::FILE* report = options.csvToStandardOutput() ? stderr : stdout;
    std::fprintf(report, "%d points, %.4f s, ended: %s, at (%.3f, %.3f, %.3f) m, outcome: %s\n", n,
                 n >= 1 ? slot.time[n] : 0.0, sim::endWords(flight.flightEnd(), pointLimit, sim::TextLanguage::English),
                 n >= 1 ? (slot.trackx[n] - sim::center) / upm : 0.0,
                 n >= 1 ? (slot.tracky[n] - sim::center) / upm : 0.0,
                 n >= 1 ? (slot.trackz[n] - sim::center) / upm : 0.0,
                 sim::outcomeWords(flight.outcome(p), sim::TextLanguage::English));
    return exitDone;
}

} // namespace batch
