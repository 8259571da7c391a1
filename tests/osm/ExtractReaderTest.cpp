// Extracts read into plain geometry by kind, in each format an extract
// comes in, and refused with the reason when they cannot be read.

#include "osm/ExtractReader.h"
#include "tests/osm/TestExtract.h"

#include <osmium/io/any_input.hpp>
#include <osmium/io/any_output.hpp>

#include <bzlib.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Mivel {

namespace {

// Round Vaduz, the map's box.
const TGeoBox Box{9.50, 47.13, 9.54, 47.17};

// A river, a park, a wood with a clearing, streets, a railway and a
// building in the box, and what is left out: a tunnel, a street outside
// the box, a way of a kind not drawn.
TTestExtract Town()
{
    TTestExtract extract;
    // Ways 3 and 4 carry no tags: relation 5 makes them one wood, way 3 its outer ring and way 4
    // the clearing. So the areas are three, park, wood and building, and the ways to be kept are
    // four: 1, 6, 7 and 8.
    extract.Way(1, {{9.49, 47.14}, {9.52, 47.15}, {9.55, 47.16}}, {{"waterway", "river"}}, 100)
        .Way(2, {{9.51, 47.14}, {9.52, 47.14}, {9.52, 47.145}, {9.51, 47.14}}, {{"leisure", "park"}}, 200)
        .Way(3, {{9.50, 47.15}, {9.53, 47.15}, {9.53, 47.17}, {9.50, 47.15}}, {}, 300)
        .Way(4, {{9.51, 47.155}, {9.52, 47.155}, {9.52, 47.16}, {9.51, 47.155}}, {}, 400)
        .Multipolygon(5, {{3, "outer"}, {4, "inner"}}, {{"natural", "wood"}})
        .Way(6, {{9.51, 47.13}, {9.51, 47.17}}, {{"highway", "primary"}}, 600)
        .Way(7, {{9.50, 47.16}, {9.53, 47.16}}, {{"highway", "residential"}}, 700)
        .Way(8, {{9.50, 47.135}, {9.54, 47.135}}, {{"railway", "rail"}}, 800)
        .Way(9, {{9.521, 47.141}, {9.522, 47.141}, {9.522, 47.142}, {9.521, 47.141}}, {{"building", "yes"}}, 900)
        .Way(10, {{9.52, 47.13}, {9.52, 47.17}}, {{"highway", "motorway"}, {"tunnel", "yes"}}, 1000)
        .Way(11, {{9.60, 47.20}, {9.61, 47.21}}, {{"highway", "primary"}}, 1100)
        .Way(12, {{9.50, 47.14}, {9.51, 47.14}}, {{"power", "line"}}, 1200);
    return extract;
}

std::vector<TWayKind> WayKinds(const TStreetMap& map)
{
    std::vector<TWayKind> kinds;
    for (const TStreetWay& way : map.Ways)
        kinds.push_back(way.Kind);
    // Sorted by the enum's order, so a comparison does not depend on the order in which a format
    // delivers its ways. An expected list must be written in that order too.
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

const TStreetArea* AreaOf(const TStreetMap& map, TAreaKind kind)
{
    // The first area of the kind, as a pointer into map.Areas: it holds only while the map lives
    // and its areas are not changed. A kind that is absent gives nullptr, which callers assert
    // against before they look at the rings.
    for (const TStreetArea& area : map.Areas)
        if (area.Kind == kind)
            return &area;
    return nullptr;
}

std::string Bzip2(const std::string& text)
{
    // bzlib asks for an output buffer one percent larger than the input plus 600 bytes, since data
    // that does not compress grows. With that much room the call cannot fail for lack of space.
    std::string packed(text.size() + text.size() / 100 + 600, '\0');
    // Goes in as the buffer's capacity and comes back as the packed length, which the resize below
    // needs to cut off the unused zero bytes.
    auto size = static_cast<unsigned int>(packed.size());
    // bzlib takes its source as a plain char pointer though it does not write to it, hence the
    // cast. The 9 is the largest block size, and the zeros mean no messages and the default work
    // factor.
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(packed.data(), &size, const_cast<char*>(text.data()),
                                       static_cast<unsigned int>(text.size()), 9, 0, 0),
              BZ_OK);
    packed.resize(size);
    return packed;
}

// The same extract as PBF, written by libosmium from the XML.
void WritePbf(const std::string& xml, const std::string& path)
{
    // The reader works on the bytes of `xml` in place, so the string must outlive it. The format
    // is named because a buffer has no file name to tell it by; the writer takes its own from the
    // suffix of `path`.
    osmium::io::Reader reader{osmium::io::File(xml.data(), xml.size(), "osm")};
    osmium::io::Writer writer{path};
    while (osmium::memory::Buffer buffer = reader.read())
        writer(std::move(buffer));
    // Closed by hand because close() finishes the file and throws if that fails, while the
    // destructor would swallow the error and leave a short file to be read.
    writer.close();
    reader.close();
}

void Write(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the caller reads them. Binary mode keeps packed bytes from being altered as line
    // ends.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The parameter is the file's suffix, which decides both how the test writes the extract and how
// it is named for the reader.
class ExtractFormats : public testing::TestWithParam<const char*> {};

TEST_P(ExtractFormats, GiveTheGeometryByKindInTheBox)
{
    const QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("town.%1").arg(QString::fromLatin1(GetParam()))).toStdString();
    const std::string xml = Town().Xml();
    if (path.ends_with(".osm.bz2"))
        Write(path, Bzip2(xml));
    else if (path.ends_with(".osm.pbf"))
        WritePbf(xml, path);
    else
        Write(path, xml);

    const TStreetExtract extract = ReadStreetExtract(path, Box);
    ASSERT_TRUE(extract.Map) << extract.Error;
    const TStreetMap& map = *extract.Map;
    // The tunnel, the street outside the box and the power line are missing from this list, in
    // each format alike.
    EXPECT_EQ(WayKinds(map), (std::vector<TWayKind>{TWayKind::River, TWayKind::Residential, TWayKind::Primary,
                                                    TWayKind::Railway}));
    const auto river = std::find_if(map.Ways.begin(), map.Ways.end(),
                                    [](const TStreetWay& way) { return way.Kind == TWayKind::River; });
    // The river's ends, at 9.49 and 9.55, lie outside the box of 9.50 to 9.54, yet all three
    // points are expected: a way that crosses the box is kept whole, not clipped.
    ASSERT_EQ(river->Points.size(), 3u);
    // OpenStreetMap coordinates are stored in steps of 1e-7 degrees, so a point read back may
    // differ from its decimal by less than one step.
    EXPECT_NEAR(river->Points.front().X, 9.49, 1e-7);
    EXPECT_NEAR(river->Points.front().Y, 47.14, 1e-7);

    ASSERT_EQ(map.Areas.size(), 3u);
    ASSERT_TRUE(AreaOf(map, TAreaKind::Park));
    EXPECT_EQ(AreaOf(map, TAreaKind::Park)->Rings.size(), 1u);
    ASSERT_TRUE(AreaOf(map, TAreaKind::Wood));
    EXPECT_EQ(AreaOf(map, TAreaKind::Wood)->Rings.size(), 2u);  // with its clearing
    ASSERT_TRUE(AreaOf(map, TAreaKind::Building));
    // Three corners and the first one again: a ring keeps its closing point.
    EXPECT_EQ(AreaOf(map, TAreaKind::Building)->Rings.front().size(), 4u);

    // Without a box of its own, an extract covers what its nodes span.
    ASSERT_TRUE(extract.Covered);
    // West comes from the river's first node and north from way 11, which is not drawn: the span
    // counts nodes of ways that are left out of the map.
    EXPECT_NEAR(extract.Covered->West, 9.49, 1e-7);
    EXPECT_NEAR(extract.Covered->North, 47.21, 1e-7);
    EXPECT_TRUE(map.Sea.Water.empty());
    EXPECT_FALSE(extract.SeaBroken);
}

INSTANTIATE_TEST_SUITE_P(Extracts, ExtractFormats, testing::Values("osm", "osm.bz2", "osm.pbf"),
                         [](const testing::TestParamInfo<const char*>& format) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "osm.bz2" becomes "osm_bz2".
                             std::string name = format.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(ExtractReader, CoversItsOwnBoxAndClosesItsSeaWithin)
{
    TTestExtract extract = Town();
    // The extract's edge runs west of the map's; its coastline runs on
    // beyond, as extracts keep whole ways.
    extract.Bounds(9.505, 47.12, 9.60, 47.20).Way(20, {{9.40, 47.138}, {9.70, 47.138}}, {{"natural", "coastline"}}, 2000);
    const TStreetExtract read = ReadStreetExtractBytes(extract.Xml(), "osm", Box);
    ASSERT_TRUE(read.Map) << read.Error;
    ASSERT_TRUE(read.Covered);
    // The box the extract states wins over the span of its nodes, which would begin at 9.40 with
    // the coastline.
    EXPECT_DOUBLE_EQ(read.Covered->West, 9.505);
    ASSERT_EQ(read.Map->Sea.Water.size(), 1u);
    // The map's box begins at 9.50 but the extract's at 9.505, so the water must stop at 9.505,
    // where the data does. The coastline runs east with the sea on its right, so no water lies
    // north of 47.138.
    for (const TStreetPoint& point : read.Map->Sea.Water.front()) {
        EXPECT_GE(point.X, 9.505);
        EXPECT_LE(point.Y, 47.138 + 1e-9);
    }
}

TEST(ExtractReader, ABrokenCoastlineLeavesNoSea)
{
    TTestExtract extract = Town();
    // It ends at 9.52, between the box's sides at 9.50 and 9.54, so there is no edge along which
    // to close the sea.
    extract.Way(20, {{9.40, 47.138}, {9.52, 47.138}}, {{"natural", "coastline"}}, 2000);
    const TStreetExtract read = ReadStreetExtractBytes(extract.Xml(), "osm", Box);
    ASSERT_TRUE(read.Map);
    EXPECT_TRUE(read.SeaBroken);
    EXPECT_NEAR(read.BrokenAt.X, 9.52, 1e-7);
    EXPECT_TRUE(read.Map->Sea.Water.empty());
    // Only the sea is given up: the four ways of the town are still read.
    EXPECT_EQ(read.Map->Ways.size(), 4u);
}

TEST(ExtractReader, RefusesWhatItCannotRead)
{
    const QTemporaryDir dir;
    const std::string xml = Town().Xml();
    struct TDamaged {
        const char* Name;
        std::string Bytes;
    };
    // The suffix tells the reader which format to expect, so each name sends its bytes to the
    // parser they are meant to upset. Refusal has to come back as an error text with no map, not
    // as an exception, which would fail the test.
    for (const TDamaged& damaged : {
             TDamaged{"cut.osm", xml.substr(0, xml.size() / 2)},
             TDamaged{"empty.osm", ""},
             TDamaged{"text.osm", "stop_id,stop_name\n"},
             TDamaged{"noise.osm.pbf", std::string(300, '\x17')},
             TDamaged{"noise.osm.bz2", "BZh91AY&SY" + std::string(200, 'x')},
         }) {
        const std::string path = dir.filePath(QString::fromLatin1(damaged.Name)).toStdString();
        Write(path, damaged.Bytes);
        const TStreetExtract read = ReadStreetExtract(path, Box);
        EXPECT_FALSE(read.Map) << damaged.Name;
        EXPECT_FALSE(read.Error.empty()) << damaged.Name;
    }
    // A path that was never written; its error must name the file.
    const TStreetExtract missing = ReadStreetExtract(dir.filePath(QStringLiteral("none.osm.pbf")).toStdString(), Box);
    EXPECT_FALSE(missing.Map);
    EXPECT_NE(missing.Error.find("none.osm.pbf"), std::string::npos) << missing.Error;
}

}  // namespace

}  // namespace Mivel
