#include "panel/aimdialog.h"

#include "panel/tform1.h"
#include "sim/numberformat.h"
#include "sim/outcome.h"
#include "sim/parameters.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace panel {

namespace {

// How a flight ended as sim::endWords gives it, for the translation.
[[maybe_unused]] constexpr const char* endWords[] = {
    QT_TRANSLATE_NOOP("panel::AimDialog", "a 2501. pontnál"),
    QT_TRANSLATE_NOOP("panel::AimDialog", "alapvonal"),
    QT_TRANSLATE_NOOP("panel::AimDialog", "sorfal"),
    QT_TRANSLATE_NOOP("panel::AimDialog", "Talált!"),
    QT_TRANSLATE_NOOP("panel::AimDialog", "megállt"),
    QT_TRANSLATE_NOOP("panel::AimDialog", "kirepült"),
};

constexpr int watchIntervalMs = 30;
constexpr int progressSteps = 1000;

// The bars in the order of aim::Bar, as the panel captions their rows (the
// teal X row of a triple is the bar of the y component, and so on).
const std::array<const char*, aim::barCount> rowCaptions = {"Voy", "Vox", "Voz", "ωy", "ωx", "ωz"};

// A number typed with a decimal comma or point, and either minus sign.
std::optional<double> typedNumber(const QString& text) {
    return sim::parseNumber(text.trimmed().toStdString());
}

} // namespace

