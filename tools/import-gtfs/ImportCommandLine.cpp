/*
 * Turns the arguments of the importer into either a command to run or a finished answer with an
 * exit code and a text. Parsing goes from the options' declaration to help and version, then the
 * feed and output, then each option's value, and last the rules that tie options together. The
 * first problem found ends it, so one run reports one problem. Nothing here opens the feed or
 * writes a file; the caller gets the outcome by value.
 */
#include "tools/import-gtfs/ImportCommandLine.h"

#include "commandline/CommandLineBasics.h"
#include "gtfs/FeedDate.h"
#include "gtfs/FeedTime.h"

#include <QCoreApplication>

#include <cmath>

namespace Mivel {

namespace {

// Both ends are allowed widths, and the same two constants fill the help text, the check and its
// refusal, so a change here keeps the three in step.
constexpr int LeastWidth = 200;
constexpr int MostWidth = 16384;
// Beyond these, headways and dwells leave the range a line file holds
// (0.01 s to an hour) for any real service, and a speed nears none at all.
constexpr double LeastFaster = 0.1;
constexpr double MostFaster = 1000;

// Gives the free functions of this file a tr() whose translation context is ImportCommandLine;
// renaming that context would detach translations keyed by it.
struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(ImportCommandLine)
};

const QString Program = QStringLiteral("mivel-import-gtfs");

// Builds a fresh result, so whatever part of the command was already filled in when the problem
// turned up is dropped. The code 2 is the one the help text gives for a bad option.
TImportCommandLine Failure(const QString& problem)
{
    TImportCommandLine result;
    result.ExitCode = 2;
    result.Error = RefusalText(Program, problem);
    return result;
}

// For runs that end with a text to print, help and version. A command still to be carried out does
// not pass through here, and its result leaves ExitCode and Output as constructed.
TImportCommandLine Finished(const QString& output)
{
    TImportCommandLine result;
    result.ExitCode = 0;
    result.Output = output;
    return result;
}

// Follows the parser's own option list in the help. It restates defaults and exit codes that are
// decided elsewhere, so a change to those needs a change here too.
QString HelpEnd()
{
    return TTexts::tr(
        "\nThe line file's map, OUT-map.png, is written beside it, where OUT is the line file's name less "
        ".mivel.json (or less .json). Both are written under temporary names and put in place once whole.\n"
        "\nWithout --route, every route of a rail type is taken: metro, tram, rail, cable tram, funicular, "
        "monorail. Without --date, a typical day: today when the feed covers it and runs its usual service "
        "there, else the feed's first day that runs its usual service; with --headways, the first day on which "
        "the chosen routes run the most trips.\n"
        "\nThe line file is a timetable of that day: every trip at its own stop times, those frequencies.txt "
        "repeats as the trips they stand for. A route's trips become as few lines as carry them all, each a "
        "sequence of stations that every one of its trips follows, one way or the other, skipping stations or "
        "turning short; a route with branches becomes a line a branch. Each line runs along the shape most of "
        "its longest trips follow, where they name one. The window opens it at --at.\n"
        "\nWith --headways, the line file is a summary instead: each route a line of its most common stop "
        "sequence, run at the headway, running time and dwell of the service at --at.\n"
        "\nExit status: 0 on success, 1 when a file cannot be written, 2 on a bad option or a feed that cannot "
        "be imported (each of its problems on a line of its own, FILE:LINE: what is wrong).\n");
}

}  // namespace

