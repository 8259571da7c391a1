#pragma once

#include <QFrame>

namespace Mivel {

// A raised panel that holds other controls.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);
};

}  // namespace Mivel
