// The map being edited is drawn again only where it changed, and gives the
// very pixels of drawing it afresh.

#include "display/EditFrame.h"
#include "display/LineMap.h"
#include "edit/FileEdits.h"
#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace Mivel {

namespace {

TLineFile Lines()
{
    TLineFile file = NewLineFile("Test", "A", "", 600, 450);
    file.Lines[0].Vertices = {{40, 400}, {40, 200}, {300, 200}, {560, 40}};
    file.Lines[0].Stations = {{0, "Gare", {}}, {2, "Halles", {}}};
    file = *AddLine(file, "B");
    file.Lines[1].Vertices = {{200, 60}, {500, 100}, {450, 400}, {150, 380}};
    file.Lines[1].Loop = true;
    file.Lines[1].Stations = {{1, "Est", {}}};
    return file;
}

TEditHandles HandlesOf(const TLineFile& file, int line, int selected)
{
    TEditHandles handles;
    handles.Vertices = file.Lines[static_cast<std::size_t>(line)].Vertices;
    handles.Selected = selected;
    return handles;
}

// The map being edited drawn whole at `scale`, as the window first shows it.
struct TDrawnEdit {
    TMapFrame Frame;
    TEditMarks Marks;
};

TDrawnEdit DrawnWhole(const QImage& picture, double scale, const TLineFile& file, const TEditHandles& handles)
{
    TDrawnEdit drawn{StartEditFrame(picture), {}};
    ScaleFrame(drawn.Frame, scale);
    DrawEditMarks(drawn.Frame, drawn.Marks, file, handles);
    return drawn;
}

// How far apart two frames are at the pixel where they are furthest apart,
// in steps of one colour channel, beyond a shade. Qt draws a glyph a little
// differently the first time it meets it at a size and place than from its
// cache later: a name drawn afresh and the same name left as it was may
// differ by a shade at the edges of their letters (up to 11 steps seen).
// A path, a dot or a handle left where it no longer is differs by far more.
int MostDifferent(const QImage& a, const QImage& b)
{
    constexpr int Shade = 24;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most <= Shade ? 0 : most;
}

struct TFrameChange {
    const char* Name;
    std::function<TLineFile(const TLineFile&)> Change;
    int Selected;  // the handle selected after it
};

void PrintTo(const TFrameChange& change, std::ostream* out)
{
    *out << change.Name;
}

class EditFrameChange : public testing::TestWithParam<std::tuple<TFrameChange, double>> {};

TEST_P(EditFrameChange, RedrawsOnlyWhatChangedAsDrawingItAfreshWould)
{
    const auto& [change, scale] = GetParam();
    const QImage picture = PatternMap(600, 450);
    const TLineFile before = Lines();
    TDrawnEdit edit = DrawnWhole(picture, scale, before, HandlesOf(before, 0, 1));
    const TLineFile after = change.Change(before);
    const TEditHandles handles = HandlesOf(after, 0, change.Selected);

    const std::vector<TRect> drawn = UpdateEditMarks(edit.Frame, edit.Marks, after, handles);
    const TDrawnEdit afresh = DrawnWhole(picture, scale, after, handles);
    EXPECT_EQ(MostDifferent(edit.Frame.FrameBitmap, afresh.Frame.FrameBitmap), 0);
    long long area = 0;
    for (const TRect& rect : drawn)
        area += static_cast<long long>(rect.Width()) * rect.Height();
    const QImage& bitmap = edit.Frame.FrameBitmap;
    EXPECT_LT(area, static_cast<long long>(bitmap.width()) * bitmap.height() / 4)
        << "only the neighbourhood of the change is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    EditFrame, EditFrameChange,
    testing::Combine(
        testing::Values(
            TFrameChange{"VertexMoved", [](const TLineFile& f) { return *MoveVertex(f, 0, 1, {60, 230}); }, 1},
            TFrameChange{"FirstVertexMoved", [](const TLineFile& f) { return *MoveVertex(f, 0, 0, {45, 420}); }, 0},
            TFrameChange{"LoopVertexMoved", [](const TLineFile& f) { return *MoveVertex(f, 1, 0, {210, 50}); }, 1},
            TFrameChange{"VertexInserted", [](const TLineFile& f) { return *InsertVertex(f, 0, 2, {170, 240}); }, 2},
            TFrameChange{"VertexAddedAtTheEnd", [](const TLineFile& f) { return *InsertVertex(f, 0, 4, {590, 90}); }, 4},
            TFrameChange{"VertexRemoved", [](const TLineFile& f) { return *RemoveVertex(f, 0, 1); }, -1},
            TFrameChange{"StationMade", [](const TLineFile& f) { return *NameStation(f, 0, 1, "Pont"); }, 1},
            TFrameChange{"StationRenamed", [](const TLineFile& f) { return *NameStation(f, 0, 2, "Marché"); }, 2},
            TFrameChange{"StationOnAMovedVertex", [](const TLineFile& f) { return *MoveVertex(f, 0, 2, {320, 180}); }, 2},
            TFrameChange{"SelectionMoved", [](const TLineFile& f) { return f; }, 3}),
        testing::Values(1.0, 0.37, 1.6)),
    [](const testing::TestParamInfo<std::tuple<TFrameChange, double>>& info) {
        return std::string(std::get<0>(info.param).Name) + "At" + std::to_string(static_cast<int>(std::get<1>(info.param) * 100));
    });

TEST(EditFrame, DrawsTheLinesAsTheRunningMapDoes)
{
    const QImage picture = PatternMap(600, 450);
    const TLineFile file = Lines();
    // Qt draws a text the first time from its outline, then from its cache
    // of glyphs, a shade apart at its edges.
    DrawLinesOnMap(picture, file);
    const TDrawnEdit edit = DrawnWhole(picture, 1, file, TEditHandles{});
    EXPECT_TRUE(SamePixels(edit.Frame.FrameBitmap, DrawLinesOnMap(picture, file)));
}

TEST(EditFrame, HandlesKeepTheirSizeOnScreenAtAnyScale)
{
    const TLineFile file = Lines();
    const TEditHandles handles = HandlesOf(file, 0, 2);
    for (const double scale : {0.3, 1.0, 2.5}) {
        EXPECT_EQ(HandleArea(handles, 0, scale).Width(), handles.Side);
        EXPECT_EQ(HandleArea(handles, 2, scale).Width(), handles.Side + 2 * handles.Border) << "the selected one";
    }
    const TDrawnEdit edit = DrawnWhole(PatternMap(600, 450), 1, file, handles);
    const TRect square = HandleArea(handles, 1, 1);
    EXPECT_EQ(edit.Frame.FrameBitmap.pixel(square.Left, square.Top), 0xff202020u);
    EXPECT_EQ(edit.Frame.FrameBitmap.pixel(square.Left + 3, square.Top + 3), 0xffffffffu);
}

}  // namespace

}  // namespace Mivel
