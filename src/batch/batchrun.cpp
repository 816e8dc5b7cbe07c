#include "batch/batchrun.h"

#include "batch/aimrun.h"
#include "batch/measuredrun.h"
#include "files/diskio.h"
#include "files/settingsreader.h"
#include "files/trajectorycsv.h"
#include "frame/frame.h"
#include "panel/tform1.h"
#include "plots/plotexport.h"
#include "sim/outcome.h"
#include "sim/world.h"
#include "view/bmpfile.h"
#include "view/imagecanvas.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace batch {

const char* endText(sim::FlightEnd end, bool pointLimit) {
    if (pointLimit) return "point limit";
    switch (end) {
    case sim::FlightEnd::AtRest:
        return "at rest";
    case sim::FlightEnd::AccelerationLimit:
        return "acceleration limit";
    case sim::FlightEnd::Wall:
        return "wall";
    case sim::FlightEnd::Target:
        return "target";
    case sim::FlightEnd::GoalLine:
        return "goal line";
    case sim::FlightEnd::BoxFace:
        return "box face";
    case sim::FlightEnd::None:
        break;
    }
    return "not ended";
}

namespace {

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "csavarlabda-batch: %s\n", message.c_str());
    return status;
}

// An output that could not be written: its name as given and the system's reason.
int outputFailed(const std::string& name, int systemCode) {
    return fail(exitOutputFailed, "cannot write " + name + ": " + std::strerror(systemCode));
}

// The final frame, drawn now into a bitmap of exactly the asked size: the
// window's own bitmap has the window's size, which has a minimum of its own.
QByteArray finalFrame(panel::TForm1& form, int width, int height) {
    view::ImageCanvas canvas(width, height);
    frame::FrameState state = form.frameState();
    state.view.cx = width / 2;
    state.view.cy = height / 2;
    frame::rajzolasvezerlo(form.parameters(), form.displayOptions(), form.ball(), form.tracks(),
                           state, canvas);
    return view::bmpBytes(canvas.image());
}

} // namespace

int run(const Options& options, char* programName) {
    // No window is shown: draw into the offscreen platform whatever the session has.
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
    std::setlocale(LC_NUMERIC, "C"); // the report's numbers use a dot, whatever the locale
    // The run follows its arguments alone: the window's remembered preferences
    // (comparison flights, real time, language) are neither read nor changed.
    const QTemporaryDir preferences;
    if (!preferences.isValid()) return fail(exitOutputFailed, "cannot make a temporary folder");
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferences.path());

    // The window stays small: its frames are not the picture (see finalFrame).
    panel::TForm1 form;
    form.resize(320, 240);
    form.show();
    form.startClick(); // "Beállítások"

    if (!options.settingsFile.empty()) {
        const files::ReadResult read = files::readSettingsFile(options.settingsFile);
        if (!read.ok())
            return fail(exitUnreadableSettings,
                        files::errorMessage(read.error, read.systemCode) + ".");
        form.settingvalues = read.values;
        form.adatbeallitasok();
    } else {
        std::vector<std::string> captions;
        for (const panel::TForm1::Example& example : panel::TForm1::examples())
            captions.emplace_back(example.caption);
        const std::string caption = exampleCaption(options.example, captions);
        if (caption.empty()) {
            std::fprintf(stderr, "csavarlabda-batch: no example named \"%s\"\n%s\n",
                         options.example.c_str(), usageLine);
            return exitBadArguments;
        }
        form.applyExampleNamed(caption);
    }

    if (options.aimRequest) return runAim(form, options);
    if (!options.measuredFile.empty()) return runMeasured(form, options);
    if (options.compare) {
        for (QAction* item : {form.porgesnelkul, form.legurester})
            if (!item->isChecked()) item->trigger();
    }

    // "Indít", then tick after tick as fast as it goes, until the run stops.
    form.ujrainditClick();
    form.flyToEnd();

    const sim::TrackStore& tracks = form.tracks();
    const sim::Slot& slot = tracks.current();
    const sim::Parameters p = form.parameters();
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
        const QByteArray picture = finalFrame(form, options.width, options.height);
        const files::SaveOutcome saved = files::saveFile(
            options.bmpFile, std::string_view(picture.constData(), std::size_t(picture.size())));
        if (!saved.ok()) return outputFailed(options.bmpFile, saved.systemCode);
    }

    if (!options.plotFile.empty()) {
        const QString path = QFile::decodeName(QByteArray::fromStdString(options.plotFile));
        const plots::SaveOutcome outcome =
            plots::savePlots(form.plotCurves(), upm, QSize(options.width, options.height), path);
        if (!outcome.saved())
            return fail(exitOutputFailed,
                        "cannot write " + options.plotFile +
                            (outcome.reason.isEmpty() ? std::string()
                                                      : ": " + outcome.reason.toStdString()));
    }

    const int n = slot.stepcount;
    const bool pointLimit = n >= sim::maxPoints && form.flightEnd() == sim::FlightEnd::None;
    const sim::Outcome outcome =
        n >= 1 && !pointLimit ? sim::flightOutcome(p, form.flightEnd(),
                                                   {slot.trackx[n], slot.tracky[n], slot.trackz[n]})
                              : sim::Outcome::None;
    // With the CSV on standard output the report goes to standard error.
    std::FILE* report = options.csvToStandardOutput() ? stderr : stdout;
    std::fprintf(report, "%d points, %.4f s, ended: %s, at (%.3f, %.3f, %.3f) m, outcome: %s\n", n,
                 n >= 1 ? slot.time[n] : 0.0, endText(form.flightEnd(), pointLimit),
                 n >= 1 ? (slot.trackx[n] - sim::center) / upm : 0.0,
                 n >= 1 ? (slot.tracky[n] - sim::center) / upm : 0.0,
                 n >= 1 ? (slot.trackz[n] - sim::center) / upm : 0.0, sim::outcomeEnglish(outcome));
    return exitDone;
}

} // namespace batch
