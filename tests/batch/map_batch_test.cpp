// The runner's outcome map: --map, --grid, --map-csv, --map-png.
#include "batchprocess.h"

#include "batch/maprun.h"

#include "session/examples.h"
#include "session/settings.h"
#include "sim/flight.h"
#include "sim/goal.h"
#include "sim/trackstore.h"
#include "sim/windowaxes.h"
#include "sim/world.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// How a free kick ends, in the map's words, from the one-flight path and the goal's judge.
QString freeKickEnding(const sim::FlightOutcome& o, sim::Vec3 last) {
    if (o.pointLimit) return "none";
    switch (o.end) {
    case sim::FlightEnd::GoalLine:
        switch (sim::judgeGoalCrossing(last)) {
        case sim::GoalCrossing::Goal:
            return "goal";
        case sim::GoalCrossing::Wide:
            return "wide";
        case sim::GoalCrossing::Over:
            return "over";
        }
        break;
    case sim::FlightEnd::Wall:
        return "wall";
    case sim::FlightEnd::AtRest:
        return "at rest";
    case sim::FlightEnd::BoxFace:
        return "out";
    default:
        break;
    }
    return "none";
}

TEST(MapBatch, CsvCellsAreTheirOwnSingleFlights) {
    QTemporaryDir dir;
    const QString csvPath = dir.filePath("map.csv"), pngPath = dir.filePath("map.png");
    const BatchRun r = runBatch({"--example", "Foci 1", "--map", "vy0=5:35,w0z=-60:60", "--grid",
                                 "7x5", "--map-csv", csvPath, "--map-png", pngPath});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("7x5 cells, ")) << r.out.toStdString();

    session::Settings settings;
    settings.applyRecord(session::exampleNamed("Foci 1")->values);
    const sim::Parameters p = settings.parameters();
    const double upm = sim::unitspermetre(p);
    const QStringList lines = readText(csvPath).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 7 * 5);
    EXPECT_EQ(lines[0], "vy0 (m/s),w0z (1/s),ending,end X (m),end Y (m),end Z (m),time (s)");
    auto slot = std::make_unique<sim::Slot>();
    std::set<QString> endings;
    std::vector<QString> cellEndings;
    for (int i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        const QStringList f = lines[i].split(',');
        ASSERT_EQ(f.size(), 7);
        // The first quantity runs along the rows: 5, 10, … 35 m/s; then -60 … 60 1/s.
        const int column = (i - 1) % 7, row = (i - 1) / 7;
        EXPECT_DOUBLE_EQ(f[0].toDouble(), 5 + 5.0 * column);
        EXPECT_DOUBLE_EQ(f[1].toDouble(), -60 + 30.0 * row);
        // The same kick flown on its own: the velocity along the pitch is the box's y.
        sim::ContinuousLaunch launch = sim::continuousLaunch(p);
        launch.velocity.y = f[0].toDouble();
        launch.spin.z = f[1].toDouble();
        const sim::FlightOutcome o = sim::flyWholeFlight(p, launch, *slot);
        const int n = o.points;
        const sim::Vec3 last{slot->trackx[n], slot->tracky[n], slot->trackz[n]};
        EXPECT_EQ(f[2], freeKickEnding(o, last));
        EXPECT_NEAR(f[3].toDouble(), (last.y - sim::center) / upm, 1e-6);
        EXPECT_NEAR(f[4].toDouble(), (last.x - sim::center) / upm, 1e-6);
        EXPECT_NEAR(f[5].toDouble(), (last.z - sim::center) / upm, 1e-6);
        // nine significant digits of a crossing time
        EXPECT_NEAR(f[6].toDouble(), slot->time[n], 1e-8);
        endings.insert(f[2]);
        cellEndings.push_back(f[2]);
    }
    EXPECT_GE(endings.size(), 3u); // the grid is no single colour

    // A square of 600 / 7 = 85 pixels a cell, the second quantity upwards; one
    // colour an ending, a different colour each.
    const QImage png(pngPath);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), 7 * 85);
    EXPECT_EQ(png.height(), 5 * 85);
    std::map<QString, QRgb> colourOf;
    std::set<QRgb> colours;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 7; ++column) {
            const QRgb colour = png.pixel(column * 85 + 42, (4 - row) * 85 + 42);
            const QString& ending = cellEndings[std::size_t(row * 7 + column)];
            if (colourOf.emplace(ending, colour).second) colours.insert(colour);
            EXPECT_EQ(colourOf[ending], colour) << ending.toStdString();
        }
    EXPECT_EQ(colours.size(), colourOf.size());
}

