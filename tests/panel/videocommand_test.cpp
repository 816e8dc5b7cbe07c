#include "panel/videocommand.h"

#include "../video/decoded.h"
#include "window_fixture.h"

#include "panel/playbackspeed.h"
#include "pitch/goal.h"
#include "sim/flight.h"
#include "view/imagecanvas.h"
#include "view/projection.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

using panel_test::WindowTest;

class VideoCommandTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        command = w->videoCommand;
        command->ask = [this](QSize size) -> std::optional<panel::VideoCommand::Choice> {
            askedSize = size;
            if (choice.path.isEmpty()) return std::nullopt;
            return choice;
        };
    }

    // Starts the export and waits for it to end; the window's events go on meanwhile.
    video::ExportStatus exportAndWait() {
        QSignalSpy finished(command, &panel::VideoCommand::finished);
        command->animaciomentes->trigger();
        if (!command->running()) return video::ExportStatus::BadRequest;
        EXPECT_TRUE(finished.wait(60000));
        EXPECT_FALSE(command->running());
        return finished.isEmpty() ? video::ExportStatus::EncoderFailed
                                  : finished.front().front().value<video::ExportStatus>();
    }

    panel::VideoCommand* command = nullptr;
    panel::VideoCommand::Choice choice;
    QSize askedSize;
    QTemporaryDir dir;
};

