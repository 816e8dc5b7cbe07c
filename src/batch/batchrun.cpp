#include "batch/batchrun.h"

#include "batch/aimrun.h"
#include "batch/filemessages.h"
#include "batch/videorun.h"
#include "batch/measuredrun.h"
#include "batch/reportpoint.h"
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
#include "view/picturefile.h"
#include "view/imagecanvas.h"

#include <QApplication>

#include <clocale>
#include <memory>
#include <cstdio>
#include <unistd.h>

namespace batch {

namespace {

// An output that could not be written, told as the window tells it.
int outputFailed(const std::string& name, const files::SaveOutcome& saved) {
    return fileFailed(exitOutputFailed,
                      {filereports::FileAction::Save, name, saved.error, saved.systemCode});
}

// Whether any output that the options ask for lands on standard output.
bool outputOnStandardOutput(const Options& options) {
    if (options.csvToStandardOutput()) return true;
    for (const std::string* name : {&options.csvFile, &options.bmpFile, &options.plotFile})
        if (!name->empty() && files::reachesStandardOutput(*name)) return true;
    return false;
}

// The final frame, drawn as the window draws it after the flight's last tick,
// into a bitmap of exactly the asked size, with the comparison flights asked for.
// A name ending with ".png" gives a PNG file, any other a BMP file.
QByteArray finalFrame(const sim::Parameters& p, session::FlightSession& flight,
                      const session::ComparisonFlights& compared, int width, int height,
                      const std::string& name) {
    view::ImageCanvas canvas(width, height);
    frame::FrameState state;
    state.view.cx = width / 2;
    state.view.cy = height / 2;
    frame::rajzolasvezerlo(p, frame::DisplayOptions(), flight.ball(), flight.tracks(), state,
                           canvas, {compared.withoutSpin, compared.withoutMedium});
    return view::pictureBytes(canvas.image(), name);
}

// The plots need Qt's widgets (the charts) and a video's caption Qt's fonts:
// the application is made only for them.
std::unique_ptr<QApplication> makeApplication(char* programName) {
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

plots::SaveOutcome savePlots(const std::vector<plots::PlotCurve>& curves, double upm,
                             const Options& options) {
    // The name as the bytes given, never decoded into text and back.
    return plots::savePlots(curves, upm, QSize(options.width, options.height), options.plotFile);
}

} // namespace

int run(const Options& options, char* programName) {
    std::setlocale(LC_NUMERIC, "C"); // the report's numbers use a dot, whatever the locale
    // The run follows its arguments alone: no preferences are read or written.
    session::Settings settings;
    if (!options.settingsFile.empty()) {
        const files::ReadResult read = files::readSettingsFile(options.settingsFile);
        if (!read.ok())
            return fileFailed(exitUnreadableSettings,
                              {filereports::FileAction::Read, options.settingsFile, read.error,
                               read.systemCode});
        settings.applyRecord(read.values);
        if (!read.complete()) shortFileLoaded(options.settingsFile, read.valuesRead);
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
            return outputFailed("standard output", {files::errorFromErrno(error), error, true});
    } else if (!options.csvFile.empty()) {
        const files::SaveOutcome saved =
            files::saveFile(options.csvFile, files::trajectoryCsv(tracks, upm));
        if (!saved.ok()) return outputFailed(options.csvFile, saved);
    }
    if (!options.bmpFile.empty()) {
        const QByteArray picture =
            finalFrame(p, flight, compared, options.width, options.height, options.bmpFile);
        const files::SaveOutcome saved = files::saveFile(
            options.bmpFile, std::string_view(picture.constData(), std::size_t(picture.size())));
        if (!saved.ok()) return outputFailed(options.bmpFile, saved);
    }

    std::unique_ptr<QApplication> app;
    if (!options.plotFile.empty() || !options.videoFile.empty()) app = makeApplication(programName);
    if (!options.plotFile.empty()) {
        const plots::SaveOutcome outcome = savePlots(
            plots::plotCurves(tracks, compared.withoutSpin, compared.withoutMedium), upm, options);
        if (!outcome.saved()) return outputFailed(options.plotFile, outcome.file);
    }

    if (!options.videoFile.empty())
        if (const int status = writeVideo(p, tracks, compared, options); status != exitDone)
            return status;

    const int n = slot.stepcount;
    const bool pointLimit = flight.stoppedAtPointLimit();
    // With an output on standard output the report goes to standard error.
    std::FILE* report = outputOnStandardOutput(options) ? stderr : stdout;
    const sim::Vec3 end =
        n >= 1 ? sim::Vec3{slot.trackx[n], slot.tracky[n], slot.trackz[n]}
               : sim::Vec3{sim::center, sim::center, sim::center};
    std::fprintf(report, "%d points, %.4f s, ended: %s, at %s, outcome: %s\n", n,
                 n >= 1 ? slot.time[n] : 0.0,
                 sim::endWords(flight.flightEnd(), pointLimit, sim::TextLanguage::English),
                 reportPoint(end, upm).c_str(),
                 sim::outcomeWords(flight.outcome(p), sim::TextLanguage::English));
    return reportWritten(report) ? exitDone : exitOutputFailed;
}

} // namespace batch
