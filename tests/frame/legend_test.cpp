// The picture's legend (the window's, the runner's and each video frame's)
// names every flight drawn, each name whole inside its white box and the box
// inside the picture: ten kept flights and both comparison flights (a measured
// flight is not among its names), in either language, in a tall picture and in a short one where
// the names go into more columns.
#include "frame/frame.h"

#include "flights.h"
#include "view/imagecanvas.h"

#include <QGuiApplication>
#include <QRect>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "tests_frame";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// Draws on a real picture and notes where each text went and the legend's box.
class WritingCanvas final : public view::Canvas {
  public:
    WritingCanvas(int width, int height) : picture_(width, height) {}

    struct Text {
        QRect place;
        std::string text;
    };
    std::vector<Text> texts;
    QRect box;

    int width() const override { return picture_.width(); }
    int height() const override { return picture_.height(); }
    void setPenWidth(int width) override { picture_.setPenWidth(width); }
    void setPenStyle(view::PenStyle style) override { picture_.setPenStyle(style); }
    void setPenColor(view::Color color) override { picture_.setPenColor(color); }
    void setBrushColor(view::Color color) override { picture_.setBrushColor(color); }
    void FillRect(int left, int top, int right, int bottom) override {
        picture_.FillRect(left, top, right, bottom);
    }
    void MoveTo(int x, int y) override { picture_.MoveTo(x, y); }
    void LineTo(int x, int y) override { picture_.LineTo(x, y); }
    void Polyline(const view::ScreenPoint* points, int count) override {
        picture_.Polyline(points, count);
    }
    void Polygon(const view::ScreenPoint* points, int count) override {
        QRect r(QPoint(points[0].x, points[0].y), QPoint(points[0].x, points[0].y));
        for (int i = 1; i < count; ++i)
            r = r.united(QRect(QPoint(points[i].x, points[i].y), QSize(1, 1)));
        box = r;
        picture_.Polygon(points, count);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        picture_.Ellipse(left, top, right, bottom);
    }
    void TextOut(int x, int y, const char* text) override {
        texts.push_back({QRect(x, y, picture_.TextWidth(text), 13), text});
        picture_.TextOut(x, y, text);
    }
    int TextWidth(const char* text) const override { return picture_.TextWidth(text); }

  private:
    view::ImageCanvas picture_;
};

struct Words {
    const char* current;
    const char* withoutSpin;
    const char* withoutMedium;
    const char* realBall;
    const char* measured;
};

TEST(PictureLegend, NamesEveryFlightWholeInsideThePicture) {
    ensureApplication();
    sim::TrackStore tracks;
    for (int s = 1; s <= sim::slotCount; ++s)
        testsupport::flight(tracks.slots[s], 100 + 5 * s, 300);
    tracks.track = sim::slotCount;
    auto withoutSpin = std::make_unique<sim::Slot>();
    auto withoutMedium = std::make_unique<sim::Slot>();
    auto realBall = std::make_unique<sim::Slot>();
    testsupport::flight(*withoutSpin, 100, 300);
    testsupport::flight(*withoutMedium, 100, 300);
    testsupport::flight(*realBall, 100, 300);
    const std::vector<sim::Vec3> measured = {{200, 120, 204}, {200, 140, 206}};
    frame::Comparisons comparisons{withoutSpin.get(), withoutMedium.get(), realBall.get(),
                                   &measured};

    const Words hungarian{"most", "Pörgés nélkül", "Légüres térben", "valósághű labdával",
                          "Mért pálya"};
    const Words english{"now", "Without spin", "In vacuum", "with a real ball",
                        "Measured flight"};
    struct Case {
        int width, height;
        int legendRight; // where the window puts the legend's right edge; 0 for the runner
        const char* what;
    } cases[] = {
        {1024, 768, 700, "the window's picture, left of the settings"},
        {1280, 720, 1400, "a video frame from a wider window"},
        {640, 120, 640, "a short picture: the names go into columns"},
        {800, 450, 0, "the runner's picture"},
    };
    for (const Words& words : {hungarian, english})
        for (const Case& c : cases) {
            frame::DisplayOptions options;
            options.jelmagyarazat = true;
            options.legendCurrent = words.current;
            options.legendWithoutSpin = words.withoutSpin;
            options.legendWithoutMedium = words.withoutMedium;
            options.legendRealBall = words.realBall;
            options.legendMeasured = words.measured;
            options.legendRight = c.legendRight;
            WritingCanvas canvas(c.width, c.height);
            frame::drawLegend(options, tracks, comparisons, canvas);

            std::vector<std::string> expected;
            for (int s = 1; s < sim::slotCount; ++s)
                expected.push_back(std::to_string(s));
            expected.push_back(std::to_string(sim::slotCount) + " (" + words.current + ")");
            expected.insert(expected.end(), {words.withoutSpin, words.withoutMedium,
                                             words.realBall, words.measured});
            ASSERT_EQ(canvas.texts.size(), expected.size()) << c.what;
            const QRect picture(0, 0, c.width, c.height);
            EXPECT_TRUE(picture.contains(canvas.box)) << c.what << " " << words.current;
            if (c.legendRight > 0 && c.legendRight <= c.width) {
                EXPECT_LE(canvas.box.right(), c.legendRight) << c.what;
            }
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(canvas.texts[i].text, expected[i]) << c.what;
                EXPECT_TRUE(canvas.box.contains(canvas.texts[i].place))
                    << c.what << ": \"" << expected[i] << "\" is cut";
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(canvas.texts[i].place.intersects(canvas.texts[j].place))
                        << c.what << ": \"" << expected[i] << "\" over \"" << expected[j] << "\"";
            }
        }
}

} // namespace
