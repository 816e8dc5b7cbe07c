// The settings without a window land where the window's bars land: the batch
// runner flies what the window flies.
#include "window_fixture.h"

#include "session/examples.h"
#include "session/settings.h"

#include <QScrollBar>

namespace {

using panel_test::WindowTest;

class SettingsModelTest : public WindowTest {
  protected:
    // Every bar of the window against the model's: range and position.
    void expectSameBars(const session::Settings& settings) {
        for (const session::BarRow& entry : session::barTable()) {
            const auto* bar = w->findChild<QScrollBar*>(QString::fromLatin1(entry.name));
            ASSERT_NE(bar, nullptr) << entry.name;
            EXPECT_EQ(bar->minimum(), settings.range(entry.id).min) << entry.name;
            EXPECT_EQ(bar->maximum(), settings.range(entry.id).max) << entry.name;
            EXPECT_EQ(bar->value(), settings.position(entry.id)) << entry.name;
        }
    }
};

TEST_F(SettingsModelTest, AFreshWindowIsTheModelAsMade) {
    const session::Settings settings;
    expectSameBars(settings);
    EXPECT_EQ(w->parameters(), settings.parameters());
}

TEST_F(SettingsModelTest, RecordsAndDefaultsLandOnTheSameBars) {
    click(w->left->start);
    std::vector<files::SettingValues> records;
    for (const session::Example& example : session::examples())
        records.push_back(example.values);
    // Out of every range, in both scenes, with and without wall and target.
    files::SettingValues odd = records[0];
    for (int n = 2; n <= files::SettingValues::count; ++n)
        odd[n] = n % 2 ? 9999 : -9999;
    records.push_back(odd);
    odd[1] = 1;
    records.push_back(odd);
    odd[5] = 4;
    odd[6] = 30;
    odd[23] = 100;
    odd[24] = 350;
    odd[25] = 300;
    records.push_back(odd);
    odd[1] = -1;
    records.push_back(odd);

    // The bars a record leaves alone keep what came before, in both.
    session::Settings settings;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        w->settingvalues = records[i];
        w->adatbeallitasok();
        settings.applyRecord(records[i]);
        expectSameBars(settings);
        EXPECT_EQ(w->parameters(), settings.parameters());
        EXPECT_EQ(w->currentSettingValues(), settings.record());
    }

    for (const session::Scene scene : {session::Scene::Space, session::Scene::Pitch}) {
        if (scene == session::Scene::Space)
            w->befoglalokockaClick();
        else
            w->focipalyaClick();
        settings.applyDefaults(scene);
        EXPECT_EQ(w->parameters(), settings.parameters());
    }
}

} // namespace
