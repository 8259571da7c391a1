/*
 * Draws the trains of one line as traces of distance against time, driven by the traffic's
 * signals. TickRun samples each tick, shown or not; Ticked then advances the picture and repaints
 * only what changed, while a new span, size, map or line has it drawn whole by Redraw. Restart
 * makes the recorder that the other methods read, so it runs before them, from the constructor and
 * whenever the traffic is replaced or jumps. Stale marks a picture waiting for Redraw, which is
 * neither painted nor searched for trains. Clicks and tooltips find their trains through the
 * geometry of the picture last drawn.
 */
#include "app/chart/TimeDistanceChart.h"

#include "app/follow/FollowedTrain.h"
#include "app/keys/PlaybackSpeed.h"
#include "display/chart/ChartHitTest.h"
#include "traffic/ChartRecorder.h"
#include "traffic/Traffic.h"
#include "traffic/TrainTexts.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

constexpr double Reach = 5;  // how near a trace the pointer finds it, in chart pixels
constexpr int ChooserMargin = 4;
constexpr int ChooserHeight = 20;  // clear of the last station's name

// "1:23.4": a moment of the running time, to the tenth of a second; or
// "08:41:23", the time of day of a network with a clock, as a watch shows it.
QString MomentText(const TChartGeometry& geometry, double tick)
{
    const double seconds = tick / geometry.TicksPerSecond;
    if (geometry.ClockAtTickZero) {
        const auto day = static_cast<long long>(24 * 3600);
        // The small addition keeps a moment that rounding left just short of a whole second from
        // showing the second before: 31282.9999999 still gives 31283, which reads 08:41:23.
        const auto whole = static_cast<long long>(std::floor(*geometry.ClockAtTickZero + seconds + 1e-6));
        // The remainder is taken twice because in C++ it is negative for a moment before midnight:
        // -10 stays -10, plus a day makes 86390, or 23:59:50. Past midnight, 90000 wraps to 3600,
        // or 01:00:00.
        const long long ofDay = (whole % day + day) % day;
        return QStringLiteral("%1:%2:%3")
            .arg(ofDay / 3600, 2, 10, QLatin1Char('0'))
            .arg(ofDay / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
    }
    // Rounded to tenths before it is split, so that a carry reaches the seconds: 59.96 becomes
    // 60.0, thus 60 and a tenth of 0, where splitting first would leave 59 and a tenth of 10.
    const double tenths = std::round(seconds * 10) / 10;
    const double whole = std::floor(tenths);
    return ChartTimeText(whole) + QLocale().decimalPoint() + QString::number(std::lround((tenths - whole) * 10));
}

}  // namespace

TTimeDistanceChart::TTimeDistanceChart(TTraffic& traffic, const TPlaybackSpeed& speed, TFollowedTrain& follow,
                                       QWidget* parent)
    : QWidget(parent), Traffic(traffic), Speed(speed), Follow(follow), Chooser(new QComboBox(this))
{
    // Every pixel comes from the picture: Qt need not erase them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Time–distance chart"));
    // An explicit hide() keeps the chart from appearing along with its parent, in step with
    // Wanted, which starts false.
    hide();
    Chooser->setAccessibleName(tr("Line shown"));
    Chooser->setToolTip(tr("The line the chart shows"));
    Chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Chooser->setFixedHeight(ChooserHeight);
    // `activated` comes only from the user's own choice, so setCurrentIndex in ShowLine and the
    // refill in Restart do not lead back into ShowLine.
    connect(Chooser, &QComboBox::activated, this, &TTimeDistanceChart::ShowLine);
    connect(&traffic, &TTraffic::TickRun, this, &TTimeDistanceChart::TickRun);
    connect(&traffic, &TTraffic::Ticked, this, &TTimeDistanceChart::Ticked);
    connect(&traffic, &TTraffic::Replaced, this, &TTimeDistanceChart::Restart);
    // What ran before a jump is another time's: the chart starts again.
    connect(&traffic, &TTraffic::Jumped, this, &TTimeDistanceChart::Restart);
    connect(&speed, &TPlaybackSpeed::Changed, this, &TTimeDistanceChart::Respan);
    connect(&follow, &TFollowedTrain::SelectionChanged, this, &TTimeDistanceChart::FollowChanged);
    Restart();
}

