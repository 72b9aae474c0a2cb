/*
 * Queues scene loads and unloads by name and carries them out when process runs, once per frame. A
 * load passes through three stages, reading the file, building its objects and putting them into a
 * new scene; a background load does one stage per call, any other load does all of them in one.
 * Loaded scenes change only in the last stage, so a file that cannot be read or built leaves them
 * as they were. The persistent scene is held apart from the list and outlives single loads.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"

namespace engine {

// One queued load or unload. `stage` is 0 before the file is read, 1 before its objects are built
// and 2 before they join a scene; `file` and `built` carry the results from one frame to the next.
struct SceneManager::Request {
    enum Kind { load, unload } kind;
    std::string name;
    LoadMode mode = LoadMode::single;
    bool background = false;
    int stage = 0;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<const SceneFile> file;
    std::vector<std::unique_ptr<SceneObject>> built;
};

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>(world, "KeptAcrossLoads", true)) {}

SceneManager::~SceneManager() {
    while (!scenes_.empty()) remove_scene(*scenes_.back());
    std::vector<SceneObject*> roots = scene_roots(*persistent_);
    world_.destroy_now(roots);
    // Flushed while the persistent scene, a member, still exists, as the destroyed objects may
    // point to it.
    world_.flush_destroyed();
}

// "City/Night" gives "<content>/scenes/City/Night.json". The empty name is refused first because
// front() needs a character. A leading slash has its own test since Windows does not count "/x" as
// absolute, and a zero character would cut the name short in system calls.
std::filesystem::path SceneManager::path_of(std::string_view name) const {
    if (name.empty()) throw SceneError("scene name is empty");
    std::filesystem::path relative(std::string(name) + ".json");
    // Any "..", not only a whole path part: no scene needs one, and the rule stays plain.
    bool refused = relative.is_absolute() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
                   name.find('\0') != std::string_view::npos || name.find("..") != std::string_view::npos;
    if (refused)
        throw SceneError("scene name '" + std::string(name) +
                         "' is refused: names are relative to the content folder, without \"..\"");
    return world_.config().content_dir / "scenes" / relative;
}

bool SceneManager::exists(std::string_view name) const {
    try {
        return std::filesystem::is_regular_file(path_of(name));
    } catch (const SceneError&) {
        return false;
    }
}

void SceneManager::load(std::string_view name, LoadMode mode) {
    if (!exists(name)) {
        world_.log().error("load scene: no scene named '" + std::string(name) + "' in the content");
        return;
    }
    auto r = std::make_unique<Request>();
    r->kind = Request::load;
    r->name = std::string(name);
    r->mode = mode;
    // Made even for a plain load, whose caller never sees it, because process reads `done_` on
    // each request.
    r->operation = std::make_shared<AsyncOperation>();
    r->operation->scene_ = r->name;
    requests_.push_back(std::move(r));
}

std::shared_ptr<AsyncOperation> SceneManager::load_async(std::string_view name, LoadMode mode) {
    // Tested before load is called: for an unknown name load queues nothing, and back() would then
    // be some other request, or none.
    if (!exists(name)) {
        world_.log().error("load scene: no scene named '" + std::string(name) + "' in the content");
        return nullptr;
    }
    load(name, mode);
    requests_.back()->background = true;
    return requests_.back()->operation;
}

void SceneManager::unload_now(std::string_view name) {
    Scene* scene = find(name);
    if (!scene) throw SceneError("unload scene: no loaded scene named '" + std::string(name) + "'");
    remove_scene(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::unload_async(std::string_view name) {
    if (!find(name)) throw SceneError("unload scene: no loaded scene named '" + std::string(name) + "'");
    auto r = std::make_unique<Request>();
    r->kind = Request::unload;
    r->name = std::string(name);
    r->background = true;
    r->operation = std::make_shared<AsyncOperation>();
    r->operation->scene_ = r->name;
    requests_.push_back(std::move(r));
    return requests_.back()->operation;
}

std::string SceneManager::active_scene_name() const { return active_ ? active_->name() : std::string(); }

// Returns the first loaded scene of the name and does not search the persistent one, so that scene
// cannot be unloaded by name.
Scene* SceneManager::find(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loaded() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

Scene& SceneManager::create_scene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(world_, std::move(name)));
    if (!active_) active_ = scenes_.back().get();
    return *scenes_.back();
}

// The scene must be in `scenes_`, since erasing a position that was not found is undefined; never
// pass the persistent scene. The reference is dead on return.
void SceneManager::remove_scene(Scene& scene) {
    std::vector<SceneObject*> roots = scene_roots(scene);
    for (SceneObject* r : roots) r->mark_unloading();
    world_.destroy_now(roots);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    // The scene's objects sit in the graveyard until the end of the frame, but
    // their scene pointer must not outlive the scene.
    for (auto& dead : world_.graveyard_)
        if (dead->scene() == &scene) dead->assign_scene(nullptr);
    if (active_ == &scene) active_ = nullptr;
    scenes_.erase(it);
    // The scene loaded longest ago among those left takes over as active.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void SceneManager::process() {
    // Requests made while processing (by the hooks of a new scene) wait a frame.
    auto current = std::move(requests_);
    requests_.clear();
    for (auto& r : current) {
        advance(*r);
        // An unfinished background load goes back in the queue for the next frame.
        if (!r->operation->done_) requests_.push_back(std::move(r));
    }
}

void SceneManager::advance(Request& r) {
    if (r.kind == Request::unload) {
        // Looked up again by name, as the scene may have gone since the request; the operation
        // then still completes.
        if (Scene* s = find(r.name)) remove_scene(*s);
        r.operation->progress_ = 1;
        r.operation->done_ = true;
        return;
    }
    try {
        if (r.stage == 0) {
            r.file = SceneFile::read(path_of(r.name));
            r.operation->progress_ = 0.3f;
            r.stage = 1;
            // Without `background` control falls through to the next stage, so the load ends in
            // this call.
            if (r.background) return;
        }
        if (r.stage == 1) {
            r.built = r.file->build(world_);
            r.operation->progress_ = 0.9f;
            r.stage = 2;
            if (r.background) return;
        }
        finish_load(r);
    } catch (const Error& e) {
        world_.log().error("load scene '" + r.name + "': " + e.what());
        // A failed load also counts as done, with its progress left short of 1, so callers can
        // tell the two apart.
        r.operation->done_ = true;
    }
}

void SceneManager::finish_load(Request& r) {
    if (r.mode == LoadMode::single)
        while (!scenes_.empty()) remove_scene(*scenes_.back());
    scenes_.push_back(std::make_unique<Scene>(world_, r.name));
    Scene& scene = *scenes_.back();
    // Set before the roots are adopted, so code run by their activation already finds the new
    // scene active.
    if (r.mode == LoadMode::single || !active_) active_ = &scene;
    for (auto& root : r.built) scene.adopt(std::move(root));
    r.built.clear();
    r.operation->progress_ = 1;
    r.operation->done_ = true;
    world_.log().info("scene loaded: " + r.name);
}

}  // namespace engine
