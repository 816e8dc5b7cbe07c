#include "window_fixture.h"

#include "files/settingvalues.h"
#include "panel/commandline.h"
#include "view/imagecanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using panel_test::WindowTest;

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FileCommandsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        click(w->left->start);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void save(const char* name) {
        saveName = path(name);
        w->adatmentes->trigger();
    }

    void load(const QString& file) {
        openName = file;
        w->adatbeolvasas->trigger();
    }

    QTemporaryDir dir;
};

TEST_F(FileCommandsTest, SettingsAfterStartAreTheTwentyFiveLines) {
    save("beallit");
    EXPECT_EQ(readAll(path("beallit.txt")),
              QByteArray("-1\r\n25\r\n10\r\n100\r\n-1\r\n-1\r\n200\r\n200\r\n200\r\n50\r\n50\r\n"
                         "50\r\n100\r\n100\r\n100\r\n50\r\n50\r\n50\r\n129\r\n75\r\n11\r\n5\r\n"
                         "-1\r\n-1\r\n-1\r\n"));
    // Saving pauses a flight: "Tovább" is offered.
    click(w->left->ujraindit);
    w->tick();
    save("a.txt");
    EXPECT_TRUE(w->left->tovabb->isEnabled());
    EXPECT_TRUE(errors.isEmpty());
}

