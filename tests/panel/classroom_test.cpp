// The classroom options: the hint on the empty picture, thick lines and the
// legend, the manual behind F1 and the about box.
#include "window_fixture.h"

#include "panel/imageview.h"
#include "panel/manualviewer.h"
#include "view/colors.h"
#include "view/imagecanvas.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextEdit>

#include <functional>

namespace {

using panel::Language;
using panel_test::WindowTest;

int countPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += wanted(line[x]) ? 1 : 0;
    }
    return count;
}

bool yellowish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 120;
}

bool ofColour(QRgb c, view::Color colour) {
    return qRed(c) == colour.r && qGreen(c) == colour.g && qBlue(c) == colour.b;
}

class ClassroomTest : public WindowTest {
  protected:
    // "Foci 1" flown and kept, then a second flight flown beside it.
    void twoFlights(panel::TForm1& f) {
        click(f.left->start);
        f.Foci1->trigger();
        click(f.left->ujraindit);
        while (f.Timer1->isEnabled())
            f.tick();
        f.tarolas->trigger();
        f.settings->bar(session::BarId::vx0)
            ->setValue(f.settings->bar(session::BarId::vx0)->value() + 8);
        click(f.left->ujraindit);
        while (f.Timer1->isEnabled())
            f.tick();
    }

    QImage picture(panel::TForm1& f) { return f.bitmap()->image().copy(); }
};

TEST_F(ClassroomTest, TheEmptyPictureSaysHowToStartInTheWindowsLanguage) {
    EXPECT_EQ(w->bitmap(), nullptr);
    // The steps in the order they work: "Példák" appears only after "Beállítások".
    const auto inOrder = [this](const QStringList& words) {
        qsizetype last = -1;
        for (const QString& word : words) {
            const qsizetype at = w->Image->emptyHint.indexOf(word);
            if (at <= last) return false;
            last = at;
        }
        return true;
    };
    EXPECT_TRUE(inOrder({QStringLiteral("„Beállítások”"), QStringLiteral("„Példák”"),
                         QStringLiteral("„Indít”"), QStringLiteral("F1")}))
        << w->Image->emptyHint.toStdString();
    // The hint is painted right of the left panel: dark text on the grey.
    const QImage shown = w->Image->grab().toImage();
    const QRect right(w->left->Panel9->width() + 30, 0,
                      shown.width() - w->left->Panel9->width() - 60, shown.height());
    EXPECT_GT(countPixels(shown.copy(right), [](QRgb c) { return qGray(c) < 100; }), 200);

    w->languageMenu->angol->trigger();
    EXPECT_TRUE(inOrder({QStringLiteral("\"Settings\""), QStringLiteral("\"Examples\""),
                         QStringLiteral("\"Launch\""), QStringLiteral("F1")}))
        << w->Image->emptyHint.toStdString();
    w->languageMenu->magyar->trigger();

    // It goes with the first picture.
    click(w->left->start);
    const QImage picture = w->Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(picture == w->bitmap()->image().convertToFormat(QImage::Format_RGB32));
}

