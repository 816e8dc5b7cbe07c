// The window's creation and layout, the about memo and the exit command.
#include "panel/tform1.h"

#include "panel/imageview.h"
#include "panel/ticktimer.h"
#include "view/imagecanvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace panel {

namespace {

enum class Bevel { flat, raised, lowered };

const QString teal = QStringLiteral("#008080");
const QString fuchsia = QStringLiteral("#ff00ff");
const QString olive = QStringLiteral("#808000");
const QString black = QStringLiteral("#000000");

QFrame* makePanel(QWidget* parent, QRect place, Bevel bevel, bool visible) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(place);
    panel->setAutoFillBackground(true);
    switch (bevel) {
    case Bevel::flat:
        panel->setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::raised:
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::lowered:
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(2);
        break;
    }
    panel->setVisible(visible);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

// A panel's title, centred over its rows.
void makeTitle(QFrame* panel, const QString& text) {
    auto* title = makeLabel(panel, text, QRect(0, 4, panel->width(), 14));
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// The bold, coloured caption on the left of a row: a letter, and optionally a
// larger Greek letter with a subscript.
void makeRowCaption(QFrame* panel, int top, const QString& text, const QString& colour) {
    auto* caption = makeLabel(panel, text, QRect(2, top - 2, 22, 16));
    caption->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
}

void makeGreekCaption(QFrame* panel, int top, const QString& letter, int letterPx,
                      const QString& subscript, int subscriptPx, const QString& colour) {
    const QString html = QStringLiteral("<span style=\"font-size:%1px\">%2</span>"
                                        "<span style=\"font-size:%3px\">%4</span>")
                             .arg(letterPx)
                             .arg(letter)
                             .arg(subscriptPx)
                             .arg(subscript);
    auto* caption = makeLabel(panel, html, QRect(2, top - 8, 22, 24));
    caption->setTextFormat(Qt::RichText);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    caption->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
}

struct Range {
    int min, max, position, largeChange;
};

QScrollBar* makeBar(QWidget* parent, QRect place, Range range) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setGeometry(place);
    bar->setRange(range.min, range.max);
    bar->setValue(range.position);
    bar->setSingleStep(1);
    bar->setPageStep(range.largeChange);
    return bar;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, int top, bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(12, top, 80, 20);
    button->setEnabled(enabled);
    return button;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), tracks_(std::make_unique<sim::TrackStore>()) {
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
        return QMessageBox::question(this, QStringLiteral("Megerősítés"),
                                     QStringLiteral("Valóban ki akar lépni a programból?"),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    quitApplication = [] { QCoreApplication::quit(); };

    Timer1 = new TickTimer(this);
    Timer1->setInterval(40);
    Timer1->onTimer = [this] { timer(); };

    // Children created later lie above earlier ones: the picture at the
    // bottom, the about memo over it, the two side panels on top.
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Image = new ImageView(client);
    Image->setGeometry(105, 0, 217, 185);
    Image->picture = [this]() -> const QImage* {
        drawPendingFrame();
        return canvas_ ? &canvas_->image() : nullptr;
    };
    Image->refreshFrame = [this] { return refreshPicture(); };
    createMemo();
    createPanels();
    createOutcomeLabel();
    createValueLabels();
    createMenu();
    createAimCommand();
    createPlots();
    connectBars();
    connectViewMouse();
    createShortcuts();
    connectExamples();
    installFileSeams();
    connectFileCommands();
    createPlaybackControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createMemo() {
    Memo1 = new QTextEdit(centralWidget());
    Memo1->setGeometry(106, 1, 169, 177);
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setStyleSheet(QStringLiteral("QTextEdit { background-color: #c0c0c0; }"));
    const QStringList lines = {
        QString(),
        QStringLiteral("Készítette:"),
        QString(),
        QStringLiteral("a Csavarlabda fejlesztői"),
        QString(),
        QStringLiteral("a Csavarlabda projekt"),
        QStringLiteral("a projekt nyilvános tárolója"),
        QString(),
        QStringLiteral("E-mail: "),
        QStringLiteral("a projekt hibajegykezelőjén át"),
    };
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    Memo1->viewport()->installEventFilter(this);
    Memo1->hide();
}

void TForm1::createPanels() {
    createLeftPanel();
    createRightPanel();
}

void TForm1::createLeftPanel() {
    Panel9 = makePanel(centralWidget(), QRect(0, 0, 106, 863), Bevel::lowered, true);

    startpanel = makePanel(Panel9, QRect(2, 1, 104, 90), Bevel::flat, true);
    start = makeButton(startpanel, QStringLiteral("Beállítások"), 4, true);
    stop = makeButton(startpanel, QStringLiteral("Stop"), 24, false);
    tovabb = makeButton(startpanel, QStringLiteral("Tovább"), 44, false);
    ujraindit = makeButton(startpanel, QStringLiteral("Indít"), 64, false);
    connect(start, &QPushButton::clicked, this, [this] { startClick(); });
    connect(stop, &QPushButton::clicked, this, [this] { stopClick(); });
    connect(tovabb, &QPushButton::clicked, this, [this] { tovabbClick(); });
    connect(ujraindit, &QPushButton::clicked, this, [this] { ujrainditClick(); });

    Panel8 = makePanel(Panel9, QRect(2, 92, 104, 58), Bevel::flat, false);
    makeLabel(Panel8, QStringLiteral("Időlépés"), QRect(6, 4, 90, 14));
    idolepes = makeBar(Panel8, QRect(6, 22, 90, 12), {1, 25, 25, 5});
    Label22 = makeLabel(Panel8, QStringLiteral("Iterációszám=0"), QRect(6, 41, 96, 14));

    Panel2 = makePanel(Panel9, QRect(2, 151, 104, 56), Bevel::raised, false);
    makeLabel(Panel2, QStringLiteral("Képfrissítés"), QRect(7, 3, 90, 14));
    makeLabel(Panel2, QStringLiteral("periódusideje"), QRect(7, 16, 90, 14));
    timerido = makeBar(Panel2, QRect(7, 34, 90, 12), {1, 50, 10, 1});

    Panel1 = makePanel(Panel9, QRect(2, 208, 104, 155), Bevel::flat, false);
    makeLabel(Panel1, QStringLiteral("z körüli forgatás"), QRect(7, 3, 94, 14));
    Zbeta = makeBar(Panel1, QRect(7, 18, 90, 12), {0, 360, 75, 5});
    makeLabel(Panel1, QStringLiteral("z tengely döntés"), QRect(7, 38, 94, 14));
    Xalfa = makeBar(Panel1, QRect(7, 53, 90, 12), {0, 90, 15, 5});
    makeLabel(Panel1, QStringLiteral("Távolít        Közelít"), QRect(7, 73, 94, 14));
    nagyitas = makeBar(Panel1, QRect(7, 88, 90, 12), {15, 75, 30, 1});
    makeLabel(Panel1, QStringLiteral("Lépték"), QRect(7, 108, 94, 14));
    leptek = makeBar(Panel1, QRect(7, 123, 90, 12), {1, 400, 100, 10});

    Panel15 = makePanel(Panel9, QRect(2, 364, 104, 165), Bevel::raised, false);
    Label40 = makeLabel(Panel15, QStringLiteral("v= 0 m/s"), QRect(20, 13, 84, 14));
    Label40->setToolTip(QStringLiteral("A labda sebességének nagysága"));
    Label41 = makeLabel(Panel15, QStringLiteral("a= 0 m/s2"), QRect(20, 43, 84, 14));
    Label41->setToolTip(QStringLiteral("A labda gyorsulásának nagysága"));
    Label44 = makeLabel(Panel15, QStringLiteral("ω="), QRect(20, 76, 18, 14));
    Label44->setToolTip(QStringLiteral("A labda szögsebességének nagysága"));
    Label46 = makeLabel(Panel15, QStringLiteral("0 1/s"), QRect(38, 77, 66, 14));
    Label46->setToolTip(QStringLiteral("A labda szögsebességének nagysága"));
    Label42 = makeLabel(Panel15, QStringLiteral("β="), QRect(20, 107, 17, 14));
    Label42->setToolTip(QStringLiteral("A labda szöglassulásának nagysága"));
    Label45 = makeLabel(Panel15, QStringLiteral("0 1/s2"), QRect(37, 108, 67, 14));
    Label45->setToolTip(QStringLiteral("A labda szöglassulásának nagysága"));
    Label48 = makeLabel(Panel15, QStringLiteral("d= 0 m"), QRect(20, 139, 84, 14));
    Label48->setToolTip(QStringLiteral("A labda távolsága az alapvonal (a kapu) közepétől"));

    sorfalpanel = makePanel(Panel9, QRect(2, 530, 104, 87), Bevel::flat, false);
    makeLabel(sorfalpanel, QStringLiteral("Sorfal létszáma"), QRect(7, 4, 94, 14));
    sorfalszam = makeBar(sorfalpanel, QRect(7, 20, 90, 12), {1, 10, 3, 1});
    makeLabel(sorfalpanel, QStringLiteral("Sorfal eltolása"), QRect(7, 44, 94, 14));
    sorfaleltolas = makeBar(sorfalpanel, QRect(7, 60, 90, 12), {0, 20, 10, 1});
}

void TForm1::createRightPanel() {
    Panel11 = makePanel(centralWidget(), QRect(668, 0, 106, 863), Bevel::lowered, true);

    // Every triple: the teal X row drives the y component, the fuchsia Y row
    // the x component, the olive Z row z, as the box's edges are coloured.
    const auto barAt = [](QFrame* panel, int left, int top, Range range) {
        return makeBar(panel, QRect(left, top, 75, 12), range);
    };

    Panel7 = makePanel(Panel11, QRect(2, 0, 104, 81), Bevel::flat, false);
    makeTitle(Panel7, QStringLiteral("Kezdőhelyzet"));
    makeRowCaption(Panel7, 25, QStringLiteral("X0"), teal);
    y0 = barAt(Panel7, 24, 25, {0, 400, 200, 10});
    makeRowCaption(Panel7, 43, QStringLiteral("Y0"), fuchsia);
    x0 = barAt(Panel7, 24, 43, {40, 360, 200, 10});
    makeRowCaption(Panel7, 61, QStringLiteral("Z0"), olive);
    z0 = barAt(Panel7, 24, 61, {0, 400, 200, 10});

    Panel5 = makePanel(Panel11, QRect(2, 81, 104, 81), Bevel::flat, false);
    makeTitle(Panel5, QStringLiteral("Kezdősebesség"));
    makeRowCaption(Panel5, 25, QStringLiteral("Vox"), teal);
    vy0 = barAt(Panel5, 25, 25, {0, 100, 50, 5});
    makeRowCaption(Panel5, 43, QStringLiteral("Voy"), fuchsia);
    vx0 = barAt(Panel5, 25, 43, {0, 100, 50, 5});
    makeRowCaption(Panel5, 61, QStringLiteral("Voz"), olive);
    vz0 = barAt(Panel5, 25, 61, {50, 100, 50, 5});

    Panel3 = makePanel(Panel11, QRect(2, 163, 104, 81), Bevel::flat, false);
    makeTitle(Panel3, QStringLiteral("Kezdő szögsebesség"));
    makeGreekCaption(Panel3, 25, QStringLiteral("ω"), 16, QStringLiteral("x"), 11, teal);
    w0y = barAt(Panel3, 24, 25, {0, 200, 100, 5});
    makeGreekCaption(Panel3, 44, QStringLiteral("ω"), 16, QStringLiteral("y"), 11, fuchsia);
    w0x = barAt(Panel3, 24, 44, {0, 200, 100, 5});
    makeGreekCaption(Panel3, 62, QStringLiteral("ω"), 16, QStringLiteral("z"), 11, olive);
    w0z = barAt(Panel3, 24, 62, {0, 200, 100, 5});

    Panel4 = makePanel(Panel11, QRect(2, 245, 104, 81), Bevel::flat, false);
    makeTitle(Panel4, QStringLiteral("Szélsebesség"));
    makeRowCaption(Panel4, 25, QStringLiteral("Vx"), teal);
    vszely = barAt(Panel4, 24, 25, {0, 100, 50, 5});
    makeRowCaption(Panel4, 43, QStringLiteral("Vy"), fuchsia);
    vszelx = barAt(Panel4, 24, 43, {0, 100, 50, 5});
    makeRowCaption(Panel4, 61, QStringLiteral("Vz"), olive);
    vszelz = barAt(Panel4, 24, 61, {0, 100, 50, 5});

    Panel6 = makePanel(Panel11, QRect(2, 327, 104, 45), Bevel::flat, false);
    makeTitle(Panel6, QStringLiteral("Közeg sűrűsége"));
    makeGreekCaption(Panel6, 25, QStringLiteral("ρ"), 16, QStringLiteral("k"), 11, black);
    kozegsuruseg = barAt(Panel6, 24, 25, {0, 1000, 129, 10});

    Panel16 = makePanel(Panel11, QRect(2, 373, 104, 45), Bevel::raised, false);
    makeTitle(Panel16, QStringLiteral("Labda sűrűsége"));
    makeGreekCaption(Panel16, 25, QStringLiteral("ρ"), 16, QString(), 11, black);
    labdasuruseg = barAt(Panel16, 24, 25, {1, 1000, 75, 10});

    Panel17 = makePanel(Panel11, QRect(2, 419, 104, 45), Bevel::raised, false);
    makeTitle(Panel17, QStringLiteral("Labda sugara"));
    makeRowCaption(Panel17, 25, QStringLiteral("R"), black);
    sugar = barAt(Panel17, 24, 25, {1, 100, 11, 5});

    Panel12 = makePanel(Panel11, QRect(2, 465, 104, 45), Bevel::raised, false);
    makeTitle(Panel12, QStringLiteral("Magnus tényező"));
    makeGreekCaption(Panel12, 25, QStringLiteral("κ"), 19, QStringLiteral("M"), 8, black);
    kmagnus = barAt(Panel12, 24, 25, {0, 10, 5, 1});

    celpanel = makePanel(Panel11, QRect(2, 511, 104, 81), Bevel::flat, false);
    makeTitle(celpanel, QStringLiteral("Célpont helye"));
    makeRowCaption(celpanel, 25, QStringLiteral("X0"), teal);
    y0cel = barAt(celpanel, 24, 25, {0, 400, 200, 10});
    makeRowCaption(celpanel, 43, QStringLiteral("Y0"), fuchsia);
    x0cel = barAt(celpanel, 24, 43, {0, 400, 200, 10});
    makeRowCaption(celpanel, 61, QStringLiteral("Z0"), olive);
    z0cel = barAt(celpanel, 24, 61, {0, 400, 0, 10});
}

QAction* TForm1::addItem(QMenu* menu, const QString& caption, void (TForm1::*handler)()) {
    QAction* item = menu->addAction(caption);
    // Qt flips a checkable item's mark before it reports the click; the
    // handlers decide the marks themselves, so the flip is taken back first.
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item, handler] {
        item->setChecked(!item->isChecked());
        if (handler) (this->*handler)();
    });
    return item;
}

void TForm1::createMenu() {
    QMenuBar* bar = menuBar();

    fajlMenu = bar->addMenu(QStringLiteral("Fájl"));
    fajl = fajlMenu->menuAction();
    kepmentes = fajlMenu->addAction(QStringLiteral("Kép mentése"));
    palyaadatmentes = fajlMenu->addAction(QStringLiteral("Pályaadatok mentése"));
    adatmentes = fajlMenu->addAction(QStringLiteral("Beállítások mentése"));
    adatbeolvasas = fajlMenu->addAction(QStringLiteral("Adatok beolvasása"));

    abrazolasmodMenu = bar->addMenu(QStringLiteral("Ábrázolás"));
    abrazolasmod = abrazolasmodMenu->menuAction();
    focipalya =
        addItem(abrazolasmodMenu, QStringLiteral("Focipálya és kapu"), &TForm1::focipalyaClick);
    sorfal = addItem(abrazolasmodMenu, QStringLiteral("Sorfal"), &TForm1::sorfalClick);
    segedvonalak = addItem(abrazolasmodMenu, QStringLiteral("Kezdőpont-kapufa vonalak"),
                           &TForm1::segedvonalakClick);
    palya = addItem(abrazolasmodMenu, QStringLiteral("Labda pályája"), &TForm1::palyaClick);
    labda = addItem(abrazolasmodMenu, QStringLiteral("Labda"), &TForm1::labdaClick);
    befoglalokocka =
        addItem(abrazolasmodMenu, QStringLiteral("Térben"), &TForm1::befoglalokockaClick);
    tengelyek = addItem(abrazolasmodMenu, QStringLiteral("Tengelyek"), &TForm1::tengelyekClick);
    celpont = addItem(abrazolasmodMenu, QStringLiteral("Célpont"), &TForm1::celpontClick);
    sebessegvektor = addItem(abrazolasmodMenu, QStringLiteral("Sebességvektor iránya"),
                             &TForm1::sebessegvektorClick);
    forgastengely = addItem(abrazolasmodMenu, QStringLiteral("Szögsebességvektor iránya"),
                            &TForm1::forgastengelyClick);
    szelirany =
        addItem(abrazolasmodMenu, QStringLiteral("Szélsebesség iránya"), &TForm1::szeliranyClick);
    focipalya->setChecked(true);
    palya->setChecked(true);
    labda->setChecked(true);
    tengelyek->setVisible(false);
    celpont->setVisible(false);

    peldakMenu = bar->addMenu(QStringLiteral("Példák"));
    peldak = peldakMenu->menuAction();
    alap = peldakMenu->addAction(QStringLiteral("Alapértékek visszaállítása"));
    connect(alap, &QAction::triggered, this, [this] { alapClick(); });
    // The examples' handlers are connected where the examples are defined.
    Foci1 = addItem(peldakMenu, QStringLiteral("Foci 1"), nullptr);
    Foci2 = addItem(peldakMenu, QStringLiteral("Foci 2"), nullptr);
    Foci3 = addItem(peldakMenu, QStringLiteral("Foci 3"), nullptr);
    terben1 = addItem(peldakMenu, QStringLiteral("Térben1"), nullptr);
    terben2 = addItem(peldakMenu, QStringLiteral("Térben 2"), nullptr);
    terben3 = addItem(peldakMenu, QStringLiteral("Térben 3"), nullptr);
    alap->setVisible(false);
    terben1->setVisible(false);
    terben2->setVisible(false);
    terben3->setVisible(false);

    tarolas = bar->addAction(QStringLiteral("Labdapálya tárolása"));
    connect(tarolas, &QAction::triggered, this, [this] { tarolasClick(); });
    torol = bar->addAction(QStringLiteral("Labdapályák törlése"));
    connect(torol, &QAction::triggered, this, [this] { torolClick(); });
    nevjegy = bar->addAction(QStringLiteral("Névjegy"));
    connect(nevjegy, &QAction::triggered, this, [this] { nevjegyClick(); });
    kilepes = bar->addAction(QStringLiteral("Kilépés a programból"));
    connect(kilepes, &QAction::triggered, this, [this] { kilepesClick(); });

    // Until "Beállítások" the exit command is the only item on the bar.
    for (QAction* item : {fajl, abrazolasmod, peldak, tarolas, torol, nevjegy})
        item->setVisible(false);
}

void TForm1::FormCreate() {
    tracks_->track = 1;
    frameState_.drawtrack = 1;
    // unitspermetre and the box centre follow from leptek and the world box.
    Timer1->setInterval(timerido->value());
    // The program starts on the pitch: the ball lies on the ground and the
    // wind has no vertical part.
    z0->setEnabled(false);
    vszelz->setEnabled(false);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && pos() != QPoint(0, 0))
        move(0, 0);
    // The picture covers the whole window; the window has no frame, so its
    // outer size is its size, which includes the menu bar: the lowest strip of
    // the picture, as high as the menu bar, lies below the visible area.
    drawPendingFrame(); // the frame asked for keeps the centre it was asked with
    const QSize area = pictureArea();
    const int width = area.width();
    const int height = area.height();
    Image->setGeometry(0, 0, width, height);
    // Its last pixel column lies just beyond the window's edge.
    Panel11->setGeometry(width + 1 - Panel11->width(), Panel11->y(), Panel11->width(), height);
    frameState_.view.cx = width / 2;
    frameState_.view.cy = height / 2;
}

void TForm1::nevjegyClick() {
    Memo1->move(Panel9->width(), Memo1->y()); // just right of the left panel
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

char TForm1::decimalSeparator() const {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

} // namespace panel
