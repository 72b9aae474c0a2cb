#include "game/progress/save_system.h"

#include <string_view>

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/progress/player_data_file.h"

namespace {

struct SpawnPoint {
    std::string_view level;
    engine::Vec3 position;
};

// Where the player appears after coming through these levels, whatever
// position the caller passes.
constexpr SpawnPoint spawn_points[] = {
    {"ToHome", {336.33f, 20, 172.17f}},
    {"ToGym", {368.812f, 20, 327.94f}},
    {"ToHorse", {281.41f, 20, 494.637f}},
    {"ToGarden", {637.403f, 20, 443.033f}},
};

// A save made in this level always loads at its door.
constexpr std::string_view home_level = "xxHome";
constexpr engine::Vec3 home_point{841.2722f, 1.210763f, 170.8203f};

// Stored positions are restored beside the spot, not on it.
constexpr float side_step = 2;

}  // namespace

void SaveSystem::addSceneToUnload(const std::string& name) { scenesToUnload.push_back(name); }

void SaveSystem::setPos(engine::Vec3 p) {
    for (const SpawnPoint& spawn : spawn_points) {
        if (level == spawn.level) {
            pos = spawn.position;
            return;
        }
    }
    pos = {p.x + side_step, p.y, p.z};
}

engine::Vec3 SaveSystem::getPos() { return pos; }
void SaveSystem::setRot(float p) { rot = p; }
float SaveSystem::getRot() { return rot; }
void SaveSystem::setLevel(const std::string& l) { level = l; }
std::string SaveSystem::getLevel() { return level; }
void SaveSystem::setSaved(bool l) { saved = l; }
bool SaveSystem::isSaved() { return saved; }

// An empty level is the absent one: written as the null object.
void SaveSystem::Save() {
    if (world().data_read_only()) {
        log().info("SaveSystem: the data folder is open read-only, so the save file is not written");
        return;
    }
    PlayerData data{pos.x, pos.y, pos.z, rot, std::nullopt};
    if (!level.empty()) data.l = level;
    save_player_data_file(file(), data);
}

void SaveSystem::Load() {
    const std::optional<PlayerData> data = load_player_data_file(file());
    if (!data) {
        saved = false;
        return;
    }
    pos = data->l == home_level ? home_point : engine::Vec3{data->x + side_step, data->y, data->z};
    rot = data->r;
    saved = true;
}

std::filesystem::path SaveSystem::file() const { return world().data_dir() / save_file_name; }

void SaveSystem::on_wake() {
    if (!instance) {
        world().keep_across_loads(object());
        instance = this;
    } else if (instance.get() != this) {
        world().destroy(object());
    }
}

// A name leaves the list once its scene is unloaded, so after a failure the
// next frame retries only what is still to do.
void SaveSystem::on_frame() {
    while (!scenesToUnload.empty()) {
        world().scenes().unload_now(scenesToUnload.front());
        scenesToUnload.erase(scenesToUnload.begin());
    }
}

static const engine::Registration<SaveSystem> registration("SaveSystem", [](auto& c) {
    c.field("pos", &SaveSystem::pos);
    c.field("saved", &SaveSystem::saved);
    c.field("rot", &SaveSystem::rot);
    c.field("level", &SaveSystem::level);
    c.field("scenesToUnload", &SaveSystem::scenesToUnload);
    c.op("addSceneToUnload", &SaveSystem::addSceneToUnload);
    c.op("setPos", &SaveSystem::setPos);
    c.op("getPos", &SaveSystem::getPos);
    c.op("setRot", &SaveSystem::setRot);
    c.op("getRot", &SaveSystem::getRot);
    c.op("setLevel", &SaveSystem::setLevel);
    c.op("getLevel", &SaveSystem::getLevel);
    c.op("setSaved", &SaveSystem::setSaved);
    c.op("isSaved", &SaveSystem::isSaved);
    c.op("Save", &SaveSystem::Save);
    c.op("Load", &SaveSystem::Load);
});