// The launch bars' names, as --free takes bar names, and their ranges in the
// runner's number form (a point, an ASCII sign, nothing around).
TEST(MapBatchArguments, EveryLaunchBarIsAQuantityByItsName) {
    for (const char* name : {"vx0", "vy0", "vz0", "w0x", "w0y", "w0z", "x0", "y0", "z0"}) {
        std::string error;
        const std::optional<batch::MapAxes> axes =
            batch::parseMapAxes(std::string(name) + "=-1.5:2e1,vz0=0:10", error);
        ASSERT_TRUE(axes) << name << ": " << error;
        EXPECT_EQ(axes->across, name);
        EXPECT_EQ(axes->acrossLow, -1.5);
        EXPECT_EQ(axes->acrossHigh, 20);
        EXPECT_EQ(axes->down, "vz0");
    }
    for (const char* text : {"kmagnus=0:1,w0z=-60:60", "VY0=5:35,w0z=-60:60",
                             "vy0=5:35,w0z=\xE2\x88\x92"
                             "60:60",
                             "vy0= 5:35,w0z=-60:60"}) {
        std::string error;
        EXPECT_FALSE(batch::parseMapAxes(text, error)) << text;
        EXPECT_NE(error.find("x0 y0 z0 (m), vx0 vy0 vz0 (m/s) and w0x w0y w0z (1/s)"),
                  std::string::npos)
            << error;
    }
}

TEST(MapBatch, RefusesBadNamesRangesAndGridsWithExitTwo) {
    struct Case {
        QStringList arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"--map", "vq0=1:2,w0z=1:2"}, "no quantity named \"vq0\""},
        {{"--map", "vy0=5-35,w0z=1:2"}, "--map needs two quantities"},
        {{"--map", "vy0=5:35"}, "--map needs two quantities"},
        {{"--map", "vy0=35:5,w0z=-60:60"}, "vy0: the range's low end must be below its high end"},
        {{"--map", "vy0=5:60,w0z=-60:60"}, "vy0: the range must lie within -50 to 50 m/s"},
        {{"--map", "w0z=5:6,w0z=-60:60"}, "two different quantities"},
        {{"--map", "vy0=5:35,w0z=-60:60", "--grid", "0x5"}, "each side must be 1 to 1000"},
        {{"--map", "vy0=5:35,w0z=-60:60", "--grid", "1001x5"}, "each side must be 1 to 1000"},
        {{"--map", "vy0=5:35,w0z=-60:60", "--csv", "x.csv"}, "it takes only --grid"},
        {{"--grid", "5x5"}, "--grid, --map-png and --map-csv go with --map"},
    };
    for (const Case& c : cases) {
        const BatchRun r = runBatch(QStringList{"--example", "Foci 1"} + c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says)))
            << c.arguments.join(' ').toStdString() << ": " << r.err.toStdString();
    }
}

TEST(MapBatch, AnOutputThatCannotBeWrittenExitsFour) {
    QTemporaryDir dir;
    for (const char* option : {"--map-csv", "--map-png"}) {
        const BatchRun r = runBatch({"--example", "Foci 1", "--map", "vy0=5:35,w0z=-60:60",
                                     "--grid", "3x3", option, dir.filePath("missing/map.out")});
        EXPECT_EQ(r.exitCode, 4) << option;
        EXPECT_TRUE(r.err.contains("Cannot save")) << r.err.toStdString();
    }
}

} // namespace
