/*
 * Turns template paths into stored objects and clones them into the world. A clone request goes
 * through the object cache, which on a miss builds from the parsed file, itself cached separately.
 * Building can re-enter the lookup for templates that fields refer to, so the set of paths under
 * construction is shared by the nested calls to stop cycles and excessive depth.
 */
#include "engine/core/resources.h"

#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace engine {

Resources::Resources(World& world) : world_(world) {}
// Defined here because the header only forward-declares the types its maps own.
Resources::~Resources() = default;

namespace {

// Marks a template as being built for as long as it lives.
class BuildingMark {
public:
    BuildingMark(std::set<std::string, std::less<>>& building, std::string_view path)
        : building_(building), at_(building.emplace(path).first) {}
    // Runs on a throw too, so a failed build does not leave its path marked; set iterators survive
    // the inserts and erases of nested builds.
    ~BuildingMark() { building_.erase(at_); }
    BuildingMark(const BuildingMark&) = delete;
    BuildingMark& operator=(const BuildingMark&) = delete;

private:
    std::set<std::string, std::less<>>& building_;
    std::set<std::string, std::less<>>::iterator at_;
};

}  // namespace

SceneObject* Resources::find(std::string_view path) {
    // Only successes are stored: a failed path is tried, and logged, again on the next call.
    if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
    try {
        if (building_.contains(path))
            throw DataError("template '" + std::string(path) + "' refers to itself while it is being built");
        // Each template a field refers to is built inside the build of the one referring.
        if (building_.size() >= static_cast<std::size_t>(template_depth_limit))
            throw DataError("template '" + std::string(path) + "' is referred to more than " +
                            std::to_string(template_depth_limit) + " templates deep");
        const SceneFile& source = file(path);
        const BuildingMark mark(building_, path);
        auto built = source.build(world_);
        if (built.size() != 1) throw DataError(source.source() + ": a template holds exactly one object");
        // Taken before the move below empties the owning pointer.
        SceneObject* t = built.front().get();
        templates_.emplace(std::string(path), std::move(built.front()));
        return t;
    } catch (const Error& e) {
        world_.log().error(std::string("resources: ") + e.what());
        return nullptr;
    }
}

const SceneFile& Resources::file(std::string_view path) {
    if (auto it = files_.find(path); it != files_.end()) return *it->second;
    // Template paths obey the same containment rule as scene names.
    auto scene_path = world_.scenes().path_of(path);
    // For example, <content>/scenes/A/B.json becomes A/B.json, then <content>/templates/A/B.json.
    auto file = world_.config().content_dir / "templates" /
                std::filesystem::relative(scene_path, world_.config().content_dir / "scenes");
    if (!std::filesystem::is_regular_file(file)) throw DataError("no template '" + std::string(path) + "'");
    return *files_.emplace(std::string(path), SceneFile::read(file)).first->second;
}

SceneObject* Resources::instantiate(std::string_view path, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* t = find(path);
    return t ? &world_.clone(*t, position, rotation, parent) : nullptr;
}

}  // namespace engine
