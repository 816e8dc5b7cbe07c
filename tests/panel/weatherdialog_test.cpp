// "Időjárás…": the real ball's weather in the window. Its rows are the air's
// settings table's numbers; it shows the model (also a loaded file's weather),
// the air's density as the values change, OK sets the model and so the saved
// file, Mégse changes nothing, and it speaks the window's language.
#include "window_fixture.h"

#include "panel/weatherdialog.h"
#include "session/airsettings.h"
#include "session/examples.h"

#include <QFile>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>

namespace {

using panel_test::WindowTest;
using session::AirSettingId;

// Moist air's density as an ideal mixture, with the vapour's saturation
// pressure given (steam tables), kg/m3.
double moistAir(double celsius, double pascal, double humidity, double saturation) {
    const double vapour = humidity * saturation;
    return ((pascal - vapour) * 0.0289652 + vapour * 0.018016) / (8.314462618 * (celsius + 273.15));
}

// The number a label writes before its unit, with the decimal comma or point.
double numberIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?[0-9]+([,.][0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    return match.captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

class WeatherDialogTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        click(w->left->start);
    }

    panel::WeatherDialog& open() {
        w->idojaras->trigger();
        EXPECT_NE(w->weatherDialog, nullptr);
        EXPECT_TRUE(w->weatherDialog->isVisible());
        return *w->weatherDialog;
    }

    QSpinBox* row(panel::WeatherDialog& dialog, AirSettingId id) {
        for (const panel::WeatherDialog::Row& r : dialog.rows)
            if (r.setting->id == id) return r.value;
        ADD_FAILURE() << "no row for setting " << int(id);
        return nullptr;
    }

    // The lines of the settings file that "Beállítások mentése" writes now.
    QList<QByteArray> savedLines(const char* name) {
        saveName = folder.filePath(QString::fromLatin1(name));
        w->adatmentes->trigger();
        QFile file(saveName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QList<QByteArray> lines = file.readAll().split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        for (QByteArray& line : lines)
            line = line.trimmed();
        return lines;
    }

    QTemporaryDir folder;
};

TEST_F(WeatherDialogTest, ItIsAnItemOfTheAirMenu) {
    EXPECT_TRUE(w->legellenallasMenu->actions().contains(w->idojaras));
    EXPECT_EQ(w->idojaras->text(), QStringLiteral("Időjárás…"));
}

TEST_F(WeatherDialogTest, ItListsTheNumbersOfTheAirTableWithTheirCaptionsUnitsAndRanges) {
    panel::WeatherDialog& dialog = open();
    std::vector<const session::AirSetting*> numbers;
    for (const session::AirSetting& setting : session::airSettingTable())
        if (setting.words.empty()) numbers.push_back(&setting);
    ASSERT_EQ(dialog.rows.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const session::AirSetting& setting = *numbers[i];
        const panel::WeatherDialog::Row& r = dialog.rows[i];
        EXPECT_EQ(r.setting, &setting) << setting.name;
        EXPECT_EQ(r.caption->text(), QString::fromUtf8(setting.caption)) << setting.name;
        EXPECT_EQ(r.value->suffix(), QString::fromUtf8(setting.unit)) << setting.name;
        EXPECT_EQ(r.value->minimum(), setting.min) << setting.name;
        EXPECT_EQ(r.value->maximum(), setting.max) << setting.name;
        EXPECT_TRUE(r.value->isVisibleTo(&dialog)) << setting.name;
    }
    // The weather that the runner's options and the file set, in the window's words.
    QStringList captions;
    for (const panel::WeatherDialog::Row& r : dialog.rows)
        captions << r.caption->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Hőmérséklet"), QStringLiteral("Légnyomás"),
                                     QStringLiteral("Páratartalom")}));
    dialog.reject();
}

