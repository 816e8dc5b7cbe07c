// The runner's choice of the air: --air, --ball and the weather, with a clear
// refusal of a bad value.
#include "batch/batchoptions.h"

#include "batchprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(RealBallArguments, ChoicesAndWeatherAreTakenOrRefusedByName) {
    using session::AirSettingId;
    const struct {
        std::vector<std::string> arguments;
        const char* error; // a part of the message; empty when taken
    } cases[] = {
        {{"a.txt", "--air", "real", "--ball", "tennis", "--temperature", "-5", "--humidity", "80"},
         ""},
        {{"a.txt", "--air", "vacuum"}, "--air needs one of textbook, real, not \"vacuum\""},
        {{"a.txt", "--ball", "rugby"}, "--ball needs one of football5, football4, futsal"},
        {{"a.txt", "--temperature", "60"}, "--temperature needs a whole number from -30 to 50"},
        {{"a.txt", "--temperature", "1.5"}, "--temperature needs a whole number"},
        {{"a.txt", "--humidity", ""}, "--humidity needs a whole number from 0 to 100"},
        {{"a.txt", "--pressure", "900", "--altitude", "2000"}, "give --pressure or --altitude"},
        {{"a.txt", "--altitude", "2000", "--pressure", "900"}, "give --pressure or --altitude"},
        {{"a.txt", "--altitude", "9000"},
         "--altitude needs a whole number of metres from 0 to 5000"},
        {{"a.txt", "--spin-decay", "yes"}, "--spin-decay needs one of off, on"},
    };
    for (const auto& c : cases) {
        const batch::ParsedArguments parsed = batch::parseArguments(c.arguments);
        if (*c.error == '\0') {
            ASSERT_TRUE(parsed.options) << parsed.error;
            const auto& air = parsed.options->air;
            EXPECT_EQ(air[std::size_t(AirSettingId::air)], 1);
            EXPECT_EQ(air[std::size_t(AirSettingId::ball)], int(sim::BallType::Tennis));
            EXPECT_EQ(air[std::size_t(AirSettingId::temperature)], -5);
            EXPECT_FALSE(air[std::size_t(AirSettingId::pressure)]);
        } else {
            EXPECT_FALSE(parsed.options) << c.arguments[1];
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
    // 2,000 m in the standard atmosphere: 795 hPa.
    const batch::ParsedArguments high = batch::parseArguments({"a.txt", "--altitude", "2000"});
    ASSERT_TRUE(high.options);
    EXPECT_EQ(high.options->air[std::size_t(AirSettingId::pressure)], 795);
}

TEST(RealBallRunner, TheRealBallFliesItsOwnFlightAndABadBallExitsWith2) {
    const BatchRun textbook = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 2")});
    const BatchRun real = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 2"),
                                    QStringLiteral("--air"), QStringLiteral("real")});
    ASSERT_EQ(textbook.exitCode, 0) << textbook.err.toStdString();
    ASSERT_EQ(real.exitCode, 0) << real.err.toStdString();
    EXPECT_NE(real.out, textbook.out);
    const BatchRun bad = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 2"),
                                   QStringLiteral("--ball"), QStringLiteral("rugby")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("--ball needs one of"))) << bad.err.toStdString();
    // The help names every new option.
    const BatchRun help = runBatch({QStringLiteral("--help")});
    for (const char* option : {"--air", "--ball", "--temperature", "--pressure", "--altitude",
                               "--humidity", "--spin-decay"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
}

} // namespace
