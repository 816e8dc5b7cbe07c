#include "plots/plotexport.h"

#include "plots/plotswidget.h"

#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace plots {

PictureFormat pictureFormat(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

QString unknownFormatMessage() {
    return QStringLiteral(
        "A grafikonok PNG vagy SVG képként menthetők: a fájl neve .png vagy .svg legyen.");
}

SaveOutcome savePlots(const std::vector<PlotCurve>& curves, double unitspermetre, QSize size,
                      const QString& path) {
    using Status = SaveOutcome::Status;
    const PictureFormat format = pictureFormat(path);
    if (format == PictureFormat::Unknown) return {Status::UnknownFormat, {}};

    // A widget of its own, laid out at the picture's size and never shown, so
    // the picture does not depend on the panel's size or whether it is open.
    PlotsWidget plots;
    plots.setAttribute(Qt::WA_DontShowOnScreen);
    plots.resize(size);
    plots.setCurves(curves, unitspermetre);
    plots.show();
    plots.layout()->activate();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {Status::CannotCreate, file.errorString()};
    bool written = true;
    if (format == PictureFormat::Png) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            plots.render(&painter);
        }
        written = picture.save(&file, "PNG");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Grafikonok"));
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            plots.render(&painter);
            written = painter.end();
        }
    }
    if (!written || !file.commit()) {
        file.cancelWriting();
        return {Status::WriteError, {}};
    }
    return {};
}

} // namespace plots