// Expects the program's name as the first argument, since QCommandLineParser skips that one.
TImportCommandLine ParseImportCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        TTexts::tr("Makes a line file, and the map it runs on, of the lines of a GTFS feed: a zip, its files at "
                   "its top or in one folder, or a folder of its .txt files."));
    const QCommandLineOption help = HelpOption();
    const QCommandLineOption version = VersionOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    TTexts::tr("Write the line file OUT.mivel.json, and its map beside it."),
                                    TTexts::tr("OUT.mivel.json"));
    const QCommandLineOption list(QStringLiteral("list"),
                                  TTexts::tr("Print the feed's routes, with their trips on the chosen day, and "
                                             "exit; writes nothing and needs no -o."));
    const QCommandLineOption route(QStringLiteral("route"),
                                   TTexts::tr("Take the route R, by its route_id or its route_short_name; may be "
                                              "repeated."),
                                   QStringLiteral("R"));
    const QCommandLineOption date(QStringLiteral("date"), TTexts::tr("Take the service of that day."),
                                  TTexts::tr("YYYY-MM-DD"));
    const QCommandLineOption at(QStringLiteral("at"),
                                TTexts::tr("Start the timetable's clock at that time of day; with --headways, take "
                                           "headways, running times and dwells then (default 08:00)."),
                                TTexts::tr("HH:MM"));
    const QCommandLineOption from(QStringLiteral("from"),
                                  TTexts::tr("Keep only the trips still in service at that time or later, 00:00 "
                                             "to 47:59."),
                                  TTexts::tr("HH:MM"));
    const QCommandLineOption to(QStringLiteral("to"),
                                TTexts::tr("Keep only the trips in service at that time or earlier, 00:00 to 47:59."),
                                TTexts::tr("HH:MM"));
    const QCommandLineOption headways(QStringLiteral("headways"),
                                      TTexts::tr("Write a summary, a line a route run at its headway at --at, "
                                                 "instead of the day's timetable."));
    // The second arg() fills both places marked %2, the widest map and the greatest height, as
    // QString replaces every occurrence of the lowest marker left.
    const QCommandLineOption width(QStringLiteral("width"),
                                   TTexts::tr("Make the map PX pixels wide, %1 to %2 (default 1600); its height "
                                              "follows the network's shape, at most twice the width and %2.")
                                       .arg(LeastWidth)
                                       .arg(MostWidth),
                                   TTexts::tr("PX"));
    // Seven significant digits in the 'g' format keep the bounds readable: 0.1 and 1000 print as
    // such, with no exponent.
    const QCommandLineOption faster(QStringLiteral("faster"),
                                    TTexts::tr("With --headways, play the network K times faster than real time, %1 "
                                               "to %2: headways and dwells divided by K, speeds multiplied by K "
                                               "(default 1).")
                                        .arg(LeastFaster, 0, 'g', 7)
                                        .arg(MostFaster, 0, 'g', 7),
                                    QStringLiteral("K"));
    const QCommandLineOption osm(QStringLiteral("osm"),
                                 TTexts::tr("Draw the map's streets, water, land use and railways from EXTRACT, an "
                                            "OpenStreetMap extract (.osm.pbf, .osm or .osm.bz2); the default width is "
                                            "then the one that keeps the map sharp zoomed in 4 times on a 1920 x 1080 "
                                            "screen."),
                                 TTexts::tr("EXTRACT"));
    // The help lists the options in this order. An option left out of this list would be refused
    // as unknown when typed.
    parser.addOptions({help, version, output, list, route, date, at, from, to, headways, width, faster, osm});
    parser.addPositionalArgument(TTexts::tr("FEED"), TTexts::tr("The GTFS feed: a zip file or a folder."));

    // parse() only reports failure, where process() would print and end the program itself; that
    // is what lets the outcome go back to the caller.
    if (!parser.parse(arguments))
        return Failure(ParserProblem(parser));
    // Asked before the feed and -o are required, so --help alone succeeds. An unknown option
    // beside it has already been refused above.
    if (parser.isSet(help))
        return Finished(HelpText(parser, Program) + HelpEnd());
    if (parser.isSet(version))
        return Finished(VersionText(Program));

    TImportCommandLine result;
    // A reference into the result, so each option below is stored in what is returned at the end.
    TImportCommand& command = result.Command;
    const QStringList feeds = parser.positionalArguments();
    if (feeds.isEmpty())
        return Failure(TTexts::tr("no feed is given"));
    if (feeds.size() > 1)
        return Failure(TTexts::tr("unexpected argument '%1'").arg(feeds.at(1)));
    command.Feed = feeds.constFirst();
    command.List = parser.isSet(list);
    command.Output = parser.value(output);
    // An empty value, as in --output=, is refused like a missing option. With --list neither
    // matters.
    if (!command.List && command.Output.isEmpty())
        return Failure(TTexts::tr("-o OUT.mivel.json is needed, to name the line file"));
    // values() gives every --route in the order typed; a name given twice is passed on twice.
    for (const QString& name : parser.values(route)) {
        if (name.isEmpty())
            return Failure(TTexts::tr("--route needs a route_id or a route_short_name"));
        command.Options.Routes.push_back(name.toStdString());
    }
    if (parser.isSet(date)) {
        const QString text = parser.value(date);
        const std::optional<int> day = ParseIsoDate(text.toStdString());
        if (!day)
            return Failure(TTexts::tr("--date %1 is not a date; give it as YYYY-MM-DD").arg(text));
        command.Options.Date = day;
    }
    if (parser.isSet(at)) {
        const QString text = parser.value(at);
        // Unlike --from and --to, this is a time of day that stops at 23:59. Without --at, the
        // option's own default stands.
        const std::optional<int> seconds = ParseClock(text.toStdString());
        if (!seconds)
            return Failure(TTexts::tr("--at %1 is not a time of day; give it as HH:MM, from 00:00 to 23:59").arg(text));
        command.Options.At = *seconds;
    }
    if (parser.isSet(width)) {
        const QString text = parser.value(width);
        bool isNumber = false;
        // toInt clears the flag for text such as 1600.5 or a number too large for an int, so the
        // range is only weighed for a real whole number: 200 passes, 199 does not.
        const int pixels = text.toInt(&isNumber);
        if (!isNumber || pixels < LeastWidth || pixels > MostWidth)
            return Failure(TTexts::tr("--width %1 is not a whole number of pixels from %2 to %3")
                               .arg(text)
                               .arg(LeastWidth)
                               .arg(MostWidth));
        command.Options.Width = pixels;
    }
    if (parser.isSet(osm)) {
        command.Osm = parser.value(osm);
        if (command.Osm.isEmpty())
            return Failure(TTexts::tr("--osm needs the path of an OpenStreetMap extract"));
        // A width given by hand wins: --osm with --width 3000 keeps 3000 and leaves the sharp
        // width off, whichever order they are typed in.
        command.Options.SharpWidth = !parser.isSet(width);
    }
    if (parser.isSet(faster)) {
        const QString text = parser.value(faster);
        bool isNumber = false;
        const double times = text.toDouble(&isNumber);
        if (!isNumber || !(times >= LeastFaster && times <= MostFaster))
            return Failure(TTexts::tr("--faster %1 is not a number from %2 to %3")
                               .arg(text)
                               .arg(LeastFaster, 0, 'g', 7)
                               .arg(MostFaster, 0, 'g', 7));
        command.Options.Faster = times;
    }
    command.Options.WholeDay = !parser.isSet(headways);
    // Comes after the value's own check, so --faster 0 without --headways is refused for its range
    // first.
    if (command.Options.WholeDay && parser.isSet(faster))
        return Failure(TTexts::tr("--faster belongs to --headways; a timetable runs at its own times, played faster "
                                  "in the window (mivel --speed K, or its + key)"));
    // One body serves both bounds: each pair holds an option and the address of the field it
    // fills. A bound not given is skipped and its field stays unset.
    for (const auto& [option, bound] : {std::pair(&from, &command.Options.From), std::pair(&to, &command.Options.To)}) {
        if (!parser.isSet(*option))
            continue;
        // Takes the option's name from its declaration, so the refusals below name --from or --to
        // as typed.
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (!command.Options.WholeDay)
            return Failure(TTexts::tr("%1 keeps trips of a timetable; --headways takes the service at --at").arg(name));
        const QString text = parser.value(*option);
        const std::optional<int> seconds = ParseServiceTime(text.toStdString());
        if (!seconds)
            return Failure(TTexts::tr("%1 %2 is not a time of the service day; give it as HH:MM, from 00:00 to 47:59")
                               .arg(name, text));
        *bound = *seconds;
    }
    // Needs both bounds, hence after the loop. The first two tests ask whether a bound is set, not
    // whether it is zero, so 00:00 counts. Equal times pass; 23:00 to 01:00 is refused, and a span
    // past midnight is written 23:00 to 25:00.
    if (command.Options.From && command.Options.To && *command.Options.From > *command.Options.To)
        return Failure(TTexts::tr("--from %1 is after --to %2")
                           .arg(parser.value(from), parser.value(to)));
    return result;
}

}  // namespace Mivel
