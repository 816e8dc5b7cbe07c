// The runner's report names the end point by the window's axes: X along the
// pitch (the teal rows), Y across (the fuchsia rows), Z up.
#include "batchprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Point {
    double X = 0, Y = 0, Z = 0;
};

// "at X=… Y=… Z=… m" in a report line; nothing when the line has another form,
// the box's "(x, y, z)" included.
std::optional<Point> endPoint(const QString& report) {
    static const QRegularExpression form(
        QStringLiteral(R"(at X=(-?[\d.]+) Y=(-?[\d.]+) Z=(-?[\d.]+) m, outcome: )"));
    const QRegularExpressionMatch m = form.match(report);
    if (!m.hasMatch()) return std::nullopt;
    return Point{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()};
}

// A settings file of the box scene: launched from the centre in vacuum with no
// spin and no wind, so the ball flies straight along the launch's horizontal
// direction and falls freely.
QString boxLaunch(const QTemporaryDir& dir, const char* name, int vx0, int vy0) {
    const int values[25] = {1,   25,  1,  100, -1, -1, 200, 200, 200, vx0, vy0, 50, 100,
                            100, 100, 50, 50,  50, 0,  75,  11,  5,   -1,  -1,  -1};
    QString text;
    for (int v : values)
        text += QString::number(v) + QLatin1Char('\n');
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

TEST(BatchReport, TheEndPointIsNamedByTheWindowsAxes) {
    QTemporaryDir dir;
    // 20 m/s for 2.5 s reaches a face 50 m from the centre; meanwhile the ball
    // falls g t² / 2 = 9.81 · 2.5² / 2 = 30.656 m.
    const double fallen = -9.81 * 2.5 * 2.5 / 2;
    struct Case {
        const char* what;
        QStringList arguments;
        Point expected;
        Point tolerance;
    } cases[] = {
        // The teal "Vox" bar (vy0) drives the window's X.
        {"along X", {boxLaunch(dir, "along.txt", 50, 70)}, {50, 0, fallen}, {0.001, 0.001, 0.001}},
        // The fuchsia "Voy" bar (vx0) drives the window's Y.
        {"along Y", {boxLaunch(dir, "across.txt", 70, 50)}, {0, 50, fallen}, {0.001, 0.001, 0.001}},
        // "Foci 1" scores: the goal line lies 50 m along X from the centre, and
        // the ball is inside the mouth (7.32 m wide, 2.44 m high).
        {"Foci 1",
         {QStringLiteral("--example"), QStringLiteral("Foci 1")},
         {50, 0, 1.22},
         {0, 3.66, 1.22}},
    };
    for (const Case& c : cases) {
        const BatchRun run = runBatch(c.arguments);
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.err.toStdString();
        const std::optional<Point> end = endPoint(run.out);
        ASSERT_TRUE(end) << c.what << ": " << run.out.toStdString();
        EXPECT_NEAR(end->X, c.expected.X, c.tolerance.X) << c.what;
        EXPECT_NEAR(end->Y, c.expected.Y, c.tolerance.Y) << c.what;
        EXPECT_NEAR(end->Z, c.expected.Z, c.tolerance.Z) << c.what;
    }
}

} // namespace