// On the screens of a classroom, at every scale factor (the tests run again
// at 1.5, 2 and 3): the hint is written whole, in the part of the picture
// that no panel covers, in both languages.
TEST_F(ClassroomTest, TheFirstStartHintIsNeverClipped) {
    const double scale = w->devicePixelRatioF();
    for (const Language language : {Language::Hungarian, Language::English}) {
        (language == Language::English ? w->languageMenu->angol : w->languageMenu->magyar)
            ->trigger();
        for (const QSize screen : {QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)}) {
            const QSize size(int(screen.width() / scale), int(screen.height() / scale));
            // Narrower than the two side panels together (1280×720 or 1024×768
            // at 3): there is no uncovered part to write in.
            if (size.width() < 600) continue;
            w->resize(size);
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("%1x%2 at %3 in %4")
                                      .arg(screen.width())
                                      .arg(screen.height())
                                      .arg(scale)
                                      .arg(language == Language::English ? "en" : "hu");
            const QRect box = w->Image->hintBox();
            const QFont font = w->Image->hintFont();
            const QRect needed = QFontMetrics(font).boundingRect(
                box, Qt::AlignCenter | Qt::TextWordWrap, w->Image->emptyHint);
            EXPECT_TRUE(box.contains(needed)) << where.toStdString();
            EXPECT_GE(font.pixelSize(), 9) << where.toStdString();
            // The box lies clear of both panels.
            const QRect leftPanel(w->left->Panel9->mapTo(w->centralWidget(), QPoint(0, 0)),
                                  w->left->Panel9->size());
            const QRect rightPanel(w->settings->Panel11->mapTo(w->centralWidget(), QPoint(0, 0)),
                                   w->settings->Panel11->size());
            EXPECT_FALSE(box.intersects(leftPanel)) << where.toStdString();
            if (w->settings->Panel11->isVisible()) {
                EXPECT_FALSE(box.intersects(rightPanel)) << where.toStdString();
            }
            EXPECT_TRUE(w->Image->rect().contains(box)) << where.toStdString();
            EXPECT_LE(box.bottom(), w->centralWidget()->height()) << where.toStdString();
            // And the screen shows it there: dark writing in the box.
            const QImage shown = w->grab().toImage();
            EXPECT_GT(countPixels(shown.copy(QRect(w->Image->mapTo(w.get(), box.topLeft()) * scale,
                                                   box.size() * scale)),
                                  [](QRgb c) { return qGray(c) < 100; }),
                      200)
                << where.toStdString();
        }
    }
    w->languageMenu->magyar->trigger();
}

TEST_F(ClassroomTest, ThickLinesAreWiderAndTheDefaultIsThePlainPicture) {
    panel::TForm1 plain;
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.resize(width, height);
    plain.show();
    plain.Timer1->setApplicationActive(false);
    twoFlights(plain);
    twoFlights(*w);
    EXPECT_FALSE(w->vastagvonalak->isChecked()) << "off at first";
    EXPECT_FALSE(w->jelmagyarazat->isChecked()) << "off at first";
    const QImage thin = picture(*w);
    EXPECT_TRUE(thin == picture(plain)) << "both off: the plain picture";

    w->vastagvonalak->trigger();
    EXPECT_TRUE(w->vastagvonalak->isChecked());
    const QImage thick = picture(*w);
    const int thinCurve = countPixels(thin, yellowish);
    EXPECT_GT(thinCurve, 100);
    EXPECT_GT(countPixels(thick, yellowish), 2 * thinCurve) << "3 pixels wide";
    // Smoothed: shades between the curve's yellow and the pitch's green.
    const auto blend = [](QRgb c) {
        return qRed(c) > 60 && qRed(c) < 200 && qGreen(c) > 140 && qBlue(c) < 80;
    };
    EXPECT_GT(countPixels(thick, blend), countPixels(thin, blend) + 50);
    {
        panel::TForm1 next;
        EXPECT_TRUE(next.vastagvonalak->isChecked()) << "remembered";
    }
    w->vastagvonalak->trigger();
    EXPECT_TRUE(picture(*w) == thin);
}

TEST_F(ClassroomTest, TheLegendDrawsTheKeptFlightsInThePlotsColours) {
    twoFlights(*w);
    const QImage plain = picture(*w);
    EXPECT_EQ(countPixels(plain, [](QRgb c) { return ofColour(c, view::slotColor(1)); }), 0);
    w->porgesnelkul->trigger();
    w->jelmagyarazat->trigger();
    const QImage legend = picture(*w);
    EXPECT_GT(countPixels(legend, [](QRgb c) { return ofColour(c, view::slotColor(1)); }), 30);
    EXPECT_GT(countPixels(legend, [](QRgb c) { return ofColour(c, view::slotColor(2)); }), 30);
    // The legend's white box in the top right corner, with writing in it.
    const QRect corner(legend.width() - 360, 0, 360, 80);
    const QImage box = legend.copy(corner);
    EXPECT_GT(countPixels(box, [](QRgb c) { return c == qRgb(255, 255, 255); }), 2000);
    EXPECT_GT(countPixels(box, [](QRgb c) { return qGray(c) < 80; }), 60);
    {
        panel::TForm1 next;
        EXPECT_TRUE(next.jelmagyarazat->isChecked()) << "remembered";
    }
    w->jelmagyarazat->trigger();
    w->porgesnelkul->trigger();
    EXPECT_TRUE(picture(*w) == plain) << "off: the plain picture again";
}

