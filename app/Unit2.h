#pragma once

#include "app/Timer.h"

#include <QWidget>

class QLabel;

namespace Mivel {

class TImage;

// The splash: a picture, the title, credits and the version. It stays on
// top, takes no input and closes itself two seconds after it is built.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    TForm2();

    void FormCreate();
    void Ferme();

    TImage* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    TTimer Timer1{2000};  // its first tick closes the splash and stops it

private:
    void CreateControls();
};

}  // namespace Mivel