TEST_F(WeatherDialogTest, ALoadedFilesWeatherShowsWithItsDensityAndHeight) {
    // Foci 1 with the real ball at 30 °C, 795 hPa and 40 %, as a settings file.
    const files::SettingValues& foci1 = session::exampleNamed("Foci 1")->values;
    QByteArray bytes;
    for (int n = 1; n <= files::SettingValues::count; ++n)
        bytes += QByteArray::number(foci1[n]) + "\r\n";
    bytes += "1\r\n0\r\n30\r\n795\r\n40\r\n1\r\n";
    const QString path = folder.filePath(QStringLiteral("magasan.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    w->openSettingsFile(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    panel::WeatherDialog& dialog = open();
    EXPECT_EQ(row(dialog, AirSettingId::temperature)->value(), 30);
    EXPECT_EQ(row(dialog, AirSettingId::pressure)->value(), 795);
    EXPECT_EQ(row(dialog, AirSettingId::humidity)->value(), 40);
    // Water's saturation pressure at 30 °C is 4247 Pa.
    EXPECT_NEAR(numberIn(dialog.density->text()), moistAir(30, 79500, 0.4, 4247), 0.0011);
    EXPECT_TRUE(dialog.density->text().endsWith(QStringLiteral(" kg/m³")));
    EXPECT_TRUE(dialog.density->text().contains(QLatin1Char(','))) << "the Hungarian decimal comma";
    // 795 hPa is the standard atmosphere's pressure at 2000 m.
    EXPECT_NEAR(numberIn(dialog.altitude->text()), 2000, 10);
    // The real ball flies: nothing to explain.
    EXPECT_FALSE(dialog.textbookNote->isVisibleTo(&dialog));
    dialog.reject();
}

TEST_F(WeatherDialogTest, TheDensityFollowsTheValuesBeforeAnythingIsSet) {
    panel::WeatherDialog& dialog = open();
    const session::Settings before = w->settingsModel();
    // The start: 15 °C, 1013 hPa, dry.
    EXPECT_NEAR(numberIn(dialog.density->text()), moistAir(15, 101300, 0, 0), 0.0006);
    EXPECT_NEAR(numberIn(dialog.altitude->text()), 0, 10);

    row(dialog, AirSettingId::temperature)->setValue(30);
    const double warm = moistAir(30, 101300, 0, 0);
    EXPECT_NEAR(numberIn(dialog.density->text()), warm, 0.0006);
    row(dialog, AirSettingId::pressure)->setValue(795);
    EXPECT_NEAR(numberIn(dialog.density->text()), moistAir(30, 79500, 0, 0), 0.0006);
    EXPECT_NEAR(numberIn(dialog.altitude->text()), 2000, 10);
    row(dialog, AirSettingId::humidity)->setValue(100);
    EXPECT_NEAR(numberIn(dialog.density->text()), moistAir(30, 79500, 1, 4247), 0.0011);
    EXPECT_TRUE(w->settingsModel() == before) << "only OK sets the values";
    dialog.reject();
}

TEST_F(WeatherDialogTest, OkSetsTheModelTheSavedFileAndTheFlightOfTheRealBall) {
    w->valosaghulabdaval->trigger(); // the real ball's flight beside the textbook one
    ASSERT_TRUE(w->valosaghulabdaval->isChecked());
    w->Foci1->trigger();
    const int flown = w->flightSession().comparisonFlightsFlown();
    ASSERT_EQ(savedLines("elotte.txt").size(), files::SettingValues::count);

    panel::WeatherDialog& dialog = open();
    row(dialog, AirSettingId::temperature)->setValue(30);
    row(dialog, AirSettingId::pressure)->setValue(795);
    row(dialog, AirSettingId::humidity)->setValue(40);
    click(dialog.okButton);
    EXPECT_FALSE(dialog.isVisible());

    const session::Settings& model = w->settingsModel();
    EXPECT_EQ(model.air(AirSettingId::temperature), 30);
    EXPECT_EQ(model.air(AirSettingId::pressure), 795);
    EXPECT_EQ(model.air(AirSettingId::humidity), 40);
    EXPECT_EQ(model.air(AirSettingId::air), 0) << "the model stays the textbook's";
    EXPECT_EQ(w->parameters().temperature, 30);
    EXPECT_EQ(w->parameters().pressure, 795);
    EXPECT_EQ(w->parameters().humidity, 40);
    // The real ball's comparison flies again in the thinner air.
    EXPECT_EQ(w->flightSession().comparisonFlightsFlown(), flown + 1);

    // The file: the 25 entries, then the model, the ball, the weather, the spin's decay.
    const QList<QByteArray> lines = savedLines("utana.txt");
    ASSERT_EQ(lines.size(), files::SettingValues::count + 6);
    EXPECT_EQ(lines.mid(files::SettingValues::count),
              (QList<QByteArray>{"0", "0", "30", "795", "40", "1"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(WeatherDialogTest, CancelChangesNothing) {
    w->Foci1->trigger();
    const session::Settings before = w->settingsModel();
    const QList<QByteArray> saved = savedLines("elotte.txt");
    const int flown = w->flightSession().comparisonFlightsFlown();

    panel::WeatherDialog& dialog = open();
    row(dialog, AirSettingId::temperature)->setValue(-20);
    row(dialog, AirSettingId::pressure)->setValue(600);
    row(dialog, AirSettingId::humidity)->setValue(90);
    click(dialog.cancelButton);
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_TRUE(w->settingsModel() == before);
    EXPECT_EQ(savedLines("utana.txt"), saved);
    EXPECT_EQ(w->flightSession().comparisonFlightsFlown(), flown);
    // Opened again, it shows the model, not what was cancelled.
    open();
    EXPECT_EQ(row(dialog, AirSettingId::temperature)->value(), 15);
    EXPECT_EQ(row(dialog, AirSettingId::pressure)->value(), 1013);
    EXPECT_EQ(row(dialog, AirSettingId::humidity)->value(), 0);
    dialog.reject();
}

TEST_F(WeatherDialogTest, WithTheTextbookAirItSaysTheWeatherIsNotReadAndStaysUsable) {
    struct Case {
        QAction* model;
        bool noted;
    };
    for (const Case c : {Case{w->airItems_[0].item, true}, Case{w->airItems_[1].item, false}}) {
        c.model->trigger();
        panel::WeatherDialog& dialog = open();
        EXPECT_EQ(dialog.textbookNote->isVisibleTo(&dialog), c.noted)
            << c.model->text().toStdString();
        for (const panel::WeatherDialog::Row& r : dialog.rows)
            EXPECT_TRUE(r.value->isEnabled()) << r.setting->name;
        EXPECT_TRUE(dialog.okButton->isEnabled());
        row(dialog, AirSettingId::temperature)->setValue(c.noted ? 5 : 25);
        click(dialog.okButton);
        EXPECT_EQ(w->settingsModel().air(AirSettingId::temperature), c.noted ? 5 : 25);
    }
}

TEST_F(WeatherDialogTest, ItSpeaksTheLanguageChosenAlsoWhileOpen) {
    panel::WeatherDialog& dialog = open();
    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Weather"));
    EXPECT_EQ(w->idojaras->text(), QStringLiteral("Weather…"));
    QStringList captions;
    for (const panel::WeatherDialog::Row& r : dialog.rows)
        captions << r.caption->text() + r.value->suffix();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Temperature °C"), QStringLiteral("Air pressure hPa"),
                           QStringLiteral("Humidity %")}));
    EXPECT_EQ(dialog.density->text(), QStringLiteral("Air density: 1.225 kg/m³"));
    EXPECT_EQ(dialog.cancelButton->text(), QStringLiteral("Cancel"));
    // Nothing Hungarian is left.
    static const QRegularExpression accented(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(accented)) << label->text().toStdString();

    w->languageMenu->magyar->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Időjárás"));
    EXPECT_EQ(dialog.density->text(), QStringLiteral("A levegő sűrűsége: 1,225 kg/m³"));
    dialog.reject();
}

} // namespace
