#include "batch/batchrun.h"

#include "batch/aimrun.h"
#include "files/diskio.h"
#include "files/settingsfile.h"
#include "files/trajectorycsv.h"
#include "panel/tform1.h"
#include "sim/outcome.h"
#include "sim/world.h"
#include "view/imagecanvas.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <clocale>
#include <cstdio>

namespace batch {

namespace {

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

int fail(const std::string& message) {
    std::fprintf(stderr, "csavarlabda-batch: %s\n", message.c_str());
    return 1;
}

} // namespace

int run(const Options& options, int argc, char** argv) {
    // No window is shown: draw into the offscreen platform whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's chatter about the missing desktop would only clutter the report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "csavarlabda-batch: %s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // the report's numbers use a dot, whatever the locale

    panel::TForm1 form;
    form.resize(options.width, options.height);
    form.show();
    form.startClick(); // "Beállítások"

    if (!options.settingsFile.empty()) {
        std::string content;
        int code = 0;
        files::FileError error = files::readFileText(
            QFile::encodeName(QString::fromLocal8Bit(options.settingsFile.c_str())).toStdString(),
            content, code);
        files::ReadResult read;
        if (error == files::FileError::None) {
            read = files::parseSettings(content);
            error = read.error;
        }
        if (error != files::FileError::None) return fail(files::errorMessage(error, code) + ".");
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
            return 2;
        }
        form.applyExampleNamed(caption);
    }

    if (options.aimRequest) return runAim(form, options);

    // "Indít", then tick after tick as fast as it goes, until the run stops.
    form.ujrainditClick();
    form.flyToEnd();

    const sim::TrackStore& tracks = form.tracks();
    const sim::Slot& slot = tracks.current();
    const sim::Parameters p = form.parameters();
    const double upm = sim::unitspermetre(p);

    if (!options.csvFile.empty()) {
        int code = 0;
        const files::FileError error =
            files::writeFileAtomically(options.csvFile, files::trajectoryCsv(tracks, upm), code);
        if (error != files::FileError::None) return fail(files::errorMessage(error, code) + ".");
    }
    if (!options.bmpFile.empty() && form.bitmap()) {
        QSaveFile file(QString::fromLocal8Bit(options.bmpFile.c_str()));
        const QImage picture = form.bitmap()->image().convertToFormat(QImage::Format_RGB888);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP") || !file.commit())
            return fail("cannot write " + options.bmpFile + ": " +
                        file.errorString().toStdString());
    }

    const int n = slot.stepcount;
    const bool pointLimit = n >= sim::maxPoints && form.flightEnd() == sim::FlightEnd::None;
    const sim::Outcome outcome =
        n >= 1 && !pointLimit ? sim::flightOutcome(p, form.flightEnd(),
                                                   {slot.trackx[n], slot.tracky[n], slot.trackz[n]})
                              : sim::Outcome::None;
    std::printf("%d points, %.4f s, ended: %s, at (%.3f, %.3f, %.3f) m, outcome: %s\n", n,
                n >= 1 ? slot.time[n] : 0.0, endText(form.flightEnd(), pointLimit),
                n >= 1 ? (slot.trackx[n] - sim::center) / upm : 0.0,
                n >= 1 ? (slot.tracky[n] - sim::center) / upm : 0.0,
                n >= 1 ? (slot.trackz[n] - sim::center) / upm : 0.0, sim::outcomeEnglish(outcome));
    return 0;
}

} // namespace batch
