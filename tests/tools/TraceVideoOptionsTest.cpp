/*
 * Hands argument lists straight to the option parser, without starting the tool, and checks the
 * parsed fields or the exact error text. An empty Error means the arguments were accepted, so
 * tests that read several fields assert that first. Rules that tie options together are covered as
 * well as single values.
 */
#include "tools/trace/TraceOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

TEST(TraceVideoOptions, TakeAnOutputAFrameStepAndARate)
{
    // The options come in no fixed order, and the mixed-case ending shows that case does not
    // matter when the format is chosen.
    const TTraceParse video = ParseTraceOptions({"--fps", "12.5", "--video", "run.WebM", "--every", "8", "--ticks", "800"});
    ASSERT_EQ(video.Error, "");
    EXPECT_EQ(video.Options.VideoPath, "run.WebM");
    EXPECT_EQ(video.Options.Video, TVideoFormat::WebM);
    EXPECT_EQ(video.Options.Every, 8u);
    EXPECT_EQ(video.Options.Fps, 12.5);

    // The format follows the end of the whole path: "dir.gif/b.webm" is WebM although its folder
    // ends in .gif.
    const struct {
        const char* path;
        TVideoFormat format;
    } formats[] = {{"a.mp4", TVideoFormat::Mp4}, {"dir.gif/b.webm", TVideoFormat::WebM}, {"c.GIF", TVideoFormat::Gif}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.path);
        EXPECT_EQ(ParseTraceOptions({"--video", f.path}).Options.Video, f.format);
    }

    // Without --ticks, a step of 2000 is the largest accepted; the error cases below show the
    // limit dropping to 10 with --ticks 10.
    const TTraceParse frames = ParseTraceOptions({"--frames", "out", "--every", "2000", "--frame", "f.png"});
    ASSERT_EQ(frames.Error, "");
    EXPECT_EQ(frames.Options.FramesDir, "out");
    EXPECT_EQ(frames.Options.Every, 2000u);

    // A rate that was not given stays empty instead of taking a number, so later code can tell the
    // two apart, while the step falls back to every tick.
    const TTraceParse plain = ParseTraceOptions({"--video", "a.mp4"});
    EXPECT_EQ(plain.Options.Every, 1u);
    EXPECT_FALSE(plain.Options.Fps.has_value());
    EXPECT_EQ(plain.Options.FramesDir, "");
}

TEST(TraceVideoOptions, NameWhatIsWrong)
{
    // Messages are compared whole, including the offending value. Some near misses matter: "mp4"
    // has no dot and so no ending, --frame alone does not allow --every, "inf" is refused although
    // it can be read as a number, and "25fps" is refused for the text after its digits.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--video"}, "--video needs a value"},
        {{"--video", ""}, "--video needs a file name"},
        {{"--video", "run.avi"}, "--video run.avi: the name must end in .mp4, .webm or .gif"},
        {{"--video", "mp4"}, "--video mp4: the name must end in .mp4, .webm or .gif"},
        {{"--frames", ""}, "--frames needs a folder name"},
        {{"--video", "a.mp4", "--frames", "out"}, "--video and --frames cannot be used together"},
        {{"--every", "2"}, "--every is only used with --video or --frames"},
        {{"--frame", "f.png", "--every", "2"}, "--every is only used with --video or --frames"},
        {{"--frames", "out", "--fps", "25"}, "--fps is only used with --video"},
        {{"--video", "a.mp4", "--every", "0"}, "--every 0 is out of range (1 to 2000)"},
        {{"--frames", "out", "--every", "11", "--ticks", "10"}, "--every 11 is out of range (1 to 10)"},
        {{"--video", "a.mp4", "--every", "two"}, "--every needs a whole number, not 'two'"},
        {{"--video", "a.mp4", "--fps", "0"}, "--fps needs a number above 0, not '0'"},
        {{"--video", "a.mp4", "--fps", "-25"}, "--fps needs a number above 0, not '-25'"},
        {{"--video", "a.mp4", "--fps", "inf"}, "--fps needs a number above 0, not 'inf'"},
        {{"--video", "a.mp4", "--fps", "25fps"}, "--fps needs a number above 0, not '25fps'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(ParseTraceOptions(c.args).Error, c.error);
    }
}

TEST(TraceVideoOptions, MapDrawsTheFramesOfEveryOutput)
{
    // The same name serves once as a video file and once as a folder, since --frames sets no rule
    // on endings here.
    for (const char* output : {"--video", "--frames"}) {
        SCOPED_TRACE(output);
        const TTraceParse parse = ParseTraceOptions({output, "out.gif", "--map", "m.bmp"});
        EXPECT_EQ(parse.Error, "");
        EXPECT_EQ(parse.Options.MapPath, "m.bmp");
    }
}

TEST(TraceVideoOptions, ForceGoesWithFramesOnly)
{
    const TTraceParse forced = ParseTraceOptions({"--force", "--frames", "out"});
    ASSERT_EQ(forced.Error, "");
    EXPECT_TRUE(forced.Options.Force);
    EXPECT_FALSE(ParseTraceOptions({"--frames", "out"}).Options.Force);
    // --force alone and --force with --video must give the same message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--force"}, std::vector<std::string>{"--force", "--video", "a.mp4"}}) {
        EXPECT_EQ(ParseTraceOptions(args).Error, "--force is only used with --frames");
    }
}

}  // namespace

}  // namespace Mivel