// The name comes first, from the window's save dialog: cancelling it asks nothing more.
TEST_F(WindowTest, VideoCommandStartsWithTheWindowsSaveDialog) {
    int asked = 0;
    w->saveFileName = [&] {
        ++asked;
        return QString();
    };
    w->videoCommand->animaciomentes->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(w->videoCommand->running());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(VideoCommandTest, InTheFileMenuBesideThePicture) {
    const QList<QAction*> items = w->fajlMenu->actions();
    const qsizetype picture = items.indexOf(w->kepmentes);
    ASSERT_GE(picture, 0);
    ASSERT_LT(picture + 1, items.size());
    EXPECT_EQ(items[picture + 1], command->animaciomentes);
    EXPECT_EQ(command->animaciomentes->text(), QStringLiteral("Animáció mentése…"));
    EXPECT_EQ(command->animaciomentes->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
}

// The launch as "Indít" flies it, whatever the window shows now: here nothing
// has flown yet.
TEST_F(VideoCommandTest, WritesTheLaunchAsAVideo) {
    w->applyExampleNamed("Foci 1");
    auto flight = std::make_unique<sim::Slot>();
    const sim::FlightOutcome flown = sim::flyWholeFlight(w->parameters(), *flight);
    const double duration = flight->time[flown.points];

    choice.path = dir.filePath(QStringLiteral("foci1.mp4"));
    choice.request.width = 160;
    choice.request.height = 120;
    choice.request.fps = 30;
    choice.request.speed = 2;
    ASSERT_EQ(exportAndWait(), video::ExportStatus::Saved);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(askedSize, QSize(w->bitmap()->width(), w->bitmap()->height()));

    const testsupport::DecodedVideo v = testsupport::decodeVideo(choice.path.toStdString());
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.width, 160);
    EXPECT_EQ(v.height, 120);
    EXPECT_EQ(int(v.frames.size()), int(std::ceil(duration * 30 / 2 - 1e-9)) + 30);
}

TEST_F(VideoCommandTest, MegseLeavesNoFile) {
    w->applyExampleNamed("Foci 1");
    choice.path = dir.filePath(QStringLiteral("slow.webm"));
    choice.request = {video::Container::WebM, 320, 240, 60, 0.05}; // a long slow motion
    QSignalSpy finished(command, &panel::VideoCommand::finished);
    command->animaciomentes->trigger();
    ASSERT_TRUE(command->running());
    ASSERT_NE(command->progress(), nullptr);
    QPushButton* megse = command->progress()->findChild<QPushButton*>();
    ASSERT_NE(megse, nullptr);
    EXPECT_EQ(megse->text(), QStringLiteral("Mégse"));
    EXPECT_FALSE(command->animaciomentes->isEnabled()); // one export at a time
    megse->click();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.front().front().value<video::ExportStatus>(),
              video::ExportStatus::Cancelled);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(command->animaciomentes->isEnabled());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(VideoCommandTest, ImpossibleRequestsAreToldAndWriteNothing) {
    struct Case {
        const char* example;
        const char* name;
        video::VideoRequest request;
        const char* message; // a part of it
    } cases[] = {
        {"Foci 1",
         "flight.avi",
         {video::Container::Mp4, 160, 120, 30, 1},
         ".mp4 (H.264), .webm (VP9) vagy .gif"},
        {"Foci 1", "flight.mp4", {video::Container::Mp4, 161, 120, 30, 1}, "páros"},
        {"Foci 1", "flight.gif", {video::Container::Gif, 160, 120, 60, 1}, "30 képkockás"},
        {"Foci 1",
         "flight.mp4",
         {video::Container::Mp4, 160, 120, 30, 1e-5},
         "0,01 és 100 közötti"},
        // A flight of 10 s at the slowest speed would play for 17 minutes.
        {"Térben1", "flight.mp4", {video::Container::Mp4, 160, 120, 30, 0.01}, "10 percnél"},
    };
    for (const Case& c : cases) {
        w->applyExampleNamed(c.example);
        errors.clear();
        choice.path = dir.filePath(QString::fromUtf8(c.name));
        choice.request = c.request;
        exportAndWait();
        ASSERT_EQ(errors.size(), 1) << c.name;
        EXPECT_TRUE(errors.front().contains(QString::fromUtf8(c.message)))
            << errors.front().toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The kept flights and the comparison flights that the picture shows come along.
TEST_F(VideoCommandTest, TheSceneHoldsWhatThePictureShows) {
    w->applyExampleNamed("Foci 2");
    w->ujrainditClick();
    runFlight();
    const int kept = w->tracks().current().stepcount;
    w->tarolasClick();
    w->porgesnelkul->trigger();
    w->bitmap(); // draws the frame, which flies the comparison
    const video::VideoScene scene = panel::videoSceneOf(*w);
    EXPECT_EQ(scene.parameters, w->parameters());
    EXPECT_EQ(scene.tracks->track, 2);
    EXPECT_EQ(scene.tracks->slots[1].stepcount, kept);
    ASSERT_NE(scene.withoutSpin, nullptr);
    EXPECT_GT(scene.withoutSpin->stepcount, 1);
    EXPECT_EQ(scene.withoutMedium, nullptr);
    EXPECT_EQ(scene.caption.decimalSeparator, ',');
    EXPECT_EQ(scene.caption.outcomes[std::size_t(sim::Outcome::Goal)], "Gól!");
    EXPECT_EQ(panel::videoProblemText(video::VideoProblem::BadSpeed),
              "A lejátszási sebesség 0,01 és 100 közötti szám legyen.");
    EXPECT_EQ(scene.measured, nullptr);
    EXPECT_FALSE(scene.options.jelmagyarazat);
}

// The measured points, the legend and the thick lines come along too, and the
// caption's words follow the window's language.
TEST_F(VideoCommandTest, TheSceneFollowsTheMeasuredPointsTheLegendAndTheLanguage) {
    w->applyExampleNamed("Foci 1");
    const QString table = dir.filePath(QStringLiteral("measured.csv"));
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("t,x,y,z\n0,0,0,0\n0.1,2,0.1,0.5\n0.2,4,0.2,0.9\n");
    }
    ASSERT_TRUE(w->loadMeasuredFile(table));
    w->jelmagyarazat->trigger();
    w->vastagvonalak->trigger();
    w->languageMenu->angol->trigger();
    w->bitmap();
    const video::VideoScene scene = panel::videoSceneOf(*w);
    const frame::Comparisons shown = w->comparisons();
    ASSERT_NE(shown.measured, nullptr);
    ASSERT_NE(scene.measured, nullptr);
    ASSERT_EQ(scene.measured->size(), 3u);
    ASSERT_EQ(shown.measured->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*scene.measured)[i].x, (*shown.measured)[i].x);
        EXPECT_EQ((*scene.measured)[i].z, (*shown.measured)[i].z);
    }
    EXPECT_TRUE(scene.options.jelmagyarazat);
    EXPECT_TRUE(scene.options.vastagvonalak);
    EXPECT_EQ(scene.options.legendWithoutSpin, "Without spin");
    EXPECT_EQ(scene.caption.decimalSeparator, '.');
    EXPECT_EQ(scene.caption.outcomes[std::size_t(sim::Outcome::Goal)], "Goal!");
    EXPECT_EQ(panel::videoProblemText(video::VideoProblem::BadSpeed),
              "The playback speed must be a number from 0.01 to 100.");
    EXPECT_EQ(scene.caption.outcomes[std::size_t(sim::Outcome::Over)], "Over the bar");
}

