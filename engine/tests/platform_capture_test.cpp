/*
 * Captures the screen to PNG files in a temporary folder, then reads them back with a small
 * decoder to check size and colours. The fixture supplies the folder, world and a small screen,
 * and the tests differ in what they put in the world or which capture source they set. The decoder
 * checks checksums and unpacked length along the way, so a damaged file fails even where a test
 * looks only at the width. A last test, outside the fixture, covers the resolution setting by
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <zlib.h>

#include "engine/core/world.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/tests/temp_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Blank : Behaviour {};

// PNG stores numbers with the highest byte first. The bytes are widened before shifting because a
// plain uint8_t becomes a signed int, which a byte of 0x80 or more shifted by 24 would overflow.
// The caller makes sure that four bytes exist at this offset.
std::uint32_t read_u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Colours are packed as 0xRRGGBB and kept in a set, so its size is the number of distinct colours,
// not of pixels.
struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::set<std::uint32_t> colours;
};

// Reads back the PNG this engine writes: a signature, IHDR, one IDAT, IEND,
// every row unfiltered, with each chunk's checksum verified.
Decoded decode(const std::vector<std::uint8_t>& png) {
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(png.size() > 8 && std::equal(signature, signature + 8, png.begin()));
    Decoded out;
    std::vector<std::uint8_t> packed;
    // A chunk is its data plus 12 bytes: length, type and checksum, four each. IHDR holds 13 bytes
    // of data, so from offset 8 the next chunk starts at 8 + 12 + 13 = 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = read_u32(png, at);
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes starting at the type.
        EXPECT_EQ(crc32(0, &png[at + 4], length + 4), read_u32(png, at + 8 + length)) << type;
        if (type == "IHDR") {
            out.width = read_u32(png, at + 8);
            out.height = read_u32(png, at + 12);
        }
        if (type == "IDAT") packed.insert(packed.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    // A row is one filter byte and then three bytes per pixel: 193 bytes for a width of 64.
    std::size_t row = out.width * 3 + 1;
    std::vector<std::uint8_t> raw(row * out.height);
    // uncompress takes the buffer's capacity in this variable and leaves the number of bytes
    // written in it. Data that is too long fails the call, and data that is too short fails the
    // comparison after it.
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), packed.size()), Z_OK);
    EXPECT_EQ(size, raw.size());
    for (std::size_t y = 0; y < out.height; ++y)
        for (std::size_t x = 0; x < out.width; ++x) {
            const std::uint8_t* p = &raw[y * row + 1 + x * 3];
            out.colours.insert(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
        }
    return out;
}

// Binary mode keeps bytes such as the signature's \r\n from being translated on platforms that do
// so. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The order of members matters: dir refers into folder and screen into world, so both owners must
// be declared first.
struct CaptureTest : ::testing::Test {
    TempFolder folder;
    const fs::path& dir = folder.path();
    World world;
    Screen& screen = world.service<Screen>();

    CaptureTest() { screen.set_resolution(64, 48, false); }
};

TEST_F(CaptureTest, WritesAPictureOfTheScreenSizeShowingTheObjects) {
    for (float x : {-10.0f, 0.0f, 10.0f}) {
        SceneObject& o = world.create_object("Block" + std::to_string(static_cast<int>(x)));
        o.add_component<Blank>();
        o.transform().set_position({x, 0, x / 2});
        o.transform().set_local_scale({4, 1, 4});
    }
    ASSERT_TRUE(screen.capture(dir / "screenshot1.png"));
    Decoded png = decode(read_bytes(dir / "screenshot1.png"));
    EXPECT_EQ(png.width, 64u);
    EXPECT_EQ(png.height, 48u);
    // Two colours are enough to show that something stands out from the background, without tying
    // the test to exact shades.
    EXPECT_GE(png.colours.size(), 2u);
}

TEST_F(CaptureTest, EmptySceneGivesAValidPlainPicture) {
    ASSERT_TRUE(screen.capture(dir / "empty.png"));
    Decoded png = decode(read_bytes(dir / "empty.png"));
    EXPECT_EQ(png.width, 64u);
    EXPECT_EQ(png.colours.size(), 1u);
}

TEST_F(CaptureTest, ACaptureSourceReplacesTheTopViewUntilItIsCleared) {
    world.create_object("Block").add_component<Blank>();
    screen.set_capture_source([] {
        Picture shown(3, 2);
        // Only the red bytes are set, at i = 0, 3, 6, 9, 12 and 15. The cast keeps the low eight
        // bits, so i = 9 gives 360 - 256 = 104, or 0x68; the six pixels end up with six different
        // colours.
        for (std::size_t i = 0; i < shown.rgb.size(); i += 3) shown.rgb[i] = static_cast<std::uint8_t>(40 * i);
        return shown;
    });
    ASSERT_TRUE(screen.capture(dir / "shown.png"));
    Decoded shown = decode(read_bytes(dir / "shown.png"));
    EXPECT_EQ(shown.width, 3u);
    EXPECT_EQ(shown.height, 2u);
    EXPECT_EQ(shown.colours, (std::set<std::uint32_t>{0x000000, 0x780000, 0xf00000, 0x680000, 0xe00000, 0x580000}));

    // An empty function clears the source, and the width goes back from the source's 3 to the
    // screen's 64.
    screen.set_capture_source({});
    ASSERT_TRUE(screen.capture(dir / "top.png"));
    EXPECT_EQ(decode(read_bytes(dir / "top.png")).width, 64u);
}

TEST_F(CaptureTest, FailureIsLoggedAndReported) {
    EXPECT_FALSE(screen.capture(dir / "no_such_folder" / "shot.png"));
    EXPECT_TRUE(world.log().contains("screen capture failed: cannot create"));
}

TEST(ScreenTest, SetResolutionRefusesSizesOfZeroOrLess) {
    World world;
    Screen& screen = world.service<Screen>();
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_EQ(screen.height(), 1080);
    screen.set_resolution(1280, 720, true);
    // The refused call also passes false for full screen, so the flag still being true shows that
    // no part of the call was applied.
    screen.set_resolution(0, 720, false);
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_TRUE(screen.full_screen());
    EXPECT_TRUE(world.log().contains("refused the resolution 0 x 720"));
}
