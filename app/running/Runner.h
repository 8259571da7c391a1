#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace Mivel {

class TTraffic;
class TTrafficModel;
struct TRunSource;

// The one way anything comes to run in the window: a source's lines over
// their map, or the city line, in place of what runs. The counter starts
// again from 0, the speed stays, and a pause ends.
class TRunner : public QObject {
    Q_OBJECT

public:
    // `cityLine` makes the city line as the window runs it.
    TRunner(TTraffic& traffic, std::function<std::unique_ptr<TTrafficModel>()> cityLine, QObject* parent);

    // Taken by value: the lines move into what runs them.
    void Run(TRunSource source);

signals:
    // The city line runs again: the window shows its numbers, and tells a
    // map that could not be loaded.
    void CityLineRuns();

private:
    TTraffic& Traffic;
    const std::function<std::unique_ptr<TTrafficModel>()> CityLine;
};

}  // namespace Mivel
