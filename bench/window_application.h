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
// folder of their own and cleared at every call, so that each benchmark's
// window starts as on a first run (not with the plots panel or a comparison
// that an earlier benchmark left on) and the user's preferences stay out of
// the figures and untouched.
inline QApplication& application(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("csavarlabda-bench"));
        return new QApplication(argc, argv);
    }();
    QSettings().clear();
    return *app;
}

} // namespace bench
