#pragma once

#include <QDialog>

class QTableWidget;

namespace Mivel {

class TWindowKeys;

// The table of the window's keys, each with what it does, in a small window
// of its own beside the main one, which F1 shows and which stays open while
// the keys are tried.
class TKeyTable : public QDialog {
    Q_OBJECT

public:
    TKeyTable(const TWindowKeys& keys, QWidget* window);

private:
    void Fill();

    QTableWidget* const Table;
};

}  // namespace Mivel
