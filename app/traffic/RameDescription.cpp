/*
 * Builds the untranslated texts for one train of the simulation: a one-line summary, or a card
 * that adds how far it has come and how far it is, in units and seconds, from the next terminus.
 * In both, the number indexes sim.Rames directly, so it must be a valid index.
 */
#include "RameDescription.h"

#include "LinePosition.h"
#include "Readouts.h"

namespace {

constexpr const char* Separator = " \u00B7 ";  // a middle dot

std::string heading(const TRame& rame, int number)
{
    return "Rame" + IntToText(number) + Separator + "segment " + IntToText(rame.Seg) + Separator
        + (rame.Dir == 1 ? "outbound" : "inbound");
}

std::string position(const TRame& rame)
{
    return "x " + RealToText(rame.X, 3, 2) + ", y " + RealToText(rame.Y, 3, 2);
}

std::string units(double value)
{
    return RealToText(value, 1, 1);
}

}  // namespace

std::string RameSummary(const TSimulation& sim, int number)
{
    const TRame& rame = sim.Rames[number];
    return heading(rame, number) + Separator + position(rame);
}

// With 300 units to go, a TickInterval of 50 and speed 2, the time is 300 * 50 / 2000 = 7.5 s. The
// speed must not be 0.
std::vector<std::string> RameCard(const TSimulation& sim, int number, int speed)
{
    const TRame& rame = sim.Rames[number];
    std::vector<std::string> lines{heading(rame, number), position(rame)};
    const TLinePosition where = LocateRame(sim.Line, rame);
    // Off the line the distances are not used, so the card ends with three lines instead of four.
    if (!where.OnLine) {
        lines.push_back("Off the line");
        return lines;
    }
    // One unit per tick, and `speed` ticks every TickInterval milliseconds.
    const double seconds = where.ToNextTerminus * sim.Line.TickInterval / (1000.0 * speed);
    lines.push_back(units(where.FromStart) + " of " + IntToText(sim.Line.TotalLength) + " along the line");
    lines.push_back(units(where.ToNextTerminus) + (rame.Dir == 1 ? " to the far terminus" : " to the start terminus")
                    + Separator + RealToText(seconds, 1, 2) + " s");
    return lines;
}
