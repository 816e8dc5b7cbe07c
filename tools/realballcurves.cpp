// Draws the real balls' drag and lift curves for the manual and prints each
// kind's terminal speed in air of 15 degrees at sea level:
//   realballcurves DRAG.png LIFT.png
#include "sim/realball.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QColor colours[sim::ballTypeCount] = {
    QColor(200, 0, 0),   QColor(240, 120, 0), QColor(150, 100, 0), QColor(0, 140, 0),
    QColor(0, 120, 220), QColor(120, 0, 200), QColor(220, 0, 160), QColor(80, 80, 80)};

// One chart: x from 0 to xMax, y from 0 to yMax, a curve per kind.
void chart(const char* file, const char* xTitle, const char* yTitle, double xMax, double yMax,
           const std::function<double(const sim::BallKind&, double)>& curve) {
    const int w = 900, h = 560, left = 70, right = 200, top = 20, bottom = 60;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto px = [&](double x) { return left + (w - left - right) * x / xMax; };
    const auto py = [&](double y) { return h - bottom - (h - top - bottom) * y / yMax; };
    painter.setPen(QColor(220, 220, 220));
    for (int i = 0; i <= 10; ++i) {
        painter.drawLine(QPointF(px(xMax * i / 10), py(0)), QPointF(px(xMax * i / 10), py(yMax)));
        painter.drawLine(QPointF(px(0), py(yMax * i / 10)), QPointF(px(xMax), py(yMax * i / 10)));
    }
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(QPointF(px(0), py(yMax)), QPointF(px(xMax), py(0))));
    for (int i = 0; i <= 10; i += 2) {
        painter.drawText(QPointF(px(xMax * i / 10) - 20, py(0) + 18),
                         QString::number(xMax * i / 10, 'g', 3));
        painter.drawText(QPointF(px(0) - 45, py(yMax * i / 10) + 5),
                         QString::number(yMax * i / 10, 'f', 2));
    }
    painter.drawText(QPointF(px(xMax / 2) - 60, h - 15), QString::fromUtf8(xTitle));
    painter.drawText(QPointF(5, top + 10), QString::fromUtf8(yTitle));
    int row = 0;
    for (const sim::BallKind& kind : sim::ballKinds()) {
        QPainterPath path;
        for (int i = 0; i <= 600; ++i) {
            const double x = xMax * i / 600;
            const QPointF p(px(x), py(curve(kind, x)));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(QPen(colours[int(kind.type)], 2));
        painter.drawPath(path);
        painter.drawLine(QPointF(w - right + 10, top + 20 + 22 * row),
                         QPointF(w - right + 40, top + 20 + 22 * row));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(w - right + 46, top + 25 + 22 * row),
                         QString::fromLatin1(kind.name));
        ++row;
    }
    painter.end();
    image.save(QString::fromLocal8Bit(file));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: realballcurves DRAG.png LIFT.png\n");
        return 2;
    }
    chart(argv[1], "Re (x 1e5)", "C_D", 8, 0.6,
          [](const sim::BallKind& k, double re) { return sim::dragCurve(k, re * 1e5); });
    chart(argv[2], "S = r w / v", "C_L", 1.5, 0.6,
          [](const sim::BallKind& k, double s) { return sim::liftCoefficient(k, s); });
    sim::Parameters p;
    p.air = sim::AirModel::Real;
    for (const sim::BallKind& kind : sim::ballKinds()) {
        p.ball = kind.type;
        std::printf("%-12s %6.4f kg %6.4f m  terminal %5.1f m/s\n", kind.name, kind.mass,
                    kind.radius, sim::terminalSpeed(p));
    }
    return 0;
}
