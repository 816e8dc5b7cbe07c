#pragma once

#include "panel/language.h"
#include "panel/languagemenu.h"
#include "panel/tform1.h"
#include "panel/ticktimer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace panel_test {

// One application for the whole test program, offscreen, in Hungarian with
// the Hungarian locale (decimal comma) that the texts under test depend on.
// Its preferences go to a folder of its own, never to the user's.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "tests_panel";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir preferences;
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        // Remembered preferences go to a folder of the test run's own, never
        // to the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("csavarlabda-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tests_panel"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferences.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
        panel::installLanguage(panel::Language::Hungarian);
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        return created;
    }();
    return *app;
}

// The window's scroll bar named `name` (its control's name), wherever it sits.
inline QScrollBar* barNamed(panel::TForm1& form, const char* name) {
    auto* bar = form.findChild<QScrollBar*>(QString::fromLatin1(name));
    EXPECT_NE(bar, nullptr) << name;
    return bar;
}

inline void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// A fresh window of a fixed size, laid out but never put on a screen: it is
// never activated, so its timer fires only when a test calls the tick.
class WindowTest : public ::testing::Test {
  protected:
    static constexpr int width = 1024;
    static constexpr int height = 768;

    void SetUp() override {
        application();
        QSettings().clear(); // every window starts as on a first run
        w = std::make_unique<panel::TForm1>();
        w->confirmExit = [this] {
            ++exitQuestions;
            return answerYes;
        };
        w->quitApplication = [this] { ++quits; };
        // No modal dialog may open in a test: file names come from the test,
        // errors are collected.
        w->saveFileName = [this] { return saveName; };
        w->openFileName = [this] { return openName; };
        w->showError = [this](const QString& message) { errors << message; };
        w->showNotice = [this](const QString& message) { notices << message; };
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->resize(width, height);
        w->show();
        QCoreApplication::processEvents();
        // The application may be active from an earlier test's dialog; the
        // ticks still come only when a test calls them.
        w->Timer1->setApplicationActive(false);
    }

    static void click(QPushButton* button) { panel_test::click(button); }

    // Ticks until the timer stops, at most `limit` times; returns the count.
    int runFlight(int limit = 3000) {
        int ticks = 0;
        while (w->Timer1->isEnabled() && ticks < limit) {
            w->tick();
            ++ticks;
        }
        return ticks;
    }

    bool shown(const QWidget* widget) const { return widget->isVisibleTo(w.get()); }
    static bool available(const QAction* item) { return item->isVisible() && item->isEnabled(); }

    std::unique_ptr<panel::TForm1> w;
    QString saveName; // what the save dialog answers; empty is a cancel
    QString openName; // what the open dialog answers
    QStringList errors;
    QStringList notices;
    bool answerYes = false;
    int exitQuestions = 0;
    int quits = 0;
};

} // namespace panel_test
