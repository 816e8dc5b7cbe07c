// The window in English and in Hungarian: every text translated, nothing
// clipped, a switch that leaves the flight, the bars and the picture alone,
// files that do not depend on the language, and a translation that cannot be
// used falling back to the Hungarian texts.
#include "window_fixture.h"

#include "panel/imageview.h"
#include "panel/language.h"
#include "sim/world.h"
#include "view/imagecanvas.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using panel::Language;
using panel_test::WindowTest;

// --- The translation file ---

struct Message {
    QString context, source, translation, type;
};

std::vector<Message> readTranslationFile() {
    QFile file(QStringLiteral(CSAVARLABDA_ENGLISH_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << CSAVARLABDA_ENGLISH_TS;
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A count's forms (<numerusform>) are read as one text.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// One quote style a language, in every text, error messages included: the
// Hungarian „…”, the English plain "…".
TEST(EnglishTranslation, OneQuoteStyleALanguage) {
    for (const Message& m : readTranslationFile()) {
        EXPECT_FALSE(m.source.contains(QLatin1Char('"')) || m.source.contains(QChar(0x201C)))
            << m.source.toStdString();
        EXPECT_FALSE(m.translation.contains(QChar(0x201C)) ||
                     m.translation.contains(QChar(0x201D)) || m.translation.contains(QChar(0x201E)))
            << m.translation.toStdString();
    }
}

TEST(EnglishTranslation, EveryTextOfTheTranslationFileIsFinishedWithItsNumbers) {
    const std::vector<Message> messages = readTranslationFile();
    ASSERT_FALSE(messages.empty());
    QStringList missing, numbersLost;
    for (const Message& m : messages) {
        if (!m.type.isEmpty() || m.translation.isEmpty())
            missing << m.context + QStringLiteral(": ") + m.source;
        else if (placeholders(m.source) != placeholders(m.translation))
            numbersLost << m.source + QStringLiteral(" -> ") + m.translation;
    }
    EXPECT_TRUE(missing.isEmpty()) << "without English:\n" << missing.join('\n').toStdString();
    EXPECT_TRUE(numbersLost.isEmpty()) << numbersLost.join('\n').toStdString();
}

// --- Helpers for the window ---

// Puts the application back into the Hungarian that the other tests pin.
struct BackToHungarian {
    ~BackToHungarian() {
        panel::installLanguage(Language::Hungarian);
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        QCoreApplication::processEvents();
    }
};

// Records every text that is looked up for translation, and translates none:
// installed above the real translations it sees all the questions.
class RecordingTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return QString();
    }
    bool isEmpty() const override { return false; }
    mutable std::set<std::pair<QString, QString>> asked;
};

bool qtOwnContext(const QString& context) {
    return context.size() > 1 && context.at(0) == u'Q' && context.at(1).isUpper();
}

// What the user sees of the window: every widget's and menu item's text, hint,
// visibility, enabled state and check mark, and the bars' positions.
QStringList everythingShown(panel::TForm1& w, bool withTexts) {
    QStringList shown;
    const auto text = [withTexts](const QString& t) { return withTexts ? t : QString(); };
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        QString line = widget->metaObject()->className();
        line += QStringLiteral("|%1|%2|%3")
                    .arg(widget->isVisibleTo(&w))
                    .arg(widget->isEnabled())
                    .arg(text(widget->toolTip()));
        if (auto* label = qobject_cast<QLabel*>(widget))
            line += QLatin1Char('|') + text(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            line += QStringLiteral("|%1|%2").arg(text(button->text())).arg(button->isChecked());
        if (auto* bar = qobject_cast<QScrollBar*>(widget))
            line += QStringLiteral("|%1..%2:%3")
                        .arg(bar->minimum())
                        .arg(bar->maximum())
                        .arg(bar->value());
        if (auto* memo = qobject_cast<QTextEdit*>(widget))
            line += QLatin1Char('|') + text(memo->toPlainText());
        shown << line;
    }
    for (QAction* item : w.findChildren<QAction*>()) {
        if (item == w.languageMenu->magyar || item == w.languageMenu->angol)
            continue; // the language's own marks
        shown << QStringLiteral("action|%1|%2|%3|%4")
                     .arg(text(item->text()))
                     .arg(item->isVisible())
                     .arg(item->isEnabled())
                     .arg(item->isChecked());
    }
    return shown;
}

// The lines of two snapshots that differ, for the failure message.
std::string differences(const QStringList& got, const QStringList& want) {
    QStringList lines;
    if (got.size() != want.size())
        lines << QStringLiteral("%1 lines, not %2").arg(got.size()).arg(want.size());
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i]) lines << got[i] + QStringLiteral("  instead of  ") + want[i];
    return lines.join('\n').toStdString();
}

