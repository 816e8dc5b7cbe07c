#include "batch/batchrun.h"

#include "batch/filemessages.h"
#include "batch/maprun.h"
#include "batch/reportpoint.h"
#include "batch/runnerwords.h"
#include "files/diskio.h"
#include "files/settingsreader.h"
#include "files/trajectorycsv.h"
#include "frame/frame.h"
#include "session/examples.h"
#include "session/flightsession.h"
#include "session/settings.h"
#include "sim/outcome.h"
#include "sim/world.h"
#include "view/bmpfile.h"
#include "view/imagecanvas.h"
#include "view/picturefile.h"

#include <QGuiApplication>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace batch {

namespace {

// The final frame, drawn as the window draws it after the flight's last tick,
// into a bitmap of exactly the asked size, with the comparison flights asked for.
// A name ending with ".png" gives a PNG file, any other a BMP file. A picture
// larger than the memory left is told as a full disk would be, never saved empty.
files::SaveOutcome saveFinalFrame(const sim::Parameters& p, session::FlightSession& flight,
                                  const session::ComparisonFlights& compared,
                                  const Options& options) {
    const int width = options.width, height = options.height;
    const std::string& name = options.bmpFile;
    view::ImageCanvas canvas(width, height);
    const files::SaveOutcome noMemory{files::FileError::DiskFull, ENOMEM, true};
    if (canvas.image().isNull()) return noMemory;
    frame::FrameState state;
    state.view.cx = width / 2;
    state.view.cy = height / 2;
    frame::rajzolasvezerlo(p, drawingOptions(options), flight.ball(), flight.tracks(), state,
                           canvas,
                           {compared.withoutSpin, compared.withoutMedium, compared.realBall});
    if (view::isPngName(name)) {
        const QByteArray png = view::pictureBytes(canvas.image(), name);
        if (png.isEmpty()) return noMemory;
        return files::saveFile(name, std::string_view(png.constData(), std::size_t(png.size())));
    }
    const view::BmpBuffer bmp = view::bmpBuffer(canvas.image());
    if (!bmp.bytes) return noMemory;
    return files::saveFile(name, bmp.view());
}

// The full runner's place: beside this program (in the build), or in the
// program's libexec folder (installed).
std::string fullRunnerPath() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    const std::string exe(self, std::size_t(length));
    const std::string folder = exe.substr(0, exe.rfind('/') + 1);
    for (const std::string& candidate :
         {folder + "csavarlabda-batch-full",
          folder + CSAVARLABDA_LIBEXEC_FROM_BIN "/csavarlabda-batch-full"})
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    return folder + "csavarlabda-batch-full";
}

} // namespace

bool needsFullParts(const Options& options) {
    return options.aimRequest || !options.measuredFile.empty() || !options.plotFile.empty() ||
           !options.videoFile.empty() || options.legend;
}

int runnerMain(int argc, char** argv, const FullParts* full) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedArguments parsed = parseArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "csavarlabda-batch: %s\n%s\n", parsed.error.c_str(), usageLine);
        return exitBadArguments;
    }
    if (parsed.options->help) {
        // Written straight on the stream, so a failure comes with its own reason.
        if (const int error = files::writeAll(STDOUT_FILENO, helpText(),
                                              [](int fd, const void* buffer, std::size_t size) {
                                                  return ::write(fd, buffer, size);
                                              }))
            return outputFailed("standard output", {files::errorFromErrno(error), error, true});
        return exitDone;
    }
    if (!full && needsFullParts(*parsed.options)) {
        // The same arguments to the runner that has every part.
        const std::string path = fullRunnerPath();
        std::fflush(nullptr);
        ::execv(path.c_str(), argv);
        const int error = errno;
        std::fprintf(stderr,
                     "csavarlabda-batch: cannot start %s, which writes videos, plots, "
                     "measured flights and the aim search: %s\n",
                     path.c_str(), std::strerror(error));
        return exitOutputFailed;
    }
    static char fallbackName[] = "csavarlabda-batch";
    return run(*parsed.options, argc > 0 ? argv[0] : fallbackName, full);
}

int run(const Options& options, char* programName, const FullParts* full) {
    std::setlocale(LC_NUMERIC, "C"); // the report's numbers use a dot, whatever the locale
    // The run follows its arguments alone: no preferences are read or written.
    session::Settings settings;
    if (!options.settingsFile.empty()) {
        const files::ReadResult read = files::readSettingsFile(options.settingsFile);
        if (!read.ok())
            return fileFailed(
                exitUnreadableSettings,
                {filereports::FileAction::Read, options.settingsFile, read.error, read.systemCode});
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
    // The air's settings given on the command line, in their table's order
    // (the model before the ball, so the ball's bars follow the kind).
    for (const session::AirSetting& setting : session::airSettingTable())
        if (const auto value = options.air[std::size_t(setting.id)])
            settings.setAir(setting.id, *value);

    if (options.aimRequest) return full->aim(settings, options);
    if (options.map) return runMap(settings.parameters(), options);
    // A measured flight is reported on its own; a video of it shows the
    // settings' flight (as given, before any fit) beside its points.
    const sim::Parameters p = settings.parameters();
    std::shared_ptr<const std::vector<sim::Vec3>> measuredPoints;
    if (!options.measuredFile.empty()) {
        measured::Displacements points;
        const int status = full->measured(settings, options, points);
        if (status != exitDone || options.videoFile.empty()) return status;
        measuredPoints =
            std::make_shared<const std::vector<sim::Vec3>>(measured::placeAtLaunch(points, p));
    }

    // "Beállítások", "Indít", then tick after tick until the run stops.
    session::FlightSession flight;
    flight.load(p);
    flight.flyToEnd(p);
    flight.updateComparisons(p, options.compare, options.compare, options.compare);
    const session::ComparisonFlights compared =
        flight.comparisons(options.compare, options.compare, options.compare);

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
    // Text needs fonts: the legend, the plots and the video's caption.
    std::unique_ptr<QGuiApplication> app;
    if (!options.plotFile.empty() || !options.videoFile.empty() ||
        (options.legend && !options.bmpFile.empty()))
        app = full->application(programName);
    if (!options.bmpFile.empty()) {
        const files::SaveOutcome saved = saveFinalFrame(p, flight, compared, options);
        if (!saved.ok()) return outputFailed(options.bmpFile, saved);
    }

    if (!options.plotFile.empty())
        if (const int status = full->plots(tracks, compared, upm, options); status != exitDone)
            return status;

    if (!options.videoFile.empty())
        if (const int status = full->video(p, tracks, compared, measuredPoints, options);
            status != exitDone)
            return status;

    const int n = slot.stepcount;
    const bool pointLimit = flight.stoppedAtPointLimit();
    // With an output on standard output the report goes to standard error.
    std::FILE* report = reportStream(options);
    const sim::Vec3 end = n >= 1 ? sim::Vec3{slot.trackx[n], slot.tracky[n], slot.trackz[n]}
                                 : sim::Vec3{sim::center, sim::center, sim::center};
    std::fprintf(report, "%d points, %.4f s, ended: %s, at %s, outcome: %s\n", n,
                 n >= 1 ? slot.time[n] : 0.0,
                 sim::endWords(flight.flightEnd(), pointLimit, sim::TextLanguage::English),
                 reportPoint(end, upm).c_str(),
                 sim::outcomeWords(flight.outcome(p), sim::TextLanguage::English));
    return reportWritten(report) ? exitDone : exitOutputFailed;
}

} // namespace batch
