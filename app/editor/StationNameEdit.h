#pragma once

#include <QLineEdit>

namespace Mivel {

// A station's name typed in place on the map: Enter, or leaving the box,
// keeps it, Escape drops it. Either way the box then goes.
class TStationNameEdit : public QLineEdit {
    Q_OBJECT

public:
    TStationNameEdit(const QString& name, QWidget* map);

signals:
    void Kept(const QString& name);
    void Dropped();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Finish(bool keep);

    bool Finished = false;
};

}  // namespace Mivel
