#pragma once

#include <functional>
#include <vector>

namespace Mivel {

// The train the user follows, if any, and how clicks and keys choose it.
class TTrainSelection {
public:
    int Selected() const { return Number; }  // 0 when none

    // A click where the trains `here` stand, by increasing number: the lowest
    // of them, or, when the one selected is there, the next one there; away
    // from every train, none.
    void ClickAmong(const std::vector<int>& here);
    // The next or previous of the `running` trains, by increasing number,
    // round the end.
    void Next(const std::vector<int>& running);
    void Previous(std::vector<int> running);
    void Clear();

    std::function<void()> OnChanged;

private:
    void Select(int number);

    int Number = 0;
};

}  // namespace Mivel
