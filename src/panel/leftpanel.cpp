// The left side panel: its making, and the values it is handed, written in the
// current language.
#include "panel/leftpanel.h"

#include "panel/panelwidgets.h"
#include "panel/playbackspeed.h"
#include "panel/textforms.h"
#include "panel/translatedtexts.h"
#include "sim/numberformat.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace panel {

namespace {

// The outcomes' words as sim::outcomeWords gives them, for the translation.
[[maybe_unused]] constexpr const char* outcomeWords[] = {
    QT_TRANSLATE_NOOP("panel::TForm1", "Gól!"),     QT_TRANSLATE_NOOP("panel::TForm1", "Mellé"),
    QT_TRANSLATE_NOOP("panel::TForm1", "Fölé"),     QT_TRANSLATE_NOOP("panel::TForm1", "Sorfal"),
    QT_TRANSLATE_NOOP("panel::TForm1", "Megállt"),  QT_TRANSLATE_NOOP("panel::TForm1", "Talált!"),
    QT_TRANSLATE_NOOP("panel::TForm1", "Kirepült"),
};

const char* const goalDistanceHint =
    QT_TRANSLATE_NOOP("panel::TForm1", "A labda távolsága az alapvonal (a kapu) közepétől");
const char* const targetDistanceHint =
    QT_TRANSLATE_NOOP("panel::TForm1", "A labda távolsága a célponttól");

QString readoutText(const sim::Readout& r, const TextForms::Readout& form, char separator) {
    switch (r.kind) {
    case sim::Readout::Kind::Initial:
        return form.initial;
    case sim::Readout::Kind::Message:
        return form.message;
    case sim::Readout::Kind::Empty:
        return QString();
    case sim::Readout::Kind::Number:
        break;
    }
    return form.number.arg(QString::fromStdString(sim::readoutNumber(r.value, separator)));
}

// "1,175" with the given decimal separator.
QString withSeparator(double value, int decimals, char separator) {
    return QString::fromStdString(sim::fixedDecimals(value, decimals, separator));
}

} // namespace

