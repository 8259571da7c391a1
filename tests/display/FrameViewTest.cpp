/*
 * Checks the arithmetic of a zoomed view of the map, then the pixels drawn through such a view. A
 * view is a fit scale, a zoom and an origin: a map point times both scales, less the origin, gives
 * its frame pixel. The first three tests work on these values alone, with zooming, panning and
 * following a train held inside the map. The last two draw real frames and compare them with the
 * map drawn whole at the same scale, or look for the rows a line should cover.
 */
#include "display/CityFrame.h"
#include "display/FrameView.h"
#include "display/LineFileFrame.h"
#include "display/MapFrame.h"
#include "tests/display/FrameFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace Mivel {

namespace {

// The numbers worked out below hold for this size: at a fit scale of 0.5 the frame is 400 x 300.
constexpr QSize Map{800, 600};

TFrameView Fitted(double fitScale = 0.5)
{
    // Zoom 1 from origin (0, 0) shows the whole map, the state the zooming starts from.
    return {fitScale, 1, {}};
}

}  // namespace

TEST(FrameView, ZoomingAboutAPointKeepsTheMapPointUnderItWithinAFramePixel)
{
    // The third case starts at origin (600, 450), so (399, 1) is over map point (499.5, 225.5). At
    // zoom 2 the exact origin would be (100.5, 224.5), which whole pixels miss by just a half.
    const struct {
        double FitScale;
        double From;
        double To;
        QPointF At;
    } cases[] = {
        {0.5, 1, 2, {200, 150}},  {0.5, 1, 8, {10, 290}},   {0.5, 4, 2, {399, 1}},
        {1.3, 1, 1.26, {77.5, 300.25}}, {1.3, 8, 5, {500, 100}}, {0.5, 2, 2, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " to " << c.To << " at " << c.At.x() << ", " << c.At.y());
        // Started somewhere inside, far enough from the edges not to be stopped.
        const TFrameView start = ZoomedAbout(Fitted(c.FitScale), c.From, QPointF(FrameSize(Fitted(c.FitScale), Map).width() / 2.0, FrameSize(Fitted(c.FitScale), Map).height() / 2.0), Map);
        const QPointF before = FrameToMap(start, c.At);
        // The new view has to stay clear of the map's edges too, or the clamping would move the
        // point away from the pointer.
        const TFrameView zoomed = ZoomedAbout(start, c.To, c.At, Map);
        EXPECT_DOUBLE_EQ(zoomed.Zoom, c.To);
        const QPointF after = MapToFrame(zoomed, before);
        // Half a frame pixel is the most that rounding an origin to whole pixels can shift a
        // point.
        EXPECT_LE(std::abs(after.x() - c.At.x()), 0.5);
        EXPECT_LE(std::abs(after.y() - c.At.y()), 0.5);
    }
}

TEST(FrameView, KeepsToOneToEightTimesAndNeverShowsBeyondTheMap)
{
    const TFrameView fit = Fitted();
    const QSize frame = FrameSize(fit, Map);
    EXPECT_EQ(frame, QSize(400, 300));
    // A zoom out of range is brought to the nearest bound rather than refused.
    EXPECT_EQ(ZoomedAbout(fit, 20, {0, 0}, Map).Zoom, MaxZoom);
    EXPECT_EQ(ZoomedAbout(fit, 0.2, {0, 0}, Map), fit) << "zoomed out at most to the whole map, from its corner";
    // The farthest origin is the scaled map less the frame. At 8 the map is 3200 x 2400, so it is
    // (2800, 2100); at 1 the map just fills the frame and only (0, 0) is left.
    const struct {
        double Zoom;
        QPoint Origin;
        QPoint Kept;
    } cases[] = {
        {2, {-50, -1}, {0, 0}},
        {2, {5000, 5000}, {400, 300}},  // the map at 2 is 800 x 600 frame pixels, the frame half that
        {8, {1000, 2000}, {1000, 2000}},
        {8, {3000, 3000}, {2800, 2100}},
        {1, {10, 10}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Zoom << " at " << c.Origin.x() << ", " << c.Origin.y());
        EXPECT_EQ(Clamped({0.5, c.Zoom, c.Origin}, Map).Origin, c.Kept);
    }
    // The pointer's move is taken off the origin: 100 - 150 gives -50, stopped at 0, and 100 + 30
    // gives 130.
    EXPECT_EQ(Panned({0.5, 2, {100, 100}}, {150, -30}, Map).Origin, QPoint(0, 130)) << "the map moves with the pointer";
}

TEST(FrameView, KeepsATrainInViewByCentringOnItOnceItNearsAnEdge)
{
    const TFrameView view{0.5, 4, {600, 400}};  // map pixels 300 to 500 across, 200 to 350 down
    const TRect middle = Bounds(400, 275, 6, 6);
    EXPECT_EQ(KeptInView(view, middle, 0.1, Map), view) << "well inside: left where it is";
    // At two frame pixels to a map pixel this runs from 390 to 402 across, past the right edge of
    // a frame 400 wide.
    const TRect nearEdge = Bounds(495, 275, 6, 6);
    const TFrameView moved = KeptInView(view, nearEdge, 0.1, Map);
    // (498, 278) is the middle of the 6 x 6 rectangle, and the tolerance of 2 is one map pixel at
    // this scale.
    const QPointF centre = MapToFrame(moved, {498, 278});
    EXPECT_NEAR(centre.x(), 200, 2);
    EXPECT_NEAR(centre.y(), 150, 2);
    // Centring would ask for origin (1394, 1044), beyond what a map of 1600 x 1200 frame pixels
    // allows.
    const TFrameView atCorner = KeptInView(view, Bounds(795, 595, 4, 4), 0.1, Map);
    EXPECT_EQ(atCorner.Origin, QPoint(1200, 900)) << "as far as the map's edge lets it";
}

