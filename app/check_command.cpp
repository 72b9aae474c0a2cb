#include "app/check_command.h"

#include <algorithm>

#include "app/command.h"
#include "app/usage_error.h"
#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"

namespace quarnel {

namespace {

std::vector<std::filesystem::path> json_files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::is_directory(folder)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

void check_file(engine::World& world, const std::filesystem::path& file, bool is_template,
                std::vector<std::string>& errors) {
    try {
        auto scene = engine::SceneFile::read(file);
        auto found = scene->check(world);
        errors.insert(errors.end(), found.begin(), found.end());
        if (is_template && found.empty()) {
            auto built = scene->build(world);
            if (built.size() != 1)
                errors.push_back(file.string() + ": a template holds exactly one object, this one " +
                                 std::to_string(built.size()));
        }
    } catch (const engine::DataError& e) {
        errors.push_back(e.what());
    }
}

std::string count(int n, const char* thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

}  // namespace

CheckResult check_content(const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content / "scenes"))
        throw UsageError(content.string() + " is not a content folder: it has no scenes folder");
    engine::World world({content, {}, 1});
    CheckResult result;
    for (const auto& file : json_files(content / "scenes")) {
        ++result.scenes;
        check_file(world, file, false, result.errors);
    }
    for (const auto& file : json_files(content / "templates")) {
        ++result.templates;
        check_file(world, file, true, result.errors);
    }
    return result;
}

void add_check_command(CLI::App& app, Invocation& invocation) {
    auto folder = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand("check", "Validate every scene and template of a content folder");
    sub->add_option("DIR", *folder, "the content folder (default: the bundled one)");
    sub->callback([&invocation, folder] {
        invocation.run = [&invocation, folder] {
            std::filesystem::path dir = folder->empty() ? content_folder(invocation.content_flag, invocation.env)
                                                        : std::filesystem::path(*folder);
            CheckResult result = check_content(dir);
            for (const auto& e : result.errors) invocation.out << e << '\n';
            invocation.out << count(result.scenes, "scene") << " and " << count(result.templates, "template")
                           << " checked, "
                           << (result.errors.empty() ? "no errors" : count(static_cast<int>(result.errors.size()), "error"))
                           << '\n';
            return result.errors.empty() ? exit_ok : exit_failed;
        };
    });
}

}  // namespace quarnel
