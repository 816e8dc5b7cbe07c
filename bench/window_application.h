#pragma once

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <string>

namespace bench {

// The screen the window benchmarks lay the window out for.
constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;

// The one application of a benchmark program that makes windows: on the
// platform QT_QPA_PLATFORM names (offscreen when unset), its preferences in a
// folder of their own and cleared, so that the window starts as on a first run
// and the user's preferences stay out of the figures and untouched.
inline QApplication& application(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("csavarlabda-bench"));
        auto* created = new QApplication(argc, argv);
        QSettings().clear();
        return created;
    }();
    return *app;
}

} // namespace bench