// Defined here, where TChartRecorder is a complete type: the unique_ptr in the header needs that
// to delete it.
TTimeDistanceChart::~TTimeDistanceChart() = default;

void TTimeDistanceChart::Toggle()
{
    Wanted = !Wanted;
    // Passing the suspension on unchanged works out the visibility anew; toggled while suspended,
    // the chart stays hidden and only what comes back afterwards changes.
    SetSuspended(Suspended);
}

void TTimeDistanceChart::SetSuspended(bool suspended)
{
    Suspended = suspended;
    const bool shown = Wanted && !Suspended;
    // isHidden() tells the chart's own state. isVisible() is also false while the window around it
    // is not shown, and would let ShownChanged go out with nothing changed.
    if (shown == !isHidden())
        return;
    setVisible(shown);
    emit ShownChanged();
}

double TTimeDistanceChart::SpanSeconds() const
{
    return Span.Seconds(Speed.TicksPerEvent());
}

double TTimeDistanceChart::TicksPerSecond() const
{
    // The interval counts milliseconds: 40 gives 25 ticks a second. Callers make sure first that
    // there are trains.
    return 1000.0 / Traffic.Trains()->TickInterval();
}

int TTimeDistanceChart::ImageWidth() const
{
    // In device pixels, as the picture is: a widget 800 wide at a ratio of 1.5 needs 1200.
    return static_cast<int>(std::lround(width() * devicePixelRatioF()));
}

void TTimeDistanceChart::Restart()
{
    // A map being edited has no trains to chart: the chart, put aside
    // meanwhile, starts again with the trains that run after it.
    if (!Traffic.Trains())
        return;
    const TTrafficModel& model = *Traffic.Trains();
    Samples = std::make_unique<TChartRecorder>(model);
    // Back to the first line, since the old index may not exist in the new model.
    Line = 0;
    // Zero makes the next TickRun prune and set a new mark; one left from a later tick would hold
    // pruning off after a jump back.
    NextForget = 0;
    // Its defaults match no real state, so Describe speaks again even if the counts are the same,
    // as the line's name may have changed.
    Described = {};
    Chooser->clear();
    Names.clear();
    for (int index = 0; index < model.LineCount(); ++index) {
        const TLineView line = model.Line(index);
        Chooser->addItem(line.Code.isEmpty() ? line.Name : line.Code + TTrainTexts::Separator + line.Name);
        Names.append(line.Name);
    }
    // Only a chooser that shows is a stop of the Tab key.
    Chooser->setVisible(model.LineCount() > 1);
    Chooser->setFocusPolicy(model.LineCount() > 1 ? Qt::StrongFocus : Qt::NoFocus);
    PlaceChooser();
    Respan();
}

void TTimeDistanceChart::Respan()
{
    if (!Traffic.Trains())
        return;
    // Ticked compares these two with the widget as it is then, to learn whether the column width
    // is out of date.
    SpannedSize = size();
    SpannedRatio = devicePixelRatioF();
    const double ratio = SpannedRatio;
    const QSize size(ImageWidth(), static_cast<int>(std::lround(height() * ratio)));
    const int columns = ChartLayout(size, ratio).Plot.width();
    // The ticks of the span shared out over the plot's columns: 60 s at 25 ticks a second over 750
    // columns is 2 ticks a column.
    Samples->SetTicksPerColumn(*Traffic.Trains(), SpanSeconds() * TicksPerSecond() / columns);
    Redraw();
    Describe();
}

