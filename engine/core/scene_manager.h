// Scene loading by name. A name maps to "<content>/scenes/<name>.json"; names
// that are absolute or contain ".." are refused.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class Scene;
class SceneFile;
class SceneObject;

enum class LoadMode { single, additive };

// Progress of a background load or unload, advanced one stage per frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool done() const { return done_; }
    const std::string& scene_name() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Completes at the start of the next frame. A name that matches no scene is
    // logged and changes nothing.
    void load(std::string_view name, LoadMode mode = LoadMode::single);
    // Over several frames; null (and a log line) for a name that matches no scene.
    std::shared_ptr<AsyncOperation> load_async(std::string_view name, LoadMode mode = LoadMode::single);
    // Throws SceneError when no scene of that name is loaded.
    void unload_now(std::string_view name);
    std::shared_ptr<AsyncOperation> unload_async(std::string_view name);

    Scene* active_scene() const { return active_; }
    std::string active_scene_name() const;
    void set_active_scene(Scene& scene) { active_ = &scene; }
    Scene* find(std::string_view name) const;
    std::vector<Scene*> loaded() const;  // persistent scene last
    Scene& persistent_scene() { return *persistent_; }
    // An empty scene, added to the loaded ones (tests, tools).
    Scene& create_scene(std::string name);

    bool exists(std::string_view name) const;
    // Throws SceneError for refused names.
    std::filesystem::path path_of(std::string_view name) const;

    // Frame step 1.
    void process();

private:
    struct Request;
    void advance(Request& request);
    void finish_load(Request& request);
    void remove_scene(Scene& scene);

    World& world_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace engine
