#include "panel/valuelabel.h"

#include <QCoreApplication>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace panel {

ValueEditor::ValueEditor(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setMaxLength(32); // a number in any of the bars' units fits many times over
}

bool ValueEditor::event(QEvent* event) {
    // Every key typed here belongs to the field: the window's keys (Space,
    // Esc, the arrows, + and -) must neither fire nor move anything meanwhile.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ValueEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (offer && offer(text()))
            close();
        else
            mark(true);
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QLineEdit::keyPressEvent(event);
        if (marked_) mark(false); // the text is being mended
    }
}

void ValueEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    close();
}

void ValueEditor::mark(bool on) {
    marked_ = on;
    setStyleSheet(
        on ? QStringLiteral("QLineEdit { background: #ffd0d0; border: 1px solid #c00000; }")
           : QString());
    setToolTip(on ? QCoreApplication::translate(
                        "panel::ValueLabel", "Ez nem szám: írjon be egy számot (tizedesvesszővel "
                                             "vagy -ponttal), vagy nyomja meg az Esc billentyűt.")
                  : QString());
}

void ValueEditor::close() {
    if (closing_) return;
    closing_ = true;
    hide();
    if (closed) closed();
}

ValueLabel::ValueLabel(const QWidget* bar, QWidget* parent) : QLabel(parent), bar_(bar) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ValueLabel::showValue(const QString& hint, Limit limit) {
    hint_ = hint;
    limit_ = limit;
    switch (limit) {
    case Limit::None:
        setText(hint);
        setToolTip(hint + QCoreApplication::translate("panel::ValueLabel",
                                                      "\nDupla kattintással beírható"));
        setMarked(false);
        break;
    case Limit::Min:
    case Limit::Max:
        setText((limit == Limit::Min ? QCoreApplication::translate("panel::ValueLabel", "min. %1")
                                     : QCoreApplication::translate("panel::ValueLabel", "max. %1"))
                    .arg(hint));
        setToolTip(
            (limit == Limit::Min
                 ? QCoreApplication::translate(
                       "panel::ValueLabel",
                       "A beírt érték a tartományon kívül volt; a sáv legkisebb értéke: %1")
                 : QCoreApplication::translate(
                       "panel::ValueLabel",
                       "A beírt érték a tartományon kívül volt; a sáv legnagyobb értéke: %1"))
                .arg(hint));
        setMarked(true);
        break;
    }
}

// Red through the palette: a style sheet would give the label the
// application's font, which it would keep after the style sheet is gone.
void ValueLabel::setMarked(bool on) {
    QPalette look = parentWidget() ? parentWidget()->palette() : QPalette();
    if (on) look.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    setPalette(look);
}

void ValueLabel::openEditor() {
    if (editor_ || !bar_->isEnabled()) return;
    editor_ = new ValueEditor(parentWidget());
    editor_->setGeometry(x() - 2, y() - 2, width() + 4, height() + 4);
    editor_->setFont(font());
    // The number alone; its unit is the label's.
    QString number = hint_;
    const int blank = number.indexOf(QLatin1Char(' '));
    if (blank > 0) number.truncate(blank);
    editor_->setText(number);
    editor_->selectAll();
    editor_->offer = [this](const QString& text) { return offer && offer(text); };
    editor_->closed = [this] {
        ValueEditor* done = editor_;
        editor_ = nullptr;
        // Deleted once the key or focus event that closed it has been handled.
        done->deleteLater();
    };
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
}

void ValueLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) openEditor();
}

} // namespace panel
