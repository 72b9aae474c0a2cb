// The progress store's per-frame pass writes the disk only for a change:
// frames that change nothing hand the writer nothing, and a change, however
// many keys it touches, is one atomic replace of the file.
#include <gtest/gtest.h>

#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "game/progress/save.h"
#include "game/tests/progress_hud.h"

using namespace engine;

namespace {

struct SaveWrites : ::testing::Test {
    World world{ProgressHud::config()};
    ProgressHud hud{world};
    Save& save = hud.make_save();

    SettingsStore& store() { return world.settings(); }

    // The first frame stores the keys of a fresh store; after it, the counts
    // start from what that write left.
    void SetUp() override {
        world.step(0.02f);
        store().wait_for_writes();
    }
    void run_frames(int count) { world.run_frames(count, 0.02f); }
};

TEST_F(SaveWrites, FirstFrameOfAFreshStoreIsOneReplace) {
    EXPECT_EQ(store().snapshots_handed(), 1u);
    EXPECT_EQ(store().files_written(), 1u);
}

TEST_F(SaveWrites, FramesThatChangeNothingWriteNothing) {
    const auto handed = store().snapshots_handed();
    const auto written = store().files_written();
    run_frames(200);
    store().wait_for_writes();
    EXPECT_EQ(store().snapshots_handed(), handed);
    EXPECT_EQ(store().files_written(), written);
}

TEST_F(SaveWrites, OneChangedValueIsExactlyOneReplace) {
    const auto handed = store().snapshots_handed();
    const auto written = store().files_written();
    save.money += 250;
    run_frames(50);
    store().wait_for_writes();
    EXPECT_EQ(store().snapshots_handed(), handed + 1);
    EXPECT_EQ(store().files_written(), written + 1);
    EXPECT_EQ(SettingsStore(store().file()).get_int("money"), save.money);
}

TEST_F(SaveWrites, ChangesOfOneFrameShareOneReplace) {
    const auto written = store().files_written();
    save.money += 1;
    save.gem += 2;
    save.mis4 = 1;
    save.mission_int = 1;
    run_frames(1);
    store().wait_for_writes();
    EXPECT_EQ(store().files_written(), written + 1);
    SettingsStore reread(store().file());
    EXPECT_EQ(reread.get_int("gem"), save.gem);
    EXPECT_EQ(reread.get_int("mis4"), 1);
    EXPECT_EQ(reread.get_int("mission"), 1);
}

TEST_F(SaveWrites, WritingBackTheStoredValueIsNoChange) {
    const auto handed = store().snapshots_handed();
    save.gem += 5;
    save.gem -= 5;  // the same frame undoes it: the pass writes what is stored
    run_frames(10);
    EXPECT_EQ(store().snapshots_handed(), handed);
}

}  // namespace
