#include "app/Unit2.h"

#include "app/Controls.h"
#include "app/Image.h"
#include "Version.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace Mivel {

TForm2::TForm2()
{
    setObjectName("Form2");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle("MIVEL");
    setFont(FormFont());
    // The splash ignores input, yet must not look greyed out.
    QPalette look = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        look.setBrush(QPalette::Disabled, colorRole, look.brush(QPalette::Active, colorRole));
    }
    setPalette(look);
    setEnabled(false);
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(385, 281);
    setFixedSize(305, 291);
    CreateControls();

    Timer1.OnTimer = [this] { Ferme(); };
    FormCreate();
}

void TForm2::CreateControls()
{
    Image1 = new TImage(this, QPixmap(":/splash.bmp"));
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 293, 227);

    Label1 = MakeLabel(this, "Label1", "VELUN 2001", {16, 240, 121, 30});
    QFont title("Comic Neue");
    title.setStyleHint(QFont::Cursive);
    title.setPixelSize(21);
    title.setBold(true);
    title.setItalic(true);
    Label1->setFont(title);
    SetCaption(Label1, Label1->text());

    Label2 = MakeLabel(this, "Label2", "Animation", {176, 240, 83, 13});
    Label3 = MakeLabel(this, "Label3", "Carte : Mivel", {176, 256, 83, 13});
    Label4 = MakeLabel(this, "Label4", "Qt 6", {176, 272, 73, 13});
    Label5 = MakeLabel(this, "Label5", "ver", {56, 272, 15, 13});
}

void TForm2::FormCreate()
{
    SetCaption(Label5, QStringLiteral("Version %1").arg(QLatin1String(MivelVersion)));
}

void TForm2::Ferme()
{
    // Once closed the splash has no more use for its timer, which would
    // otherwise wake the program every two seconds for nothing.
    Timer1.SetEnabled(false);
    close();
}

}  // namespace Mivel
