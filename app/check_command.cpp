/*
 * Walks a content folder and collects its faults as text instead of stopping at the first. Each
 * scene and template is read, checked and, if that finds nothing, built; the built objects are
 * then searched for the animation sets they name. Those sets are read last, once all names are
 * known. The command part only stores this work in the invocation, and run_cli starts it after
 * parsing.
 */
#include "app/check_command.h"

#include <algorithm>
#include <map>

#include "app/command.h"
#include "app/usage_error.h"
#include "engine/animation/animation_library.h"
#include "engine/core/class_registry.h"
#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"

namespace quarnel {

namespace {

// A missing folder gives an empty list, so content without templates passes. Directory order is
// unspecified, hence the sort: the same content reports its errors in the same order.
std::vector<std::filesystem::path> json_files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::is_directory(folder)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Animation sets by name, each with the first field that names it.
using NamedSets = std::map<std::string, std::string>;

// Goes through the object's components, then down into its children, looking for fields whose type
// name marks an animation set. emplace leaves an existing entry alone, so a set keeps the first
// place that named it.
void collect_named_sets(const engine::SceneObject& o, const std::string& file, NamedSets& named) {
    for (const auto& c : o.components()) {
        const engine::ClassInfo* info = c->class_info();
        if (!info) continue;
        for (const engine::FieldInfo& field : info->fields) {
            if (field.type_name != engine::animation_set_type_name) continue;
            const engine::Value name = field.get(*c);
            // An empty name counts as no set chosen, not as a fault.
            if (name.is_string() && !name.string().empty())
                named.emplace(name.string(), file + ": " + o.path() + ": " + field.label);
        }
    }
    for (const auto& child : o.children()) collect_named_sets(*child, file, named);
}

// Appends to errors and named, which all files share. A DataError from reading, checking or
// building becomes one more line, and the next file is still checked; other exceptions pass
// through.
void check_file(engine::World& world, const std::filesystem::path& file, bool is_template,
                std::vector<std::string>& errors, NamedSets& named) {
    try {
        auto scene = engine::SceneFile::read(file);
        auto found = scene->check(world);
        errors.insert(errors.end(), found.begin(), found.end());
        // Building waits for a clean check, so a faulty file reports its faults but adds no
        // animation sets to named.
        if (!found.empty()) return;
        auto built = scene->build(world);
        if (is_template && built.size() != 1)
            errors.push_back(file.string() + ": a template holds exactly one object, this one " +
                             std::to_string(built.size()));
        for (const auto& root : built) collect_named_sets(*root, file.string(), named);
    } catch (const engine::DataError& e) {
        errors.push_back(e.what());
    }
}

// The map holds each name once, so a set used by ten objects is read and counted once, and its
// error cites the first of them.
void check_named_sets(const std::filesystem::path& content, const NamedSets& named, CheckResult& result) {
    for (const auto& [name, named_by] : named) {
        ++result.animation_sets;
        try {
            engine::AnimationSet::read(engine::animation_set_file(content, name));
        } catch (const engine::DataError& e) {
            result.errors.push_back(std::string(e.what()) + " (named by " + named_by + ")");
        }
    }
}

// count(1, "scene") gives "1 scene"; count(0, "scene") gives "0 scenes".
std::string count(int n, const char* thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); }

}  // namespace

CheckResult check_content(const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content / "scenes"))
        throw UsageError(content.string() + " is not a content folder: it has no scenes folder");
    // One world serves every file of the run.
    engine::World world({content, {}, 1});
    CheckResult result;
    NamedSets named;
    // Scenes go first, so a set named by both a scene and a template is reported under the scene.
    for (const auto& file : json_files(content / "scenes")) {
        ++result.scenes;
        check_file(world, file, false, result.errors, named);
    }
    for (const auto& file : json_files(content / "templates")) {
        ++result.templates;
        check_file(world, file, true, result.errors, named);
    }
    check_named_sets(content, named, result);
    return result;
}

void add_check_command(CLI::App& app, Invocation& invocation) {
    // Shared, because the option writes here during parsing and the stored work reads it after
    // this function has returned. Both lambdas keep a copy of the pointer alive.
    auto folder = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand("check", "Validate every scene and template of a content folder");
    sub->add_option("DIR", *folder, "the content folder (default: the bundled one)");
    sub->callback([&invocation, folder] {
        invocation.run = [&invocation, folder] {
            // A DIR on the command line wins over --content and the environment.
            std::filesystem::path dir = folder->empty() ? content_folder(invocation.content_flag, invocation.env)
                                                        : std::filesystem::path(*folder);
            CheckResult result = check_content(dir);
            for (const auto& e : result.errors) invocation.out << e << '\n';
            invocation.out << count(result.scenes, "scene") << ", " << count(result.templates, "template") << " and "
                           << count(result.animation_sets, "animation set") << " checked, "
                           << (result.errors.empty() ? "no errors"
                                                     : count(static_cast<int>(result.errors.size()), "error"))
                           << '\n';
            return result.errors.empty() ? exit_ok : exit_failed;
        };
    });
}

}  // namespace quarnel
