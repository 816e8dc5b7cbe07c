#include "window_fixture.h"

#include "panel/qttranslations.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

using panel_test::WindowTest;

// The exit box is Qt's own: with Qt's Hungarian translations its buttons say
// "Igen" and "Nem", with their access keys.
TEST_F(WindowTest, QtsOwnBoxesSpeakHungarian) {
    ASSERT_TRUE(panel::useQtTranslations(QLocale(QLocale::Hungarian, QLocale::Hungary)));
    panel::TForm1 window; // with its own exit box, not the test's
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QStringList buttons;
    QString question;
    // Answers the box once it is up: reads it and says "Nem".
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(window.confirmExit());
    EXPECT_EQ(question, "Valóban ki akar lépni a programból?");
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("&Igen"), QStringLiteral("&Nem")}));
    // The file dialogs' and the error boxes' words come from the same catalogue.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("Fájl &neve:"));

    // English needs no catalogue: Qt's own words come back.
    EXPECT_TRUE(panel::useQtTranslations(QLocale(QLocale::English)));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("File &name:"));
}

} // namespace
