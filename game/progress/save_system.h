// SaveSystem: the player's place in the world (position, heading, the level
// the player came through, whether a stored place is to be restored). It
// survives scene loads so these travel between scenes, keeps them in the save
// file, and unloads the scenes queued in scenesToUnload once a frame.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// The save file's name in the data folder.
inline constexpr const char* save_file_name = "playerInfo.dat";

class SaveSystem : public engine::Behaviour {
public:
    static inline engine::Ref<SaveSystem> instance{"SaveSystem.instance"};

    engine::Vec3 pos;
    bool saved = false;
    float rot = 0;  // yaw in degrees
    std::string level;
    std::vector<std::string> scenesToUnload;

    void addSceneToUnload(const std::string& name);
    void setPos(engine::Vec3 p);
    engine::Vec3 getPos();
    void setRot(float p);
    float getRot();
    void setLevel(const std::string& l);
    std::string getLevel();
    void setSaved(bool l);
    bool isSaved();
    // Both throw SaveFileError, leaving the fields as they were.
    void Save();
    void Load();

    // "<data folder>/playerInfo.dat".
    std::filesystem::path file() const;

    void on_wake() override;
    void on_frame() override;
};
