/*
 * Gives the window's tests typed access to what runs in a form and to the features that hang on
 * it. City casts the running model to the city line, and Child searches the form's child objects
 * by type. The accessors go through these two or through the form's Features. When a cast or
 * search finds nothing it throws std::logic_error, so a test stops there instead of following a
 * null pointer.
 */
#include "tests/app/WindowAccess.h"

#include "app/running/RunSource.h"
#include "app/WindowFeatures.h"
#include "traffic/CityTraffic.h"

#include <stdexcept>

namespace Mivel {

namespace {

const TCityTraffic& City(const TForm1& form)
{
    const auto* city = dynamic_cast<const TCityTraffic*>(&form.Traffic().Model());
    if (!city)
        throw std::logic_error("the window runs a line file, not the city line");
    return *city;
}

template <typename TFeature>
TFeature& Child(const TForm1& form)
{
    auto* feature = form.findChild<TFeature*>();
    if (!feature)
        throw std::logic_error("the window has no such feature");
    return *feature;
}

}  // namespace

const TSimulation& CitySim(const TForm1& form)
{
    return City(form).Simulation();
}

void TickCityTo(TForm1& form, std::uint32_t tickCounter)
{
    // The counter is read again after each timer event, so the loop ends at or past the target
    // however far one event advances it. A target already reached ticks nothing.
    while (CitySim(form).TickCounter < tickCounter)
        form.Timer1Timer();
}

const TMapFrame& CityFrame(const TForm1& form)
{
    return City(form).MapFrame();
}

void RunLineFile(TForm1& form, const TLineFileLoad& load)
{
    form.Features().Run(TRunSource::LineFile(load));
}

void OpenFile(TForm1& form, const QString& path)
{
    form.Features().Open(path);
}

TLineEditor& EditorOf(const TForm1& form)
{
    return form.Features().Editor();
}

TPlaybackSpeed& SpeedOf(const TForm1& form)
{
    return Child<TPlaybackSpeed>(form);
}

TFollowedTrain& FollowOf(const TForm1& form)
{
    return Child<TFollowedTrain>(form);
}

TWindowSight& SightOf(const TForm1& form)
{
    return Child<TWindowSight>(form);
}

}  // namespace Mivel
