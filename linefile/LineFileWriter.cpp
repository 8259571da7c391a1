/*
 * Lays out a line file as JSON text by appending to one byte array, then saves it. LineFileText
 * writes the document's own fields and calls Line for each line, which ends in either Trips or
 * HeadwayService. Fields the reader did not know follow the known ones of their object, on rows of
 * their own through Extras or on the object's row through InlineExtras. Many helpers write the
 * comma before their first field, so they must be called after another field of the same object.
 */
#include "linefile/LineFileWriter.h"

#include "line/ClockTime.h"
#include "line/LineFileLimits.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSaveFile>

#include <charconv>
#include <cstdio>

namespace Mivel {

namespace {

// Vertices a row of the file, so that a long path stays readable.
constexpr std::size_t VerticesPerRow = 6;

// Writes the shortest text that reads back as the same double, with a point whatever the locale.
// The value must be finite, as JSON has no form for infinity or NaN.
void Number(QByteArray& out, double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // No terminating zero is written, so the length comes from the end pointer.
    out.append(text, result.ptr - text);
}

void String(QByteArray& out, const std::string& value)
{
    // Through QString, so that bytes that are not UTF-8 are written as the
    // replacement character rather than as a file no reader takes.
    const QByteArray utf8 = QString::fromStdString(value).toUtf8();
    out.append('"');
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
            // negative, pass for control characters and be escaped. As unsigned they are 0x80 or
            // more and go out unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out.append(escape);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// Only the low 24 bits are written, padded with zeros to six digits: 0xff00000a gives "#00000a".
void Colour(QByteArray& out, std::uint32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "\"#%06x\"", static_cast<unsigned>(colour & 0xffffff));
    out.append(text);
}

// A field the reader did not know, after the known ones of its object, its
// value laid out at the object's indentation, two spaces a level, as the
// rest of the file.
void Extra(QByteArray& out, const TExtraField& field, const QByteArray& indent)
{
    out.append(",\n");
    out.append(indent);
    String(out, field.Key);
    out.append(": ");
    // A QJsonDocument holds only an object or an array, so the value is wrapped in an array and
    // taken out again as its first item: 5 is parsed as [5].
    const QJsonValue value = QJsonDocument::fromJson(QByteArray::fromStdString("[" + field.Json + "]")).array().at(0);
    // Plain values and empty objects or arrays need no layout and go out as their stored text,
    // which also keeps a number's own spelling.
    if (!(value.isObject() && !value.toObject().isEmpty()) && !(value.isArray() && !value.toArray().isEmpty())) {
        out.append(QByteArray::fromStdString(field.Json));
        return;
    }
    const QByteArray text = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented)
                                             : QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    // Trimming drops the newline Qt puts at the end, which would give an empty last row. Line
    // breaks inside strings are escaped in JSON, so splitting here never cuts a value.
    const QList<QByteArray> rows = text.trimmed().split('\n');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArray& row = rows[i];
        // The first row follows the key directly; only later rows need a line break and the
        // object's indentation.
        if (i > 0) {
            out.append('\n');
            out.append(indent);
        }
        // Qt indents by four spaces a level.
        qsizetype spaces = 0;
        while (spaces < row.size() && row[spaces] == ' ')
            ++spaces;
        // A row Qt indents by 8 spaces gets 4 here, on top of the object's own indentation.
        out.append(QByteArray(spaces / 2, ' '));
        out.append(row.mid(spaces));
    }
}

void Extras(QByteArray& out, const std::vector<TExtraField>& fields, const QByteArray& indent)
{
    for (const TExtraField& field : fields)
        Extra(out, field, indent);
}

// The picture's path as the file names it.
std::string MapName(const std::string& mapPath, const QString& path)
{
    // Both paths are made absolute and cleaned of "." and ".." before they are compared as text.
    // For a file in /a/b, the picture /a/b/img/m.png is named "img/m.png", while /a/c/m.png keeps
    // its full path.
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString map = QDir::cleanPath(QFileInfo(QString::fromStdString(mapPath)).absoluteFilePath());
    // The closing slash stops /a/b from matching /a/b2/m.png. A root folder already ends in one,
    // and a second would match nothing.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (map.startsWith(prefix))
        return map.mid(prefix.size()).toStdString();
    return map.toStdString();
}

// Fields the reader did not know, on the row of the object they are in.
void InlineExtras(QByteArray& out, const std::vector<TExtraField>& fields)
{
    for (const TExtraField& field : fields) {
        out.append(", ");
        String(out, field.Key);
        out.append(": ");
        out.append(QByteArray::fromStdString(field.Json));
    }
}

// Declared ahead because Line calls them and they are defined after it.
void HeadwayService(QByteArray& out, const TFileLine& line);
void Trips(QByteArray& out, const std::vector<TTrip>& trips);

