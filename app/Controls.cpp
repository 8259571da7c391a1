/*
 * Builds the forms' labels, read-out boxes and buttons at fixed places, and connects their clicks
 * and text. The Make functions return widgets owned by the parent passed in; MakeLabel ends in
 * SetCaption, which also serves later caption changes, and OnClick wraps its handler in
 * GuardHandler so that an exception doesn't reach Qt's signal code.
 */
#include "app/Controls.h"

#include "app/Application.h"
#include "app/EditStyle.h"
#include "app/ReadoutBox.h"

#include <algorithm>
#include <utility>

namespace Mivel {

QFont FormFont()
{
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect bounds)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    SetCaption(label, caption);
    return label;
}

TReadoutBox* MakeEdit(QWidget* parent, const char* name, QRect bounds)
{
    auto* edit = new TReadoutBox(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setGeometry(bounds);
    auto* style = new TEditStyle;
    // setStyle() doesn't take ownership, so the box is made the style's parent and deletes it.
    style->setParent(edit);
    edit->setStyle(style);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect bounds)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

void OnClick(QPushButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QPushButton::clicked, button,
                     [handler = std::move(handler)] { GuardHandler(handler); });
}

void SetCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    const QSize needed = label->sizeHint();
    // Sizes only grow: a 40 by 13 label needing 52 by 12 becomes 52 by 13, and a shorter caption
    // later doesn't shrink it.
    label->resize(std::max(label->width(), needed.width()),
                  std::max(label->height(), needed.height()));
}

void SetText(TReadoutBox* edit, const std::string& text)
{
    edit->SetText(QString::fromStdString(text));
}

}  // namespace Mivel
