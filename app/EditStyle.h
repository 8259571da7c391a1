#pragma once

#include <QImage>
#include <QProxyStyle>
#include <QSize>

#include <utility>
#include <vector>

namespace Mivel {

// The edit boxes' style: the application's own, except that a box's frame
// and background are drawn once for each look they take and then copied.
// Rewriting a box's text repaints the whole box, and drawing the frame's
// antialiased outline costs more than all the rest of that repaint; the copy
// gives the very same pixels.
class TEditStyle : public QProxyStyle {
    Q_OBJECT

public:
    TEditStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // Everything of the option that the panel's drawing depends on.
    struct TPanelKey {
        QSize Size;
        State Flags;
        Qt::LayoutDirection Direction = Qt::LeftToRight;
        qint64 Palette = 0;
        int LineWidth = 0;
        int MidLineWidth = 0;
        int Features = 0;
        bool operator==(const TPanelKey&) const = default;
    };

    const QImage& Panel(const TPanelKey& key, const QStyleOption* option, const QWidget* widget) const;

    // A box takes a few looks (focus, hover, the window active or not).
    static constexpr std::size_t MaxPanels = 8;
    mutable std::vector<std::pair<TPanelKey, QImage>> Panels;
};

}  // namespace Mivel
