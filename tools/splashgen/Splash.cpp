/*
 * Composes the splash picture by painting over itself from the far distance to the front: sky,
 * town, viaduct, train, bushes. Each helper relies on that order, because shapes are left to run
 * under later ones or past the picture's edge instead of being cut to fit. DeckTop and DeckBottom
 * tie the scene together: the town's walls end at the deck, the piers start below it, and
 * DrawTrain sets both cars on it through DrawCarSide.
 */
#include "tools/splashgen/Splash.h"

#include "tools/splashgen/MetroCar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace Mivel {

namespace {

constexpr double DeckTop = 161.0;
constexpr double DeckBottom = 180.0;

void DrawSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, DeckTop);
    sky.setColorAt(0.0, QColor(110, 180, 232));
    sky.setColorAt(1.0, QColor(222, 242, 251));
    // This has to cover the whole picture, since DrawSplash does not clear the new image. Below
    // DeckTop the gradient keeps its last colour.
    painter.fillRect(QRectF(0, 0, SplashWidth, SplashHeight), sky);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 244, 200, 90));
    painter.drawEllipse(QPointF(244, 36), 24, 24);
    painter.setBrush(QColor(255, 246, 205));
    painter.drawEllipse(QPointF(244, 36), 14, 14);

    // Flat clouds: a few puffs on a level base.
    struct TCloud {
        double X, Y, Scale;
    };
    constexpr std::array<TCloud, 3> Clouds{{{52, 40, 1.0}, {158, 24, 0.75}, {205, 70, 0.6}}};
    painter.setBrush(QColor(255, 255, 255, 235));
    for (const TCloud& c : Clouds) {
        QPainterPath cloud;
        // Under the default odd-even rule the overlaps between puffs would become holes. Keeping
        // the puffs in one path also lays the translucent white down just once, so no overlap
        // looks denser.
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(QPointF(c.X - 14 * c.Scale, c.Y), 13 * c.Scale, 9 * c.Scale);
        cloud.addEllipse(QPointF(c.X, c.Y - 6 * c.Scale), 15 * c.Scale, 13 * c.Scale);
        cloud.addEllipse(QPointF(c.X + 16 * c.Scale, c.Y), 12 * c.Scale, 9 * c.Scale);
        // The base ends at Y + 9 * Scale, level with the bottoms of the two outer puffs, and spans
        // exactly from one's outer edge to the other's.
        cloud.addRoundedRect(QRectF(c.X - 27 * c.Scale, c.Y - 2 * c.Scale, 55 * c.Scale, 11 * c.Scale),
                             5 * c.Scale, 5 * c.Scale);
        painter.drawPath(cloud);
    }
}

void DrawTown(QPainter& painter)
{
    // Two rows of buildings, the far one paler, then a line of trees.
    struct TBuilding {
        double Left, Width, Top;
    };
    constexpr std::array<TBuilding, 11> Far{{{0, 30, 84}, {26, 18, 62}, {48, 34, 90}, {86, 22, 70},
                                            {112, 40, 94}, {150, 16, 50}, {170, 36, 86}, {210, 24, 66},
                                            {238, 30, 98}, {262, 18, 58}, {278, 20, 80}}};
    constexpr std::array<TBuilding, 9> Near{{{8, 26, 100}, {40, 20, 88}, {66, 32, 106}, {104, 18, 84},
                                            {130, 30, 102}, {166, 22, 92}, {196, 34, 108}, {236, 20, 96},
                                            {262, 31, 112}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 211, 230));
    for (const TBuilding& b : Far)
        painter.drawRect(QRectF(b.Left, b.Top, b.Width, DeckTop - b.Top));
    painter.setBrush(QColor(160, 186, 210));
    for (const TBuilding& b : Near)
        painter.drawRect(QRectF(b.Left, b.Top, b.Width, DeckTop - b.Top));
    // Rows of windows catch the light on the near buildings.
    painter.setBrush(QColor(196, 216, 234));
    // Windows are 3 wide and 6 apart, and stop short of the right wall. The first building, 26
    // wide from x = 8, gets columns at 11, 17, 23 and 29, the last ending at 32 with the wall at
    // 34.
    for (const TBuilding& b : Near)
        for (double y = b.Top + 4; y + 3 < DeckTop; y += 7)
            for (double x = b.Left + 3; x + 3 < b.Left + b.Width - 1; x += 6)
                painter.drawRect(QRectF(x, y, 3, 3));

    painter.setBrush(QColor(126, 178, 104));
    // Steps of 17 are less than a crown's width of 22, so the trees merge into one line. The
    // remainder runs 0, 2, 1, which puts the centres at 152, 155 and 153.5 in turn; the deck later
    // hides the lowest part of the crowns.
    for (double x = -6; x < SplashWidth + 10; x += 17)
        painter.drawEllipse(QPointF(x, 152 + (static_cast<int>(x) % 3) * 1.5), 11, 10);
}

