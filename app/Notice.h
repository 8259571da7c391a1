#pragma once

#include <QLabel>
#include <QTimer>

// A short message over the bottom of the map that goes away by itself.
// Assistive technology takes it as a notification and reads it out.
class TNotice : public QLabel {
public:
    explicit TNotice(QWidget* map);

    // The notice over `map`, made when first needed.
    static TNotice* Over(QWidget* map);

    void Show(const QString& text);

    static constexpr int ShownFor = 4000;  // milliseconds

private:
    QWidget* const Map;
    QTimer HideTimer;
};
