// The three saves of the "Fájl" menu answer alike in the situations that the
// user sets up around a file: a link, a read-only file, a read-only folder.
#include "window_fixture.h"

#include "../files/plainrights.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using panel_test::WindowTest;

struct Command {
    const char* extension;
    QAction* panel::TForm1::*item;
};

const Command commands[] = {
    {".txt", &panel::TForm1::adatmentes},
    {".csv", &panel::TForm1::palyaadatmentes},
    {".bmp", &panel::TForm1::kepmentes},
};

// The message of a save of `file` refused for lack of rights: the same for
// every kind of file.
QString denied(const QString& file) {
    return QStringLiteral("\u201e%1\u201d nem menthető: Nincs hozzáférés a fájlhoz "
                          "(Permission denied).")
        .arg(file);
}

std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& file, const char* content) {
    std::ofstream(file, std::ios::binary) << content;
}

class SaveSituations : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        click(w->left->start);
        w->Foci1->trigger();
    }
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(root()))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
        WindowTest::TearDown();
    }

    fs::path root() const { return dir.path().toStdString(); }

    // Saves with `command` under the name `base` (the command adds its extension).
    void save(const Command& command, const fs::path& base) {
        saveName = QString::fromStdString(base.string());
        (w.get()->*command.item)->trigger();
    }

    QTemporaryDir dir;
};

TEST_F(SaveSituations, AllThreeSavesKeepLinksAndRights) {
    const testsupport::PlainFileRights plain;
    if (!plain.active()) GTEST_SKIP() << "running as root and cannot lay down root's rights";
    for (const Command& c : commands) {
        const std::string ext = c.extension;
        const fs::path d = root();

        // Through a link: the file it points to is written, the link stays.
        put(d / ("real" + ext), "old");
        fs::create_symlink("real" + ext, d / ("link" + ext));
        errors.clear();
        save(c, d / "link");
        EXPECT_TRUE(errors.isEmpty()) << ext;
        EXPECT_TRUE(fs::is_symlink(d / ("link" + ext))) << ext;
        EXPECT_GT(text(d / ("real" + ext)).size(), 3u) << ext;

        // A read-only file: refused, and left as it was.
        const fs::path locked = d / ("locked" + ext);
        put(locked, "old");
        fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
        errors.clear();
        save(c, d / "locked");
        ASSERT_EQ(errors.size(), 1) << ext;
        EXPECT_EQ(errors[0], denied(QString::fromStdString(locked.string())));
        EXPECT_EQ(text(locked), "old") << ext;
        EXPECT_EQ(fs::status(locked).permissions(), fs::perms::owner_read | fs::perms::group_read);

        // A writable file in a folder that takes no new file: nothing could
        // hold the new content while the file is overwritten, so the save is
        // refused and says why, and the file stays whole.
        const fs::path folder = d / ("ro" + ext);
        fs::create_directory(folder);
        put(folder / ("a" + ext), "old");
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        errors.clear();
        save(c, folder / "a");
        ASSERT_EQ(errors.size(), 1) << ext;
        EXPECT_TRUE(errors[0].contains(QStringLiteral("nem írható felül biztonságosan")))
            << errors[0].toStdString();
        EXPECT_EQ(text(folder / ("a" + ext)), "old") << ext;
        // ... and a new file there is refused.
        errors.clear();
        save(c, folder / "b");
        EXPECT_EQ(errors.size(), 1) << ext;
        EXPECT_FALSE(fs::exists(folder / ("b" + ext))) << ext;
    }
}

// Loading what is no settings file is refused at once, with a message that
// says why, and changes nothing.
TEST_F(SaveSituations, LoadingADeviceOrAHugeFileIsRefusedAtOnce) {
    const files::SettingValues before = w->currentSettingValues();
    const fs::path huge = root() / "huge.txt";
    fs::resize_file((put(huge, ""), huge), std::uintmax_t(1) << 30); // sparse
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {QStringLiteral("/dev/zero"),
         QStringLiteral("\u201e/dev/zero\u201d nem olvasható be: Nem közönséges fájl: mappa, "
                        "eszköz vagy csővezeték nem olvasható be beállításként.")},
        {QString::fromStdString(huge.string()),
         QStringLiteral("\u201e%1\u201d nem olvasható be: Túl nagy fájl: egy beállításfájl "
                        "legfeljebb 1 MiB.")
             .arg(QString::fromStdString(huge.string()))},
    };
    for (const auto& c : cases) {
        errors.clear();
        openName = c.name;
        w->adatbeolvasas->trigger();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], c.message);
        EXPECT_EQ(w->currentSettingValues(), before);
    }
}

} // namespace
