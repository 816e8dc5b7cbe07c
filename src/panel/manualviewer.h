#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace panel {

// The manual, shown inside the program in a window of its own: Markdown text
// built into the program, one file for each language.
class ManualViewer : public QDialog {
  public:
    explicit ManualViewer(QWidget* parent = nullptr);

    // The manual's Markdown text in the window's current language.
    static QString text();
    // Shows the manual in the current language.
    void showManual();

    QTextBrowser* browser = nullptr;
};

} // namespace panel
