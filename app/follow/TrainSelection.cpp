#include "app/follow/TrainSelection.h"

#include <algorithm>

namespace Mivel {

namespace {

// The one after `current` in `numbers`, round the end; the first when
// `current` is not among them.
int After(const std::vector<int>& numbers, int current)
{
    const auto at = std::find(numbers.begin(), numbers.end(), current);
    if (at == numbers.end() || std::next(at) == numbers.end())
        return numbers.front();
    return *std::next(at);
}

}  // namespace

void TTrainSelection::ClickAmong(const std::vector<int>& here)
{
    Select(here.empty() ? 0 : After(here, Number));
}

void TTrainSelection::Next(const std::vector<int>& running)
{
    if (!running.empty())
        Select(After(running, Number));
}

void TTrainSelection::Previous(std::vector<int> running)
{
    std::reverse(running.begin(), running.end());
    Next(running);
}

void TTrainSelection::Clear()
{
    Select(0);
}

void TTrainSelection::Select(int number)
{
    if (number == Number)
        return;
    Number = number;
    if (OnChanged)
        OnChanged();
}

}  // namespace Mivel
