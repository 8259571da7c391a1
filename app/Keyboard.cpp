#include "Keyboard.h"

#include "Application.h"
#include "FollowedRame.h"
#include "Screenshots.h"
#include "Unit1.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

void AddKeys(QWidget* window, std::initializer_list<QKeySequence> keys, const std::function<void()>& action)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [action] { GuardHandler(action); });
    }
}

}  // namespace

void InstallKeys(TForm1& form)
{
    // Pressing a key is pressing its button, with all that the button does.
    AddKeys(&form, {Qt::Key_P}, [&form] { (form.Timer1.Enabled() ? form.Button3 : form.Button2)->click(); });
    AddKeys(&form, {Qt::Key_S}, [&form] { form.Button1->click(); });
    AddKeys(&form, {Qt::CTRL | Qt::Key_Q}, [&form] { form.BitBtn1->click(); });
    // "=" is "+" without Shift on most keyboards.
    AddKeys(&form, {Qt::Key_Plus, Qt::Key_Equal}, [&form] { form.Speed.Faster(); });
    AddKeys(&form, {Qt::Key_Minus}, [&form] { form.Speed.Slower(); });
    AddKeys(&form, {Qt::CTRL | Qt::Key_0}, [&form] { form.Speed.Set(1); });
    AddKeys(&form, {QKeySequence::Save}, [&form] { TakeScreenshot(form); });
    // Full screen is one flag over the window's state, so that leaving it
    // returns a maximised window to maximised.
    const auto toggleFullScreen = [&form] { form.setWindowState(form.windowState() ^ Qt::WindowFullScreen); };
    AddKeys(&form, {Qt::Key_F11}, toggleFullScreen);
    // Escape undoes one thing at a time: full screen first, then the selection.
    AddKeys(&form, {Qt::Key_Escape}, [&form, toggleFullScreen] {
        if (form.isFullScreen())
            toggleFullScreen();
        else
            form.Follow->Selection.Clear();
    });
    AddKeys(&form, {Qt::Key_BracketRight}, [&form] { form.Follow->SelectNext(); });
    AddKeys(&form, {Qt::Key_BracketLeft}, [&form] { form.Follow->SelectPrevious(); });
    AddKeys(&form, {Qt::Key_M}, [&form] { form.Sound.SetMuted(!form.Sound.Muted()); });

    form.Button1->setToolTip(QStringLiteral("Reverse every train (S)"));
    form.Button2->setToolTip(QStringLiteral("Resume the animation (P)"));
    form.Button3->setToolTip(QStringLiteral("Pause the animation (P)"));
    form.BitBtn1->setToolTip(QStringLiteral("Quit (Ctrl+Q)"));
}
