#include "window_fixture.h"

#include "panel/valuelabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

using panel::TForm1;
using panel_test::barNamed;
using panel_test::WindowTest;

class ValueLabelsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
    }

    QString shownBeside(QScrollBar* bar) const {
        const QLabel* label = w->valueLabel(bar);
        return label ? label->text() : QStringLiteral("(no label)");
    }

    panel::ValueLabel* labelOf(QScrollBar* bar) const {
        return static_cast<panel::ValueLabel*>(w->valueLabel(bar));
    }
};

// The values beside the bars follow the bars, whatever moved them, and read
// exactly as the hints (Hungarian locale: decimal comma).
TEST_F(ValueLabelsTest, TheValueBesideEveryBarFollowsWhateverMovesIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ter.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Space mode, 7 ms, 20 ms, a 1 m box, no wall, the start 1/400 m right
        // of the centre and 0,125 m back, 12 m/s along y, a thin medium, no target.
        out.write(
            "1\r\n7\r\n20\r\n1\r\n-1\r\n-1\r\n201\r\n150\r\n260\r\n62\r\n50\r\n50\r\n"
            "100\r\n100\r\n100\r\n50\r\n50\r\n50\r\n35\r\n100\r\n10\r\n0\r\n-1\r\n-1\r\n-1\r\n");
    }
    struct Case {
        const char* name;
        std::function<void(TForm1&)> act;
        std::vector<std::pair<const char*, const char*>> shown; // bar, value
    };
    const Case cases[] = {
        {"moved by hand",
         [](TForm1& f) {
             f.left->bar(session::BarId::sorfaleltolas)->setValue(13);
             f.settings->bar(session::BarId::kozegsuruseg)->setValue(1000);
             f.settings->bar(session::BarId::vszelx)
                 ->triggerAction(QAbstractSlider::SliderPageStepSub);
             f.left->bar(session::BarId::Zbeta)
                 ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         },
         {{"sorfaleltolas", "0,9 m"},
          {"kozegsuruseg", "10 kg/m3"},
          {"vszelx", "-5 m/s"},
          {"Zbeta", "76"}}},
        {"typed",
         [](TForm1& f) {
             f.typeValue(f.settings->bar(session::BarId::vx0), QStringLiteral("12"));
             f.typeValue(f.settings->bar(session::BarId::kozegsuruseg), QStringLiteral("0,5"));
             f.typeValue(f.settings->bar(session::BarId::y0), QStringLiteral("-2.5"));
         },
         {{"vx0", "12 m/s"}, {"kozegsuruseg", "0,5 kg/m3"}, {"y0", "-2,5 m"}}},
        {"scale moved: the positions are shown in the new metres",
         [](TForm1& f) {
             f.befoglalokocka->trigger();
             f.left->bar(session::BarId::leptek)->setValue(1);
             f.settings->bar(session::BarId::y0)->setValue(201);
         },
         {{"leptek", "1 m"}, {"y0", "0,0025 m"}, {"x0", "0 m"}}},
        {"switched to the space mode",
         [](TForm1& f) { f.befoglalokocka->trigger(); },
         {{"leptek", "400 m"},
          {"kozegsuruseg", "0 kg/m3"},
          {"nagyitas", "15"},
          {"timerido", "20 ms"},
          {"labdasuruseg", "100 kg/m3"}}},
        {"settings file loaded",
         [this, file](TForm1& f) {
             openName = file;
             f.adatbeolvasas->trigger();
         },
         {{"idolepes", "7 ms"},
          {"leptek", "1 m"},
          {"x0", "0,0025 m"},
          {"y0", "-0,125 m"},
          {"vx0", "12 m/s"},
          {"kozegsuruseg", "0,35 kg/m3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(); // a fresh window for each case
        c.act(*w);
        for (const auto& [member, text] : c.shown) {
            QScrollBar* bar = barNamed(*w, member);
            EXPECT_EQ(shownBeside(bar), QString::fromUtf8(text));
            EXPECT_EQ(bar->toolTip(), QString::fromUtf8(text)) << "the tooltip stays";
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ValueLabelsTest, ATypedValueLandsOnTheNearestPositionOrTheNearerEnd) {
    struct Case {
        const char* bar;
        const char* typed;
        int position;
        TForm1::TypedValue result;
        const char* shown;
    };
    const Case cases[] = {
        {"kozegsuruseg", "1,234", 123, TForm1::TypedValue::Set, "1,23 kg/m3"},
        {"kozegsuruseg", " 1.236 kg/m3 ", 124, TForm1::TypedValue::Set, "1,24 kg/m3"},
        // 1 m lies between the wall's 0,9 m and 1,2 m steps, nearer the first.
        {"sorfaleltolas", "1", 13, TForm1::TypedValue::Set, "0,9 m"},
        // 4 box units a metre: 2,4 m is 9,6 units from the centre.
        {"y0", "2,4", 210, TForm1::TypedValue::Set, "2,5 m"},
        {"vx0", "-7", 43, TForm1::TypedValue::Set, "-7 m/s"},
        {"w0z", "12,6", 113, TForm1::TypedValue::Set, "13 1/s"},
        {"idolepes", "100", 25, TForm1::TypedValue::ClampedToMax, "max. 25 ms"},
        {"vx0", "-80", 0, TForm1::TypedValue::ClampedToMin, "min. -50 m/s"},
        {"x0", "1e9", 360, TForm1::TypedValue::ClampedToMax, "max. 40 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QScrollBar* bar = barNamed(*w, c.bar);
        EXPECT_EQ(w->typeValue(bar, QString::fromUtf8(c.typed)), c.result);
        EXPECT_EQ(bar->value(), c.position);
        EXPECT_EQ(shownBeside(bar), QString::fromUtf8(c.shown));
    }
    // The handler ran as after a move: the ball stands at the typed start point.
    EXPECT_EQ(w->ball().x, 360);
    // The mark of a held value goes once the bar moves again.
    w->left->bar(session::BarId::idolepes)->setValue(20);
    EXPECT_EQ(shownBeside(w->left->bar(session::BarId::idolepes)), "20 ms");
}

TEST_F(ValueLabelsTest, ATextThatIsNotANumberChangesNothing) {
    click(w->left->ujraindit); // the ball lies still: the flight ends at once
    runFlight();
    w->tarolas->trigger(); // slot 2: a launch-position handler would start over from slot 1
    ASSERT_EQ(w->tracks().track, 2);
    QSignalSpy moved(w->settings->bar(session::BarId::x0), &QScrollBar::valueChanged);
    for (const char* text : {"", "abc", "1,2,3", "12 km", "nan", "inf", "1e999", "--3", "0x10"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(w->typeValue(w->settings->bar(session::BarId::x0), QString::fromUtf8(text)),
                  TForm1::TypedValue::Refused);
    }
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(w->settings->bar(session::BarId::x0)->value(), 200);
    EXPECT_EQ(w->tracks().track, 2);
    EXPECT_EQ(shownBeside(w->settings->bar(session::BarId::x0)), "0 m");
    // A bar that cannot be moved (the height on the pitch) takes nothing either.
    EXPECT_EQ(w->typeValue(w->settings->bar(session::BarId::z0), QStringLiteral("5")),
              TForm1::TypedValue::Refused);
    EXPECT_EQ(w->settings->bar(session::BarId::z0)->value(), 200);
}

// The editor as the user meets it: a double-click opens it with the number,
// Enter sets, Escape cancels, a wrong text is marked and stays.
TEST_F(ValueLabelsTest, TheEditorOpensOnADoubleClickAndTakesEnterOrEscape) {
    panel::ValueLabel* label = labelOf(w->settings->bar(session::BarId::vy0));
    QTest::mouseDClick(label, Qt::LeftButton);
    panel::ValueEditor* editor = label->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "0");

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("twelve"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(label->editor(), editor) << "a wrong text keeps the field open";
    EXPECT_TRUE(editor->marked());
    EXPECT_EQ(w->settings->bar(session::BarId::vy0)->value(), 50);

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12,4"));
    EXPECT_FALSE(editor->marked()) << "mending the text clears the mark";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(label->editor(), nullptr);
    EXPECT_EQ(w->settings->bar(session::BarId::vy0)->value(), 62);
    EXPECT_EQ(label->text(), "12 m/s");

    QTest::mouseDClick(label, Qt::LeftButton);
    editor = label->editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("30"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(label->editor(), nullptr);
    EXPECT_EQ(w->settings->bar(session::BarId::vy0)->value(), 62);

    // No editor for a bar that cannot be moved.
    QTest::mouseDClick(labelOf(w->settings->bar(session::BarId::z0)), Qt::LeftButton);
    EXPECT_EQ(labelOf(w->settings->bar(session::BarId::z0))->editor(), nullptr);
}

// WCAG's contrast ratio of two colours (1 to 21); 3 is its least for a
// control's parts that must be told apart.
double contrast(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ValueLabelsTest, TheThumbStandsOutFromTheTrackInLightAndDarkColours) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    for (const QPalette& palette : {light, dark}) {
        QApplication::setPalette(palette);
        for (QScrollBar* bar :
             {w->left->bar(session::BarId::Zbeta), w->settings->bar(session::BarId::kmagnus),
              w->settings->bar(session::BarId::y0)}) {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Horizontal;
            option.state |= QStyle::State_Horizontal;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            option.subControls = QStyle::SC_All;
            const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                             QStyle::SC_ScrollBarSlider, bar);
            const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                             QStyle::SC_ScrollBarGroove, bar);
            const QImage picture = bar->grab().toImage();
            // Beside the thumb, on the longer side of the track.
            const int x =
                thumb.center().x() < track.center().x() ? track.right() - 3 : track.left() + 3;
            const QColor thumbColour = picture.pixelColor(thumb.center());
            const QColor trackColour = picture.pixelColor(x, track.center().y());
            EXPECT_GE(contrast(thumbColour, trackColour), 3.0)
                << thumbColour.name().toStdString() << " on " << trackColour.name().toStdString();
            EXPECT_LE(thumb.width(), bar->width() / 4) << "a thumb short enough to aim with";
        }
    }
    QApplication::setPalette(light);
}

} // namespace