// Zoomed in, the frame holds exactly the part of the map drawn whole at the
// zoomed scale that it shows: the trains' dots, labels and cells are only
// moved by the origin, on either kind of frame.
TEST(FrameView, AZoomedFrameIsThePartOfTheWholeFrameAtThatScaleItShows)
{
    QImage plain(Map, QImage::Format_RGB32);
    plain.fill(qRgb(200, 210, 220));  // one colour: resampling any part gives the same pixels
    for (const bool cityDots : {true, false}) {
        SCOPED_TRACE(cityDots ? "the city line's marks" : "marks of one size on screen");
        TFrameRules rules;
        rules.ScreenMarks = !cityDots;
        rules.WholeLabels = cityDots;
        rules.Shown = Bounds(0, 0, Map.width(), Map.height());
        // Trains are numbered from 1, so element 0 stays blank.
        std::vector<TTrainLook> looks(4);
        for (int i = 1; i <= 3; ++i)
            looks[static_cast<std::size_t>(i)] = {QStringLiteral("Rame%1").arg(i), 0xff20a040u};
        // At the view below, train 1 falls near the frame's top left corner, train 2 well inside
        // and train 3 outside it.
        const std::vector<TTrainMark> marks = {{1, 310, 215, 1}, {2, 399, 301, -1}, {3, 700, 500, 1}};
        TMapFrame whole = StartMapFrame(looks, rules);
        SetMap(whole, plain);
        // 1.5 is the view's fit scale times its zoom, 0.5 x 3, so the two frames can be compared
        // pixel for pixel.
        ScaleFrame(whole, 1.5);
        DrawRames(whole, marks, {});
        TMapFrame zoomed = StartMapFrame(looks, rules);
        SetMap(zoomed, plain);
        // Drawn before the view is set, so that ViewFrame has to carry over trains already on the
        // frame.
        DrawRames(zoomed, marks, {});
        const TFrameView view{0.5, 3, {451, 307}};
        ViewFrame(zoomed, view);
        ASSERT_EQ(zoomed.FrameBitmap.size(), QSize(400, 300));
        EXPECT_TRUE(SamePixels(zoomed.FrameBitmap, whole.FrameBitmap.copy(451, 307, 400, 300)));
        // And a tick drawn in the zoomed frame moves it the same way.
        const std::vector<TTrainMark> next = {{1, 312, 216, 1}, {2, 398, 300, -1}};
        // Train 3 is gone from this tick, and the other two move by a pixel or two, so old marks
        // must be wiped as well as new ones drawn.
        DrawRames(whole, next, {});
        std::vector<TRect> sent;
        DrawRames(zoomed, next, {[&](const TRect& r) { sent.push_back(r); }, {}});
        EXPECT_TRUE(SamePixels(zoomed.FrameBitmap, whole.FrameBitmap.copy(451, 307, 400, 300)));
        for (const TRect& r : sent)
            EXPECT_TRUE(IntersectRect(r, Bounds(0, 0, 400, 300)) == r) << "only frame pixels are sent";
    }
}

// What is drawn over the picture is drawn again at the zoomed scale, not
// magnified with it.
TEST(FrameView, ZoomedInALineFileDrawsOverThePictureAtTheViewsResolution)
{
    QImage picture(Map, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const auto line = [](QPainter& painter, const QRectF&, double = 1) {
        painter.setPen(QPen(Qt::black, 1));
        // 300.5 is the middle of pixel row 300, so a pen one pixel wide covers just that row.
        painter.drawLine(QPointF(0, 300.5), QPointF(800, 300.5));
    };
    QImage withLine = picture.copy();
    {
        QPainter painter(&withLine);
        line(painter, {});
    }
    TMapFrame frame = StartMapFrame(std::vector<TTrainLook>(1), TFrameRules{false, true, Bounds(0, 0, 800, 600)});
    SetMap(frame, withLine);
    // The frame's own map already has the line in it; the bare picture and the drawing function
    // are handed over apart so that the line can be drawn afresh at the zoomed scale.
    ZoomFromPicture(frame, picture, line);
    ViewFrame(frame, {0.5, 8, {1000, 1000}});  // map row 300 at frame row 1200 - 1000
    const auto dark = [&](int y) { return qGray(frame.FrameBitmap.pixel(200, y)) < 128; };
    int rows = 0;
    for (int y = 190; y < 215; ++y)
        rows += dark(y);
    // Rows 200 to 203 are expected; one more or less is allowed for how the edges are smoothed.
    EXPECT_GE(rows, 3) << "the pen is one map pixel wide, four frame pixels";
    EXPECT_LE(rows, 5);
    EXPECT_FALSE(dark(195));
    EXPECT_FALSE(dark(210));
}

}  // namespace Mivel