void TTimeDistanceChart::Redraw()
{
    // Drawing is put off while nobody can see it; Stale then has showEvent, or the next Ticked
    // that finds the chart visible, do it.
    if (!isVisible() || !Traffic.Trains()) {
        Stale = true;
        return;
    }
    const double ratio = devicePixelRatioF();
    const QSize size(ImageWidth(), static_cast<int>(std::lround(height() * ratio)));
    const TTrafficModel& model = *Traffic.Trains();
    // CatchUp runs before Scene, here as in Ticked, so that the scene is built from the samples it
    // leaves.
    Samples->CatchUp(model);
    Picture.Redraw(size, ratio, TicksPerSecond(), Scene(true), model.Ticks(), ChartClockAtTickZero(model));
    Stale = false;
    update();
}

TChartScene TTimeDistanceChart::Scene(bool fresh)
{
    const TTrafficModel& model = *Traffic.Trains();
    if (!Samples->HasComing(model, Line))
        return {Samples->Line(Line), Samples->Samples(Line), FollowedHere()};
    // Drawn again only when a column is completed: then with what is to come from now.
    const std::int64_t column = Samples->Samples(Line).Column(model.Ticks() + 1) - 1;
    // `fresh` is needed besides the column: after a change of line or span the column number may
    // be the same while Coming still belongs to the old one.
    if (fresh || column != ComingColumn) {
        const double ratio = devicePixelRatioF();
        const QSize size(ImageWidth(), static_cast<int>(std::lround(height() * ratio)));
        // Frees the old samples before the new ones are built; emplace alone would hold both for a
        // while, as its argument is worked out first.
        Coming.reset();
        // A quarter of the plot's columns, and one more for what the division drops: 750 gives 187
        // + 1 = 188.
        Coming.emplace(Samples->Coming(model, Line, ChartLayout(size, ratio).Plot.width() / 4 + 1));
        ComingColumn = column;
    }
    // The scene takes the address of what Coming holds, so it must be used before a later call
    // replaces that.
    return {Samples->Line(Line), Samples->Samples(Line), FollowedHere(), &*Coming};
}

void TTimeDistanceChart::TickRun()
{
    const TTrafficModel& model = *Traffic.Trains();
    Samples->Observe(model);
    // Now and then, whatever has left the span goes, seen or not.
    const std::uint64_t tick = model.Ticks();
    if (tick >= NextForget) {
        // The span in ticks and two columns over, so that a column cut by the left edge is kept
        // whole.
        const double kept = SpanSeconds() * TicksPerSecond() + 2 * Samples->Samples(Line).TicksPerColumn();
        // Ticks are unsigned, so kept is taken off only once tick has passed it; a plain
        // subtraction would wrap round early in the run.
        Samples->ForgetBefore(tick > kept ? tick - static_cast<std::uint64_t>(kept) : 0);
        // Pruned again a quarter of that later: with 1504 kept at tick 2000, what is before 496
        // goes and the next turn is at 2377. The added one moves the mark past the present tick
        // however short the span.
        NextForget = tick + static_cast<std::uint64_t>(kept / 4) + 1;
    }
}

void TTimeDistanceChart::Ticked()
{
    // A hidden widget hears of no resize, and none hears of another
    // screen's pixel ratio: either may have changed since.
    if (size() != SpannedSize || devicePixelRatioF() != SpannedRatio)
        Respan();
    if (!isVisible())
        return;
    if (Stale) {
        Redraw();
    } else {
        Samples->CatchUp(*Traffic.Trains());
        const TChartImage::TChange change =
            Picture.Advance(Scene(false), Traffic.Trains()->Ticks());
        const double ratio = Picture.Geometry().Scale;
        const auto onScreen = [ratio](const QRect& r) {
            // From image pixels to widget pixels, rounded outwards so that a pixel covered in part
            // is painted too: at a ratio of 1.5, 4 columns from 100 span 66.67 to 69.33, so 66 to
            // 70 is repainted.
            return QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
        };
        // Where a column is a pixel of the widget, the screen's copy
        // scrolls as the picture did, and only the new columns are painted.
        if (change.Scrolled > 0 && ratio == 1 && change.Scrolled < change.Band.width())
            scroll(-change.Scrolled, 0, change.Band);
        else if (change.Scrolled > 0)
            update(onScreen(change.Band));
        if (!change.Drawn.isEmpty())
            update(onScreen(change.Drawn));
        if (!change.Labels.isEmpty())
            update(onScreen(change.Labels));
    }
    Describe();
}

