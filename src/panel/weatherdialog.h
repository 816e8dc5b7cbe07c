#pragma once

#include "session/airsettings.h"
#include "session/settings.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;

namespace panel {

class TForm1;

// "Időjárás…": the real ball's weather. A row for each number among the air's
// settings (session/airsettings.h: its caption, unit and range, in the table's
// order), showing the window's settings model; the air's density that the
// rows give (sim::airDensity), written anew at every change, with the height
// at which the standard atmosphere has the pressure; and, while the textbook
// model flies, that it reads none of this. "OK" sets the rows on the model as
// a choice of the "Légellenállás" menu does; "Mégse" leaves everything as it
// was. Controls are public so that tests can set them.
class WeatherDialog : public QDialog {
    Q_OBJECT

  public:
    explicit WeatherDialog(TForm1& form);

    // The rows show the model's values; the density and the note follow.
    void prepare();

    struct Row {
        const session::AirSetting* setting;
        QLabel* caption;
        QSpinBox* value;
    };
    std::vector<Row> rows;               // the table's numbers, in its order
    QLabel* density = nullptr;           // "A levegő sűrűsége: 1,225 kg/m³"
    QLabel* altitude = nullptr;          // the standard atmosphere's height of the pressure
    QLabel* textbookNote = nullptr;      // shown while the textbook model flies
    QPushButton* okButton = nullptr;     // "OK"
    QPushButton* cancelButton = nullptr; // "Mégse"

    // The window's settings with the rows' values.
    session::Settings chosen() const;

    void accept() override;

  private:
    void showDensity(); // the density and the height, from the rows

    TForm1& form_;
};

} // namespace panel
