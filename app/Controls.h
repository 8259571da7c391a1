#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <functional>
#include <string>

namespace Mivel {

class TReadoutBox;

// The forms' own font: a plain sans-serif 11 pixels high.
QFont FormFont();

// Controls placed at a fixed design position and size, named for lookup.
// Labels size themselves to their caption, growing past the design size
// when the font needs it, as captions must never be cut off.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect bounds);
TReadoutBox* MakeEdit(QWidget* parent, const char* name, QRect bounds);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect bounds);

void SetCaption(QLabel* label, const QString& caption);

// Runs `handler` on every click, reporting what it throws.
void OnClick(QPushButton* button, std::function<void()> handler);

// Shows a read-out's text in its box, which repaints only if it changed.
void SetText(TReadoutBox* edit, const std::string& text);

}  // namespace Mivel