void TTimeDistanceChart::FollowChanged()
{
    const int number = Follow.Selection.Selected();
    const int line = number ? Traffic.Trains()->Train(number).LineIndex : Line;
    // A train of another line brings that line up, and ShowLine redraws. Otherwise, also when the
    // selection is now empty, Redraw alone puts the followed train's mark right.
    if (line != Line && line < Samples->LineCount())
        ShowLine(line);
    else
        Redraw();
}

int TTimeDistanceChart::FollowedHere() const
{
    const int number = Follow.Selection.Selected();
    // A line's trains are numbered in a row from its first: if that is 13 and there are 12, number
    // 15 has index 2, while 25 is past the end and gives -1. Number 0 means that no train is
    // followed.
    const int index = number - Samples->TrainNumber(Line, 0);
    return number && index >= 0 && index < Samples->Line(Line).Trains ? index : -1;
}

void TTimeDistanceChart::ShowLine(int index)
{
    // The index must be that of an existing line, as Line is used unchecked on Samples and Names.
    // It is set before Redraw, whose scene is that of Line.
    Line = index;
    if (Chooser->currentIndex() != index)
        Chooser->setCurrentIndex(index);
    Redraw();
    Describe();
}

void TTimeDistanceChart::Describe()
{
    if (!Traffic.Trains())
        return;
    const int first = Samples->TrainNumber(Line, 0);
    // One past the line's last train, hence the strict comparison below.
    const int last = first + Samples->Line(Line).Trains;
    const std::vector<int> running = Traffic.Trains()->RunningTrains();
    const auto here = static_cast<int>(
        std::count_if(running.begin(), running.end(), [&](int n) { return n >= first && n < last; }));
    const double seconds = SpanSeconds();
    // Told again only when it changes: it is asked after every tick.
    if (here == Described.Running && seconds == Described.Seconds && Line == Described.Line)
        return;
    Described = {here, seconds, Line};
    const QString& lineName = Names[Line];
    const QString name = lineName.isEmpty() ? tr("The metro line") : lineName;
    QString span;
    // Seconds below two minutes, minutes below two hours, then both hours and minutes: 90 reads 90
    // s, 480 reads 8 min and 8100 reads 2 h 15 min.
    if (seconds < 120)
        span = tr("%1 s").arg(QLocale().toString(seconds, 'g', 4));
    else if (seconds < 7200)
        span = tr("%1 min").arg(QLocale().toString(seconds / 60, 'g', 4));
    else
        span = tr("%1 h %2 min").arg(static_cast<int>(seconds / 3600)).arg(std::lround(std::fmod(seconds, 3600) / 60));
    const TTrafficModel& model = *Traffic.Trains();
    const QString over = !model.Clock()                ? tr("%1 over the last %2 of running time. %3")
                         : Samples->HasComing(model, Line) ? tr("%1 over the last %2 by the clock, and what its timetable has in store. %3")
                                                           : tr("%1 over the last %2 by the clock. %3");
    // The three texts go in by one call, so that a percent sign and digit in a line's name is not
    // taken for a place to fill.
    setAccessibleDescription(over.arg(name, span, TTrainTexts::Running(here)));
}