// Every menu item or button the manual names in bold is one of the window's,
// in the manual's language, and every key it names in backticks is a key the
// window answers.
TEST_F(ClassroomTest, TheManualNamesOnlyItemsAndKeysThatExist) {
    for (const Language language : {Language::Hungarian, Language::English}) {
        (language == Language::English ? w->languageMenu->angol : w->languageMenu->magyar)
            ->trigger();
        const QString manual = panel::ManualViewer::text();
        ASSERT_GT(manual.size(), 2000) << "the manual is built in";
        QStringList captions;
        for (const QAction* item : w->findChildren<QAction*>())
            captions << item->text().remove(QLatin1Char('&'));
        for (const QPushButton* button : w->findChildren<QPushButton*>())
            captions << button->text();
        // The window's own keys (the run and view keys) and the items' keys.
        QStringList shortcuts;
        for (const QShortcut* own : w->findChildren<QShortcut*>())
            for (const QKeySequence& key : own->keys())
                shortcuts << key.toString(QKeySequence::PortableText);
        for (const QAction* item : w->findChildren<QAction*>())
            for (const QKeySequence& key : item->shortcuts())
                shortcuts << key.toString(QKeySequence::PortableText);

        const QRegularExpression bold(QStringLiteral(R"(\*\*([^*]+)\*\*)"));
        int named = 0;
        for (auto it = bold.globalMatch(manual); it.hasNext(); ++named) {
            const QString caption = it.next().captured(1);
            EXPECT_TRUE(captions.contains(caption))
                << (language == Language::English ? "English: " : "Hungarian: ")
                << caption.toStdString();
        }
        EXPECT_GT(named, 30);
        const QRegularExpression key(QStringLiteral("`([^`]+)`"));
        int keys = 0;
        for (auto it = key.globalMatch(manual); it.hasNext(); ++keys) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(shortcuts.contains(name)) << name.toStdString();
        }
        EXPECT_GT(keys, 10);
    }
    w->languageMenu->magyar->trigger();
}

TEST_F(ClassroomTest, F1OpensTheManualInTheWindowsLanguage) {
    EXPECT_EQ(w->kezikonyv->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(w->actions().contains(w->kezikonyv)) << "F1 works before any menu shows";
    EXPECT_TRUE(w->menuBar()->actions().contains(w->sugo));
    EXPECT_TRUE(w->sugo->isVisible()) << "from the first start";
    w->kezikonyv->trigger();
    ASSERT_NE(w->manualViewer, nullptr);
    EXPECT_TRUE(w->manualViewer->isVisible());
    EXPECT_TRUE(w->manualViewer->browser->toPlainText().contains(QStringLiteral("Kézikönyv")));
    w->languageMenu->angol->trigger();
    EXPECT_TRUE(w->manualViewer->browser->toPlainText().contains(QStringLiteral("Manual")));
    EXPECT_FALSE(w->manualViewer->browser->toPlainText().contains(QStringLiteral("Kézikönyv")));
    w->languageMenu->magyar->trigger();
    w->manualViewer->close();
}

TEST_F(ClassroomTest, TheAboutBoxShowsTheVersionOfTheBuild) {
    click(w->left->start);
    w->nevjegy->trigger();
    const QString about = w->Memo1->toPlainText();
    EXPECT_TRUE(about.contains(QStringLiteral("Változat: " CSAVARLABDA_VERSION)))
        << about.toStdString();
    EXPECT_TRUE(about.contains(QStringLiteral("Licenc")));
    EXPECT_TRUE(about.contains(QStringLiteral("Magnus")));
    w->languageMenu->angol->trigger();
    EXPECT_TRUE(w->Memo1->toPlainText().contains(QStringLiteral("Version: " CSAVARLABDA_VERSION)));
    w->languageMenu->magyar->trigger();
}

} // namespace