// Bushes in front of the piers give the picture some depth.
void DrawForeground(QPainter& painter)
{
    struct TBush {
        double X, Y, Radius;
    };
    constexpr std::array<TBush, 7> Bushes{{{-4, 222, 16}, {14, 226, 12}, {104, 224, 10}, {118, 227, 13},
                                          {222, 225, 11}, {236, 222, 14}, {252, 228, 10}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(104, 160, 86));
    for (const TBush& b : Bushes)
        painter.drawEllipse(QPointF(b.X, b.Y), b.Radius, b.Radius * 0.85);
    // A second pass, so that the dark body of one bush cannot cover the highlight of an
    // overlapping neighbour, as with those at 104 and 118.
    painter.setBrush(QColor(128, 182, 104));
    for (const TBush& b : Bushes)
        painter.drawEllipse(QPointF(b.X - b.Radius * 0.25, b.Y - b.Radius * 0.3), b.Radius * 0.6, b.Radius * 0.5);
}

void DrawViaduct(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    // Ground, with a footpath under the viaduct.
    painter.setBrush(QColor(166, 208, 132));
    // The height runs past the bottom, where the picture's edge cuts it. The deck, painted later,
    // covers the upper 6 units, so the horizon stays hidden.
    painter.drawRect(QRectF(0, DeckBottom - 6, SplashWidth, SplashHeight));
    painter.setBrush(QColor(232, 226, 212));
    painter.drawRect(QRectF(0, 208, SplashWidth, 7));

    // The last pier reaches x = 294 at its foot and is cut by the right edge at 293.
    for (const double x : {52.0, 168.0, 284.0}) {
        QPainterPath pier;
        pier.moveTo(x - 8, DeckBottom);
        pier.lineTo(x + 8, DeckBottom);
        pier.lineTo(x + 10, SplashHeight);
        pier.lineTo(x - 10, SplashHeight);
        pier.closeSubpath();
        painter.setBrush(QColor(186, 193, 203));
        painter.drawPath(pier);
        painter.setBrush(QColor(206, 212, 220));
        painter.drawRect(QRectF(x - 8, DeckBottom, 5, SplashHeight - DeckBottom));
        painter.setBrush(QColor(150, 158, 170));
        painter.drawRect(QRectF(x - 12, DeckBottom, 24, 4));
    }

    // The deck: running surface on top, the beam face, a shadow below.
    painter.setBrush(QColor(222, 226, 231));
    painter.drawRect(QRectF(0, DeckTop, SplashWidth, 4));
    painter.setBrush(QColor(196, 202, 210));
    painter.drawRect(QRectF(0, DeckTop + 4, SplashWidth, DeckBottom - DeckTop - 4));
    painter.setBrush(QColor(160, 168, 179));
    painter.drawRect(QRectF(0, DeckBottom - 2, SplashWidth, 2));
    // Guide rail along the running surface.
    painter.setBrush(QColor(120, 128, 140));
    painter.drawRect(QRectF(0, DeckTop + 5, SplashWidth, 1.5));
}

void DrawTrain(QPainter& painter)
{
    // 161 - 56 - 9 = 96, which brings the bottom of the wheels exactly to DeckTop.
    constexpr double Top = DeckTop - CarHeight - BogieDepth;
    constexpr double Gap = 5.0;
    constexpr double FrontLeft = 126.0;

    // The train's shadow on the running surface.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 48, 60, 45));
    painter.drawRect(QRectF(0, DeckTop, FrontLeft + CarLength - 4, 3));

    // Gangway bellows between the two cars.
    painter.setBrush(QColor(58, 64, 74));
    // Spans 120 to 127, reaching 1 under each car so that no background shows at the joints; the
    // cars painted next cover the overlap.
    painter.drawRect(QRectF(FrontLeft - Gap - 1, Top + 8, Gap + 2, CarHeight - 14));

    // The rear car is the front car turned round, its own nose out of frame.
    painter.save();
    // Moving first and mirroring second puts the car's rear end at 121 and its nose at 121 - 150 =
    // -29, left of the picture. In the other order the offset would be mirrored as well.
    painter.translate(FrontLeft - Gap, Top);
    painter.scale(-1, 1);
    DrawCarSide(painter);
    painter.restore();

    painter.save();
    painter.translate(FrontLeft, Top);
    DrawCarSide(painter);
    painter.restore();
}

}  // namespace

QImage DrawSplash()
{
    // RGB32 has no alpha, so the picture is saved as a 24-bit bitmap.
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawTown(painter);
    DrawViaduct(painter);
    DrawTrain(painter);
    DrawForeground(painter);
    return image;
}

}  // namespace Mivel