// A small video shows the whole scene, scaled into its size, not the middle
// of a larger picture: the goal's posts and the ball stand where the scene at
// a full picture's size puts them, scaled by the video's share of it.
TEST_F(VideoCommandTest, ASmallVideoScalesTheWholeSceneIntoItsSize) {
    w->applyExampleNamed("Foci 1");
    w->bitmap();
    video::VideoScene scene = panel::videoSceneOf(*w);
    const sim::Outcome outcome = video::flyLaunch(scene);
    // The scene as a full picture of the video's shape shows it.
    const QSize full(video::sceneWidth, video::sceneHeight);
    view::ViewState view;
    view::setView(view, scene.parameters);
    view.cx = full.width() / 2;
    view.cy = full.height() / 2;
    // A post's white line, blended into the green pitch by the scaling: red
    // and blue that the pitch and the yellow ball lack.
    const auto light = [](QRgb c) { return qRed(c) > 90 && qBlue(c) > 90; };
    const auto yellow = [](QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 110; };
    for (const QSize size : {QSize(800, 450), QSize(640, 360), QSize(480, 360)}) {
        video::VideoFrames frames(scene, size.width(), size.height(), outcome);
        const QImage small = frames.draw(0, false).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(small.size(), size);
        // The full picture's point p in the small video: scaled about the centres.
        const double share =
            std::min(double(size.width()) / full.width(), double(size.height()) / full.height());
        const auto inVideo = [&](view::ScreenPoint p) {
            return QPoint(int(std::lround(size.width() / 2.0 + (p.x - view.cx) * share)),
                          int(std::lround(size.height() / 2.0 + (p.y - view.cy) * share)));
        };
        const auto near = [&](QPoint p, const std::function<bool(QRgb)>& wanted) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (small.rect().contains(q) && wanted(small.pixel(q))) return true;
                }
            return false;
        };
        for (const double side : {view::goalHalfWidth, -view::goalHalfWidth}) {
            const view::ScreenPoint post =
                view::projectpoint(view, side, view::goalLine, -view::goalHeight / 2);
            EXPECT_TRUE(near(inVideo(post), light))
                << size.width() << "x" << size.height() << " post " << side;
        }
        const sim::Slot& slot = scene.tracks->current();
        const view::ScreenPoint ball =
            view::projectpoint(view, slot.trackx[1] - sim::center, slot.tracky[1] - sim::center,
                               sim::center - slot.trackz[1]);
        EXPECT_TRUE(near(inVideo(ball), yellow)) << size.width() << "x" << size.height();
    }
}

// The dialog offers the window's playback speed first; pacing by the refresh
// period offers real time.
TEST_F(WindowTest, VideoDialogStartsAtThePlaybackSpeed) {
    QTemporaryDir dir;
    w->saveFileName = [&] { return dir.filePath(QStringLiteral("flight.mp4")); };
    for (const auto& [rate, offered] :
         {std::pair{0.25, 0.25}, std::pair{2.0, 2.0}, std::pair{0.0, 1.0}, std::pair{0.1, 0.1}}) {
        w->left->lejatszas->choose(rate);
        double seen = -1;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            const QDoubleSpinBox* speed = dialog->findChild<QDoubleSpinBox*>();
            ASSERT_NE(speed, nullptr);
            seen = speed->value();
            static_cast<QDialog*>(dialog)->reject();
        });
        w->videoCommand->animaciomentes->trigger();
        EXPECT_DOUBLE_EQ(seen, offered) << rate;
        EXPECT_FALSE(w->videoCommand->running());
    }
}

} // namespace
