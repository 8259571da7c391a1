#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <functional>
#include <string>

namespace Mivel {

// The forms' own font: a plain sans-serif 11 pixels high.
QFont FormFont();

// Controls placed at a fixed design position and size, named for lookup.
// Labels size themselves to their caption, growing past the design size
// when the font needs it, as captions must never be cut off.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect bounds);
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect bounds);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect bounds);

void SetCaption(QLabel* label, const QString& caption);

// Runs `handler` on every click, reporting what it throws.
void OnClick(QPushButton* button, std::function<void()> handler);

// Rewrites the box only when the text changes: the panel is refreshed on
// every tick and an unchanged box should cost no repaint.
void SetText(QLineEdit* edit, const std::string& text);

}  // namespace Mivel