// Every text that the window shows or hints at now.
QStringList textsShown(panel::TForm1& w) {
    QStringList texts;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* memo = qobject_cast<QTextEdit*>(widget)) texts << memo->toPlainText().split('\n');
    }
    for (QAction* item : w.findChildren<QAction*>())
        texts << item->text() << item->toolTip();
    texts.removeAll(QString());
    return texts;
}

// The first number in a text, read in the language's way of writing numbers.
double firstNumber(const QString& text, Language language) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("-?\\d+(?:[.,]\\d+)?(?:E\\d+)?")).match(text);
    if (!m.hasMatch()) return -1e300;
    bool ok = false;
    const double value = panel::numberLocale(language).toDouble(m.captured(), &ok);
    return ok ? value : -2e300;
}

class LanguageTest : public WindowTest {
  protected:
    // A target in the box straight below the ball, which falls onto it from rest.
    void targetBelowTheBall() {
        w->befoglalokocka->trigger();
        w->celpont->trigger();
        w->settings->bar(session::BarId::x0cel)
            ->setValue(w->settings->bar(session::BarId::x0)->value());
        w->settings->bar(session::BarId::y0cel)
            ->setValue(w->settings->bar(session::BarId::y0)->value());
        w->settings->bar(session::BarId::z0cel)
            ->setValue(w->settings->bar(session::BarId::z0)->value() - 8);
    }

    // A fresh window, with the test's dialogs and size.
    void renew() { WindowTest::SetUp(); }

    void switchTo(Language language) {
        (language == Language::English ? w->languageMenu->angol : w->languageMenu->magyar)
            ->trigger();
        QCoreApplication::processEvents();
    }

    // The window's states whose texts differ: every panel and item of each scene.
    std::vector<std::pair<const char*, std::function<void()>>> scenes() {
        return {
            {"at start", [] {}},
            {"pitch with the wall",
             [this] {
                 click(w->left->start);
                 w->Foci1->trigger();
                 w->segedvonalak->trigger();
                 w->nevjegy->trigger();
             }},
            {"a kept flight on the pitch",
             [this] {
                 w->nevjegy->trigger();
                 click(w->left->ujraindit);
                 runFlight();
                 w->tarolas->trigger();
             }},
            {"space with the target hit",
             [this] {
                 targetBelowTheBall();
                 w->tengelyek->trigger();
                 click(w->left->ujraindit);
                 runFlight();
             }},
            {"a settings file that is not there",
             [this] {
                 openName = QStringLiteral("/nonexistent/beallitasok.txt");
                 w->adatbeolvasas->trigger();
             }},
            {"a paused flight in space",
             [this] {
                 click(w->left->ujraindit);
                 for (int i = 0; i < 5; ++i)
                     w->tick();
                 click(w->left->stop);
             }},
        };
    }

    BackToHungarian restore;
};

TEST_F(LanguageTest, EveryTextTheWindowAsksForHasAnEnglishTranslation) {
    QTranslator english;
    ASSERT_TRUE(english.load(panel::englishTranslationFile));
    switchTo(Language::English);
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    renew();
    for (auto& [name, enter] : scenes()) {
        enter();
        w->retranslate();
    }
    QCoreApplication::removeTranslator(&recorder);
    QStringList missing;
    int ours = 0;
    for (const auto& [context, source] : recorder.asked) {
        if (qtOwnContext(context)) continue;
        ++ours;
        if (english.translate(context.toUtf8().constData(), source.toUtf8().constData()).isEmpty())
            missing << context + QStringLiteral(": ") + source;
    }
    EXPECT_GT(ours, 0);
    EXPECT_TRUE(missing.isEmpty()) << "without English:\n" << missing.join('\n').toStdString();
}

