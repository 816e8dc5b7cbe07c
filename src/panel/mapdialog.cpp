#include "panel/mapdialog.h"

#include "filereports/filereports.h"
#include "files/diskio.h"
#include "files/extension.h"
#include "mappicture/mappicture.h"
#include "panel/barbinding.h"
#include "panel/numberbox.h"
#include "panel/panelwidgets.h"
#include "panel/tform1.h"
#include "panel/translatedtexts.h"
#include "view/picturefile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace panel {

namespace {

constexpr int progressSteps = 1000;
constexpr const char* barContext = "panel::TForm1"; // the bar table's captions

void translate(QObject* object, const char* property, const char* source) {
    setTranslated(object, property, MapDialog::staticMetaObject.className(), source);
}

QLabel* translatedLabel(QWidget* parent, const char* source) {
    auto* label = new QLabel(parent);
    translate(label, "text", source);
    return label;
}

QPushButton* translatedButton(QWidget* parent, const char* source) {
    auto* button = new QPushButton(parent);
    translate(button, "text", source);
    return button;
}

QColor qcolour(view::Color c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

// ---------------------------------------------------------------- MapView

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setMinimumSize(240, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MapView::showCells(const map::MapRequest& request, const std::vector<map::Cell>& cells) {
    request_ = request;
    picture_ = mappicture::mapPicture(request, cells, 1);
    update();
}

void MapView::setMarks(std::optional<QPointF> current, std::vector<QPointF> answers) {
    if (current == current_ && answers == answers_) return;
    current_ = current;
    answers_ = std::move(answers);
    update();
}

void MapView::setAxisTexts(const QString& across, const QString& acrossLow,
                           const QString& acrossHigh, const QString& down, const QString& downLow,
                           const QString& downHigh) {
    axisTexts_ = {across, acrossLow, acrossHigh, down, downLow, downHigh};
    update();
}

QRect MapView::mapArea() const {
    const int line = fontMetrics().height();
    return rect().adjusted(2 * line + 4, 4, -6, -(2 * line + 6));
}

std::optional<std::pair<int, int>> MapView::cellAt(QPoint point) const {
    const QRect area = mapArea();
    if (picture_.isNull() || !area.contains(point)) return std::nullopt;
    const int column =
        std::clamp(int(double(point.x() - area.left()) * request_.columns / area.width()), 0,
                   request_.columns - 1);
    const int fromTop = std::clamp(
        int(double(point.y() - area.top()) * request_.rows / area.height()), 0, request_.rows - 1);
    return std::pair{column, request_.rows - 1 - fromTop};
}

QPoint MapView::cellCentre(int column, int row) const {
    const QRect area = mapArea();
    const double x = area.left() + (column + 0.5) * area.width() / request_.columns;
    const double y = area.top() + (request_.rows - 1 - row + 0.5) * area.height() / request_.rows;
    return QPoint(int(x), int(y));
}

// A value's place: the cells' middles carry the axis's values.
QPointF MapView::valuePoint(QPointF value) const {
    const QRect area = mapArea();
    const auto place = [](const map::Axis& axis, double v, int count) {
        if (count <= 1) return 0.5;
        return (v - axis.low) / (axis.high - axis.low) * (count - 1) + 0.5;
    };
    const double column = place(request_.across, value.x(), request_.columns);
    const double row = place(request_.down, value.y(), request_.rows);
    return {area.left() + column * area.width() / request_.columns,
            area.bottom() + 1 - row * area.height() / request_.rows};
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = mapArea();
    painter.fillRect(rect(), palette().window());
    if (picture_.isNull()) {
        painter.fillRect(area, Qt::white);
        painter.setPen(Qt::gray);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    painter.drawImage(area, picture_);
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(-1, -1, 0, 0));

    // The axes: the ranges' ends at the corners, the quantities' names in the middle.
    const int line = fontMetrics().height();
    const QRect below(area.left(), area.bottom() + 3, area.width(), line);
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, axisTexts_[1]);
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop, axisTexts_[2]);
    painter.drawText(below.translated(0, line), Qt::AlignHCenter | Qt::AlignTop, axisTexts_[0]);
    painter.save();
    painter.translate(area.left() - 3, area.bottom());
    painter.rotate(-90);
    const QRect beside(0, -line, area.height(), line);
    painter.drawText(beside, Qt::AlignLeft | Qt::AlignBottom, axisTexts_[4]);
    painter.drawText(beside, Qt::AlignRight | Qt::AlignBottom, axisTexts_[5]);
    painter.drawText(beside.translated(0, -line), Qt::AlignHCenter | Qt::AlignBottom,
                     axisTexts_[3]);
    painter.restore();

    // The marks, white under black so that they show on every colour.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    const auto outlined = [&painter](const QPainterPath& path) {
        painter.strokePath(path, QPen(Qt::white, 4));
        painter.strokePath(path, QPen(Qt::black, 2));
    };
    int number = 0;
    for (const QPointF& answer : answers_) {
        const QPointF at = valuePoint(answer);
        QPainterPath diamond;
        diamond.moveTo(at + QPointF(0, -7));
        diamond.lineTo(at + QPointF(7, 0));
        diamond.lineTo(at + QPointF(0, 7));
        diamond.lineTo(at + QPointF(-7, 0));
        diamond.closeSubpath();
        outlined(diamond);
        QPainterPath label;
        label.addText(at + QPointF(9, -6), font(), QString::number(++number));
        painter.strokePath(label, QPen(Qt::white, 3));
        painter.fillPath(label, Qt::black);
    }
    if (current_) {
        const QPointF at = valuePoint(*current_);
        QPainterPath ring;
        ring.addEllipse(at, 8, 8);
        ring.moveTo(at + QPointF(-12, 0));
        ring.lineTo(at + QPointF(-4, 0));
        ring.moveTo(at + QPointF(12, 0));
        ring.lineTo(at + QPointF(4, 0));
        ring.moveTo(at + QPointF(0, -12));
        ring.lineTo(at + QPointF(0, -4));
        ring.moveTo(at + QPointF(0, 12));
        ring.lineTo(at + QPointF(0, 4));
        outlined(ring);
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (hovered) hovered(cellAt(event->position().toPoint()));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto cell = cellAt(event->position().toPoint()); cell && clicked)
        clicked(cell->first, cell->second);
}

