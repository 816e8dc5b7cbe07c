#include "plots/plotexport.h"

#include "plots/plotswidget.h"

#include "files/diskio.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cerrno>
#include <string_view>

namespace plots {

namespace {

// The generator gives the picture's size in millimetres at its own resolution,
// which every viewer turns back into pixels at another; in pixels it is exact.
QByteArray inPixels(QByteArray svg, QSize size) {
    const auto replaceAttribute = [&](const char* name, int pixels) {
        const QString pattern = QStringLiteral(R"(\s%1="[^"]*")").arg(QLatin1String(name));
        const QRegularExpression attribute(pattern);
        const qsizetype header = svg.indexOf("<svg");
        if (header < 0) return;
        const qsizetype close = svg.indexOf('>', header);
        QString tag = QString::fromUtf8(svg.mid(header, close - header));
        tag.replace(attribute, QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name)).arg(pixels));
        svg.replace(header, close - header, tag.toUtf8());
    };
    replaceAttribute("width", size.width());
    replaceAttribute("height", size.height());
    return svg;
}

} // namespace

PictureFormat pictureFormat(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

QString unknownFormatMessage() {
    return QCoreApplication::translate(
        "plots", "A grafikonok PNG vagy SVG képként menthetők: a fájl neve .png vagy .svg legyen.");
}

SaveOutcome savePlots(const std::vector<PlotCurve>& curves, double unitspermetre, QSize size,
                      const QString& path) {
    return savePlots(curves, unitspermetre, size, QFile::encodeName(path).toStdString());
}

SaveOutcome savePlots(const std::vector<PlotCurve>& curves, double unitspermetre, QSize size,
                      const std::string& path) {
    using Status = SaveOutcome::Status;
    // The extension is ASCII, so the name's other bytes need no decoding here.
    const PictureFormat format = pictureFormat(QString::fromLatin1(path));
    // Drawing fails only when memory runs out.
    const SaveOutcome cannotDraw{Status::NotWritten, {files::FileError::Other, ENOMEM, true}};
    if (format == PictureFormat::Unknown) return {Status::UnknownFormat, {}};

    // A widget of its own, laid out at the picture's size and never shown, so
    // the picture does not depend on the panel's size or whether it is open.
    PlotsWidget plots;
    plots.setAttribute(Qt::WA_DontShowOnScreen);
    plots.resize(size);
    plots.setCurves(curves, unitspermetre);
    plots.show();
    plots.layout()->activate();

    QByteArray bytes;
    if (format == PictureFormat::Png) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            plots.render(&painter);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) return cannotDraw;
    } else {
        QByteArray document;
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Grafikonok"));
        QPainter painter;
        if (!painter.begin(&svg)) return cannotDraw;
        plots.render(&painter);
        if (!painter.end()) return cannotDraw;
        bytes = inPixels(document, size);
    }

    // The program's one way of saving: a link stays a link, a read-only file
    // is refused, and a failed save leaves the earlier file whole.
    const files::SaveOutcome saved = files::saveFile(
        path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (saved.ok()) return {};
    return {Status::NotWritten, saved};
}

} // namespace plots
