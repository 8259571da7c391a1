#include "display/Readouts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Mivel {

namespace {

// Digits after the point in the exact decimal expansion of a finite double:
// its lowest mantissa bit is worth 2^(exponent - 53), and 2^-n has n decimals.
int ExactFractionDigits(double magnitude)
{
    if (magnitude == 0.0)
        return 0;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    return std::clamp(53 - exponent, 0, 1074);
}

// Adds one unit in the last place of a string of digits and points.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.')
            continue;
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string MagnitudeToText(double magnitude, int decimals)
{
    // With every digit of the exact expansion written out nothing has been
    // rounded yet, so the digit after the last kept one decides alone.
    const int precision = std::max(decimals + 1, ExactFractionDigits(magnitude));
    std::string digits(static_cast<std::size_t>(precision) + 320, '\0');
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                      std::chars_format::fixed, precision);
    digits.resize(static_cast<std::size_t>(result.ptr - digits.data()));

    const std::size_t point = digits.find('.');
    const std::size_t kept = decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals);
    const bool roundUp = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    digits.resize(kept);
    if (roundUp)
        IncrementDigits(digits);
    return digits;
}

}  // namespace

std::string IntToText(long long value)
{
    return std::to_string(value);
}

std::string RealToText(double value, int width, int decimals)
{
    decimals = std::max(decimals, 0);
    std::string text;
    if (std::isnan(value))
        text = "nan";
    else if (std::isinf(value))
        text = "inf";
    else
        text = MagnitudeToText(std::fabs(value), decimals);
    if (std::signbit(value) && !std::isnan(value))
        text.insert(text.begin(), '-');
    return PadLeft(std::move(text), width);
}

TReadouts FormReadouts(const TSimulation& sim)
{
    const TRame& train = sim.Rames[1];
    // Only the tables' segments 1 to 14 have a vertex to read; anything else
    // reads as a vertical segment.
    const TVertex segment = train.Seg >= 1 && train.Seg <= SegmentCount ? sim.Line.Vertices[train.Seg - 1]
                                                                        : TVertex{};
    TReadouts readouts;
    readouts.Edit3 = RealToText(train.X, 3, 2);
    readouts.Edit4 = RealToText(train.Y, 3, 2);
    readouts.Edit5 = RealToText(segment.A, 2, 2);
    readouts.Edit6 = RealToText(segment.B, 2, 2);
    readouts.Edit7 = IntToText(sim.NRame - 1);
    readouts.Edit9 = IntToText(train.Dir);
    return readouts;
}

}  // namespace Mivel
