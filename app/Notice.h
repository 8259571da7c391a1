#pragma once

#include <QLabel>
#include <QTimer>

// A short message over the bottom of the map that goes away by itself.
class TNotice : public QLabel {
public:
    explicit TNotice(QWidget* map);

    void Show(const QString& text);

    static constexpr int ShownFor = 4000;  // milliseconds

private:
    QWidget* const Map;
    QTimer HideTimer;
};
