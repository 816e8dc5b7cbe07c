#include "panel/panelwidgets.h"

#include "panel/translatedtexts.h"
#include "sim/numberformat.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QVariant>

namespace panel {

char decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString fixedText(double value, int decimals) {
    return QString::fromStdString(sim::fixedDecimals(value, decimals, decimalSeparator()));
}

QString shortestText(double value) {
    return QString::fromStdString(sim::hintDecimal(value, decimalSeparator()));
}

QString uncertaintyText(double value, double uncertainty) {
    return QString::fromStdString(sim::withUncertainty(value, uncertainty, decimalSeparator()));
}

QString twoSignificantText(double value) {
    return QString::fromStdString(sim::twoSignificant(value, decimalSeparator()));
}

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

void translateWindowText(QObject* object, const char* property, const char* source) {
    setTranslated(object, property, windowContext, source);
}

QLabel* makeCaption(QWidget* parent, const char* source, QRect place) {
    QLabel* label = makeLabel(parent, QString(), place);
    translateWindowText(label, "text", source);
    return label;
}

void makeTitle(QFrame* panel, const char* source) {
    auto* title = makeCaption(panel, source, QRect(0, 4, panel->width(), 14));
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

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

QScrollBar* makeBar(QWidget* parent, QRect place, session::BarId id) {
    const session::BarRow& entry = session::barRow(id);
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(entry.name));
    bar->setProperty(barIdProperty, int(id));
    bar->setGeometry(place);
    bar->setRange(entry.created.min, entry.created.max);
    bar->setValue(entry.created.position);
    bar->setSingleStep(1);
    bar->setPageStep(entry.created.largeChange);
    return bar;
}

std::vector<const session::BarRow*> barsOf(session::BarGroup group) {
    return session::inWindowOrder(session::barsInGroup(group));
}

QPushButton* makeButton(QWidget* parent, const char* caption, int top, bool enabled) {
    auto* button = new QPushButton(parent);
    translateWindowText(button, "text", caption);
    button->setGeometry(12, top, 80, 20);
    button->setEnabled(enabled);
    return button;
}

} // namespace panel