TEST_F(LanguageTest, NoTextStaysHungarianInEnglish) {
    // A Hungarian text that reaches the English window: a letter that English
    // does not have, or a source text whose translation differs from it.
    QSet<QString> hungarianOnly;
    for (const Message& m : readTranslationFile())
        if (m.translation != m.source) hungarianOnly.insert(m.source);
    const QRegularExpression accented(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    switchTo(Language::English);
    for (auto& [name, enter] : scenes()) {
        enter();
        QStringList hungarian;
        for (const QString& text : textsShown(*w))
            if (text.contains(accented) || hungarianOnly.contains(text)) hungarian << text;
        EXPECT_TRUE(hungarian.isEmpty()) << name << ":\n" << hungarian.join('\n').toStdString();
    }
}

TEST_F(LanguageTest, TheEnglishTextsAreThePhysicistsAndNumbersHaveADecimalPoint) {
    switchTo(Language::English);
    click(w->left->start);
    const std::pair<QString, QString> texts[] = {
        {w->left->start->text(), "Settings"},
        {w->left->stop->text(), "Stop"},
        {w->left->tovabb->text(), "Continue"},
        {w->left->ujraindit->text(), "Launch"},
        {w->tarolas->text(), "Keep this flight"},
        {w->focipalya->text(), "Free kick on the pitch"},
        {w->left->Label40->text(), "v= 0.0 m/s"}, // the ball lies still at the start
        {w->settings->bar(session::BarId::kozegsuruseg)->toolTip(), "1.29 kg/m3"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown.toStdString(), expected.toStdString());

    // A flight into the target ends with the hit message.
    targetBelowTheBall();
    click(w->left->ujraindit);
    runFlight();
    ASSERT_EQ(w->flightEnd(), sim::FlightEnd::Target);
    EXPECT_EQ(w->left->Label48->text().toStdString(), "Hit!");
}

TEST_F(LanguageTest, QtsOwnDialogsSpeakTheWindowsLanguage) {
    // The buttons of the exit question and of the file dialogs come from Qt.
    switchTo(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Yes");
    switchTo(Language::Hungarian);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Igen");
}

TEST_F(LanguageTest, NoCaptionIsClippedInEitherLanguageOnEitherPanel) {
    for (const Language language : {Language::Hungarian, Language::English}) {
        renew();
        switchTo(language);
        for (auto& [name, enter] : scenes()) {
            enter();
            // Every panel shown at once: the wall's, the target's and the right one.
            for (QWidget* panel :
                 {w->left->sorfalpanel, w->settings->celpanel, w->settings->Panel11})
                panel->show();
            for (QWidget* side : {w->left->Panel9, w->settings->Panel11}) {
                for (QWidget* widget : side->findChildren<QWidget*>()) {
                    if (!widget->isVisibleTo(w.get())) continue;
                    widget->ensurePolished();
                    const QFontMetrics metrics(widget->font());
                    QString text;
                    int room = 0;
                    if (auto* label = qobject_cast<QLabel*>(widget)) {
                        if (label->textFormat() == Qt::RichText) continue; // the Greek letters
                        text = label->text();
                        room = label->contentsRect().width();
                    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                        text = button->text();
                        room = button->width() - 2 * button->style()->pixelMetric(
                                                         QStyle::PM_ButtonMargin, nullptr, button);
                    } else {
                        continue;
                    }
                    // A caption with a line break fits when each of its lines does.
                    int widest = 0;
                    for (const QString& line : text.split(QLatin1Char('\n')))
                        widest = std::max(widest, metrics.horizontalAdvance(line));
                    EXPECT_LE(widest, room)
                        << (language == Language::English ? "English, " : "Hungarian, ") << name
                        << ": \"" << text.toStdString() << "\"";
                }
            }
        }
    }
}

// The caption a bar sits under: its frame's title on the right, the caption
// right above it on the left.
QString captionOver(const QScrollBar* bar) {
    const QWidget* frame = bar->parentWidget();
    if (const auto* title = frame->findChild<QLabel*>(QStringLiteral("title")))
        return title->text();
    const QLabel* nearest = nullptr;
    for (const QLabel* label : frame->findChildren<QLabel*>())
        if (label->geometry().bottom() < bar->y() &&
            (!nearest || label->geometry().bottom() > nearest->geometry().bottom()))
            nearest = label;
    return nearest ? nearest->text() : QString();
}

TEST_F(LanguageTest, EveryBarSitsUnderItsCaptionInEitherLanguage) {
    using session::BarId;
    const struct {
        BarId id;
        const char* hungarian;
        const char* english;
    } cases[] = {
        {BarId::y0, "Kezdőhelyzet", "Launch position"},
        {BarId::w0z, "Kezdő szögsebesség", "Launch spin"},
        {BarId::sugar, "Labda sugara", "Ball radius"},
        {BarId::x0cel, "Célpont helye", "Target position"},
        {BarId::leptek, "Lépték", "Scale"},
        {BarId::sorfaleltolas, "Sorfal eltolása", "Shift of the wall"},
        {BarId::timerido, "Képfrissítés\nperiódusideje", "Picture refresh\nperiod"},
    };
    for (const Language language : {Language::English, Language::Hungarian}) {
        switchTo(language);
        for (const auto& c : cases) {
            QScrollBar* bar = w->left->bar(c.id) ? w->left->bar(c.id) : w->settings->bar(c.id);
            EXPECT_EQ(captionOver(bar).toStdString(),
                      language == Language::English ? c.english : c.hungarian);
        }
    }
}

// "Foci 3" (no wall) with the wall bar at a hint with decimals (0,9 m), launched.
void launchFoci3(panel::TForm1& w) {
    panel_test::click(w.left->start);
    w.Foci3->trigger();
    w.left->bar(session::BarId::sorfaleltolas)->setValue(13);
    panel_test::click(w.left->ujraindit);
}

// The flight flown in a window that never changed its language.
sim::Slot referenceFlight() {
    panel::TForm1 reference;
    reference.resize(1024, 768);
    launchFoci3(reference);
    while (reference.Timer1->isEnabled())
        reference.tick();
    return reference.tracks().current();
}

TEST_F(LanguageTest, SwitchingAndBackLeavesTheFlightTheBarsTheHintsAndThePicture) {
    struct Case {
        const char* name;
        bool paused;
    };
    for (const Case c : {Case{"paused", true}, Case{"running", false}}) {
        SCOPED_TRACE(c.name);
        renew();
        launchFoci3(*w);
        for (int i = 0; i < 12; ++i)
            w->tick();
        ASSERT_TRUE(w->Timer1->isEnabled()) << "the ball still flies";
        if (c.paused) click(w->left->stop);
        ASSERT_EQ(w->Timer1->isEnabled(), !c.paused);
        // The running flight's clock is held while the state is compared (as
        // when another application is active); the ticks are the test's.
        w->Timer1->setApplicationActive(false);

        // The picture first: reading it draws the frame that the ticks asked for.
        const QImage picture = w->bitmap()->image();
        const QStringList before = everythingShown(*w, true);
        const QStringList beforeWithoutTexts = everythingShown(*w, false);
        const sim::BallState ball = w->ball();
        const sim::Slot slot = w->tracks().current();
        std::vector<std::pair<QString, QWidget*>> numbered;
        for (QScrollBar* bar : w->findChildren<QScrollBar*>())
            if (!bar->toolTip().isEmpty()) numbered.push_back({bar->toolTip(), bar});
        for (QLabel* readout : {w->left->Label40, w->left->Label41, w->left->Label45,
                                w->left->Label46, w->left->Label48})
            numbered.push_back({readout->text(), readout});

        switchTo(Language::English);
        EXPECT_EQ(w->left->start->text(), "Settings");
        EXPECT_EQ(differences(everythingShown(*w, false), beforeWithoutTexts), "")
            << "nothing but the texts changed";
        EXPECT_EQ(std::memcmp(&w->ball(), &ball, sizeof ball), 0) << "the ball";
        EXPECT_EQ(std::memcmp(&w->tracks().current(), &slot, sizeof slot), 0) << "the slot";
        EXPECT_EQ(w->bitmap()->image(), picture);
        EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->toolTip(), "0.9 m");
        for (const auto& [hungarian, widget] : numbered) {
            const QString english = qobject_cast<QLabel*>(widget)
                                        ? qobject_cast<QLabel*>(widget)->text()
                                        : widget->toolTip();
            EXPECT_EQ(firstNumber(english, Language::English),
                      firstNumber(hungarian, Language::Hungarian))
                << hungarian.toStdString() << " / " << english.toStdString();
        }

        switchTo(Language::Hungarian);
        EXPECT_EQ(differences(everythingShown(*w, true), before), "")
            << "back in Hungarian, every text as it was";
        EXPECT_EQ(w->bitmap()->image(), picture);
        EXPECT_EQ(w->Timer1->isEnabled(), !c.paused);
        w->Timer1->setApplicationActive(true);

        // The flight goes on as if nothing had happened.
        if (c.paused) {
            ASSERT_TRUE(w->left->tovabb->isEnabled());
            click(w->left->tovabb);
            ASSERT_TRUE(w->Timer1->isEnabled());
        }
        runFlight();
        const sim::Slot flown = w->tracks().current();
        const sim::Slot expected = referenceFlight();
        ASSERT_EQ(flown.stepcount, expected.stepcount);
        for (int k = 1; k <= flown.stepcount; ++k) {
            ASSERT_EQ(flown.trackx[k], expected.trackx[k]) << "point " << k;
            ASSERT_EQ(flown.tracky[k], expected.tracky[k]) << "point " << k;
            ASSERT_EQ(flown.trackz[k], expected.trackz[k]) << "point " << k;
        }
    }
}

TEST_F(LanguageTest, FilesSavedInEnglishEqualThoseSavedInHungarian) {
    QTemporaryDir folder;
    click(w->left->start);
    w->Foci2->trigger();
    click(w->left->ujraindit);
    runFlight();
    const std::pair<const char*, QAction*> commands[] = {
        {".txt", w->adatmentes}, {".csv", w->palyaadatmentes}, {".bmp", w->kepmentes}};
    const auto saveAll = [&](const QString& stem) {
        for (const auto& [extension, command] : commands) {
            saveName = folder.filePath(stem);
            command->trigger();
        }
    };
    switchTo(Language::English);
    saveAll(QStringLiteral("english"));
    switchTo(Language::Hungarian);
    saveAll(QStringLiteral("magyar"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    for (const auto& [extension, command] : commands) {
        QFile english(folder.filePath(QStringLiteral("english") + extension));
        QFile hungarian(folder.filePath(QStringLiteral("magyar") + extension));
        ASSERT_TRUE(english.open(QIODevice::ReadOnly) && hungarian.open(QIODevice::ReadOnly));
        const QByteArray bytes = english.readAll();
        EXPECT_FALSE(bytes.isEmpty()) << extension;
        EXPECT_EQ(bytes, hungarian.readAll()) << extension;
    }
    // The English settings file loads in Hungarian to the same settings.
    const files::SettingValues saved = w->currentSettingValues();
    w->Foci1->trigger();
    openName = folder.filePath(QStringLiteral("english.txt"));
    w->adatbeolvasas->trigger();
    ASSERT_TRUE(errors.isEmpty());
    for (int n = 1; n <= files::SettingValues::count; ++n)
        EXPECT_EQ(w->currentSettingValues()[n], saved[n]) << "entry " << n;
}

TEST(Language, FollowsTheSystemLocaleHungarianForHuEnglishOtherwise) {
    const std::pair<const char*, Language> cases[] = {
        {"hu_HU", Language::Hungarian}, {"hu", Language::Hungarian},  {"en_US", Language::English},
        {"en_GB", Language::English},   {"de_DE", Language::English}, {"C", Language::English},
    };
    for (const auto& [name, language] : cases)
        EXPECT_EQ(panel::systemLanguage(QLocale(QString::fromLatin1(name))), language) << name;
}

TEST_F(LanguageTest, TheChoiceIsRememberedForTheNextStart) {
    QSettings().clear();
    const Language system = panel::systemLanguage(QLocale::system());
    EXPECT_EQ(panel::startLanguage(), system) << "nothing chosen yet";
    const Language other = system == Language::English ? Language::Hungarian : Language::English;
    switchTo(other);
    EXPECT_EQ(panel::startLanguage(), other);
    EXPECT_TRUE(QSettings().fileName().startsWith(QDir::tempPath())) << "never the user's settings";
    switchTo(system);
    EXPECT_EQ(panel::startLanguage(), system);
}

TEST_F(LanguageTest, AMissingOrDamagedTranslationLeavesTheWindowInHungarian) {
    QTemporaryDir folder;
    QFile real(panel::englishTranslationFile);
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray translation = real.readAll();
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not a translation", QByteArray("Csavarlabda\n").repeated(40)},
        {"cut in half", translation.left(translation.size() / 2)},
        {"cut after its header", translation.left(16)},
    };
    std::vector<std::pair<std::string, QString>> files = {
        {"missing", folder.filePath(QStringLiteral("missing.qm"))},
        // Qt's own Hungarian: a whole translation, but not of this window.
        {"another program's", QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                  .filePath(QStringLiteral("qtbase_hu.qm"))},
    };
    for (const auto& [name, bytes] : cases) {
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".qm"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        files.push_back({name, path});
    }
    for (const auto& [name, path] : files) {
        EXPECT_FALSE(panel::installLanguage(Language::English, path)) << name;
        EXPECT_EQ(panel::currentLanguage(), Language::Hungarian) << name;
        QCoreApplication::processEvents();
        panel::TForm1 window;
        panel_test::click(window.left->start);
        EXPECT_EQ(window.left->start->text().toStdString(), "Beállítások") << name;
        EXPECT_EQ(window.fajl->text().toStdString(), "Fájl") << name;
        EXPECT_EQ(window.settings->bar(session::BarId::kozegsuruseg)->toolTip().toStdString(),
                  "1,29 kg/m3")
            << name;
        EXPECT_TRUE(window.languageMenu->magyar->isChecked()) << name;
    }
    EXPECT_TRUE(panel::installLanguage(Language::English));
    EXPECT_EQ(panel::currentLanguage(), Language::English);
}

// A typed value may carry its unit as the window now writes it: in English the
// wall's " fő" is " players".
TEST_F(LanguageTest, ATypedValueTakesTheEnglishUnit) {
    click(w->left->start);
    w->sorfal->trigger();
    switchTo(Language::English);
    EXPECT_EQ(w->typeValue(w->left->bar(session::BarId::sorfalszam), QStringLiteral("5 players")),
              panel::TForm1::TypedValue::Set);
    EXPECT_EQ(w->left->bar(session::BarId::sorfalszam)->value(), 5);
    EXPECT_EQ(w->typeValue(w->left->bar(session::BarId::sorfalszam), QStringLiteral("7 fő")),
              panel::TForm1::TypedValue::Set)
        << "the Hungarian unit is taken too";
    EXPECT_EQ(w->left->bar(session::BarId::sorfalszam)->value(), 7);
    EXPECT_EQ(w->typeValue(w->left->bar(session::BarId::sorfalszam), QStringLiteral("4 m/s")),
              panel::TForm1::TypedValue::Refused);
    EXPECT_EQ(w->left->bar(session::BarId::sorfalszam)->value(), 7);
}

TEST_F(LanguageTest, ASwitchWritesTheTextsOnce) {
    click(w->left->start);
    QSignalSpy rewrites(w.get(), &panel::TForm1::retranslated);
    switchTo(Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(rewrites.count(), 1);
    EXPECT_EQ(w->left->start->text(), QStringLiteral("Settings"));
    switchTo(Language::Hungarian);
    QCoreApplication::processEvents();
    EXPECT_EQ(rewrites.count(), 2);
    EXPECT_EQ(w->left->start->text(), QStringLiteral("Beállítások"));
}

} // namespace
