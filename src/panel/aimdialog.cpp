#include "panel/aimdialog.h"

#include "aim/fineflight.h"
#include "panel/aimresulttable.h"
#include "panel/numberbox.h"
#include "panel/panelwidgets.h"
#include "panel/tform1.h"
#include "panel/translatedtexts.h"
#include "sim/numberformat.h"
#include "sim/parameters.h"
#include "sim/windowaxes.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace panel {

namespace {

constexpr int watchIntervalMs = 30;
constexpr int progressSteps = 1000;

const QString limitedKey = QStringLiteral("aim/limited");
const QString speedLimitKey = QStringLiteral("aim/speedLimit");
const QString spinLimitKey = QStringLiteral("aim/spinLimit");
const QString toleranceKey = QStringLiteral("aim/tolerance");
const QString mayBounceKey = QStringLiteral("aim/mayBounce");

QDoubleSpinBox* numberBox(QWidget* parent, double max, int decimals, double step,
                          const QString& suffix) {
    auto* box = new NumberBox(parent);
    box->setRange(0, max);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    return box;
}

// A remembered number, or `fallback` when there is none or it is not one.
double remembered(const QSettings& settings, const QString& key, double fallback) {
    bool ok = false;
    const double value = settings.value(key, fallback).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

// A number typed with a decimal comma or point, and either minus sign.
std::optional<double> typedNumber(const QString& text) {
    return sim::parseNumber(text.trimmed().toStdString());
}

// The dialog's fixed texts, written again in the new language on a switch.
void translate(QObject* object, const char* property, const char* source) {
    setTranslated(object, property, AimDialog::staticMetaObject.className(), source);
}

QLabel* translatedLabel(QWidget* parent, const char* source) {
    auto* label = new QLabel(parent);
    translate(label, "text", source);
    return label;
}

} // namespace

AimDialog::AimDialog(TForm1& form) : QDialog(&form), form_(form) {
    translate(this, "windowTitle", QT_TR_NOOP("Célzás"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // The aim.
    mouthBox = new QGroupBox(this);
    translate(mouthBox, "title", QT_TR_NOOP("Cél a kapu torkában"));
    auto* mouth = new QGridLayout(mouthBox);
    topLeft = new QRadioButton(mouthBox);
    translate(topLeft, "text", QT_TR_NOOP("Bal felső sarok"));
    topRight = new QRadioButton(mouthBox);
    translate(topRight, "text", QT_TR_NOOP("Jobb felső sarok"));
    bottomLeft = new QRadioButton(mouthBox);
    translate(bottomLeft, "text", QT_TR_NOOP("Bal alsó sarok"));
    bottomRight = new QRadioButton(mouthBox);
    translate(bottomRight, "text", QT_TR_NOOP("Jobb alsó sarok"));
    typedPoint = new QRadioButton(mouthBox);
    translate(typedPoint, "text", QT_TR_NOOP("Megadott pont:"));
    topLeft->setChecked(true);
    mouth->addWidget(topLeft, 0, 0);
    mouth->addWidget(topRight, 0, 1);
    mouth->addWidget(bottomLeft, 1, 0);
    mouth->addWidget(bottomRight, 1, 1);
    mouth->addWidget(typedPoint, 2, 0, 1, 2);
    sideways = new QLineEdit(QStringLiteral("0"), mouthBox);
    height = new QLineEdit(QStringLiteral("1"), mouthBox);
    auto* typed = new QHBoxLayout;
    typed->addWidget(translatedLabel(mouthBox, QT_TR_NOOP("oldalt")));
    typed->addWidget(sideways);
    typed->addWidget(translatedLabel(mouthBox, QT_TR_NOOP("m, magasság")));
    typed->addWidget(height);
    typed->addWidget(translatedLabel(mouthBox, QT_TR_NOOP("m")));
    mouth->addLayout(typed, 3, 0, 1, 2);
    mouthHint = new QLabel(mouthBox);
    mouthHint->setWordWrap(true);
    mouth->addWidget(mouthHint, 4, 0, 1, 2);
    const auto typedEdited = [this] { typedPoint->setChecked(true); };
    connect(sideways, &QLineEdit::textEdited, this, typedEdited);
    connect(height, &QLineEdit::textEdited, this, typedEdited);
    for (QRadioButton* aimChoice : {topLeft, topRight, bottomLeft, bottomRight, typedPoint})
        connect(aimChoice, &QRadioButton::toggled, this, [this] { followAim(); });
    layout->addWidget(mouthBox);

    targetText = new QLabel(this);
    targetText->setWordWrap(true);
    layout->addWidget(targetText);
    placeTarget = new QPushButton(this);
    translate(placeTarget, "text", QT_TR_NOOP("Célpont elhelyezése"));
    layout->addWidget(placeTarget, 0, Qt::AlignLeft);
    connect(placeTarget, &QPushButton::clicked, this, [this] {
        // The target where its bars stand; the search aims at it from now on.
        if (searching() || sim::pitchMode(form_.parameters()) || form_.parameters().celpont) return;
        form_.celpontClick();
        prepare();
    });

    // The free bars, in the panel's rows.
    auto* freeBox = new QGroupBox(this);
    translate(freeBox, "title", QT_TR_NOOP("Szabad csúszkák"));
    auto* free = new QGridLayout(freeBox);
    free->addWidget(translatedLabel(freeBox, QT_TR_NOOP("Kezdősebesség")), 0, 0);
    free->addWidget(translatedLabel(freeBox, QT_TR_NOOP("Kezdő szögsebesség")), 1, 0);
    for (int i = 0; i < aim::barCount; ++i) {
        freeBars[std::size_t(i)] = new QCheckBox(
            QString::fromStdString(session::barSymbol(session::barRow(aim::barId(aim::Bar(i))))),
            freeBox);
        freeBars[std::size_t(i)]->setChecked(true);
    }
    // Panel order: the X row (y component), the Y row, the Z row.
    for (int column = 0; column < 3; ++column) {
        const int bar = column == 0 ? 1 : column == 1 ? 0 : 2;
        free->addWidget(freeBars[std::size_t(bar)], 0, column + 1);
        free->addWidget(freeBars[std::size_t(bar + 3)], 1, column + 1);
    }
    layout->addWidget(freeBox);

    // What counts as a success.
    auto* rulesBox = new QGroupBox(this);
    translate(rulesBox, "title", QT_TR_NOOP("Feltételek"));
    auto* rules = new QGridLayout(rulesBox);
    limited = new QCheckBox(rulesBox);
    translate(limited, "text", QT_TR_NOOP("Emberi korlátok: sebesség legfeljebb"));
    speedLimit = numberBox(rulesBox, 100, 1, 1, QStringLiteral(" m/s"));
    spinLimit = numberBox(rulesBox, 300, 0, 5, QStringLiteral(" 1/s"));
    rules->addWidget(limited, 0, 0);
    rules->addWidget(speedLimit, 0, 1);
    rules->addWidget(translatedLabel(rulesBox, QT_TR_NOOP("pörgés legfeljebb")), 0, 2);
    rules->addWidget(spinLimit, 0, 3);
    auto* source = translatedLabel(rulesBox, QT_TR_NOOP("Profi csavart szabadrúgások átlagosan "
                                                        "kb. 24 m/s sebességgel és kb. 100 1/s "
                                                        "pörgéssel indulnak; a leggyorsabb "
                                                        "szabadrúgások kb. 35 m/s-osak."));
    source->setWordWrap(true);
    rules->addWidget(source, 1, 0, 1, 5);
    rules->addWidget(translatedLabel(rulesBox, QT_TR_NOOP("Tűrés a céltól:")), 2, 0);
    tolerance = numberBox(rulesBox, 10, 2, 0.05, QStringLiteral(" m"));
    rules->addWidget(tolerance, 2, 1);
    pattanhat = new QCheckBox(rulesBox);
    translate(pattanhat, "text", QT_TR_NOOP("Pattanhat"));
    translate(pattanhat, "toolTip", QT_TR_NOOP("A labda a gólvonal előtt a földet is érheti."));
    rules->addWidget(pattanhat, 2, 2, 1, 2);
    rules->addWidget(translatedLabel(rulesBox, QT_TR_NOOP("Rangsor:")), 3, 0);
    quickest = new QRadioButton(rulesBox);
    translate(quickest, "text", QT_TR_NOOP("Leggyorsabb lövés"));
    translate(quickest, "toolTip",
              QT_TR_NOOP("Elöl az a lövés, amely a leghamarabb ér a gólvonalhoz, egyenlő időnél "
                         "a laposabb: a kapusnak ez hagyja a legkevesebb időt."));
    leastChange = new QRadioButton(rulesBox);
    translate(leastChange, "text", QT_TR_NOOP("Legkisebb változtatás"));
    translate(leastChange, "toolTip",
              QT_TR_NOOP("Elöl az az indítás, amely a legkevesebb csúszkát mozdítja el a "
                         "mostani beállításokhoz képest, és azokat a legkevésbé."));
    auto* ranking = new QButtonGroup(rulesBox);
    ranking->addButton(quickest);
    ranking->addButton(leastChange);
    quickest->setChecked(true);
    rules->addWidget(quickest, 3, 1, 1, 2);
    rules->addWidget(leastChange, 3, 3, 1, 2);
    // Once clicked, the user's choice stays whatever the aim.
    connect(ranking, &QButtonGroup::buttonClicked, this, [this] { rankingChosen_ = true; });
    rules->setColumnStretch(4, 1);
    layout->addWidget(rulesBox);
    loadRules();
    connect(limited, &QCheckBox::toggled, this, [this] {
        updateButtons();
        storeRules();
    });
    connect(pattanhat, &QCheckBox::toggled, this, [this] { storeRules(); });
    for (QDoubleSpinBox* box : {speedLimit, spinLimit, tolerance})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { storeRules(); });

    // The search.
    auto* run = new QHBoxLayout;
    keresesButton = new QPushButton(this);
    translate(keresesButton, "text", QT_TR_NOOP("Keresés"));
    megseButton = new QPushButton(this);
    translate(megseButton, "text", QT_TR_NOOP("Mégse"));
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

    solutionTable = new AimResultTable(this);
    solutionTable->setMinimumWidth(solutionTable->fullWidth());
    layout->addWidget(solutionTable, 1);
    connect(solutionTable, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(solutionTable, &QTableWidget::itemDoubleClicked, this, [this] { alkalmaz(); });

    auto* finish = new QHBoxLayout;
    finish->addStretch(1);
    alkalmazButton = new QPushButton(this);
    translate(alkalmazButton, "text", QT_TR_NOOP("Alkalmaz"));
    closeButton = new QPushButton(this);
    translate(closeButton, "text", QT_TR_NOOP("Bezárás"));
    finish->addWidget(alkalmazButton);
    finish->addWidget(closeButton);
    layout->addLayout(finish);
    connect(alkalmazButton, &QPushButton::clicked, this, [this] { alkalmaz(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });

    keresesButton->setDefault(true);
    watchTimer_.setInterval(watchIntervalMs);
    connect(&watchTimer_, &QTimer::timeout, this, [this] { watch(); });
    // The window has written the fixed texts anew; the ones made from the
    // dialog's state follow.
    connect(&form_, &TForm1::retranslated, this, [this] { retranslateShown(); });
    writeTargetText();
    updateButtons();
}

AimDialog::~AimDialog() {
    stopSearch();
}

namespace {

// The goal mouth's size in metres of the box in force, as the texts give it.
struct MouthNumbers {
    QString halfWidth, height;
};
MouthNumbers mouthNumbers(const sim::Parameters& p) {
    const sim::MouthSize mouth = sim::mouthSize(sim::unitspermetre(p));
    return {shortestText(mouth.halfWidth), shortestText(mouth.height)};
}

} // namespace

void AimDialog::writeTargetText() {
    const sim::Parameters p = form_.parameters();
    if (sim::pitchMode(p)) return;
    const auto metres = [](double value) { return shortestText(value); };
    // The target's place as its bars' hints show it, by the window's axes X0, Y0, Z0.
    const sim::WindowVector target =
        sim::inWindowAxes({sim::metresFromCentre(p, p.x0cel), sim::metresFromCentre(p, p.y0cel),
                           sim::metresFromCentre(p, p.z0cel)});
    targetText->setText(p.celpont ? tr("Cél: a célpont (X0 %1 m, Y0 %2 m, Z0 %3 m).")
                                        .arg(metres(target.X), metres(target.Y), metres(target.Z))
                                  : tr("Térben a célpontra céloz a keresés, de nincs célpont: "
                                       "helyezze el („Célpont elhelyezése”), majd állítsa a "
                                       "helyére a célpont csúszkáival."));
}

void AimDialog::writeMouthHint() {
    const MouthNumbers mouth = mouthNumbers(form_.parameters());
    mouthHint->setText(tr("Bal és jobb úgy, ahogy a rúgó játékos látja a kaput. Oldalt a kapu "
                          "közepétől −%1 … %1 m; a pozitív érték a játékos bal keze felőli kapufa "
                          "felé mutat (a nagyobb Y felé; a rúgó mögül nézve a képen balra). "
                          "Magasság 0 … %2 m.")
                           .arg(mouth.halfWidth, mouth.height));
}

void AimDialog::followAim() {
    if (rankingChosen_) return;
    // A corner is aimed at by a shot; a typed point or the target keeps to the settings.
    const bool corner = sim::pitchMode(form_.parameters()) && !typedPoint->isChecked();
    (corner ? quickest : leastChange)->setChecked(true);
}

void AimDialog::say(std::function<QString()> text) {
    messageText_ = std::move(text);
    message->setText(messageText_ ? messageText_() : QString());
}

void AimDialog::retranslateShown() {
    writeTargetText();
    writeMouthHint();
    solutionTable->retranslate();
    solutionTable->writeNumbersAgain();
    message->setText(messageText_ ? messageText_() : QString());
}

void AimDialog::loadRules() {
    const QSettings settings;
    limited->setChecked(settings.value(limitedKey, true).toBool());
    speedLimit->setValue(remembered(settings, speedLimitKey, aim::humanLimits.speed));
    spinLimit->setValue(remembered(settings, spinLimitKey, aim::humanLimits.spin));
    tolerance->setValue(remembered(settings, toleranceKey, aim::aimTolerance));
    pattanhat->setChecked(settings.value(mayBounceKey, false).toBool());
}

void AimDialog::storeRules() const {
    QSettings settings;
    settings.setValue(limitedKey, limited->isChecked());
    settings.setValue(speedLimitKey, speedLimit->value());
    settings.setValue(spinLimitKey, spinLimit->value());
    settings.setValue(toleranceKey, tolerance->value());
    settings.setValue(mayBounceKey, pattanhat->isChecked());
}

void AimDialog::prepare() {
    stopSearch();
    const sim::Parameters p = form_.parameters();
    const bool pitch = sim::pitchMode(p);
    mouthBox->setVisible(pitch);
    targetText->setVisible(!pitch);
    placeTarget->setVisible(!pitch && !p.celpont);
    writeTargetText();
    writeMouthHint();
    followAim();
    result_ = {};
    solutionTable->clearSolutions();
    say(nullptr);
    progress->setValue(0);
    updateButtons();
}

std::optional<aim::SearchInput> AimDialog::readInput(std::function<QString()>& refusal) const {
    aim::SearchInput input;
    input.start = form_.parameters();
    for (int i = 0; i < aim::barCount; ++i)
        input.free[std::size_t(i)] = freeBars[std::size_t(i)]->isChecked();
    for (int i = 0; i < aim::barCount; ++i) {
        const session::BarRange& range = form_.settingsModel().range(aim::barId(aim::Bar(i)));
        input.ranges[std::size_t(i)] = {range.min, range.max};
    }

    const auto mouthRanges = [mouth = mouthNumbers(input.start)] {
        return tr("A célpont a kapu torkában legyen: oldalt −%1 és %1 m, "
                  "magasságban 0 és %2 m között.")
            .arg(mouth.halfWidth, mouth.height);
    };
    if (!sim::pitchMode(input.start)) {
        input.goal = aim::targetGoal();
    } else if (typedPoint->isChecked()) {
        const std::optional<double> s = typedNumber(sideways->text());
        const std::optional<double> h = typedNumber(height->text());
        if (!s || !h) {
            refusal = mouthRanges;
            return std::nullopt;
        }
        input.goal = aim::mouthGoal({*s, *h}, tolerance->value(), pattanhat->isChecked());
    } else {
        const aim::Corner corner = topLeft->isChecked()      ? aim::Corner::TopLeft
                                   : topRight->isChecked()   ? aim::Corner::TopRight
                                   : bottomLeft->isChecked() ? aim::Corner::BottomLeft
                                                             : aim::Corner::BottomRight;
        input.goal = aim::mouthGoal(aim::cornerPoint(input.start, corner), tolerance->value(),
                                    pattanhat->isChecked());
    }
    if (limited->isChecked())
        input.limits = aim::Limits{speedLimit->value(), spinLimit->value()};
    else
        input.limits.reset();
    input.ranking = quickest->isChecked() ? aim::Ranking::Quickest : aim::Ranking::Change;

    switch (aim::checkInput(input)) {
    case aim::InputError::None:
        return input;
    case aim::InputError::NoFreeBar:
        refusal = [] { return tr("Jelöljön be legalább egy szabad csúszkát."); };
        break;
    case aim::InputError::OutsideMouth:
        refusal = mouthRanges;
        break;
    case aim::InputError::NoTarget:
    case aim::InputError::MouthInSpace:
        refusal = [] {
            return tr("Térben a célpontra céloz a keresés: kapcsolja be a „Célpont” menüpontot.");
        };
        break;
    case aim::InputError::TargetOnPitch:
        refusal = [] { return tr("A pályán a kapu torkába céloz a keresés."); };
        break;
    case aim::InputError::BadTolerance:
        refusal = [] { return tr("A tűrés legyen nagyobb 0 m-nél."); };
        break;
    case aim::InputError::NoLaunchWithinLimits:
        refusal = [] {
            return tr("A korlátokon belül nincs olyan indítás, amelyet a szabad csúszkák elérnek: "
                      "engedjen a korlátokon, vagy tegyen szabaddá több csúszkát.");
        };
        break;
    }
    return std::nullopt;
}

void AimDialog::kereses() {
    if (searching()) return;
    std::function<QString()> refusal;
    const std::optional<aim::SearchInput> input = readInput(refusal);
    solutionTable->clearSolutions();
    result_ = {};
    if (!input) {
        say(refusal);
        updateButtons();
        return;
    }
    input_ = *input;
    say([] { return tr("Keresés…"); });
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
    say([] { return tr("A keresés megszakítva."); });
    updateButtons();
}

void AimDialog::reject() {
    stopSearch();
    QDialog::reject();
}

void AimDialog::showResult() {
    progress->setValue(progressSteps);
    solutionTable->showSolutions(result_.solutions);
    form_.aimAnswers.clear();
    for (const aim::Solution& s : result_.solutions)
        if (s.success) form_.aimAnswers.push_back(aim::withLaunchBars(input_.start, s.bars));
    say([this] { return resultMessage(); });
    updateButtons();
}

QString AimDialog::missText(const aim::Solution& s) {
    const auto why = [](aim::MissReason reason, double miss, int bounces) -> QString {
        switch (reason) {
        case aim::MissReason::None:
            break;
        case aim::MissReason::OffBy:
            return tr("%1 m-re a céltól").arg(fixedText(miss, 2));
        case aim::MissReason::Bounced:
            return tr("%n pattanás", nullptr, bounces);
        case aim::MissReason::Wall:
            return tr("megállította a sorfal");
        case aim::MissReason::NoGoalLine:
            return tr("nem ért a gólvonalig");
        case aim::MissReason::NoHit:
            return tr("nem találta el a célpontot");
        }
        return {};
    };
    if (s.why != aim::MissReason::None) return why(s.why, s.miss, s.bounces);
    // It succeeded at the settings' step only.
    return tr("%1 ms-os lépéssel: %2")
        .arg(aim::fineStepMs)
        .arg(why(s.fine.why, s.fine.miss, s.fine.bounces));
}

QString AimDialog::resultMessage() const {
    QString text;
    if (result_.found())
        text = tr("%n megoldás, a legjobb elöl.", nullptr, int(result_.solutions.size()));
    else if (!result_.solutions.empty())
        text = tr("Nincs megoldás; a legközelebbi próbálkozás (%1):")
                   .arg(missText(result_.solutions.front()));
    else
        text = tr("Nincs megoldás.");
    if (result_.startOutsideLimits) {
        const sim::Vec3 v = sim::launchVelocity(input_.start), w = sim::launchSpin(input_.start);
        text = tr("A mostani indítás (%1 m/s, %2 1/s) a korlátokon kívül esik; a keresés a "
                  "korlátokon belül keresett. %3")
                   .arg(fixedText(sim::norm(v), 1), fixedText(sim::norm(w), 0), text);
    }
    return text;
}

void AimDialog::alkalmaz() {
    const int chosen = solutionTable->chosenSolution();
    if (searching() || chosen < 0 || chosen >= int(result_.solutions.size())) return;
    form_.applyLaunch(
        aim::withLaunchBars(input_.start, result_.solutions[std::size_t(chosen)].bars));
    accept();
}

void AimDialog::updateButtons() {
    const bool busy = searching();
    keresesButton->setEnabled(!busy);
    megseButton->setEnabled(busy);
    alkalmazButton->setEnabled(!busy && solutionTable->chosenSolution() >= 0);
    for (QCheckBox* box : freeBars)
        box->setEnabled(!busy);
    // Tolerance and bounces are the goal mouth's; a hit in the box is a hit.
    const bool pitch = sim::pitchMode(form_.parameters());
    limited->setEnabled(!busy);
    speedLimit->setEnabled(!busy && limited->isChecked());
    spinLimit->setEnabled(!busy && limited->isChecked());
    tolerance->setEnabled(!busy && pitch);
    pattanhat->setEnabled(!busy && pitch);
    quickest->setEnabled(!busy);
    leastChange->setEnabled(!busy);
    mouthBox->setEnabled(!busy);
    placeTarget->setEnabled(!busy);
}

} // namespace panel
