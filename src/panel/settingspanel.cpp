// The right side panel: its bars, made and laid out from the bar table.
#include "panel/settingspanel.h"

#include <QFrame>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace panel {

namespace {

using session::BarGroup;
using session::BarRow;
using session::WindowAxis;

// A row's symbol in the colour of the box's edge along its window axis.
QString axisColour(WindowAxis axis) {
    switch (axis) {
    case WindowAxis::X:
        return QStringLiteral("#008080"); // teal
    case WindowAxis::Y:
        return QStringLiteral("#ff00ff"); // fuchsia
    case WindowAxis::Z:
        return QStringLiteral("#808000"); // olive
    case WindowAxis::None:
        break;
    }
    return QStringLiteral("#000000");
}

// The bold symbol on the left of a row: a Latin one as it is, a Greek letter
// larger, with its subscript.
void makeSymbol(QFrame* frame, int top, const BarRow& row) {
    const QString symbol = QString::fromUtf8(row.symbol);
    if (symbol.isEmpty()) return;
    const QString colour = axisColour(row.axis);
    if (symbol.at(0).unicode() < 128 && *row.subscript == '\0') {
        makeRowCaption(frame, top, symbol, colour);
        return;
    }
    // κ is a small glyph: at the size of ω and ρ it looks a size smaller.
    const bool small = symbol == QStringLiteral("κ");
    makeGreekCaption(frame, top, symbol, small ? 19 : 16, QString::fromUtf8(row.subscript),
                     small ? 8 : 11, colour);
}

constexpr int titleHeight = 25; // the title over a frame's first row
constexpr int rowPitch = 18;

} // namespace

SettingsPanel::SettingsPanel(QWidget* area, QObject* window) : QObject(window) {
    Panel11 = makePanel(area, QRect(668, 0, 106, 863), Bevel::lowered, true);

    // Every title a frame of its own, its rows under it (a triple in the
    // window's axes' order, X, Y, Z). The ball's frames are raised.
    int top = 0;
    for (BarGroup group : {BarGroup::Launch, BarGroup::World, BarGroup::Ball, BarGroup::Target}) {
        const std::vector<const BarRow*> rows = barsOf(group);
        for (auto first = rows.begin(); first != rows.end();) {
            const auto last = std::find_if(first, rows.end(), [&](const BarRow* row) {
                return std::strcmp(row->caption, (*first)->caption) != 0;
            });
            const std::vector<const BarRow*> titled(first, last);
            const int height = titleHeight + rowPitch * int(titled.size()) + 2;
            QFrame* frame = makePanel(Panel11, QRect(2, top, 104, height),
                                      group == BarGroup::Ball ? Bevel::raised : Bevel::flat, false);
            makeTitle(frame, titled.front()->caption);
            int rowTop = titleHeight;
            for (const BarRow* row : titled) {
                makeSymbol(frame, rowTop, *row);
                bars_.add(row->id, makeBar(frame, QRect(24, rowTop, 75, 12), row->id), frame);
                rowTop += rowPitch;
            }
            if (group == BarGroup::Target)
                celpanel = frame;
            else
                frames_.push_back(frame);
            top += height + 1;
            first = last;
        }
    }
}

void SettingsPanel::showFrames() {
    Panel11->show();
    for (QFrame* frame : frames_)
        frame->show();
}

} // namespace panel
