#pragma once

#include <QPixmap>
#include <QWidget>

namespace Mivel {

// Shows a picture centred and unscaled. Unlike a QLabel it keeps the
// picture's colours when its window is disabled.
class TImage : public QWidget {
    Q_OBJECT

public:
    TImage(QWidget* parent, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Picture;
};

}  // namespace Mivel
