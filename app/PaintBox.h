#pragma once

#include <QWidget>

#include <functional>

class QPaintEvent;

namespace Mivel {

// A bare drawing surface whose owner paints it. It paints every pixel it is
// asked for, so Qt need not erase the background first.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent);

    std::function<void(QPaintEvent*)> OnPaint;
    std::function<void(QPaintEvent*)> OnPaintOver;  // paints over what OnPaint painted

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace Mivel
