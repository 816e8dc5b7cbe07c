// The window's making (its parts, its menus), its resize, the about memo and
// the exit command.
#include "panel/tform1.h"

#include "sim/realball.h"

#include "measured/placedflight.h"

#include "panel/eventwatcher.h"
#include "panel/imageview.h"
#include "panel/leftpanel.h"
#include "panel/panelwidgets.h"
#include "panel/picturepresenter.h"
#include "panel/plotsdock.h"
#include "panel/screenpacer.h"
#include "panel/settingspanel.h"
#include "panel/sidescroller.h"
#include "panel/textforms.h"
#include "panel/ticktimer.h"
#include "panel/translatedtexts.h"
#include "panel/videocommand.h"
#include "panel/weatherdialog.h"
#include "session/bars.h"
#include "sim/goal.h"
#include "sim/world.h"
#include "view/imagecanvas.h"
#include "view/projection.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <climits>

namespace panel {

namespace {

// A submenu of the menu bar with a translated title.
QMenu* addSubmenu(QMenuBar* bar, const char* source) {
    QMenu* menu = bar->addMenu(QString());
    translateWindowText(menu->menuAction(), "text", source);
    return menu;
}

// A menu item or a command of the menu bar with a translated caption.
QAction* addCommand(QWidget* menu, const char* source) {
    auto* item = new QAction(menu);
    translateWindowText(item, "text", source);
    menu->addAction(item);
    return item;
}

// On the pitch the goal stands well to one side of the box's centre in the
// picture. Where the open part of the picture is too narrow for the scene
// about its middle (a small screen with the plots open), the centre moves
// sideways just so far that the goal's posts and the launch point are in it;
// where it is wide enough, or too narrow even for them, it stays in the middle.
QPoint keepGoalInView(QPoint centre, const QRect& open, const sim::Parameters& p,
                      const sim::Slot& flight) {
    if (!sim::pitchMode(p)) return centre;
    view::ViewState view;
    view::setView(view, p);
    int lo = INT_MAX, hi = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    const auto take = [&](double a, double b, double c) {
        const view::ScreenPoint at = view::projectpoint(view, a, b, c);
        if (view::isHidden(at)) return;
        lo = std::min(lo, at.x);
        hi = std::max(hi, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    };
    for (const double side : {sim::goalHalfWidth, -sim::goalHalfWidth})
        for (const double up : {0.0, -sim::goalHeight})
            take(side, sim::goalLineY - sim::center, up);
    if (flight.stepcount >= 1)
        take(flight.trackx[1] - sim::center, flight.tracky[1] - sim::center,
             sim::center - flight.trackz[1]);
    constexpr int margin = 6;
    // Along one side: the middle, or moved just so far that lo..hi is inside from..to.
    const auto keep = [](int middle, int lo, int hi, int from, int to) {
        if (lo > hi || hi - lo + 2 * margin > to - from) return middle;
        if (middle + lo < from + margin) return from + margin - lo;
        if (middle + hi > to - margin) return to - margin - hi;
        return middle;
    };
    return {keep(centre.x(), lo, hi, open.left(), open.right()),
            keep(centre.y(), top, bottom, open.top(), open.bottom())};
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), textForms_(std::make_unique<TextForms>()) {
    textForms_->translate();
    setWindowTitle(QStringLiteral("Csavarlabda"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QFont sans = font();
    // Liberation Sans has the metrics of the narrow sans the panels were laid out for.
    sans.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    sans.setStyleHint(QFont::SansSerif);
    sans.setPixelSize(11);
    setFont(sans);

    confirmExit = [this] {
        return QMessageBox::question(
                   this, tr("Megerősítés"), tr("Valóban ki akar lépni a programból?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    quitApplication = [] { QCoreApplication::quit(); };

    Timer1 = new TickTimer(this);
    Timer1->setInterval(40);
    Timer1->onTimer = [this] { timer(); };

    // Children created later lie above earlier ones: the picture at the
    // bottom, the about memo over it, the two side panels on top.
    auto* client = new QWidget(this);
    setCentralWidget(client);
    PictureInputs inputs;
    inputs.parameters = [this] { return parameters(); };
    inputs.displayOptions = [this] { return displayOptions(); };
    inputs.comparisons = [this] {
        updateComparisons();
        return comparisons();
    };
    inputs.ticking = [this] { return Timer1->isRunning(); };
    inputs.frameDrawn = [this] {
        if (plotsDock) plotsDock->refreshSoon();
    };
    picture_ = std::make_unique<PicturePresenter>(this, client, session_, std::move(inputs));
    Image = picture_->view();
    Image->setGeometry(105, 0, 217, 185);
    Timer1->onRunning = [this](bool running) {
        picture_->pacer().setHolding(running);
        if (illesztes) updateMeasuredCommands(); // the fit waits while a flight runs
    };
    createMemo();
    createPanels();
    left->addOutcomeLine();
    bindBars();
    createValueLabels();
    createMenu();
    createAimCommand();
    createMapCommand();
    createMeasuredCommands();
    createPlots();
    connectViewMouse();
    createShortcuts();
    connectExamples();
    installFileSeams();
    connectFileCommands();
    videoCommand = new VideoCommand(this);
    createPlaybackControls();
    createClassroomOptions();
    FormCreate();
    createLanguageMenu();
}

TForm1::~TForm1() {
    // The picture goes first of the members, finishing a frame in hand before
    // anything it reads goes.
    // The children outlive this body: a dock hidden or a panel resized while
    // QWidget takes them down must not call back into a window that is gone.
    if (plotsDock) plotsDock->disconnect(this);
    // The panels are hidden as the window goes: the picture is gone by then.
    qDeleteAll(panelWatchers_);
}

void TForm1::createMemo() {
    Memo1 = new QTextEdit(centralWidget());
    Memo1->setGeometry(106, 1, 300, 330); // the credits, the version, the licence and a summary
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setStyleSheet(QStringLiteral("QTextEdit { background-color: #c0c0c0; }"));
    fillMemo();
    Memo1->viewport()->installEventFilter(this);
    Memo1->hide();
}

void TForm1::fillMemo() {
    const QStringList lines = {
        QString(),
        tr("Készítette:"),
        QString(),
        tr("a Csavarlabda fejlesztői"),
        QString(),
        tr("a Csavarlabda projekt"),
        tr("a projekt nyilvános tárolója"),
        QString(),
        tr("E-mail: "),
        tr("a projekt hibajegykezelőjén át"),
        QString(),
        tr("Változat: %1").arg(QStringLiteral(CSAVARLABDA_VERSION)),
        QStringLiteral(CSAVARLABDA_LICENSE).isEmpty()
            ? tr("Licenc: a projekt tárolójában megadott feltételek szerint")
            : tr("Licenc: %1").arg(QStringLiteral(CSAVARLABDA_LICENSE)),
        QString(),
        tr("A Csavarlabda egy pörgő labda repülését szimulálja közegben (közegellenállás, "
           "Magnus-erő, a pörgés lassulása, pattanások), és térhatású képen mutatja: "
           "szabadrúgást a focipályán vagy repülést egy dobozban. A pálya, a sebesség és a "
           "pörgés grafikonon is látható, a pályák menthetők, és a program megkeresi a "
           "célba találó rúgást is."),
    };
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

void TForm1::createPanels() {
    left = new LeftPanel(centralWidget(), *textForms_, this);
    connect(left->start, &QPushButton::clicked, this, [this] { startClick(); });
    connect(left->stop, &QPushButton::clicked, this, [this] { stopClick(); });
    connect(left->tovabb, &QPushButton::clicked, this, [this] { tovabbClick(); });
    connect(left->ujraindit, &QPushButton::clicked, this, [this] { ujrainditClick(); });
    settings = new SettingsPanel(centralWidget(), this);
    leftScroller = new SideScroller(left->Panel9, SideScroller::Side::Left, centralWidget());
    rightScroller = new SideScroller(settings->Panel11, SideScroller::Side::Right, centralWidget());
    // A side panel shown or hidden uncovers or covers a part of the picture:
    // the scene keeps to the middle of what is left.
    for (QFrame* side : {left->Panel9, settings->Panel11}) {
        panelWatchers_.push_back(new EventWatcher(this, {QEvent::Show, QEvent::Hide}, [this] {
            // The plots give the scene back its room, or take what it no longer needs.
            if (plotsDock) plotsDock->fitToWindow();
            centreScene();
        }));
        side->installEventFilter(panelWatchers_.back());
    }
}

QAction* TForm1::addItem(QMenu* menu, const char* caption, void (TForm1::*handler)()) {
    QAction* item = addCommand(menu, caption);
    // Qt flips a checkable item's mark before it reports the click; the
    // handlers decide the marks themselves, so the flip is taken back first.
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item, handler] {
        item->setChecked(!item->isChecked());
        if (handler) (this->*handler)();
    });
    return item;
}

QAction* TForm1::addRememberedOption(QMenu* menu, const char* caption, const QString& key) {
    QAction* item = addCommand(menu, caption);
    item->setCheckable(true);
    item->setChecked(QSettings().value(key, false).toBool());
    connect(item, &QAction::triggered, this, [this, key](bool checked) {
        QSettings().setValue(key, checked);
        rajzolasvezerlo();
    });
    return item;
}

void TForm1::createAirMenu() {
    abrazolasmodMenu->addSeparator();
    legellenallasMenu = abrazolasmodMenu->addMenu(QString());
    translateWindowText(legellenallasMenu->menuAction(), "text", QT_TR_NOOP("Légellenállás"));
    const auto add = [this](const char* caption, session::AirSettingId id, int value) {
        QAction* item = addCommand(legellenallasMenu, caption);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, id, value] { setAirChoice(id, value); });
        airItems_.push_back({item, id, value});
    };
    add(QT_TR_NOOP("tankönyvi"), session::AirSettingId::air, 0);
    add(QT_TR_NOOP("valósághű labda"), session::AirSettingId::air, 1);
    legellenallasMenu->addSeparator();
    for (const sim::BallKind& kind : sim::ballKinds())
        add(kind.caption, session::AirSettingId::ball, int(kind.type));
    legellenallasMenu->addSeparator();
    add(QT_TR_NOOP("Pörgés lassulása"), session::AirSettingId::spinDecay, 1);
    idojaras = addCommand(legellenallasMenu, QT_TR_NOOP("Időjárás…"));
    connect(idojaras, &QAction::triggered, this, [this] { idojarasClick(); });
}

void TForm1::setAirChoice(session::AirSettingId id, int value) {
    // The spin's decay is an on/off item: a click turns it the other way.
    if (id == session::AirSettingId::spinDecay) value = model_.air(id) == 1 ? 0 : 1;
    session::Settings next = model_;
    next.setAir(id, value);
    takeAirSettings(next);
}

void TForm1::takeAirSettings(const session::Settings& next) {
    if (!(next == model_)) bars_->take(next);
    // Qt has turned a clicked item's mark over: the marks are the model's.
    showMarks();
    rajzolasvezerlo();
}

void TForm1::idojarasClick() {
    if (!weatherDialog) weatherDialog = new WeatherDialog(*this);
    weatherDialog->prepare();
    weatherDialog->open();
}

void TForm1::createMenu() {
    QMenuBar* bar = menuBar();

    fajlMenu = addSubmenu(bar, QT_TR_NOOP("Fájl"));
    fajl = fajlMenu->menuAction();
    kepmentes = addCommand(fajlMenu, QT_TR_NOOP("Kép mentése"));
    palyaadatmentes = addCommand(fajlMenu, QT_TR_NOOP("Pályaadatok mentése"));
    adatmentes = addCommand(fajlMenu, QT_TR_NOOP("Beállítások mentése"));
    adatbeolvasas = addCommand(fajlMenu, QT_TR_NOOP("Adatok beolvasása"));

    abrazolasmodMenu = addSubmenu(bar, QT_TR_NOOP("Ábrázolás"));
    abrazolasmod = abrazolasmodMenu->menuAction();
    focipalya = addItem(abrazolasmodMenu, QT_TR_NOOP("Focipálya és kapu"), &TForm1::focipalyaClick);
    sorfal = addItem(abrazolasmodMenu, QT_TR_NOOP("Sorfal"), &TForm1::sorfalClick);
    segedvonalak = addItem(abrazolasmodMenu, QT_TR_NOOP("Kezdőpont-kapufa vonalak"),
                           &TForm1::segedvonalakClick);
    palya = addItem(abrazolasmodMenu, QT_TR_NOOP("Labda pályája"), &TForm1::palyaClick);
    labda = addItem(abrazolasmodMenu, QT_TR_NOOP("Labda"), &TForm1::labdaClick);
    befoglalokocka = addItem(abrazolasmodMenu, QT_TR_NOOP("Térben"), &TForm1::befoglalokockaClick);
    tengelyek = addItem(abrazolasmodMenu, QT_TR_NOOP("Tengelyek"), &TForm1::tengelyekClick);
    celpont = addItem(abrazolasmodMenu, QT_TR_NOOP("Célpont"), &TForm1::celpontClick);
    sebessegvektor = addItem(abrazolasmodMenu, QT_TR_NOOP("Sebességvektor iránya"),
                             &TForm1::sebessegvektorClick);
    forgastengely = addItem(abrazolasmodMenu, QT_TR_NOOP("Szögsebességvektor iránya"),
                            &TForm1::forgastengelyClick);
    szelirany =
        addItem(abrazolasmodMenu, QT_TR_NOOP("Szélsebesség iránya"), &TForm1::szeliranyClick);
    createAirMenu();
    focipalya->setChecked(true);
    palya->setChecked(true);
    labda->setChecked(true);
    tengelyek->setVisible(false);
    celpont->setVisible(false);

    peldakMenu = addSubmenu(bar, QT_TR_NOOP("Példák"));
    peldak = peldakMenu->menuAction();
    alap = addCommand(peldakMenu, QT_TR_NOOP("Alapértékek visszaállítása"));
    connect(alap, &QAction::triggered, this, [this] { alapClick(); });
    // The examples' handlers are connected where the examples are defined.
    Foci1 = addItem(peldakMenu, QT_TR_NOOP("Foci 1"), nullptr);
    Foci2 = addItem(peldakMenu, QT_TR_NOOP("Foci 2"), nullptr);
    Foci3 = addItem(peldakMenu, QT_TR_NOOP("Foci 3"), nullptr);
    terben1 = addItem(peldakMenu, QT_TR_NOOP("Térben1"), nullptr);
    terben2 = addItem(peldakMenu, QT_TR_NOOP("Térben 2"), nullptr);
    terben3 = addItem(peldakMenu, QT_TR_NOOP("Térben 3"), nullptr);
    alap->setVisible(false);
    terben1->setVisible(false);
    terben2->setVisible(false);
    terben3->setVisible(false);

    tarolas = addCommand(bar, QT_TR_NOOP("Labdapálya tárolása"));
    connect(tarolas, &QAction::triggered, this, [this] { tarolasClick(); });
    torol = addCommand(bar, QT_TR_NOOP("Labdapályák törlése"));
    connect(torol, &QAction::triggered, this, [this] { torolClick(); });
    nevjegy = addCommand(bar, QT_TR_NOOP("Névjegy"));
    connect(nevjegy, &QAction::triggered, this, [this] { nevjegyClick(); });
    kilepes = addCommand(bar, QT_TR_NOOP("Kilépés a programból"));
    connect(kilepes, &QAction::triggered, this, [this] { kilepesClick(); });

    // Until "Beállítások" the exit command is the only item on the bar.
    for (QAction* item : {fajl, abrazolasmod, peldak, tarolas, torol, nevjegy})
        item->setVisible(false);
}

void TForm1::FormCreate() {
    session_.clearKeptFlights();
    // unitspermetre and the box centre follow from leptek and the world box.
    Timer1->setInterval(model_.position(session::BarId::timerido));
    // The program starts on the pitch: the ball lies on the ground and the
    // wind has no vertical part.
    holdPitchBars(true);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && pos() != QPoint(0, 0))
        move(0, 0);
    if (plotsDock) plotsDock->fitToWindow(); // the scene keeps its room beside the plots
    // The picture covers the whole window; the window has no frame, so its
    // outer size is its size, which includes the menu bar: the lowest strip of
    // the picture, as high as the menu bar, lies below the visible area.
    drawPendingFrame(); // the frame asked for keeps the centre it was asked with
    const QSize area = pictureArea();
    const int width = area.width();
    const int height = area.height();
    Image->setGeometry(0, 0, width, height);
    // Its last pixel column lies just beyond the window's edge. It is as high
    // as its rows at least: scrolled up, its lowest rows are still painted.
    settings->Panel11->setGeometry(width + 1 - settings->Panel11->width(), settings->Panel11->y(),
                                   settings->Panel11->width(),
                                   std::max(height, rightScroller->contentHeight()));
    // Whatever of the side panels lies below the window is reached by scrolling.
    for (SideScroller* scroller : {leftScroller, rightScroller})
        scroller->fit(centralWidget()->height());
    // A new bitmap of the new size gets a frame with everything on it.
    const bool resized = picture_->fitTo(width, height);
    layingOut_ = true;
    centreScene();
    layingOut_ = false;
    if (resized || centreMoved_) rajzolasvezerlo();
    centreMoved_ = false;
}

QRect TForm1::uncoveredPicture() const {
    // The picture lies at the central widget's origin; what shows of it is
    // the central widget's area.
    const QWidget* area = centralWidget();
    int from = 0;
    int to = area->width();
    if (!left->Panel9->isHidden()) {
        from = left->Panel9->geometry().right() + 1;
        if (leftScroller->covers()) from = leftScroller->bar()->geometry().right() + 1;
    }
    if (!settings->Panel11->isHidden()) {
        to = std::min(to, settings->Panel11->x());
        if (rightScroller->covers()) to = std::min(to, rightScroller->bar()->x());
    }
    // A window narrower than its panels: the whole picture, as before them.
    if (to - from < 1) return QRect(QPoint(0, 0), area->size());
    return QRect(from, 0, to - from, area->height());
}

void TForm1::centreScene() {
    const QRect open = uncoveredPicture();
    if (Image->hintArea != open) {
        Image->hintArea = open;
        if (!picture_->hasBitmap()) Image->update(); // the first start's hint moves with it
    }
    if (!layingOut_) drawPendingFrame(); // the frame asked for keeps the centre it was asked with
    // Integer halves, as the whole picture's centre was: width div 2 beyond the left edge.
    const QPoint centre =
        keepGoalInView(QPoint(open.x() + open.width() / 2, open.y() + open.height() / 2), open,
                       parameters(), session_.tracks().current());
    // Before the first picture there is nothing to draw again.
    if (!picture_->centreOn(centre) || !picture_->hasBitmap()) return;
    if (layingOut_)
        centreMoved_ = true;
    else
        rajzolasvezerlo();
}

void TForm1::nevjegyClick() {
    Memo1->move(left->Panel9->width(), Memo1->y()); // just right of the left panel
    Memo1->setVisible(Memo1->isHidden());
}

void TForm1::Memo1Click() {
    Memo1->hide();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (Memo1 && watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress) {
        Memo1Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::kilepesClick() {
    if (confirmExit && confirmExit() && quitApplication) quitApplication();
}

} // namespace panel
