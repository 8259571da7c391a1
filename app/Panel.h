#pragma once

#include <QFrame>

namespace Mivel {

// A raised panel that holds other controls.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);
};

}  // namespace Mivel