// A typed name that already ends with the command's extension, in any letter
// case, is the file's name; any other name gets the extension appended.
TEST_F(FileCommandsTest, ExtensionIsAppendedOnlyWhenMissing) {
    w->Foci1->trigger();
    struct Case {
        QAction* command;
        const char* typed;
        const char* written;
    } cases[] = {
        {w->adatmentes, "beallitas.txt", "beallitas.txt"},
        {w->adatmentes, "NAGY.TXT", "NAGY.TXT"},
        {w->adatmentes, "beallitas", "beallitas.txt"},
        {w->adatmentes, "txt", "txt.txt"},
        {w->adatmentes, "dotted.txt.bak", "dotted.txt.bak.txt"},
        {w->palyaadatmentes, "kept.csv", "kept.csv"},
        {w->palyaadatmentes, "Kept.Csv", "Kept.Csv"},
        {w->palyaadatmentes, "kept", "kept.csv"},
        {w->kepmentes, "pic.bmp", "pic.bmp"},
        {w->kepmentes, "pic", "pic.bmp"},
        {w->kepmentes, "pic.csv", "pic.csv.bmp"},
    };
    for (const Case& c : cases) {
        saveName = path(c.typed);
        c.command->trigger();
        EXPECT_TRUE(QFileInfo::exists(path(c.written))) << c.typed << " -> " << c.written;
    }
    // Exactly the expected files, nothing doubled.
    QStringList expected;
    for (const Case& c : cases)
        expected << QString::fromUtf8(c.written);
    expected.removeDuplicates();
    expected.sort();
    QStringList found = QDir(dir.path()).entryList(QDir::Files);
    found.sort();
    EXPECT_EQ(found.join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_TRUE(errors.isEmpty());
}

// A picture saved under a ".png" name is a PNG of the whole bitmap; the
// extension's letter case does not matter.
TEST_F(FileCommandsTest, PictureNamedPngIsSavedAsPng) {
    w->Foci1->trigger();
    for (const char* name : {"kep.png", "KEP2.PNG"}) {
        saveName = path(name);
        w->kepmentes->trigger();
        const QByteArray bytes = readAll(path(name));
        ASSERT_GT(bytes.size(), 8) << name;
        EXPECT_EQ(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8)) << name;
        const QImage saved = QImage::fromData(bytes, "PNG");
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
                  w->bitmap()->image().convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_FALSE(QFileInfo::exists(path("kep.png.bmp")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing) {
    saveName.clear();
    w->adatmentes->trigger();
    openName.clear();
    w->adatbeolvasas->trigger();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FileCommandsTest, RoundTripsRestoreBarsAndMarks) {
    struct Setup {
        const char* name;
        std::function<void(panel::TForm1&)> apply;
    } setups[] = {
        {"space-target",
         [](panel::TForm1& f) {
             f.befoglalokocka->trigger();
             f.celpont->trigger();
             f.settings->bar(session::BarId::x0cel)->setValue(120);
             f.settings->bar(session::BarId::z0cel)->setValue(330);
             f.left->bar(session::BarId::leptek)->setValue(37);
             f.settings->bar(session::BarId::vz0)->setValue(12);
             f.settings->bar(session::BarId::kozegsuruseg)->setValue(1000);
         }},
        {"pitch-wall",
         [](panel::TForm1& f) {
             f.focipalya->trigger();
             f.sorfal->trigger();
             f.left->bar(session::BarId::sorfalszam)->setValue(8);
             f.left->bar(session::BarId::sorfaleltolas)->setValue(17);
             f.settings->bar(session::BarId::x0)->setValue(300);
             f.settings->bar(session::BarId::w0z)->setValue(3);
         }},
    };
    for (const Setup& s : setups) {
        s.apply(*w);
        const files::SettingValues before = w->currentSettingValues();
        const bool space = w->befoglalokocka->isChecked();
        save(s.name);
        w->Foci3->setVisible(true);
        w->Foci3->trigger(); // something else entirely
        w->left->bar(session::BarId::nagyitas)
            ->setValue(w->left->bar(session::BarId::nagyitas)->maximum());
        load(path(s.name) + QStringLiteral(".txt"));
        EXPECT_EQ(w->currentSettingValues(), before) << s.name;
        EXPECT_EQ(w->befoglalokocka->isChecked(), space);
        EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), space ? 15 : 30)
            << "the view at the mode's defaults";
        EXPECT_FALSE(w->Foci3->isChecked()) << "no example checked after a load";
    }
    // Every example saved and loaded gives the same bars and marks.
    for (std::size_t i = 0; i < panel::TForm1::examples().size(); ++i) {
        w->settingvalues = panel::TForm1::examples()[i].values;
        w->adatbeallitasok();
        save("example");
        w->settingvalues = panel::TForm1::examples()[(i + 3) % 6].values;
        w->adatbeallitasok();
        load(path("example.txt"));
        EXPECT_EQ(w->currentSettingValues(), panel::TForm1::examples()[i].values) << i;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notices.isEmpty()) << "a whole file loads without a word";
}

TEST_F(FileCommandsTest, AFailedLoadAppliesNothing) {
    w->befoglalokocka->trigger();
    click(w->left->ujraindit); // a flight that the dialog's stop pauses
    w->tick();
    const files::SettingValues before = w->currentSettingValues();
    struct Case {
        const char* content;
        const char* message;
    } cases[] = {
        {"1\r\n25\r\n10\r\n100\r\n-1\r\n-1\r\n200\r\n200\r\n200\r\n50\r\n50\r\n50\r\n100\r\n100\r\n"
         "100\r\n50\r\n50\r\n50\r\n1,29\r\n",
         "nem olvasható be: Érvénytelen számadat."},
        {"-1\r\n12abc\r\n", "nem olvasható be: Érvénytelen számadat."},
        {"-1\r\n2147483648\r\n", "nem olvasható be: Érvénytelen számadat."},
    };
    for (const Case& c : cases) {
        errors.clear();
        writeAll(path("bad.txt"), c.content);
        load(path("bad.txt"));
        ASSERT_EQ(errors.size(), 1);
        // In the window's language, naming the file.
        EXPECT_EQ(errors[0],
                  u'\u201e' + path("bad.txt") + u'\u201d' + u' ' + QString::fromUtf8(c.message));
        EXPECT_EQ(w->currentSettingValues(), before);
        EXPECT_TRUE(w->befoglalokocka->isChecked());
        EXPECT_TRUE(w->left->tovabb->isEnabled()) << "left paused by the stop before the dialog";
    }
    errors.clear();
    load(path("missing.txt"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("\u201e%1\u201d nem olvasható be: A fájl nem található "
                                        "(No such file or directory).")
                             .arg(path("missing.txt")));
}

// A file named on the command line is read by the bytes given, also bytes that
// are no UTF-8 (here a Latin-1 "é").
TEST_F(FileCommandsTest, AFileNamedOnTheCommandLineIsReadByItsBytes) {
    const std::string name = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9.txt";
    FILE* raw = std::fopen(name.c_str(), "wb");
    ASSERT_NE(raw, nullptr);
    std::fputs("1\r\n20\r\n3\r\n", raw);
    std::fclose(raw);
    std::string argument = name;
    char program[] = "csavarlabda";
    char* argv[] = {program, argument.data(), nullptr};
    const QString decoded = QString::fromLocal8Bit(argument.c_str());
    EXPECT_EQ(panel::argumentBytes(2, argv, decoded), name);

    w->openSettingsFile(panel::argumentBytes(2, argv, decoded));
    ::unlink(name.c_str()); // a name that Qt's folder removal cannot spell
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->left->bar(session::BarId::idolepes)->value(), 20);
    EXPECT_EQ(w->left->bar(session::BarId::timerido)->value(), 3);
}

TEST_F(FileCommandsTest, AShortFileLoadsTheRestAtTheMinimums) {
    writeAll(path("short.txt"), "1\n\n 20 seconds\n3\n");
    load(path("short.txt"));
    EXPECT_TRUE(errors.isEmpty());
    // Loaded as it is, but not in silence: the user learns how much was missing.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(u'\u201e' + path("short.txt") + u'\u201d'));
    EXPECT_TRUE(notices[0].contains(QStringLiteral(" 3 ")) &&
                notices[0].contains(QStringLiteral(" 25 ")))
        << notices[0].toStdString();
    EXPECT_TRUE(w->befoglalokocka->isChecked());
    EXPECT_EQ(w->left->bar(session::BarId::idolepes)->value(), 20);
    EXPECT_EQ(w->left->bar(session::BarId::timerido)->value(), 3);
    EXPECT_EQ(w->left->bar(session::BarId::leptek)->value(), 1);
    EXPECT_EQ(w->settings->bar(session::BarId::x0)->value(), 0);
    EXPECT_EQ(w->settings->bar(session::BarId::labdasuruseg)->value(), 1);
    EXPECT_FALSE(w->sorfal->isChecked());
    EXPECT_FALSE(w->celpont->isChecked());
    EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->value(), 10);
}

