#pragma once

#include <QDoubleSpinBox>
#include <QString>
#include <QValidator>

namespace panel {

// A spin box for a number that people type: read as every typed number is
// (sim::parseNumber: a decimal comma or point, either minus sign), written
// with the window's decimal separator and the box's decimals. Its prefix and
// suffix stay as a QDoubleSpinBox shows them.
class NumberBox : public QDoubleSpinBox {
  public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

  private:
    // The typed number without the prefix and the suffix.
    QString numberIn(const QString& text) const;
};

} // namespace panel
