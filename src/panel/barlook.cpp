#include "panel/barlook.h"

#include <QScrollBar>

namespace panel {

void giveClearThumb(QScrollBar* bar) {
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { background: #e4e4e4; border: 1px solid #606060;"
        "  height: 12px; margin: 0px 11px 0px 11px; }"
        "QScrollBar::handle:horizontal { background: #1f4e86; border: 1px solid #0c2748;"
        "  min-width: 7px; }"
        "QScrollBar::handle:horizontal:hover { background: #2d68ad; }"
        "QScrollBar::handle:horizontal:disabled { background: #a0a0a0; border-color: #808080; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {"
        "  background: #cccccc; border: 1px solid #606060; width: 10px;"
        "  subcontrol-origin: margin; }"
        "QScrollBar::add-line:horizontal { subcontrol-position: right; }"
        "QScrollBar::sub-line:horizontal { subcontrol-position: left; }"
        "QScrollBar::left-arrow:horizontal { image: url(:/panel/images/left.xpm); }"
        "QScrollBar::right-arrow:horizontal { image: url(:/panel/images/right.xpm); }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"));
}

} // namespace panel
