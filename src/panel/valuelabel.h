#pragma once

#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace panel {

// The small editor that a double-click on a value label opens over it: Enter
// offers the text, Escape or leaving the field closes it unchanged. A refused
// text stays in the field, marked, until it is mended or abandoned.
class ValueEditor : public QLineEdit {
  public:
    explicit ValueEditor(QWidget* parent);

    std::function<bool(const QString&)> offer; // true when the text was taken
    std::function<void()> closed;

    bool marked() const { return marked_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void mark(bool on);
    void close();

    bool marked_ = false;
    bool closing_ = false;
};

// The value of a bar, shown beside it as its hint shows it. A double-click
// opens an editor for a typed value while the bar can be moved.
class ValueLabel : public QLabel {
  public:
    enum class Limit { None, Min, Max };

    ValueLabel(const QWidget* bar, QWidget* parent);

    std::function<bool(const QString&)> offer; // the typed text; true when taken

    // The value as the hint writes it; `limit` says that a typed value lay
    // beyond that end of the bar and was held there.
    void showValue(const QString& hint, Limit limit = Limit::None);
    Limit limit() const { return limit_; }

    // The open editor, or null.
    ValueEditor* editor() const { return editor_; }
    void openEditor();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void setMarked(bool on); // the red of a value held at an end

    const QWidget* bar_;
    ValueEditor* editor_ = nullptr;
    QString hint_;
    Limit limit_ = Limit::None;
};

} // namespace panel
