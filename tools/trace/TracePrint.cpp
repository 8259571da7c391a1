/*
 * Turns the state of the trains after a tick into CSV text, gathered in one buffer that reaches
 * stdout when a row's end finds it over 65536 bytes, on an explicit flush, or when the writer is
 * destroyed. The row printers only append to that buffer, while PrintReadouts prints straight to
 * stdout, so rows still held must be flushed before it to keep their place. The column order of
 * each row printer has to match the header line its caller writes first.
 */
#include "tools/trace/TracePrint.h"

#include "display/Readouts.h"
#include "line/ClockTime.h"

#include <charconv>
#include <cstdio>

namespace Mivel {

namespace {

void PrintPanel(const std::string& edit1, const std::string& edit2, const TReadouts& panel)
{
    // The panel has no Edit8 line; the numbering goes from Edit7 to Edit9.
    std::printf("Edit1=%s\nEdit2=%s\nEdit3=%s\nEdit4=%s\nEdit5=%s\nEdit6=%s\nEdit7=%s\nEdit9=%s\n", edit1.c_str(),
                edit2.c_str(), panel.Edit3.c_str(), panel.Edit4.c_str(), panel.Edit5.c_str(), panel.Edit6.c_str(),
                panel.Edit7.c_str(), panel.Edit9.c_str());
}

}  // namespace

void TCsvWriter::Integer(long long value)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // always fits. to_chars writes no terminating null, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Buffer.append(digits, end);
}

void TCsvWriter::Real(double value)
{
    // A shortest-form double takes at most 24 characters, as in -2.2250738585072014e-308. to_chars
    // ignores the locale, so the decimal point is never a comma that would split the field.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Buffer.append(digits, end);
}

void TCsvWriter::EndRow()
{
    Buffer += '\n';
    // Tested only once a row is complete, so each piece written holds whole rows.
    if (Buffer.size() > 1 << 16)
        Flush();
}

void TCsvWriter::Flush()
{
    std::fwrite(Buffer.data(), 1, Buffer.size(), stdout);
    Buffer.clear();
}

void PrintRows(TCsvWriter& out, const TSimulation& sim, std::uint64_t tick, long long beeps,
               const std::optional<int>& only)
{
    // Slots count from 1, and the slot's index is also the train number that is printed and
    // matched.
    for (int i = 1; i <= TrainTableSize; ++i) {
        const TRame& train = sim.Rames[i];
        if (!train.Active || (only && *only != i))
            continue;
        out.Integer(static_cast<long long>(tick));
        out.Text(",");
        out.Integer(beeps);
        out.Text(",");
        out.Integer(i);
        out.Text(",");
        out.Integer(train.Seg);
        out.Text(",");
        out.Integer(train.Dir);
        out.Text(",");
        out.Real(train.X);
        out.Text(",");
        out.Real(train.Y);
        out.EndRow();
    }
}

void PrintLineFileRows(TCsvWriter& out, const TLineFileSimulation& sim, std::uint64_t tick,
                       const std::optional<TLineTrainIndex>& train)
{
    for (std::size_t index = 0; index < sim.Lines.size(); ++index) {
        const TLineService& line = sim.Lines[index];
        for (int number = 1; number <= line.Launched; ++number) {
            if (train && (train->Line != index || train->Number != number))
                continue;
            const TLineTrain& running = line.Trains[static_cast<std::size_t>(number) - 1];
            const TMapPoint point = TrainPoint(line, running);
            out.Integer(static_cast<long long>(tick));
            out.Text(",");
            out.Text(line.Code);
            out.Text(",");
            out.Integer(number);
            out.Text(",");
            out.Integer(TrainSegment(line, running));
            out.Text(",");
            out.Integer(running.Dir);
            out.Text(",");
            out.Real(point.X);
            out.Text(",");
            out.Real(point.Y);
            out.EndRow();
        }
    }
}

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // For example, a"b,c becomes "a""b,c".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void PrintTimetableRows(TCsvWriter& out, const TLineFileSimulation& sim, const std::optional<TLineTrainIndex>& train)
{
    // Made once, since all rows of a tick share the same clock text.
    const std::string clock = ClockTickText(ClockCentiseconds(sim));
    for (std::size_t index = 0; index < sim.Lines.size(); ++index) {
        if (train && train->Line != index)
            continue;
        const TLineService& line = sim.Lines[index];
        for (const TServiceTrain& running : TrainsInService(sim, index)) {
            if (train && train->Number != running.Number)
                continue;
            out.Integer(sim.Tick);
            out.Text(",");
            out.Text(clock);
            out.Text(",");
            out.Text(line.Code);
            out.Text(",");
            out.Integer(running.Number);
            out.Text(",");
            // A trip's text may hold a comma or quote, which unquoted would shift the columns
            // after it.
            out.Text(CsvField(running.Trip));
            out.Text(",");
            out.Integer(running.Segment);
            out.Text(",");
            out.Integer(running.Dir);
            out.Text(",");
            out.Real(running.Point.X);
            out.Text(",");
            out.Real(running.Point.Y);
            out.EndRow();
        }
    }
}

void PrintReadouts(const TTrafficModel& model)
{
    PrintPanel(model.Distance(), IntToText(model.TickInterval()), model.Readouts());
}

}  // namespace Mivel