void MapView::leaveEvent(QEvent*) {
    if (hovered) hovered(std::nullopt);
}

// ---------------------------------------------------------------- MapDialog

MapDialog::MapDialog(TForm1& form) : QDialog(&form), form_(form) {
    translate(this, "windowTitle", QT_TR_NOOP("Eredménytérkép"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    // The two quantities, their ranges and the grid.
    auto* choice = new QGridLayout;
    const auto axisRow = [&](int row, const char* caption, QComboBox*& quantity,
                             QDoubleSpinBox*& low, QDoubleSpinBox*& high) {
        choice->addWidget(translatedLabel(this, caption), row, 0);
        quantity = new QComboBox(this);
        low = new NumberBox(this);
        high = new NumberBox(this);
        for (QDoubleSpinBox* end : {low, high}) {
            end->setDecimals(2);
            end->setKeyboardTracking(false);
        }
        choice->addWidget(quantity, row, 1);
        choice->addWidget(low, row, 2);
        choice->addWidget(new QLabel(QStringLiteral("–"), this), row, 3);
        choice->addWidget(high, row, 4);
        connect(quantity, &QComboBox::activated, this, [this, quantity] {
            if (const auto q = chosen(quantity)) choose(quantity, *q);
        });
    };
    axisRow(0, QT_TR_NOOP("Vízszintesen:"), acrossQuantity, acrossLow, acrossHigh);
    axisRow(1, QT_TR_NOOP("Függőlegesen:"), downQuantity, downLow, downHigh);
    choice->addWidget(translatedLabel(this, QT_TR_NOOP("Rács:")), 2, 0);
    auto* grid = new QHBoxLayout;
    columns = new QSpinBox(this);
    rows = new QSpinBox(this);
    for (QSpinBox* side : {columns, rows}) {
        side->setRange(1, map::maximumSide);
        side->setValue(map::defaultSide);
    }
    grid->addWidget(columns);
    grid->addWidget(new QLabel(QStringLiteral("×"), this));
    grid->addWidget(rows);
    grid->addStretch();
    choice->addLayout(grid, 2, 1, 1, 4);
    layout->addLayout(choice);

    auto* run = new QHBoxLayout;
    szamitasButton = translatedButton(this, QT_TR_NOOP("Számítás"));
    megseButton = translatedButton(this, QT_TR_NOOP("Mégse"));
    progress = new QProgressBar(this);
    progress->setRange(0, progressSteps);
    progress->setValue(0);
    run->addWidget(szamitasButton);
    run->addWidget(megseButton);
    run->addWidget(progress, 1);
    layout->addLayout(run);
    connect(szamitasButton, &QPushButton::clicked, this, [this] { szamitas(); });
    connect(megseButton, &QPushButton::clicked, this, [this] { megse(); });

    // The map and its legend.
    auto* picture = new QHBoxLayout;
    view = new MapView(this);
    picture->addWidget(view, 1);
    legend = new QWidget(this);
    legendLayout_ = new QVBoxLayout(legend);
    legendLayout_->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(legend, 0, Qt::AlignTop);
    layout->addLayout(picture, 1);
    view->hovered = [this](std::optional<std::pair<int, int>> cell) {
        const QString text = cell ? describeCell(cell->first, cell->second) : QString();
        cellText->setText(text);
        view->setToolTip(text);
    };
    view->clicked = [this](int column, int row) { loadCell(column, row); };

    cellText = new QLabel(this);
    cellText->setMinimumHeight(cellText->fontMetrics().height());
    layout->addWidget(cellText);
    message = new QLabel(this);
    message->setWordWrap(true);
    layout->addWidget(message);

    auto* buttons = new QHBoxLayout;
    pngButton = translatedButton(this, QT_TR_NOOP("Kép mentése…"));
    csvButton = translatedButton(this, QT_TR_NOOP("CSV mentése…"));
    closeButton = translatedButton(this, QT_TR_NOOP("Bezárás"));
    buttons->addWidget(pngButton);
    buttons->addWidget(csvButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    const auto askAndSave = [this](void (MapDialog::*save)(const QString&)) {
        const QString name = form_.saveFileName();
        if (!name.isEmpty()) (this->*save)(name);
    };
    connect(pngButton, &QPushButton::clicked, this,
            [askAndSave] { askAndSave(&MapDialog::savePicture); });
    connect(csvButton, &QPushButton::clicked, this,
            [askAndSave] { askAndSave(&MapDialog::saveCsv); });
    connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });

    // The usual undo key takes a loaded kick back from here too.
    addAction(form_.visszavonas);

    watchTimer_.setInterval(40);
    connect(&watchTimer_, &QTimer::timeout, this, [this] { watch(); });
    connect(&form_, &TForm1::retranslated, this, [this] {
        writeQuantityNames();
        writeLegend();
        cellText->clear();
        message->setText(messageText_ ? messageText_() : QString());
    });
    resize(720, 620);
    updateButtons();
}

MapDialog::~MapDialog() {
    stopMap();
}

std::optional<session::BarId> MapDialog::chosen(const QComboBox* axis) const {
    const QVariant data = axis->currentData();
    if (!data.isValid()) return std::nullopt;
    return session::BarId(data.toInt());
}

QString MapDialog::quantityText(session::BarId bar) const {
    // The bar's title and the symbol of its row, as the settings panel shows them.
    const session::BarRow& row = session::barRow(bar);
    QString caption = QCoreApplication::translate(barContext, row.caption);
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return caption + QLatin1Char(' ') + QString::fromStdString(session::barSymbol(row));
}

QString MapDialog::valueText(session::BarId bar, double value) const {
    return fixedText(value, 2) + unitText(session::barRow(bar).unit);
}

void MapDialog::fillQuantities(bool pitch) {
    // The launch point, the velocity and the spin, each triple's rows in the
    // order of their window axes, as the settings panel shows them.
    const std::vector<const session::BarRow*> rows = session::inWindowOrder(map::mapBars());
    for (QComboBox* axis : {acrossQuantity, downQuantity}) {
        axis->clear();
        for (const session::BarRow* row : rows)
            if (!(pitch && row->heldOnPitch)) axis->addItem(quantityText(row->id), int(row->id));
    }
}

void MapDialog::writeQuantityNames() {
    for (QComboBox* axis : {acrossQuantity, downQuantity})
        for (int i = 0; i < axis->count(); ++i)
            axis->setItemText(i, quantityText(session::BarId(axis->itemData(i).toInt())));
    const map::Axis& a = request_.across;
    const map::Axis& d = request_.down;
    if (!cells_.empty())
        view->setAxisTexts(quantityText(a.bar), valueText(a.bar, a.low), valueText(a.bar, a.high),
                           quantityText(d.bar), valueText(d.bar, d.low), valueText(d.bar, d.high));
}

void MapDialog::choose(QComboBox* axis, session::BarId quantity) {
    const int index = axis->findData(int(quantity));
    if (index < 0) return;
    axis->setCurrentIndex(index);
    QDoubleSpinBox* low = axis == acrossQuantity ? acrossLow : downLow;
    QDoubleSpinBox* high = axis == acrossQuantity ? acrossHigh : downHigh;
    // A sixth of the bar's reach each side of the current value, inside the reach.
    const sim::Parameters p = form_.parameters();
    const map::Range reach = map::quantityRange(p, quantity);
    const session::BarRow& row = session::barRow(quantity);
    const double now = session::barValue(row.id, form_.settingsModel().position(row.id), p.leptek);
    const double half = (reach.high - reach.low) / 6;
    const double from = std::clamp(now - half, reach.low, reach.high - 2 * half);
    for (QDoubleSpinBox* end : {low, high}) {
        end->setRange(reach.low, reach.high);
        // Half a metre for the launch point, a whole unit for the velocity and the spin.
        end->setSingleStep(row.rule == session::PositionRule::BoxMetres ? 0.5 : 1);
        end->setSuffix(unitText(row.unit));
    }
    low->setValue(from);
    high->setValue(from + 2 * half);
}

void MapDialog::prepare() {
    const bool pitch = form_.settingsModel().pitch();
    if (!computing() && preparedPitch_ != pitch) {
        fillQuantities(pitch);
        choose(acrossQuantity, session::BarId::vy0);
        choose(downQuantity, session::BarId::w0z);
        preparedPitch_ = pitch;
    }
    writeLegend();
    writeMarks();
    updateButtons();
    watchTimer_.start();
}

QString MapDialog::endingText(map::Ending ending) {
    const char* source = QT_TR_NOOP("Nincs döntés");
    switch (ending) {
    case map::Ending::None:
        break;
    case map::Ending::Goal:
        source = QT_TR_NOOP("Gól");
        break;
    case map::Ending::Wide:
        source = QT_TR_NOOP("Mellé");
        break;
    case map::Ending::Over:
        source = QT_TR_NOOP("Fölé");
        break;
    case map::Ending::Wall:
        source = QT_TR_NOOP("Sorfalba");
        break;
    case map::Ending::AtRest:
        source = QT_TR_NOOP("Megállt");
        break;
    case map::Ending::Out:
        source = QT_TR_NOOP("Kirepült");
        break;
    case map::Ending::Hit:
        source = QT_TR_NOOP("Célba talált");
        break;
    case map::Ending::FaceXLow:
        source = QT_TR_NOOP("Kirepült: X− lap");
        break;
    case map::Ending::FaceXHigh:
        source = QT_TR_NOOP("Kirepült: X+ lap");
        break;
    case map::Ending::FaceYLow:
        source = QT_TR_NOOP("Kirepült: Y− lap");
        break;
    case map::Ending::FaceYHigh:
        source = QT_TR_NOOP("Kirepült: Y+ lap");
        break;
    case map::Ending::Floor:
        source = QT_TR_NOOP("Kirepült: alsó lap");
        break;
    case map::Ending::Top:
        source = QT_TR_NOOP("Kirepült: felső lap");
        break;
    }
    return tr(source);
}

void MapDialog::writeLegend() {
    while (QLayoutItem* item = legendLayout_->takeAt(0)) {
        if (QLayout* row = item->layout()) {
            while (QLayoutItem* part = row->takeAt(0)) {
                delete part->widget();
                delete part;
            }
        }
        delete item->widget();
        delete item;
    }
    const bool pitch = cells_.empty() ? form_.settingsModel().pitch() : sim::pitchMode(params_);
    for (const map::Ending ending : mappicture::sceneEndings(pitch)) {
        auto* row = new QHBoxLayout;
        QPixmap swatch(14, 14);
        swatch.fill(qcolour(mappicture::endingColour(ending)));
        {
            QPainter frame(&swatch);
            frame.setPen(Qt::black);
            frame.drawRect(0, 0, 13, 13);
        }
        auto* colour = new QLabel(legend);
        colour->setPixmap(swatch);
        auto* name = new QLabel(endingText(ending), legend);
        name->setObjectName(QStringLiteral("legendName"));
        row->addWidget(colour);
        row->addWidget(name);
        row->addStretch();
        legendLayout_->addLayout(row);
    }
    // The marks' meaning.
    auto* current = new QLabel(tr("◎ a mostani beállítás"), legend);
    current->setObjectName(QStringLiteral("legendName"));
    legendLayout_->addWidget(current);
    auto* answers = new QLabel(tr("◇ a célzás válaszai"), legend);
    answers->setObjectName(QStringLiteral("legendName"));
    legendLayout_->addWidget(answers);
}

QStringList MapDialog::legendTexts() const {
    QStringList texts;
    for (int i = 0; i < legendLayout_->count(); ++i) {
        QLayoutItem* item = legendLayout_->itemAt(i);
        if (auto* label = qobject_cast<QLabel*>(item->widget())) texts << label->text();
        if (QLayout* row = item->layout())
            for (int j = 0; j < row->count(); ++j)
                if (auto* label = qobject_cast<QLabel*>(row->itemAt(j)->widget());
                    label && !label->text().isEmpty())
                    texts << label->text();
    }
    return texts;
}

void MapDialog::writeMarks() {
    if (cells_.empty()) {
        view->setMarks(std::nullopt, {});
        return;
    }
    // Marks only where the map still fits: the same scene.
    const session::Settings& model = form_.settingsModel();
    if (model.pitch() != sim::pitchMode(params_)) {
        view->setMarks(std::nullopt, {});
        return;
    }
    const session::BarRow& a = session::barRow(request_.across.bar);
    const session::BarRow& d = session::barRow(request_.down.bar);
    const int leptek = model.position(session::BarId::leptek);
    const QPointF current(session::barValue(a.id, model.position(a.id), leptek),
                          session::barValue(d.id, model.position(d.id), leptek));
    std::vector<QPointF> answers;
    for (const sim::Parameters& answer : form_.aimAnswers)
        answers.emplace_back(session::barValue(a.id, answer.*a.field, answer.leptek),
                             session::barValue(d.id, answer.*d.field, answer.leptek));
    view->setMarks(current, std::move(answers));
}

QString MapDialog::describeCell(int column, int row) const {
    if (cells_.empty() || column < 0 || row < 0 || column >= request_.columns ||
        row >= request_.rows)
        return {};
    const map::Cell& cell =
        cells_[std::size_t(row) * std::size_t(request_.columns) + std::size_t(column)];
    const map::Axis& a = request_.across;
    const map::Axis& d = request_.down;
    const QString values =
        quantityText(a.bar) + QStringLiteral(" = ") +
        valueText(a.bar, map::launchedValue(params_, a, column, request_.columns)) +
        QStringLiteral(", ") + quantityText(d.bar) + QStringLiteral(" = ") +
        valueText(d.bar, map::launchedValue(params_, d, row, request_.rows));
    return values + QStringLiteral(": ") +
           (cell.flown ? endingText(cell.ending) : QStringLiteral("…"));
}

void MapDialog::say(std::function<QString()> text) {
    messageText_ = std::move(text);
    message->setText(messageText_ ? messageText_() : QString());
}

void MapDialog::szamitas() {
    if (computing()) return;
    // The scene changed while the dialog stayed open: its quantities and ranges anew.
    if (preparedPitch_ != form_.settingsModel().pitch()) prepare();
    const auto across = chosen(acrossQuantity);
    const auto down = chosen(downQuantity);
    if (!across || !down) return;
    if (*across == *down) {
        say([] { return tr("Két különböző mennyiséget válasszon."); });
        return;
    }
    map::MapRequest request;
    request.across = {*across, acrossLow->value(), acrossHigh->value()};
    request.down = {*down, downLow->value(), downHigh->value()};
    request.columns = columns->value();
    request.rows = rows->value();
    if (!(request.across.low < request.across.high) || !(request.down.low < request.down.high)) {
        say([] { return tr("A tartomány alsó vége legyen kisebb a felsőnél."); });
        return;
    }
    const sim::Parameters p = form_.parameters();
    if (const std::string problem = map::checkRequest(p, request); !problem.empty()) {
        say([text = QString::fromStdString(problem)] { return text; });
        return;
    }

    params_ = p;
    request_ = request;
    cells_.assign(std::size_t(request.columns) * std::size_t(request.rows), map::Cell{});
    finished_ = false;
    view->showCells(request_, cells_);
    writeQuantityNames();
    writeLegend();
    writeMarks();
    cellText->clear();
    say(nullptr);
    progress->setValue(0);
    cancel_ = false;
    done_ = false;
    flown_ = 0;
    {
        std::lock_guard lock(mutex_);
        newCells_ = false;
        completed_ = false;
    }
    worker_ = std::thread([this, p, request] {
        map::MapControl control;
        control.cancelled = [this] { return cancel_.load(std::memory_order_relaxed); };
        control.progress = [this](long done, long) { flown_.store(done); };
        control.pass = [this](const std::vector<map::Cell>& cells) {
            std::lock_guard lock(mutex_);
            pending_ = cells;
            newCells_ = true;
        };
        const bool complete = map::computeMap(p, request, control).has_value();
        {
            std::lock_guard lock(mutex_);
            completed_ = complete;
        }
        done_ = true;
    });
    watchTimer_.start();
    updateButtons();
}

void MapDialog::watch() {
    if (computing()) {
        const long total = long(request_.columns) * request_.rows;
        progress->setValue(int(double(flown_.load()) * progressSteps / std::max(1L, total)));
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            if (newCells_) {
                std::swap(cells_, pending_);
                newCells_ = false;
                changed = true;
            }
        }
        if (changed) view->showCells(request_, cells_);
        if (done_) {
            worker_.join();
            bool complete = false;
            {
                std::lock_guard lock(mutex_);
                complete = completed_;
                if (newCells_) std::swap(cells_, pending_);
                newCells_ = false;
            }
            pending_ = {};
            pending_.shrink_to_fit();
            view->showCells(request_, cells_);
            finished_ = complete;
            progress->setValue(complete ? progressSteps : progress->value());
            updateButtons();
        }
    }
    writeMarks();
    if (!isVisible() && !computing()) watchTimer_.stop();
}

