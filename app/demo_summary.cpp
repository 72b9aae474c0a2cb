/*
 * Reads the Save component from the world and writes the progress as plain text, then the paths of
 * the two files. A failed store puts a warning ahead of the figures, and a scene without a Save
 * gets one line in their place; the paths follow in either case.
 */
#include "app/demo_summary.h"

#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "game/progress/save.h"
#include "game/progress/save_system.h"

namespace quarnel {

void write_demo_summary(engine::World& world, bool stored, std::ostream& out) {
    out << "--- the player\n";
    if (!stored)
        out << "the progress could NOT be stored (see the errors above): what follows is only what the game held, "
               "and the next start will not have it\n";
    Save* save = world.find_component<Save>();
    if (!save) {
        out << "no progress in the scene that is loaded now\n";
    } else {
        out << "money " << save->money << ", gems " << save->gem << '\n';
        const int owned[] = {save->ind1, save->ind2, save->ind3, save->ind4};
        const char* vehicles[] = {"motorbike", "first car", "second car", "helicopter"};
        out << "owned vehicles:";
        bool any = false;
        // Only a value of exactly 1 counts as owned. The two arrays pair by index, so their order
        // must agree: ind1 and ind3 at 1 print "motorbike, second car".
        for (int k = 0; k < 4; ++k)
            if (owned[k] == 1) out << (any ? ", " : " ") << vehicles[k], any = true;
        out << (any ? "\n" : " none\n");
        const int flags[] = {save->mis1,  save->mis2,  save->mis3,  save->mis4,  save->mis5,
                             save->mis6,  save->mis7,  save->mis8,  save->mis9,  save->mis10,
                             save->mis11, save->mis12, save->mis13, save->mis14, save->mis15};
        out << "finished missions:";
        any = false;
        // Missions are numbered from 1, so mis2 and mis5 at 1 print "2, 5". The total comes from
        // mission_int, not from counting these flags.
        for (int k = 0; k < 15; ++k)
            if (flags[k] == 1) out << (any ? ", " : " ") << k + 1, any = true;
        out << (any ? "" : " none") << " (" << save->mission_int << " in all)\n";
    }
    out << "save file " << (world.data_dir() / save_file_name).string() << '\n';
    out << "settings " << (world.data_dir() / engine::settings_file_name).string() << '\n';
}

}  // namespace quarnel
