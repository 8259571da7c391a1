/*
 * Presents the document being edited through the interface of a traffic model, for a map on which
 * nothing moves. Sizes, names, lines and the spoken description are read from the document at each
 * call, so an edit shows in the next answer without any update here.
 */
#include "app/editor/EditTraffic.h"

#include "app/editor/EditCanvas.h"
#include "app/editor/EditDocument.h"
#include "display/LineFileReadouts.h"
#include "line/LinePath.h"

#include <QCoreApplication>

namespace Mivel {

const QImage& TEditTraffic::Frame() const
{
    return Canvas.Frame();
}

void TEditTraffic::SetFrameScale(double scale)
{
    Canvas.SetScale(scale);
}

QSize TEditTraffic::MapSize() const
{
    return {Document.File().MapWidth, Document.File().MapHeight};
}

int TEditTraffic::LineCount() const
{
    return static_cast<int>(Document.File().Lines.size());
}

// `index` must be from 0 to LineCount() - 1; it is not checked.
TLineView TEditTraffic::Line(int index) const
{
    const TFileLine& line = Document.File().Lines[static_cast<std::size_t>(index)];
    TLineView view;
    view.Name = QString::fromStdString(line.Name);
    view.Code = QString::fromStdString(line.Code);
    view.Colour = QColor::fromRgb(line.Colour);
    // A line still being drawn may have no vertex or only one, which makes no path, so its length
    // is 0.
    view.Length = line.Vertices.size() < 2 ? 0 : BuildLinePath(line.Vertices, line.Loop).Length;
    view.Loop = line.Loop;
    return view;
}

int TEditTraffic::TickInterval() const
{
    return LineFileTickInterval;
}

QString TEditTraffic::Name() const
{
    return QString::fromStdString(Document.File().Name);
}

QString TEditTraffic::MapDescription() const
{
    const TEditSelection selection = Document.Selection();
    const TFileLine& line = Document.File().Lines[static_cast<std::size_t>(selection.Line)];
    const int vertices = static_cast<int>(line.Vertices.size());
    const QString edited = QCoreApplication::translate("MapDescription", "Map of %1, being edited.").arg(Name());
    // translate puts the count in for %n and picks the plural form by it; only the name is left
    // for arg.
    const QString selected =
        QCoreApplication::translate("MapDescription", "Line %1 selected, %n vertices.", nullptr, vertices)
            .arg(QString::fromStdString(line.Name));
    if (selection.Vertex < 0)
        return edited + QLatin1Char(' ') + selected;
    // The arg calls fill this last sentence alone, before the parts are joined, so a percent sign
    // in a name is left as it is. Vertices are counted from 1 here: index 0 is read out as vertex
    // 1.
    const TMapPoint& vertex = line.Vertices[static_cast<std::size_t>(selection.Vertex)];
    return edited + QLatin1Char(' ') + selected + QLatin1Char(' ')
        + QCoreApplication::translate("MapDescription", "Vertex %1 selected, at x %2, y %3.")
              .arg(selection.Vertex + 1)
              .arg(vertex.X)
              .arg(vertex.Y);
}

TLineFileSource TEditTraffic::AsLineFile() const
{
    return {Document.File(), Document.Picture(), Document.Path(), Document.Modified()};
}

}  // namespace Mivel
