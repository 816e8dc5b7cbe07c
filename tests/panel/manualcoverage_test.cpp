// The manual names every menu command and every key of the window, in both
// languages: a command added without its place in the manual is caught here.
#include "window_fixture.h"

#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

using panel_test::WindowTest;

QString manual(const char* name) {
    QFile file(QStringLiteral(CSAVARLABDA_MANUALS "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The captions of every item of the menu bar and its submenus, shown or not
// (the box's examples are hidden on the pitch, yet they are commands too),
// without the mnemonic's "&".
void collectCaptions(const QList<QAction*>& items, QStringList& captions) {
    for (QAction* item : items) {
        if (item->isSeparator()) continue;
        QString caption = item->text();
        caption.remove(QLatin1Char('&'));
        if (!caption.isEmpty()) captions << caption;
        if (item->menu()) collectCaptions(item->menu()->actions(), captions);
    }
}

TEST_F(WindowTest, TheManualNamesEveryMenuCommandAndKeyInItsLanguage) {
    struct Case {
        QAction* language;
        const char* file;
    };
    for (const Case& c : {Case{w->languageMenu->magyar, "kezikonyv.md"},
                          Case{w->languageMenu->angol, "manual.en.md"}}) {
        c.language->trigger();
        const QString text = manual(c.file);
        QStringList captions;
        collectCaptions(w->menuBar()->actions(), captions);
        ASSERT_GT(captions.size(), 20) << "the menus were read";
        for (const QString& caption : captions)
            EXPECT_TRUE(text.contains(caption))
                << c.file << " does not name the menu command \"" << caption.toStdString() << "\"";
        // Every key of the window: those of the menu commands and those that
        // work without a menu (the plots' keys, the run's keys).
        for (const QAction* action : w->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) {
                const QString name = key.toString(QKeySequence::PortableText);
                EXPECT_TRUE(text.contains(QLatin1Char('`') + name + QLatin1Char('`')))
                    << c.file << " does not name the key " << name.toStdString() << " ("
                    << action->text().toStdString() << ")";
            }
    }
    w->languageMenu->magyar->trigger();
}

} // namespace