void Line(QByteArray& out, const TFileLine& line)
{
    out.append("    {\n      \"name\": ");
    String(out, line.Name);
    out.append(",\n      \"code\": ");
    String(out, line.Code);
    out.append(",\n      \"colour\": ");
    Colour(out, line.Colour);
    out.append(",\n      \"vertices\": [");
    for (std::size_t k = 0; k < line.Vertices.size(); ++k) {
        // Vertex 0 opens the first row, and vertices 6, 12 and so on start a new one; the comma
        // stays at the end of the row before.
        out.append(k == 0 ? "\n        " : k % VerticesPerRow == 0 ? ",\n        " : ", ");
        out.append('[');
        Number(out, line.Vertices[k].X);
        out.append(", ");
        Number(out, line.Vertices[k].Y);
        out.append(']');
    }
    out.append(line.Vertices.empty() ? "]" : "\n      ]");
    out.append(",\n      \"loop\": ");
    out.append(line.Loop ? "true" : "false");
    out.append(",\n      \"stations\": [");
    for (std::size_t i = 0; i < line.Stations.size(); ++i) {
        out.append(i == 0 ? "\n        {\"vertex\": " : ",\n        {\"vertex\": ");
        out.append(QByteArray::number(line.Stations[i].Vertex));
        out.append(", \"name\": ");
        String(out, line.Stations[i].Name);
        // A station stands on one row: its other fields too.
        InlineExtras(out, line.Stations[i].Extra);
        out.append('}');
    }
    out.append(line.Stations.empty() ? "]" : "\n      ]");
    // A line is written with trips or with the headway fields, never both: the reader has a
    // problem kind, HeadwayWithTrips, for a line that sets both.
    if (!line.Trips.empty()) {
        Trips(out, line.Trips);
    } else {
        HeadwayService(out, line);
    }
    out.append(",\n      \"draw\": ");
    out.append(line.Draw ? "true" : "false");
    Extras(out, line.Extra, "      ");
    out.append("\n    }");
}

void HeadwayService(QByteArray& out, const TFileLine& line)
{
    out.append(",\n      \"trains\": ");
    out.append(QByteArray::number(line.Trains));
    out.append(",\n      \"headway\": ");
    Number(out, line.Headway);
    out.append(",\n      \"speed\": ");
    Number(out, line.Speed);
    out.append(",\n      \"dwell\": ");
    Number(out, line.Dwell);
}

void Time(QByteArray& out, std::int32_t seconds)
{
    out.append('"');
    out.append(QByteArray::fromStdString(ClockTimeText(seconds)));
    out.append('"');
}

// A trip a row, its stops in travel order, its other fields after them.
void Trips(QByteArray& out, const std::vector<TTrip>& trips)
{
    out.append(",\n      \"trips\": [");
    for (std::size_t j = 0; j < trips.size(); ++j) {
        const TTrip& trip = trips[j];
        out.append(j == 0 ? "\n        {" : ",\n        {");
        // An empty name and a dir of 1 are left out; the reader likewise takes a missing name as
        // empty. Each optional field brings its own comma after it, which holds because "stops"
        // always follows.
        if (!trip.Name.empty()) {
            out.append("\"name\": ");
            String(out, trip.Name);
            out.append(", ");
        }
        if (trip.Dir != 1) {
            out.append("\"dir\": ");
            out.append(QByteArray::number(trip.Dir));
            out.append(", ");
        }
        out.append("\"stops\": [");
        for (std::size_t k = 0; k < trip.Stops.size(); ++k) {
            const TTripStop& stop = trip.Stops[k];
            out.append(k == 0 ? "[" : ", [");
            out.append(QByteArray::number(stop.Station));
            out.append(", ");
            Time(out, stop.Arrive);
            out.append(", ");
            Time(out, stop.Depart);
            out.append(']');
        }
        out.append(']');
        InlineExtras(out, trip.Extra);
        out.append('}');
    }
    // There is no case for an empty array, unlike in Line, because Line calls this only when there
    // are trips.
    out.append("\n      ]");
}

}  // namespace

QByteArray LineFileText(const TLineFile& file, const QString& path)
{
    QByteArray out;
    out.append("{\n  \"mivel\": ");
    out.append(QByteArray::number(file.Version));
    out.append(",\n  \"name\": ");
    String(out, file.Name);
    // Exactly one of "map" and "size" is written, as the reader refuses a file with both or
    // neither.
    if (!file.MapPath.empty()) {
        out.append(",\n  \"map\": ");
        String(out, MapName(file.MapPath, path));
    } else {
        out.append(",\n  \"size\": [");
        out.append(QByteArray::number(file.MapWidth));
        out.append(", ");
        out.append(QByteArray::number(file.MapHeight));
        out.append(']');
    }
    // A version-1 file read with a "clock" or "day" keeps it among its extra fields, so writing
    // them here for that version too would give the key twice.
    if (file.Version >= TimetableVersion) {
        out.append(",\n  \"clock\": ");
        Time(out, file.Clock);
        if (file.Day) {
            out.append(",\n  \"day\": ");
            String(out, ServiceDayText(*file.Day));
        }
    }
    out.append(",\n  \"lines\": [");
    for (std::size_t i = 0; i < file.Lines.size(); ++i) {
        out.append(i == 0 ? "\n" : ",\n");
        Line(out, file.Lines[i]);
    }
    out.append(file.Lines.empty() ? "]" : "\n  ]");
    Extras(out, file.Extra, "  ");
    out.append("\n}\n");
    return out;
}

// Returns an empty string on success, otherwise the system's reason. QSaveFile writes to a
// temporary file that replaces the target only on commit, so a failure leaves an existing file as
// it was.
QString SaveLineFile(const TLineFile& file, const QString& path)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    const QByteArray text = LineFileText(file, path);
    // The order matters: a short write returns before commit is tried, and the unfinished text is
    // dropped with the QSaveFile.
    if (out.write(text) != text.size() || !out.commit())
        return out.errorString();
    return {};
}

}  // namespace Mivel
