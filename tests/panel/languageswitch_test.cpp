// A language switch while the dialogs are open: each open dialog speaks the new
// language (or has closed), nothing crashes, and no flight is lost.
#include "window_fixture.h"

#include "measured/fit.h"
#include "measured/flight.h"
#include "panel/aimdialog.h"
#include "panel/aimresulttable.h"
#include "panel/fitdialog.h"
#include "panel/manualviewer.h"
#include "panel/plotsdock.h"
#include "panel/videocommand.h"
#include "sim/flight.h"
#include "sim/world.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace {

using panel_test::WindowTest;

// The texts a person reads in a dialog: its title, captions, buttons, group
// titles, table headers and hints.
QStringList textsOf(const QWidget& dialog) {
    QStringList texts = {dialog.windowTitle()};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog)) continue;
        texts << widget->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
        if (auto* table = qobject_cast<const QTableWidget*>(widget))
            for (int c = 0; c < table->columnCount(); ++c)
                texts << table->horizontalHeaderItem(c)->text();
    }
    texts.removeAll(QString());
    return texts;
}

// Texts still in Hungarian: letters that English does not have.
QStringList hungarianIn(const QStringList& texts) {
    static const QRegularExpression accented(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    QStringList found;
    for (const QString& text : texts)
        if (text.contains(accented)) found << text;
    return found;
}

class LanguageSwitchTest : public WindowTest {
  protected:
    void TearDown() override {
        w->languageMenu->magyar->trigger(); // the next test starts in Hungarian
        QCoreApplication::processEvents();
    }

    // A measured table of Foci 1's own flight, t, X, Y, Z in metres.
    QString measuredTable() {
        const QString path = folder.filePath(QStringLiteral("meres.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("t x y z\n0 0 0 0\n0.1 4 -1.2 0.9\n0.2 7.8 -2.3 1.6\n0.3 11.5 -3.3 2.2\n");
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LanguageSwitchTest, EveryOpenDialogSpeaksTheNewLanguageAndTheFlightsStay) {
    // A kept flight, then the settings shown for the dialogs.
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    runFlight();
    w->tarolas->trigger();
    click(w->left->start);

    // The fit dialog, with a refusal in its message.
    openName = measuredTable();
    w->merespalyabetoltes->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    w->illesztesClick();
    panel::FitDialog* fit = w->fitDialog;
    ASSERT_NE(fit, nullptr);
    for (QCheckBox* box : fit->freeBoxes)
        box->setChecked(false);
    click(fit->illesztesButton);
    ASSERT_FALSE(fit->message->text().isEmpty());

    // The aim dialog, with a refusal in its message too.
    w->celzas->trigger();
    panel::AimDialog* aim = w->aimDialog;
    ASSERT_NE(aim, nullptr);
    for (QCheckBox* box : aim->freeBars)
        box->setChecked(false);
    click(aim->keresesButton);
    ASSERT_FALSE(aim->message->text().isEmpty());

    // The manual and the plots, and a flight half flown.
    w->kezikonyv->trigger();
    w->plotsDock->grafikonok->trigger();
    click(w->left->ujraindit);
    for (int i = 0; i < 10; ++i)
        w->tick();
    ASSERT_TRUE(w->Timer1->isEnabled());

    // A video being written, with its progress shown beside the window.
    w->videoCommand->ask = [this](QSize) -> std::optional<panel::VideoCommand::Choice> {
        panel::VideoCommand::Choice choice;
        choice.path = folder.filePath(QStringLiteral("lassu.webm"));
        // A slow motion long enough to be still running at the cancel, however
        // fast the machine: thousands of frames, each cancelled between two.
        choice.request = {video::Container::WebM, 640, 480, 60, 0.01};
        return choice;
    };
    QSignalSpy videoFinished(w->videoCommand, &panel::VideoCommand::finished);
    w->videoCommand->animaciomentes->trigger();
    ASSERT_TRUE(w->videoCommand->running());
    QProgressDialog* progress = w->videoCommand->progress();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));

    const QList<QDialog*> open = {fit, aim, w->manualViewer, progress};
    for (const QDialog* dialog : open)
        ASSERT_TRUE(dialog->isVisible()) << dialog->metaObject()->className();
    const auto kept = std::make_unique<sim::TrackStore>(w->tracks()); // large: not on the stack
    const sim::TrackStore& before = *kept;

    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();

    // Each dialog is still open, now in English, its message included.
    for (const QDialog* dialog : open) {
        EXPECT_TRUE(dialog->isVisible()) << dialog->metaObject()->className();
        const QStringList left = hungarianIn(textsOf(*dialog));
        EXPECT_TRUE(left.isEmpty()) << dialog->metaObject()->className() << ":\n"
                                    << left.join('\n').toStdString();
    }
    EXPECT_EQ(aim->windowTitle(), QStringLiteral("Aim"));
    EXPECT_EQ(aim->message->text(), QStringLiteral("Tick at least one free bar."));
    EXPECT_EQ(aim->alkalmazButton->text(), QStringLiteral("Apply"));
    EXPECT_EQ(fit->message->text(), QStringLiteral("Tick at least one free quantity."));
    EXPECT_EQ(w->manualViewer->windowTitle(), QStringLiteral("Csavarlabda – Manual"));
    EXPECT_EQ(progress->findChild<QPushButton*>()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(hungarianIn(textsOf(*w->plotsDock)).isEmpty())
        << hungarianIn(textsOf(*w->plotsDock)).join('\n').toStdString();

    // The kept flight is as it was; the running one has every point it had
    // (the timer may have added more meanwhile) and goes on.
    EXPECT_TRUE(w->Timer1->isEnabled());
    ASSERT_EQ(w->tracks().track, before.track);
    for (int s = 1; s <= before.track; ++s) {
        const sim::Slot& now = w->tracks().slots[s];
        const sim::Slot& then = before.slots[s];
        if (s < before.track) {
            EXPECT_EQ(now.stepcount, then.stepcount) << s;
        }
        ASSERT_GE(now.stepcount, then.stepcount) << s;
        for (int k = 1; k <= then.stepcount; ++k) {
            EXPECT_EQ(now.trackx[k], then.trackx[k]) << s << ", " << k;
            EXPECT_EQ(now.tracky[k], then.tracky[k]) << s << ", " << k;
            EXPECT_EQ(now.trackz[k], then.trackz[k]) << s << ", " << k;
        }
    }
    const int points = w->tracks().current().stepcount;
    w->tick();
    EXPECT_EQ(w->tracks().current().stepcount, points + 1);

    // And back: the Hungarian texts return.
    w->languageMenu->magyar->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(aim->windowTitle(), QStringLiteral("Célzás"));
    EXPECT_EQ(aim->message->text(), QStringLiteral("Jelöljön be legalább egy szabad csúszkát."));
    EXPECT_EQ(fit->message->text(), QStringLiteral("Jelöljön ki legalább egy szabad mennyiséget."));
    EXPECT_EQ(progress->findChild<QPushButton*>()->text(), QStringLiteral("Mégse"));

    ASSERT_TRUE(videoFinished.isEmpty()) << "the video ended before its cancel";
    progress->findChild<QPushButton*>()->click();
    ASSERT_TRUE(videoFinished.wait(60000));
    click(fit->closeButton);
    click(aim->closeButton);
}

// The results of a search already shown take the new language's words and
// number form, and the chosen answer stays chosen.
TEST_F(LanguageSwitchTest, TheAimAnswersShownFollowTheSwitch) {
    click(w->left->start);
    w->Foci1->trigger();
    w->celzas->trigger();
    panel::AimDialog* aim = w->aimDialog;
    ASSERT_NE(aim, nullptr);
    // Only the spin about the vertical is free, without the human limits: a
    // short search.
    for (QCheckBox* box : aim->freeBars)
        box->setChecked(false);
    aim->freeBars[5]->setChecked(true); // w0z
    aim->limited->setChecked(false);
    click(aim->keresesButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !aim->searching(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !aim->result().solutions.empty(); }, 5000));
    aim->solutionTable->selectRow(aim->solutionTable->rowCount() - 1);
    const int chosen = aim->solutionTable->chosenSolution();
    const QString hungarian = aim->message->text();
    ASSERT_FALSE(hungarian.isEmpty());
    // The miss in metres, with a decimal comma in Hungarian.
    ASSERT_TRUE(aim->solutionTable->item(0, panel::AimResultTable::Miss)->text().contains(','));

    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(aim->message->text(), hungarian);
    EXPECT_TRUE(hungarianIn(textsOf(*aim)).isEmpty())
        << hungarianIn(textsOf(*aim)).join('\n').toStdString();
    EXPECT_TRUE(aim->solutionTable->item(0, panel::AimResultTable::Miss)->text().contains('.'));
    EXPECT_EQ(aim->solutionTable->chosenSolution(), chosen);
    click(aim->closeButton);
}

// A fit's result shown takes the new language's words and number form; the
// values stay those fitted.
TEST_F(LanguageSwitchTest, TheFitResultShownFollowsTheSwitch) {
    click(w->left->start);
    w->Foci1->trigger();
    w->sorfal->trigger(); // no wall in the way
    // Foci 1's own flight as the fit flies it (a 1 ms step), at 60 points a
    // second, as a table of t, X, Y, Z.
    const sim::Parameters p = w->parameters();
    sim::Parameters fine = p;
    fine.idolepes = 1;
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(fine, sim::continuousLaunch(p), *slot);
    const double upm = sim::unitspermetre(p);
    QString table = QStringLiteral("t x y z\n");
    int hint = 1;
    for (int i = 0; i <= 60; ++i) {
        const sim::Vec3 at = measured::positionAt(*slot, i / 60.0, upm, hint);
        table += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(i / 60.0, 0, 'g', 17)
                     .arg((at.y - sim::center) / upm, 0, 'g', 17)
                     .arg((at.x - sim::center) / upm, 0, 'g', 17)
                     .arg((at.z - sim::center) / upm, 0, 'g', 17);
    }
    openName = folder.filePath(QStringLiteral("sajat.txt"));
    QFile file(openName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table.toUtf8());
    file.close();
    w->merespalyabetoltes->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    w->illesztesClick();
    panel::FitDialog* fit = w->fitDialog;
    ASSERT_NE(fit, nullptr);
    click(fit->illesztesButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fit->result().has_value(); }, 60000));
    const measured::FitResult fitted = *fit->result();
    ASSERT_TRUE(fit->resultText->text().contains(QStringLiteral("RMS eltérés")));

    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fit->resultText->text().contains(QStringLiteral("RMS distance: 0.0000 m")))
        << fit->resultText->text().toStdString();
    EXPECT_EQ(fit->message->text(),
              QStringLiteral("The fit converged (%1 flights).").arg(fitted.evaluations));
    EXPECT_EQ(fit->result()->values, fitted.values);
    click(fit->closeButton);
}

// The video's own questions are asked in a modal dialog: a switch while it is
// open closes it as a cancel, and nothing is written.
TEST_F(LanguageSwitchTest, TheVideoQuestionsCloseOnASwitch) {
    click(w->left->start);
    w->Foci1->trigger();
    saveName = folder.filePath(QStringLiteral("film.mp4"));
    bool seen = false, leftOpen = false;
    QTimer::singleShot(0, w.get(), [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        seen = dialog && dialog->isVisible();
        w->languageMenu->angol->trigger();
        // A dialog left open would wait for ever; close it so the test ends.
        QTimer::singleShot(0, w.get(), [&] {
            if (auto* still = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                leftOpen = true;
                still->reject();
            }
        });
    });
    w->videoCommand->animaciomentes->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(leftOpen);
    EXPECT_FALSE(w->videoCommand->running());
    EXPECT_FALSE(QFile::exists(saveName));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
