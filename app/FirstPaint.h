#pragma once

#include <functional>

class QWidget;

namespace Mivel {

// Runs `then` once, as soon as `widget` has been painted for the first time
// and that paint has gone on to the screen.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);

}  // namespace Mivel
