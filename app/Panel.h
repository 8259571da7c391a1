#pragma once

#include <QFrame>

// A raised panel that holds other controls.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);
};
