/*
 * Checks how a command line for the trace tool becomes options or one error message.
 * ParseTraceOptions takes the arguments without a program name and returns both parts together, an
 * empty Error meaning that the line was accepted. The first tests read the options of accepted
 * lines; the table at the end pairs each refused line with its message. Those messages are
 * compared whole, so a change of wording in the parser has to be made here too.
 */
#include "tools/trace/TraceOptions.h"

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TEST(TraceOptions, DefaultsToTwoThousandTicksOfEveryTrain)
{
    const TTraceParse parse = ParseTraceOptions({});
    EXPECT_EQ(parse.Error, "");
    EXPECT_EQ(parse.Options.Ticks, 2000u);
    EXPECT_TRUE(parse.Options.SensTicks.empty());
    EXPECT_FALSE(parse.Options.Train.has_value());
}

TEST(TraceOptions, SensMayRepeatAndMayComeBeforeTicks)
{
    // The first --sens 4500 stands before --ticks 5000 and is past the default of 2000 ticks, so
    // it can only be judged once the whole line is read. Checked on the spot against 2000, it
    // would be refused.
    const TTraceParse parse = ParseTraceOptions({"--sens", "4500", "--ticks", "5000", "--sens", "4500", "--train", "20"});
    ASSERT_EQ(parse.Error, "");
    EXPECT_EQ(parse.Options.Ticks, 5000u);
    // A repeated tick is kept twice, not merged into one.
    EXPECT_EQ(parse.Options.SensTicks, (std::vector<std::uint32_t>{4500, 4500}));
    EXPECT_EQ(parse.Options.Train, 20);
}

TEST(TraceOptions, HelpOrVersionWinsOverAnythingElseOnTheLine)
{
    // The last two lines would be refused without --help, for 0 ticks and for an unknown option.
    // As --help comes last, the parser can't return the first problem it meets without looking at
    // the rest.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 std::vector<std::string>{"--ticks", "0", "--help"},
                                                 std::vector<std::string>{"--bogus", "--help"}}) {
        const TTraceParse parse = ParseTraceOptions(args);
        EXPECT_EQ(parse.Error, "");
        EXPECT_TRUE(parse.Options.Help);
    }
    EXPECT_FALSE(ParseTraceOptions({}).Options.Help);

    // 99 is outside the trains 1 to 20, yet --version still leaves no error.
    const TTraceParse version = ParseTraceOptions({"--train", "99", "--version"});
    EXPECT_EQ(version.Error, "");
    EXPECT_TRUE(version.Options.Version);
    EXPECT_FALSE(version.Options.Help);
}

// One refused command line; `what` also becomes the test's name, so it must be unique among the
// cases.
struct BadArguments {
    const char* what;
    std::vector<std::string> args;
    const char* error;
};

class TraceOptionsErrors : public testing::TestWithParam<BadArguments> {};

TEST_P(TraceOptionsErrors, NameTheProblem)
{
    EXPECT_EQ(ParseTraceOptions(GetParam().args).Error, GetParam().error);
}

// Limits are tried one step outside: 4294967296 is 2^32, which would wrap to 0 in 32 bits. The
// upper limit for --sens follows the ticks in force, 10 when given and 2000 by default.
INSTANTIATE_TEST_SUITE_P(TraceOptions, TraceOptionsErrors, testing::Values(
    BadArguments{"unknown option", {"--speed", "2"}, "unknown option '--speed'"},
    BadArguments{"missing value", {"--ticks"}, "--ticks needs a value"},
    BadArguments{"not a number", {"--train", "one"}, "--train needs a whole number, not 'one'"},
    BadArguments{"trailing garbage", {"--ticks", "12x"}, "--ticks needs a whole number, not '12x'"},
    BadArguments{"negative", {"--ticks", "-5"}, "--ticks needs a whole number, not '-5'"},
    BadArguments{"no ticks", {"--ticks", "0"}, "--ticks 0 is out of range (1 to 4294967295)"},
    BadArguments{"too many ticks", {"--ticks", "4294967296"}, "--ticks 4294967296 is out of range (1 to 4294967295)"},
    BadArguments{"train zero", {"--train", "0"}, "--train 0 is out of range (1 to 20)"},
    BadArguments{"train 21", {"--train", "21"}, "--train 21 is out of range (1 to 20)"},
    BadArguments{"sens after the last tick", {"--ticks", "10", "--sens", "11"}, "--sens 11 is out of range (1 to 10)"},
    BadArguments{"sens zero", {"--sens", "0"}, "--sens 0 is out of range (1 to 2000)"},
    BadArguments{"chart of no name", {"--chart", ""}, "--chart needs a file name"},
    BadArguments{"chart of another format", {"--chart", "c.jpg"}, "--chart c.jpg: the name must end in .png or .svg"},
    BadArguments{"chart too narrow", {"--chart", "c.png", "--chart-size", "199x600"},
                 "--chart-size needs a width and a height as in 1200x600, each from 200 to 8000, not '199x600'"},
    BadArguments{"chart too high", {"--chart", "c.png", "--chart-size", "1200x8001"},
                 "--chart-size needs a width and a height as in 1200x600, each from 200 to 8000, not '1200x8001'"},
    BadArguments{"chart size of one side", {"--chart", "c.png", "--chart-size", "1200"},
                 "--chart-size needs a width and a height as in 1200x600, each from 200 to 8000, not '1200'"},
    BadArguments{"chart size without a chart", {"--chart-size", "800x400"}, "--chart-size is only used with --chart"},
    BadArguments{"chart line without a chart", {"--line", "l.mivel.json", "--chart-line", "A"},
                 "--chart-line is only used with --chart"},
    BadArguments{"from on the city line", {"--from", "8:00:00"}, "--from is only used with --line: the city line keeps no clock"},
    BadArguments{"from past hour 47", {"--line", "l.mivel.json", "--from", "48:00:00"},
                 "--from needs a time of day as H:MM:SS, hours 0 to 47, not '48:00:00'"},
    BadArguments{"from of no seconds", {"--line", "l.mivel.json", "--from", "8:00"},
                 "--from needs a time of day as H:MM:SS, hours 0 to 47, not '8:00'"},
    BadArguments{"chart line of the city line", {"--chart", "c.svg", "--chart-line", "A"},
                 "--chart-line is only used with --line: the city line is one line"}),
    [](const testing::TestParamInfo<BadArguments>& info) {
        std::string name = info.param.what;
        // GoogleTest takes only letters, digits and underscores in these names, so "train 21"
        // becomes "train_21". The cast matters because std::isalnum is undefined for a negative
        // char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

}  // namespace

}  // namespace Mivel
