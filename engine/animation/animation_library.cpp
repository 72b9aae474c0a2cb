/*
 * Finds animation sets by name, checking the name before it becomes a path and keeping each
 * outcome, a failure included, for later calls.
 */
#include "engine/animation/animation_library.h"

#include "engine/core/error.h"

namespace engine {

namespace {

bool stays_inside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::filesystem::path relative{std::string(name)};
    // Whole path parts are compared, so "a..b" passes while "x/../y" is refused even though it
    // would end up inside.
    for (const auto& part : relative)
        if (part == "..") return false;
    return !relative.is_absolute();
}

}  // namespace

std::filesystem::path animation_set_file(const std::filesystem::path& content_dir, std::string_view name) {
    if (!stays_inside(name))
        throw DataError("animation set '" + std::string(name) + "' is refused: it must stay inside the content folder");
    return content_dir / "animations" / (std::string(name) + ".json");
}

std::shared_ptr<const AnimationSet> AnimationLibrary::find(std::string_view name) {
    if (auto it = sets_.find(name); it != sets_.end()) return it->second;
    std::shared_ptr<const AnimationSet> set;
    try {
        set = AnimationSet::read(animation_set_file(world_.config().content_dir, name));
    } catch (const DataError& e) {
        world_.log().error(e.what());
    }
    // After a DataError the set is still null and is stored as such, which keeps a broken file
    // from being read and logged again on each call.
    sets_.emplace(std::string(name), set);
    return set;
}

}  // namespace engine
