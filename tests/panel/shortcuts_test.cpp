#include "window_fixture.h"

#include "panel/valuelabel.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

namespace {

using panel::TForm1;
using panel_test::WindowTest;

// Keys reach the window's shortcuts only while it is the active window.
class ShortcutsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::setActiveWindow(w.get());
        ASSERT_EQ(QApplication::activeWindow(), w.get());
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

// Space presses whichever run button is offered: "Stop" while a flight runs,
// otherwise "Indít" before "Stop" before "Tovább".
TEST_F(ShortcutsTest, SpacePressesTheOfferedRunButtonAndEscStops) {
    press(Qt::Key_Space);
    EXPECT_FALSE(w->Timer1->isEnabled()) << "before Beállítások only that button is offered";
    EXPECT_TRUE(w->left->start->isEnabled());

    click(w->left->start);
    w->Foci1->trigger();
    press(Qt::Key_Space); // Ready: "Indít"
    EXPECT_TRUE(w->Timer1->isEnabled());
    for (int k = 0; k < 5; ++k)
        w->tick();
    press(Qt::Key_Space); // Running: "Stop"
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_TRUE(w->left->tovabb->isEnabled());
    EXPECT_EQ(w->tracks().current().stepcount, 5);

    press(Qt::Key_Space); // Paused: "Indít" is preferred to "Tovább", the flight starts afresh
    EXPECT_TRUE(w->Timer1->isEnabled());
    w->tick();
    EXPECT_EQ(w->tracks().current().stepcount, 1);

    press(Qt::Key_Escape);
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_TRUE(w->left->tovabb->isEnabled());
    press(Qt::Key_Escape); // nothing to stop: nothing changes
    EXPECT_TRUE(w->left->tovabb->isEnabled());

    // A focused button is pressed once, by the key's rule, not a second time by itself.
    w->left->tovabb->setFocus();
    click(w->left->tovabb);
    w->tick();
    ASSERT_TRUE(w->Timer1->isEnabled());
    w->left->stop->setFocus();
    press(Qt::Key_Space);
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_TRUE(w->left->tovabb->isEnabled()) << "Stop, pressed once: the flight can go on";
}

TEST_F(ShortcutsTest, TheFileKeysAreShownInTheMenuAndWorkWhileItCanBeOpened) {
    struct Item {
        QAction* TForm1::*item;
        QKeySequence key;
    };
    const Item items[] = {
        {&TForm1::adatmentes, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&TForm1::adatbeolvasas, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {&TForm1::kepmentes, QKeySequence(Qt::CTRL | Qt::Key_E)},
    };
    QTemporaryDir dir;
    // Before "Beállítások" there is no "Fájl" menu, and no key of it.
    saveName = dir.filePath(QStringLiteral("elotte"));
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    click(w->left->start);
    for (const Item& i : items)
        EXPECT_EQ(((*w).*i.item)->shortcut(), i.key) << "the menu shows it beside the item";

    saveName = dir.filePath(QStringLiteral("kulcs"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(saveName + QStringLiteral(".txt")));
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(saveName + QStringLiteral(".bmp")));
    openName = saveName + QStringLiteral(".txt");
    w->settings->bar(session::BarId::vx0)->setValue(70);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(w->settings->bar(session::BarId::vx0)->value(), 50) << "the saved settings are back";

    // While a flight runs the "Fájl" menu is shut, and so are its keys.
    click(w->left->ujraindit);
    saveName = dir.filePath(QStringLiteral("repules"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(QFileInfo::exists(saveName + QStringLiteral(".txt")));
    EXPECT_TRUE(w->Timer1->isEnabled()) << "nor does the key stop the flight";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ShortcutsTest, ArrowsTurnAndPlusMinusZoomOnceEvenWithABarFocused) {
    click(w->left->start);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zbeta, xalfa, nagyitas;
    };
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 80, 15, 30},
        {Qt::Key_Left, Qt::NoModifier, 70, 15, 30},
        {Qt::Key_Down, Qt::NoModifier, 75, 20, 30},
        {Qt::Key_Up, Qt::NoModifier, 75, 10, 30},
        {Qt::Key_Plus, Qt::NoModifier, 75, 15, 31},
        {Qt::Key_Minus, Qt::NoModifier, 75, 15, 29},
        {Qt::Key_Plus, Qt::KeypadModifier, 75, 15, 31},
        {Qt::Key_Minus, Qt::KeypadModifier, 75, 15, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        w->left->bar(session::BarId::Zbeta)->setValue(75);
        w->left->bar(session::BarId::Xalfa)->setValue(15);
        w->left->bar(session::BarId::nagyitas)->setValue(30);
        press(c.key, c.modifiers);
        EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), c.zbeta);
        EXPECT_EQ(w->left->bar(session::BarId::Xalfa)->value(), c.xalfa);
        EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), c.nagyitas);
    }
    w->left->bar(session::BarId::Zbeta)->setValue(358);
    press(Qt::Key_Right);
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 3) << "round past 360";

    // A bar with the focus takes the arrow itself, one step, and only once.
    w->settings->bar(session::BarId::vy0)->setFocusPolicy(Qt::StrongFocus);
    w->settings->bar(session::BarId::vy0)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->settings->bar(session::BarId::vy0));
    w->left->bar(session::BarId::Zbeta)->setValue(75);
    press(Qt::Key_Right);
    EXPECT_EQ(w->settings->bar(session::BarId::vy0)->value(), 51);
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 75);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(w->settings->bar(session::BarId::vy0)->value(), 49);
}

// While a value is typed, every key belongs to the field.
TEST_F(ShortcutsTest, TheValueEditorKeepsItsKeys) {
    click(w->left->start);
    auto* label =
        static_cast<panel::ValueLabel*>(w->valueLabel(w->settings->bar(session::BarId::vy0)));
    QTest::mouseDClick(label, Qt::LeftButton);
    panel::ValueEditor* editor = label->editor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    press(Qt::Key_End);
    press(Qt::Key_Space);
    press(Qt::Key_Left);
    press(Qt::Key_Plus);
    press(Qt::Key_5);
    EXPECT_EQ(editor->text(), "0+5 ") << "the arrow moved the cursor back over the blank";
    EXPECT_FALSE(w->Timer1->isEnabled()) << "Space did not press Indít";
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 75)
        << "the arrow did not turn the view";
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 30) << "+ did not zoom";
    press(Qt::Key_Escape);
    EXPECT_EQ(label->editor(), nullptr);
    EXPECT_EQ(w->settings->bar(session::BarId::vy0)->value(), 50);
}

} // namespace