void MapDialog::stopMap() {
    if (!worker_.joinable()) return;
    cancel_ = true;
    worker_.join();
    {
        std::lock_guard lock(mutex_);
        if (newCells_) std::swap(cells_, pending_);
        newCells_ = false;
    }
    pending_ = {};
    pending_.shrink_to_fit();
    view->showCells(request_, cells_);
    finished_ = false;
}

void MapDialog::megse() {
    if (!computing()) return;
    stopMap();
    say([] { return tr("A térkép számítása megszakítva."); });
    updateButtons();
}

void MapDialog::reject() {
    if (computing()) megse();
    watchTimer_.stop();
    QDialog::reject();
}

void MapDialog::updateButtons() {
    const bool busy = computing();
    szamitasButton->setEnabled(!busy);
    megseButton->setEnabled(busy);
    pngButton->setEnabled(!busy && finished_);
    csvButton->setEnabled(!busy && finished_);
    for (QWidget* w : std::initializer_list<QWidget*>{acrossQuantity, downQuantity, acrossLow,
                                                      acrossHigh, downLow, downHigh, columns, rows})
        w->setEnabled(!busy);
}

void MapDialog::loadCell(int column, int row) {
    if (cells_.empty() || column < 0 || row < 0 || column >= request_.columns ||
        row >= request_.rows)
        return;
    if (!cells_[std::size_t(row) * std::size_t(request_.columns) + std::size_t(column)].flown)
        return;
    if (form_.settingsModel().pitch() != sim::pitchMode(params_)) {
        say([] { return tr("A térkép egy másik színtéré; számítsa újra."); });
        return;
    }
    const double across = map::launchedValue(params_, request_.across, column, request_.columns);
    const double down = map::launchedValue(params_, request_.down, row, request_.rows);
    if (!form_.loadKick({{request_.across.bar, across}, {request_.down.bar, down}})) {
        say([] { return tr("Repülés közben nem tölthető be rúgás."); });
        return;
    }
    say(nullptr);
    writeMarks();
}