AimDialog::AimDialog(TForm1& form) : QDialog(&form), form_(form) {
    setWindowTitle(tr("Célzás"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // The aim.
    mouthBox = new QGroupBox(tr("Cél a kapu torkában"), this);
    auto* mouth = new QGridLayout(mouthBox);
    topLeft = new QRadioButton(tr("Bal felső sarok"), mouthBox);
    topRight = new QRadioButton(tr("Jobb felső sarok"), mouthBox);
    bottomLeft = new QRadioButton(tr("Bal alsó sarok"), mouthBox);
    bottomRight = new QRadioButton(tr("Jobb alsó sarok"), mouthBox);
    typedPoint = new QRadioButton(tr("Megadott pont:"), mouthBox);
    topLeft->setChecked(true);
    mouth->addWidget(topLeft, 0, 0);
    mouth->addWidget(topRight, 0, 1);
    mouth->addWidget(bottomLeft, 1, 0);
    mouth->addWidget(bottomRight, 1, 1);
    mouth->addWidget(typedPoint, 2, 0, 1, 2);
    sideways = new QLineEdit(QStringLiteral("0"), mouthBox);
    height = new QLineEdit(QStringLiteral("1"), mouthBox);
    auto* typed = new QHBoxLayout;
    typed->addWidget(new QLabel(tr("oldalt"), mouthBox));
    typed->addWidget(sideways);
    typed->addWidget(new QLabel(tr("m, magasság"), mouthBox));
    typed->addWidget(height);
    typed->addWidget(new QLabel(tr("m"), mouthBox));
    mouth->addLayout(typed, 3, 0, 1, 2);
    auto* hint = new QLabel(tr("Oldalt a kapu közepétől −3,75 … 3,75 m (negatív: a bal kapufa "
                               "felé), magasság 0 … 3 m."),
                            mouthBox);
    hint->setWordWrap(true);
    mouth->addWidget(hint, 4, 0, 1, 2);
    const auto typedEdited = [this] { typedPoint->setChecked(true); };
    connect(sideways, &QLineEdit::textEdited, this, typedEdited);
    connect(height, &QLineEdit::textEdited, this, typedEdited);
    layout->addWidget(mouthBox);

    targetText = new QLabel(this);
    targetText->setWordWrap(true);
    layout->addWidget(targetText);

    // The free bars, in the panel's rows.
    auto* freeBox = new QGroupBox(tr("Szabad csúszkák"), this);
    auto* free = new QGridLayout(freeBox);
    free->addWidget(new QLabel(tr("Kezdősebesség"), freeBox), 0, 0);
    free->addWidget(new QLabel(tr("Kezdő szögsebesség"), freeBox), 1, 0);
    for (int i = 0; i < aim::barCount; ++i) {
        freeBars[std::size_t(i)] =
            new QCheckBox(QString::fromUtf8(rowCaptions[std::size_t(i)]), freeBox);
        freeBars[std::size_t(i)]->setChecked(true);
    }
    // Panel order: the X row (y component), the Y row, the Z row.
    for (int column = 0; column < 3; ++column) {
        const int bar = column == 0 ? 1 : column == 1 ? 0 : 2;
        free->addWidget(freeBars[std::size_t(bar)], 0, column + 1);
        free->addWidget(freeBars[std::size_t(bar + 3)], 1, column + 1);
    }
    layout->addWidget(freeBox);

    // The search.
    auto* run = new QHBoxLayout;
    keresesButton = new QPushButton(tr("Keresés"), this);
    megseButton = new QPushButton(tr("Mégse"), this);
    progress = new QProgressBar(this);
    progress->setRange(0, progressSteps);
    progress->setValue(0);
    run->addWidget(keresesButton);
    run->addWidget(megseButton);
    run->addWidget(progress, 1);
    layout->addLayout(run);
    connect(keresesButton, &QPushButton::clicked, this, [this] { kereses(); });
    connect(megseButton, &QPushButton::clicked, this, [this] { megse(); });

    message = new QLabel(this);
    message->setWordWrap(true);
    layout->addWidget(message);

    solutionList = new QListWidget(this);
    solutionList->setMinimumWidth(620);
    layout->addWidget(solutionList, 1);
    connect(solutionList, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(solutionList, &QListWidget::itemDoubleClicked, this, [this] { alkalmaz(); });

    auto* finish = new QHBoxLayout;
    finish->addStretch(1);
    alkalmazButton = new QPushButton(tr("Alkalmaz"), this);
    closeButton = new QPushButton(tr("Bezárás"), this);
    finish->addWidget(alkalmazButton);
    finish->addWidget(closeButton);
    layout->addLayout(finish);
    connect(alkalmazButton, &QPushButton::clicked, this, [this] { alkalmaz(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });

    keresesButton->setDefault(true);
    watchTimer_.setInterval(watchIntervalMs);
    connect(&watchTimer_, &QTimer::timeout, this, [this] { watch(); });
    updateButtons();
}

AimDialog::~AimDialog() {
    stopSearch();
}

void AimDialog::prepare() {
    stopSearch();
    const sim::Parameters p = form_.parameters();
    const bool pitch = sim::pitchMode(p);
    mouthBox->setVisible(pitch);
    targetText->setVisible(!pitch);
    if (!pitch) {
        const QLocale locale;
        const auto metres = [&](int position) {
            return locale.toString(sim::metresFromCentre(p, position), 'g', 15);
        };
        // The target's place as its bars' hints show it, in the panel's order X0, Y0, Z0.
        targetText->setText(p.celpont
                                ? tr("Cél: a célpont (X0 %1 m, Y0 %2 m, Z0 %3 m).")
                                      .arg(metres(p.y0cel), metres(p.x0cel), metres(p.z0cel))
                                : tr("Térben a célpontra céloz a keresés: kapcsolja be a „Célpont” "
                                     "menüpontot."));
    }
    result_ = {};
    solutionList->clear();
    message->clear();
    progress->setValue(0);
    updateButtons();
}

std::optional<aim::SearchInput> AimDialog::readInput(QString& refusal) const {
    aim::SearchInput input;
    input.start = form_.parameters();
    for (int i = 0; i < aim::barCount; ++i)
        input.free[std::size_t(i)] = freeBars[std::size_t(i)]->isChecked();
    const std::array<const QScrollBar*, aim::barCount> bars = {form_.vx0, form_.vy0, form_.vz0,
                                                               form_.w0x, form_.w0y, form_.w0z};
    for (std::size_t i = 0; i < bars.size(); ++i)
        input.ranges[i] = {bars[i]->minimum(), bars[i]->maximum()};

    const QString mouthRanges = tr("A célpont a kapu torkában legyen: oldalt −3,75 és 3,75 m, "
                                   "magasságban 0 és 3 m között.");
    if (!sim::pitchMode(input.start)) {
        input.goal = aim::targetGoal();
    } else if (typedPoint->isChecked()) {
        const std::optional<double> s = typedNumber(sideways->text());
        const std::optional<double> h = typedNumber(height->text());
        if (!s || !h) {
            refusal = mouthRanges;
            return std::nullopt;
        }
        input.goal = aim::mouthGoal({*s, *h});
    } else {
        const aim::Corner corner = topLeft->isChecked()      ? aim::Corner::TopLeft
                                   : topRight->isChecked()   ? aim::Corner::TopRight
                                   : bottomLeft->isChecked() ? aim::Corner::BottomLeft
                                                             : aim::Corner::BottomRight;
        input.goal = aim::mouthGoal(aim::cornerPoint(corner));
    }

    switch (aim::checkInput(input)) {
    case aim::InputError::None:
        return input;
    case aim::InputError::NoFreeBar:
        refusal = tr("Jelöljön be legalább egy szabad csúszkát.");
        break;
    case aim::InputError::OutsideMouth:
        refusal = mouthRanges;
        break;
    case aim::InputError::NoTarget:
    case aim::InputError::MouthInSpace:
        refusal = tr("Térben a célpontra céloz a keresés: kapcsolja be a „Célpont” menüpontot.");
        break;
    case aim::InputError::TargetOnPitch:
        refusal = tr("A pályán a kapu torkába céloz a keresés.");
        break;
    }
    return std::nullopt;
}

void AimDialog::kereses() {
    if (searching()) return;
    QString refusal;
    const std::optional<aim::SearchInput> input = readInput(refusal);
    solutionList->clear();
    result_ = {};
    if (!input) {
        message->setText(refusal);
        updateButtons();
        return;
    }
    input_ = *input;
    message->setText(tr("Keresés…"));
    progress->setValue(0);
    control_ = std::make_unique<aim::SearchControl>();
    done_ = false;
    worker_ = std::thread([this, control = control_.get()] {
        result_ = aim::findLaunch(input_, *control);
        done_ = true;
    });
    watchTimer_.start();
    updateButtons();
}

void AimDialog::watch() {
    if (!searching()) return;
    progress->setValue(int(std::lround(control_->progress() * progressSteps)));
    if (!done_) return;
    worker_.join();
    watchTimer_.stop();
    showResult();
}

void AimDialog::stopSearch() {
    if (!searching()) return;
    control_->cancel();
    worker_.join(); // the search's threads each finish the flight they fly
    watchTimer_.stop();
}

void AimDialog::megse() {
    if (!searching()) return;
    stopSearch();
    result_ = {};
    progress->setValue(0);
    message->setText(tr("A keresés megszakítva."));
    updateButtons();
}

void AimDialog::reject() {
    stopSearch();
    QDialog::reject();
}

void AimDialog::showResult() {
    progress->setValue(progressSteps);
    solutionList->clear();
    for (const aim::Solution& s : result_.solutions)
        solutionList->addItem(solutionText(s));
    if (result_.found())
        message->setText(
            tr("%n megoldás, a legjobb elöl.", nullptr, int(result_.solutions.size())));
    else
        message->setText(tr("Nincs megoldás; a legközelebbi próbálkozás:"));
    if (solutionList->count() > 0) solutionList->setCurrentRow(0);
    updateButtons();
}

QString AimDialog::solutionText(const aim::Solution& s) const {
    const QLocale locale;
    const auto number = [&](double value, int decimals) {
        return locale.toString(value, 'f', decimals);
    };
    const auto whole = [&](double value) { return locale.toString(int(std::lround(value))); };
    // The Hungarian words are the source texts of the translation.
    const QString end = tr(sim::endWords(s.end, s.pointLimit, sim::TextLanguage::Hungarian));
    // Components in the panel's rows: X is the y component, Y the x component.
    return tr("%1 – eltérés %2 m – %3 m/s: Vox %4, Voy %5, Voz %6 m/s; ωx %7, ωy %8, ωz %9 1/s "
              "– %10 s – %11")
        .arg(s.success ? tr("Talál") : tr("Nem talál"), number(s.miss, 2), number(s.speed, 1),
             whole(s.velocity.y), whole(s.velocity.x), whole(s.velocity.z), whole(s.spin.y),
             whole(s.spin.x), whole(s.spin.z))
        .arg(number(s.flightTime, 3), end);
}

void AimDialog::alkalmaz() {
    const int row = solutionList->currentRow();
    if (searching() || row < 0 || row >= int(result_.solutions.size())) return;
    form_.applyLaunch(aim::withLaunchBars(input_.start, result_.solutions[std::size_t(row)].bars));
    accept();
}

void AimDialog::updateButtons() {
    const bool busy = searching();
    keresesButton->setEnabled(!busy);
    megseButton->setEnabled(busy);
    alkalmazButton->setEnabled(!busy && solutionList->currentRow() >= 0);
    for (QCheckBox* box : freeBars)
        box->setEnabled(!busy);
    mouthBox->setEnabled(!busy);
}

} // namespace panel
