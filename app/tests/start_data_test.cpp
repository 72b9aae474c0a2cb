// What a recording carries of the data folder it started from, and the fresh
// folder its replay plays on.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base64.h"
#include "app/data_folder_lock.h"
#include "app/start_data.h"
#include "engine/core/safe_file.h"
#include "engine/tests/temp_folder.h"

using namespace quarnel;

TEST(Base64, TheStandardVectorsGoBothWaysAndAnythingElseIsRefused) {
    // Lengths 0 to 6 go through each kind of ending: a last group of one byte ends in ==, one of
    // two bytes in =, and a full three bytes need no padding.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Covers zero and the bytes above 127, which text alone would not bring in.
    const std::string every_byte = [] {
        std::string s;
        for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
        return s;
    }();
    EXPECT_EQ(base64_decode(base64_encode(every_byte)), every_byte);
    // In order: a length that is no multiple of four, a single character with too few bits for a
    // byte, a character outside the alphabet, data after the padding, and padding at the front.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="}) EXPECT_FALSE(base64_decode(bad)) << bad;
}

// A recording is shared: it carries the game's own files and nothing else a
// player keeps in the folder.
TEST(StartData, TheGamesOwnFilesGoAndAReplayGetsAFreshCopy) {
    TempFolder data;
    data.write("settings.store", "money 12");
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    data.write("playerInfo.dat", std::string("\0\1\2", 3));
    data.write("game_services.json", std::string(2000, 'b'));
    data.write("secret.txt", "my password");
    data.write(".hidden", "x");
    data.write("sub/inner.dat", "y");
    data.write("settings.store.tmp.Ab3xYz", "a write cut short");
    data.write(lock_file_name, "4242");
    std::vector<std::string> skipped;
    // With a limit of 1000 bytes the 2000-byte file is left out and reported. The files that
    // aren't the game's are left out too, but without a word in skipped. The result comes sorted
    // by name, so the indexes below are fixed.
    const auto files = read_start_data(data.path(), skipped, 1000);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "playerInfo.dat");
    EXPECT_EQ(files[0].bytes, std::string("\0\1\2", 3));
    EXPECT_EQ(files[1].name, "settings.store");
    std::sort(skipped.begin(), skipped.end());
    EXPECT_EQ(skipped, (std::vector<std::string>{"game_services.json"})) << "over the size given";
    EXPECT_TRUE(read_start_data(data.path() / "none", skipped).empty()) << "no folder yet: a fresh start";

    // Declared outside the block so that the path outlives the StartFolder, whose destructor
    // removes the folder.
    std::filesystem::path made;
    {
        StartFolder fresh(files);
        made = fresh.path();
        EXPECT_NE(made, data.path());
        EXPECT_EQ(engine::read_file(made / "settings.store").bytes, "money 12");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(made), {}), 2);
    }
    EXPECT_FALSE(std::filesystem::exists(made)) << "it goes with the replay";
}
