/*
 * Shows a document being edited as a map: its picture, with the lines and the selected line's
 * handles drawn on top. The base class gets a frame made from the picture, and the marks are then
 * drawn into it. Update follows edits and FrameRescaled follows a new scale, both through the same
 * Marks. The document and the view are held by reference and must outlive this object.
 */
#include "app/editor/EditedMap.h"

#include "app/editor/EditDocument.h"
#include "app/layout/MapView.h"
#include "line/LinePath.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Mivel {

TEditedMap::TEditedMap(const TEditDocument& document, const TMapView& view)
    : TMapModel(StartEditFrame(document.Picture())), Document(document), View(view)
{
    // The frame is set to the view first, as the marks are drawn into it at its scale.
    ViewFrame(Drawn, View.Frame());
    DrawEditMarks(Drawn, Marks, Document.File(), Handles());
}

// Turns the handles' sizes into device pixels, so they look the same on any screen. At a ratio of
// 2 the side is 14, which the lowest bit makes 15; at 1.5 it is 10.5, rounded to 11 and already
// odd.
TEditHandles TEditedMap::Handles() const
{
    const TEditSelection selection = Document.Selection();
    TEditHandles handles;
    handles.Vertices = Document.File().Lines[static_cast<std::size_t>(selection.Line)].Vertices;
    handles.Selected = selection.Vertex;
    // An odd number of device pixels centres a handle on its vertex.
    handles.Side = static_cast<int>(std::lround(HandleSide * View.DevicePixelRatio)) | 1;
    // At least 1, since a ratio below 0.5 would round to no border at all.
    handles.Border = std::max(1, static_cast<int>(std::lround(View.DevicePixelRatio)));
    return handles;
}

std::vector<TRect> TEditedMap::Update()
{
    return UpdateEditMarks(Drawn, Marks, Document.File(), Handles());
}

void TEditedMap::FrameRescaled()
{
    // Draws all the marks anew instead of updating them, since those drawn before belong to the
    // old scale.
    DrawEditMarks(Drawn, Marks, Document.File(), Handles());
}

QSize TEditedMap::MapSize() const
{
    return {Document.File().MapWidth, Document.File().MapHeight};
}

int TEditedMap::LineCount() const
{
    return static_cast<int>(Document.File().Lines.size());
}

TLineView TEditedMap::Line(int index) const
{
    const TFileLine& line = Document.File().Lines[static_cast<std::size_t>(index)];
    TLineView view;
    view.Name = QString::fromStdString(line.Name);
    view.Code = QString::fromStdString(line.Code);
    view.Colour = QColor::fromRgb(line.Colour);
    // BuildLinePath is called only with two vertices or more; a shorter line has length 0.
    view.Length = line.Vertices.size() < 2 ? 0 : BuildLinePath(line.Vertices, line.Loop).Length;
    view.Loop = line.Loop;
    return view;
}

QString TEditedMap::Name() const
{
    return QString::fromStdString(Document.File().Name);
}

QString TEditedMap::MapDescription() const
{
    const TEditSelection selection = Document.Selection();
    const TFileLine& line = Document.File().Lines[static_cast<std::size_t>(selection.Line)];
    const int vertices = static_cast<int>(line.Vertices.size());
    const QString edited = QCoreApplication::translate("MapDescription", "Map of %1, being edited.").arg(Name());
    const QString selected =
        QCoreApplication::translate("MapDescription", "Line %1 selected, %n vertices.", nullptr, vertices)
            .arg(QString::fromStdString(line.Name));
    // Vertex is -1 when none is selected, so the description ends before the vertex is looked up.
    if (selection.Vertex < 0)
        return edited + QLatin1Char(' ') + selected;
    const TMapPoint& vertex = line.Vertices[static_cast<std::size_t>(selection.Vertex)];
    return edited + QLatin1Char(' ') + selected + QLatin1Char(' ')
        + QCoreApplication::translate("MapDescription", "Vertex %1 selected, at x %2, y %3.")
              .arg(selection.Vertex + 1)
              .arg(vertex.X)
              .arg(vertex.Y);
}

TLineFileSource TEditedMap::AsLineFile() const
{
    // Hands over the file as it stands, with changes not yet saved; Modified tells of those, and
    // the path is empty if it was never saved.
    return {Document.File(), Document.Picture(), Document.Path(), Document.Modified()};
}

}  // namespace Mivel
