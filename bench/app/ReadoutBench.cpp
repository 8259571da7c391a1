// Cost of what the panel does to a train's x on every tick: a new number in
// its box, painted at once, in the panel as the window lays it out. Against
// it, the same in an ordinary QLineEdit in the same style.

#include "app/Controls.h"
#include "app/EditStyle.h"
#include "app/Panel.h"
#include "app/ReadoutBox.h"
#include "bench/support/OffscreenBenchmarks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace Mivel {

namespace {

// Numbers as train 1's x runs through them.
QStringList Numbers()
{
    QStringList numbers;
    for (int i = 0; i < 100; ++i)
        numbers.append(QString::number(82.0 + i * 0.68, 'f', 2));
    return numbers;
}

template <typename TBox, typename TSet>
void MeasureRewrite(benchmark::State& state, TBox* box, QWidget& window, TSet set)
{
    const QStringList numbers = Numbers();
    // The focus rests elsewhere, as on the window's QUITTER button.
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    elsewhere->setGeometry(0, 240, 80, 30);
    window.show();
    elsewhere->setFocus();
    QApplication::processEvents();
    qsizetype next = 0;
    for (auto _ : state) {
        set(box, numbers[next]);
        next = (next + 1) % numbers.size();
        box->repaint();
    }
}

void RewriteReadoutBox(benchmark::State& state)
{
    QWidget window;
    window.setFont(FormFont());
    auto* panel = new TPanel(&window);
    panel->setGeometry(0, 0, 129, 225);
    TReadoutBox* box = MakeEdit(panel, "Edit3", {64, 72, 57, 21});
    MeasureRewrite(state, box, window, [](TReadoutBox* b, const QString& text) { b->SetText(text); });
}
BENCHMARK(RewriteReadoutBox)->Unit(benchmark::kMicrosecond);

void RewriteLineEdit(benchmark::State& state)
{
    QWidget window;
    window.setFont(FormFont());
    auto* panel = new TPanel(&window);
    panel->setGeometry(0, 0, 129, 225);
    auto* box = new QLineEdit(QStringLiteral("0"), panel);
    box->setGeometry(64, 72, 57, 21);
    auto* style = new TEditStyle;
    style->setParent(box);
    box->setStyle(style);
    MeasureRewrite(state, box, window, [](QLineEdit* b, const QString& text) { b->setText(text); });
}
BENCHMARK(RewriteLineEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    return Mivel::RunOffscreenBenchmarks<QApplication>(argc, argv);
}