LeftPanel::LeftPanel(QWidget* area, const TextForms& forms, QObject* window)
    : QObject(window), forms_(forms) {
    Panel9 = makePanel(area, QRect(0, 0, 106, 863), Bevel::lowered, true);

    startpanel = makePanel(Panel9, QRect(2, 1, 104, 90), Bevel::flat, true);
    start = makeButton(startpanel, QT_TRANSLATE_NOOP("panel::TForm1", "Beállítások"), 4, true);
    stop = makeButton(startpanel, QT_TRANSLATE_NOOP("panel::TForm1", "Stop"), 24, false);
    tovabb = makeButton(startpanel, QT_TRANSLATE_NOOP("panel::TForm1", "Tovább"), 44, false);
    ujraindit = makeButton(startpanel, QT_TRANSLATE_NOOP("panel::TForm1", "Indít"), 64, false);

    // Under the buttons, the frames alternate flat and raised: the time step
    // (with the iteration count under it), the refresh period, the view, the
    // readouts, the wall.
    int top = 92;
    makeBarFrames(session::BarGroup::Run, true, top);
    Panel8 = frameOf(session::BarId::idolepes);
    Label22 = makeLabel(Panel8, QString(), QRect(7, Panel8->height() - 3, 96, 14));
    const int grown = 14;
    Panel8->resize(Panel8->width(), Panel8->height() + grown);
    moveFramesBelow(Panel8, grown);
    top += grown;
    showIterations(0);
    makeBarFrames(session::BarGroup::View, false, top);

    Panel15 = makePanel(Panel9, QRect(2, top, 104, 165), Bevel::raised, false);
    stacked_.push_back(Panel15);
    top += Panel15->height() + 1;
    Label40 = makeLabel(Panel15, QString(), QRect(20, 13, 84, 14));
    translateWindowText(Label40, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A labda sebességének nagysága"));
    Label41 = makeLabel(Panel15, QString(), QRect(20, 43, 84, 14));
    translateWindowText(Label41, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A labda gyorsulásának nagysága"));
    Label44 = makeLabel(Panel15, QStringLiteral("ω="), QRect(20, 76, 18, 14));
    translateWindowText(Label44, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A labda szögsebességének nagysága"));
    Label46 = makeLabel(Panel15, QString(), QRect(38, 77, 66, 14));
    translateWindowText(Label46, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A labda szögsebességének nagysága"));
    Label42 = makeLabel(Panel15, QStringLiteral("β="), QRect(20, 107, 17, 14));
    translateWindowText(Label42, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A labda szöglassulásának nagysága"));
    Label45 = makeLabel(Panel15, QString(), QRect(37, 108, 67, 14));
    translateWindowText(Label45, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A labda szöglassulásának nagysága"));
    Label48 = makeLabel(Panel15, QString(), QRect(20, 139, 84, 14));
    measureDistanceFrom(DistanceFrom::Goal);

    sorfalpanel = makeBarFrames(session::BarGroup::Wall, false, top).front();
}

std::vector<QFrame*> LeftPanel::makeBarFrames(session::BarGroup group, bool framePerBar, int& top) {
    // A caption (a line break in it is a second line), the bar under it, the
    // next caption 8 pixels under the bar.
    constexpr int margin = 3, lineHeight = 14, barHeight = 12, gap = 8;
    std::vector<QFrame*> made;
    QFrame* frame = nullptr;
    int rowTop = margin;
    const auto close = [&] {
        frame->resize(frame->width(), rowTop + 2); // 10 pixels under the last bar
        top += frame->height() + 1;
        frame = nullptr;
    };
    for (const session::BarRow* row : barsOf(group)) {
        if (!frame) {
            // Flat and raised by turns down the panel.
            const Bevel bevel = stacked_.size() % 2 == 0 ? Bevel::flat : Bevel::raised;
            frame = makePanel(Panel9, QRect(2, top, 104, 0), bevel, false);
            stacked_.push_back(frame);
            made.push_back(frame);
            rowTop = margin;
        }
        const int lines =
            1 + int(std::count(row->caption, row->caption + std::strlen(row->caption), '\n'));
        makeCaption(frame, row->caption, QRect(7, rowTop, 94, lineHeight * lines));
        rowTop += lineHeight * lines + 1;
        bars_.add(row->id, makeBar(frame, QRect(7, rowTop, 90, barHeight), row->id), frame);
        rowTop += barHeight + gap;
        if (framePerBar) close();
    }
    if (frame) close();
    return made;
}

void LeftPanel::moveFramesBelow(QFrame* frame, int by) {
    for (auto below = std::find(stacked_.begin(), stacked_.end(), frame) + 1;
         below < stacked_.end(); ++below)
        (*below)->move((*below)->x(), (*below)->y() + by);
}

void LeftPanel::showFrames() {
    for (QFrame* frame : stacked_)
        if (frame != sorfalpanel) frame->show();
}

void LeftPanel::measureDistanceFrom(DistanceFrom from) {
    translateWindowText(Label48, "toolTip",
                        from == DistanceFrom::Goal ? goalDistanceHint : targetDistanceHint);
}

void LeftPanel::addOutcomeLine() {
    // One more line under the distance: the readout panel grows by it and the
    // wall's panel below moves down as much.
    constexpr int line = 18;
    Panel15->resize(Panel15->width(), Panel15->height() + line);
    sorfalpanel->move(sorfalpanel->x(), sorfalpanel->y() + line);
    eredmeny = new QLabel(Panel15);
    eredmeny->setGeometry(20, 160, 84, 16);
    eredmeny->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    translateWindowText(eredmeny, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A repülés eredménye"));
}

void LeftPanel::addPlaybackLines(QMenu* menu, QObject* window) {
    // One more line under the iteration count; the panels below move down to
    // make room for it.
    constexpr int line = 16;
    Panel8->resize(Panel8->width(), Panel8->height() + line);
    moveFramesBelow(Panel8, line);
    const int top = Label22->y() + line;
    szimulaltido = new QLabel(Panel8);
    szimulaltido->setGeometry(Label22->x(), top, 60, 14);
    translateWindowText(szimulaltido, "toolTip",
                        QT_TRANSLATE_NOOP("panel::TForm1", "A szimulált idő az elrúgás óta"));
    lejatszasiseb = new QLabel(Panel8);
    lejatszasiseb->setGeometry(66, top, 36, 14); // room for "9999×"
    lejatszasiseb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    translateWindowText(
        lejatszasiseb, "toolTip",
        QT_TRANSLATE_NOOP("panel::TForm1", "A lejátszás sebessége a valós időhöz képest"));

    // The playback speed: in the menu and in a box under the simulated time.
    constexpr int boxLine = 22;
    Panel8->resize(Panel8->width(), Panel8->height() + boxLine);
    moveFramesBelow(Panel8, boxLine);
    lejatszas = new PlaybackSpeedChoice(menu, Panel8, window);
    lejatszas->box->setGeometry(Label22->x(), top + 17, 95, 20);
}

void LeftPanel::showReadouts(const sim::Readouts& readouts, char separator) {
    Label40->setText(readoutText(readouts.v, forms_.speed, separator));
    Label41->setText(readoutText(readouts.a, forms_.acceleration, separator));
    Label45->setText(readoutText(readouts.b, forms_.deceleration, separator));
    Label46->setText(readoutText(readouts.w, forms_.spin, separator));
    Label48->setText(readoutText(readouts.d, forms_.distance, separator));
}

void LeftPanel::showIterations(int count) {
    shownIterations_ = count;
    Label22->setText(forms_.iterations.arg(count));
}

void LeftPanel::showOutcome(sim::Outcome outcome) {
    // The outcome's words are sim's Hungarian, the source texts of the translation.
    setTranslated(eredmeny, "text", windowContext,
                  sim::outcomeWords(outcome, sim::TextLanguage::Hungarian));
}

void LeftPanel::clearOutcome() {
    eredmeny->clear();
}

void LeftPanel::showSimulatedTime(double seconds, char decimalSeparator) {
    shownTime_ = seconds;
    writeSimulatedTime(decimalSeparator);
}

void LeftPanel::writeSimulatedTime(char decimalSeparator) {
    szimulaltido->setText(forms_.simulatedTime.arg(withSeparator(shownTime_, 3, decimalSeparator)));
}

void LeftPanel::showPlaybackSpeed(double speed, char decimalSeparator) {
    shownSpeed_ = speed;
    writePlaybackSpeed(decimalSeparator);
}

void LeftPanel::writePlaybackSpeed(char decimalSeparator) {
    // One form: three figures, the same number of decimals on either side
    // of real time ("0,25×", "1,00×", "1,90×", "25,0×", "2926×"), so that a
    // pace near 1× does not flicker between two forms.
    const int decimals = shownSpeed_ >= 100 ? 0 : shownSpeed_ >= 10 ? 1 : 2;
    lejatszasiseb->setText(
        forms_.playbackSpeed.arg(withSeparator(shownSpeed_, decimals, decimalSeparator)));
}

void LeftPanel::clearPlaybackSpeed() {
    lejatszasiseb->clear();
}

void LeftPanel::forgetShownFlight(char decimalSeparator) {
    showIterations(0);
    showSimulatedTime(0, decimalSeparator);
    clearPlaybackSpeed();
}

void LeftPanel::retranslate(char decimalSeparator) {
    showIterations(shownIterations_);
    writeSimulatedTime(decimalSeparator);
    lejatszas->retranslate(decimalSeparator);
    if (!lejatszasiseb->text().isEmpty()) writePlaybackSpeed(decimalSeparator);
}

} // namespace panel