bool TTimeDistanceChart::event(QEvent* event)
{
    // QWidget has no handler of its own for tooltip requests, so they are caught here; the rest
    // must reach QWidget::event, which calls the paint, mouse and wheel handlers.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void TTimeDistanceChart::ShowToolTip(QPoint at, QPoint globalAt)
{
    const TChartGeometry& geometry = Picture.Geometry();
    // A stale picture's geometry may not fit the samples, so no trace is sought in it. The
    // geometry counts image pixels, hence the scaling: at 2, the point (100, 50) is sought at
    // (200, 100), within 10.
    const std::vector<TChartHit> hits =
        Stale || !Traffic.Trains() ? std::vector<TChartHit>{}
              : TracesAt(geometry, Samples->Samples(Line), QPointF(at) * geometry.Scale, Reach * geometry.Scale);
    if (hits.empty()) {
        // As a paragraph, which a tooltip wraps, where a plain line would
        // run as wide as its words, past the screen in some languages.
        const bool clock = Traffic.Trains() && Traffic.Trains()->Clock();
        const bool coming = clock && Samples->HasComing(*Traffic.Trains(), Line);
        const QString help =
            coming ? tr("Each train's distance along the line against the time of day, now three quarters across, "
                        "and right of it, paler, what the timetable has in store. "
                        "G shows or hides the chart; the mouse wheel over it shows more or less time.")
            : clock ? tr("Each train's distance along the line against the time of day, now at the right. "
                         "G shows or hides the chart; the mouse wheel over it shows more or less time.")
                    : tr("Each train's distance along the line against the running time, now at the right. "
                         "G shows or hides the chart; the mouse wheel over it shows more or less time.");
        QToolTip::showText(globalAt, QStringLiteral("<p>%1</p>").arg(help.toHtmlEscaped()), this);
        return;
    }
    // A hit is found only where there are trains, so the model needs no check here.
    const TTrafficModel& model = *Traffic.Trains();
    QStringList lines;
    for (const TChartHit& hit : hits)
        lines.append(tr("%1 at %2, %3 along the line")
                         .arg(model.Train(Samples->TrainNumber(Line, hit.Train)).Name,
                              MomentText(geometry, hit.Tick), TTrainTexts::Distance(hit.Along)));
    QToolTip::showText(globalAt, lines.join(QLatin1Char('\n')), this);
}

void TTimeDistanceChart::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, and clicks on a picture not yet drawn, go to QWidget, which leaves them to
    // the parent.
    if (event->button() != Qt::LeftButton || Stale) {
        QWidget::mousePressEvent(event);
        return;
    }
    // As on the map: a train is followed only where trains are drawn.
    if (!Traffic.Trains() || Traffic.Model().Frame().isNull())
        return;
    const TChartGeometry& geometry = Picture.Geometry();
    std::vector<int> numbers;
    for (const TChartHit& hit : TracesAt(geometry, Samples->Samples(Line), event->position() * geometry.Scale,
                                         Reach * geometry.Scale))
        numbers.push_back(Samples->TrainNumber(Line, hit.Train));
    // Sorting makes the list independent of the order of the hits; it is empty when no trace is
    // near, and ClickAmong is told of that too.
    std::sort(numbers.begin(), numbers.end());
    Follow.Selection.ClickAmong(numbers);
}

void TTimeDistanceChart::wheelEvent(QWheelEvent* event)
{
    // Small turns add up inside Span, and only a changed factor is worth Respan, which redraws
    // everything.
    if (Span.Wheel(event->angleDelta().y()))
        Respan();
    // Accepted even when the factor stays, so that the turn does not go on to a parent.
    event->accept();
}

void TTimeDistanceChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = Picture.Image();
    if (Stale || image.isNull()) {
        // With WA_OpaquePaintEvent set, Qt clears nothing, so the area must be filled even without
        // a picture.
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    const double ratio = Picture.Geometry().Scale;
    // Rectangle by rectangle, since the one around them all could take in most of the chart when
    // only a new column and some labels changed.
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), image, source);
    }
}

void TTimeDistanceChart::showEvent(QShowEvent*)
{
    // Drawn now, paused or not: what was sampled while hidden shows at once.
    if (Stale)
        Redraw();
}

void TTimeDistanceChart::resizeEvent(QResizeEvent*)
{
    PlaceChooser();
    Respan();
}

void TTimeDistanceChart::PlaceChooser()
{
    // In the corner under the stations' names, beside the times.
    Chooser->setMaximumWidth(std::max(40, ChartLayout(size(), 1).Plot.left() - 2 * ChooserMargin));
    // In this order: the width limit above bounds the size, and the size decides the place. At a
    // height of 220 the chooser, 20 high, goes to y = 199.
    Chooser->adjustSize();
    Chooser->move(ChooserMargin, height() - Chooser->height() - 1);
}

}  // namespace Mivel
