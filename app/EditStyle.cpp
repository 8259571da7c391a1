/*
 * Draws line-edit panels from a small cache of images and hands other elements to the base style.
 * drawPrimitive builds a key from the option and copies what Panel returns; Panel draws through
 * the base style when the key isn't in the cache.
 */
#include "app/EditStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace Mivel {

// The same style as the application's, whatever it is.
TEditStyle::TEditStyle() : QProxyStyle(QApplication::style()->name()) {}

void TEditStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A copy matches the drawing pixel for pixel only when both land on the
    // same whole pixels.
    const QTransform placed = painter->deviceTransform();
    const bool wholePixels = placed.type() <= QTransform::TxTranslate && placed.dx() == std::floor(placed.dx()) &&
                             placed.dy() == std::floor(placed.dy()) &&
                             painter->device()->devicePixelRatio() == 1.0;
    // An empty rectangle gives no image to draw into, and a scaled, rotated or fractionally placed
    // painter would resample the copy, so these cases are drawn directly.
    if (element != PE_PanelLineEdit || !frame || !wholePixels || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const TPanelKey key{option->rect.size(), option->state,      option->direction,
                        option->palette.cacheKey(), frame->lineWidth, frame->midLineWidth,
                        static_cast<int>(frame->features)};
    painter->drawImage(option->rect.topLeft(), Panel(key, option, widget));
}

const QImage& TEditStyle::Panel(const TPanelKey& key, const QStyleOption* option, const QWidget* widget) const
{
    for (const auto& [drawn, image] : Panels)
        if (drawn == key)
            return image;

    QImage image(key.Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The key holds the size but no position, so the panel is drawn at the image's corner and
    // placed by the caller.
    QStyleOptionFrame atOrigin(*qstyleoption_cast<const QStyleOptionFrame*>(option));
    atOrigin.rect.moveTo(0, 0);
    QPainter painter(&image);
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &painter, widget);
    painter.end();

    // The oldest image goes, however often it is used: a ninth look drops the first. The reference
    // returned lasts only until a later call changes the vector, so it must be used at once.
    if (Panels.size() == MaxPanels)
        Panels.erase(Panels.begin());
    Panels.emplace_back(key, std::move(image));
    return Panels.back().second;
}

}  // namespace Mivel
