#include "panel/numberbox.h"

#include "panel/panelwidgets.h"
#include "sim/numberformat.h"

namespace panel {

namespace {

std::optional<double> typed(const QString& number) {
    return sim::parseNumber(number.toStdString());
}

} // namespace

QString NumberBox::numberIn(const QString& text) const {
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix())) number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix())) number.chop(suffix().size());
    return number.trimmed();
}

QValidator::State NumberBox::validate(QString& text, int&) const {
    const QString number = numberIn(text);
    const std::optional<double> value = typed(number);
    if (!value) {
        // Empty, a sign alone, or a number on its way ("1e", "-"): it may
        // still become one.
        return number.isEmpty() || typed(number + QLatin1Char('1')) ? QValidator::Intermediate
                                                                    : QValidator::Invalid;
    }
    return *value >= minimum() && *value <= maximum() ? QValidator::Acceptable
                                                      : QValidator::Intermediate;
}

double NumberBox::valueFromText(const QString& text) const {
    return typed(numberIn(text)).value_or(value());
}

QString NumberBox::textFromValue(double value) const {
    return fixedText(value, decimals());
}

} // namespace panel
