/*
 * Builds the parts of a problem report: numbers as text, field paths that grow by feeding one
 * result into the next, and the list that collects them.
 */
#include "linefile/LineFileProblem.h"

#include <array>
#include <charconv>

namespace Mivel {

std::string NumberText(double value)
{
    // The shortest exact form of a double fits in 32 characters.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string FieldPath(const std::string& object, const char* key)
{
    return object.empty() ? std::string(key) : object + "." + key;
}

std::string ItemPath(const std::string& array, std::ptrdiff_t index)
{
    return array + "[" + std::to_string(index) + "]";
}

void TProblemList::Add(TLineFileProblemKind kind, std::string field, std::vector<std::string> values)
{
    Problems.push_back({kind, std::move(field), 0, 0, std::move(values)});
}

}  // namespace Mivel