TEST_F(FileCommandsTest, SavingWhereNoFileCanBeWrittenSaysSo) {
    saveName = QStringLiteral("/sys/csavarlabda");
    w->adatmentes->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral(
        "\u201e/sys/csavarlabda.txt\u201d nem menthető: Nincs hozzáférés a fájlhoz (")))
        << errors[0].toStdString();
}

TEST_F(FileCommandsTest, PictureIsTheWholeBitmapIn24BitColour) {
    w->Foci1->trigger();
    saveName = path("kep");
    w->kepmentes->trigger();
    const QString file = path("kep.bmp");
    const QByteArray bytes = readAll(file);
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(int(quint8(bytes[28])), 24) << "bits per pixel";
    const QImage saved(file);
    const QImage bitmap = w->bitmap()->image();
    ASSERT_EQ(saved.size(), bitmap.size());
    EXPECT_EQ(saved.size(), QSize(width, height));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              bitmap.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(errors.isEmpty());

    saveName = QStringLiteral("/sys/csavarlabda");
    w->kepmentes->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral(
        "\u201e/sys/csavarlabda.bmp\u201d nem menthető: Nincs hozzáférés a fájlhoz (")))
        << errors[0].toStdString();
}

TEST_F(FileCommandsTest, TrajectoryExportHoldsEveryRecordedPoint) {
    w->Foci1->trigger();
    click(w->left->ujraindit);
    runFlight();
    w->tarolas->trigger();
    click(w->left->start);
    click(w->left->ujraindit);
    for (int i = 0; i < 5; ++i)
        w->tick();
    saveName = path("palya");
    w->palyaadatmentes->trigger();
    const QList<QByteArray> lines = readAll(path("palya.csv")).split('\n');
    const int first = w->tracks().slots[1].stepcount;
    ASSERT_EQ(lines.size(), 1 + first + 5 + 1); // header, two slots, the empty tail
    EXPECT_TRUE(lines[1].startsWith("1,1,0,210,280,200,20,2.5,0,40,-12,10,0,0,15,"))
        << lines[1].toStdString();
    // The physical columns carry the window's names: its "Vox 40 m/s" is vX.
    const QList<QByteArray> names = lines[0].split(',');
    const QList<QByteArray> values = lines[1].split(',');
    ASSERT_EQ(names.size(), values.size());
    EXPECT_EQ(w->valueLabel(w->settings->bar(session::BarId::vy0))->text(),
              QStringLiteral("40 m/s"));
    EXPECT_EQ(values[names.indexOf("vX")], "40");
    EXPECT_EQ(values[names.indexOf("vY")], "-12");
    EXPECT_EQ(values[names.indexOf("X_m")], "20") << "box y 280 at 4 units a metre";
    EXPECT_TRUE(lines[first + 1].startsWith("2,1,0,")) << lines[first + 1].toStdString();
}

} // namespace
