// Texts that remember their source text and show it again in another language.
#include "window_fixture.h"

#include "panel/language.h"
#include "panel/translatedtexts.h"

#include <QLabel>

#include <functional>

namespace {

using panel::Language;

TEST(TranslatedTexts, ShowAgainInTheNewLanguageUnlessWrittenOverSince) {
    panel_test::application();
    struct Case {
        const char* name;
        std::function<void(QLabel&)> meanwhile;
        const char* english; // the text after the switch
    };
    const Case cases[] = {
        {"left alone", [](QLabel&) {}, "Settings"},
        {"cleared", [](QLabel& label) { label.clear(); }, ""},
        {"written over", [](QLabel& label) { label.setText(QStringLiteral("v= 1,0 m/s")); },
         "v= 1,0 m/s"},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* label = new QLabel(&window);
        panel::setTranslated(label, "text", "panel::TForm1", "Beállítások");
        EXPECT_EQ(label->text().toStdString(), "Beállítások") << c.name;
        c.meanwhile(*label);
        ASSERT_TRUE(panel::installLanguage(Language::English));
        panel::retranslateTexts(&window);
        EXPECT_EQ(label->text().toStdString(), c.english) << c.name;
        panel::installLanguage(Language::Hungarian);
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    }
}

TEST(TranslatedTexts, FillTheCountsIntoTheTranslation) {
    panel_test::application();
    QWidget window;
    auto* label = new QLabel(&window);
    panel::setTranslated(label, "text", "panel::TForm1", "Iterációszám=%1", {QStringLiteral("47")});
    EXPECT_EQ(label->text().toStdString(), "Iterációszám=47");
    ASSERT_TRUE(panel::installLanguage(Language::English));
    panel::retranslateTexts(&window);
    EXPECT_EQ(label->text().toStdString(), "Iterations=47");
    panel::installLanguage(Language::Hungarian);
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

} // namespace
