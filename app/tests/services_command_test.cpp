/*
 * Writes a services record into a temporary data folder, has show_services print it, and then
 * replaces it with damaged files that must give exit code 1 and an error naming the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/services_command.h"
#include "engine/sdk/services_record.h"
#include "engine/tests/temp_folder.h"

TEST(ServicesCommand, ShowsWhatTheRecordKeepsAndRefusesADamagedOne) {
    TempFolder data;
    engine::ServicesRecord record;
    record.achievements["ach_missions_1"] = {100, true};
    // Latest 12, best 40 and 3 posts, as the printed line shows.
    record.leaderboards["board_gems"] = {12, 40, 3};
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(engine::services_record_file(data.path())) << engine::encode_services_record(record);

    std::ostringstream out, err;
    EXPECT_EQ(quarnel::show_services(data.path(), out, err), 0) << err.str();
    EXPECT_NE(out.str().find("ach_missions_1"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("board_gems: best 40, latest 12 (3 scores posted)"), std::string::npos) << out.str();

    // The first is no JSON at all; the second is well formed but holds a number too large for a
    // double.
    for (const char* damaged :
         {"{ not json", R"({"format": 1, "achievements": {}, "leaderboards": {"b": {"latest": 1e999}}})"}) {
        SCOPED_TRACE(damaged);
        std::ofstream(engine::services_record_file(data.path())) << damaged;
        std::ostringstream out2, err2;
        EXPECT_EQ(quarnel::show_services(data.path(), out2, err2), 1);
        EXPECT_NE(err2.str().find("game_services.json: "), std::string::npos) << err2.str();
    }
}