void MapDialog::saveFile(const QString& name, const char* extension, const std::string& bytes) {
    const std::string path = files::withExtension(QFile::encodeName(name).toStdString(), extension);
    const files::SaveOutcome saved = files::saveFile(path, bytes);
    if (!saved.ok())
        form_.showError(filereports::failureText(
            {filereports::FileAction::Save, path, saved.error, saved.systemCode},
            filereports::windowLanguage()));
}

void MapDialog::savePicture(const QString& name) {
    if (!finished_) return;
    const QImage picture =
        mappicture::mapPicture(request_, cells_, mappicture::pictureScale(request_));
    const QByteArray png = picture.isNull() ? QByteArray() : view::pictureBytes(picture, "map.png");
    if (png.isEmpty()) { // no memory for the picture
        form_.showError(filereports::failureText({filereports::FileAction::Save,
                                                  QFile::encodeName(name).toStdString(),
                                                  files::FileError::DiskFull, ENOMEM},
                                                 filereports::windowLanguage()));
        return;
    }
    saveFile(name, ".png", std::string(png.constData(), std::size_t(png.size())));
}

void MapDialog::saveCsv(const QString& name) {
    if (!finished_) return;
    saveFile(name, ".csv", map::mapCsv(params_, request_, cells_));
}

} // namespace panel
