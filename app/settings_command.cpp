/*
 * Shows or empties the settings store of a data folder. Both actions open it through OpenStore,
 * which prints and counts the store's reports, and the count decides the exit code: one report is
 * enough to fail, even if the rest of the work was done. Showing opens the store read-only;
 * resetting first takes the folder's lock and holds it until the write has finished. Parsing the
 * command line only stores the chosen action in `invocation.run`.
 */
#include "app/settings_command.h"

#include <variant>

#include "app/command.h"
#include "app/data_folder_lock.h"
#include "app/usage_error.h"
#include "engine/core/settings_store.h"
#include "engine/core/value.h"
#include "engine/core/world.h"

namespace quarnel {

namespace {

// Integers print bare and strings go through engine::Value's text form; a variant holding anything
// else would throw std::bad_variant_access.
std::string value_text(const engine::SettingsValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    return engine::to_text(engine::Value(std::get<std::string>(v)));
}

// Opens the store, passing its reports (a damaged file, a failed write) to `err`.
struct OpenStore {
    // The report callback keeps `this`, so the object must stay where it was built: a copy or a
    // move would leave the store counting into the old one.
    OpenStore(const std::filesystem::path& data_dir, std::ostream& err, engine::StoreAccess access)
        : file(data_dir / engine::settings_file_name),
          store(
              file,
              [this, &err](const std::string& report) {
                  err << "quarnel settings: " << report << '\n';
                  ++reports;
              },
              {}, access) {}
    int exit_code() const { return reports == 0 ? exit_ok : exit_failed; }

    std::filesystem::path file;
    int reports = 0;
    engine::SettingsStore store;  // last: it reports while being built
};

}  // namespace

// Read-only and without the lock: it may look at the folder of a game playing.
int show_settings(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err) {
    OpenStore open(data_dir, err, engine::StoreAccess::read_only);
    auto entries = open.store.entries();
    out << "settings in " << open.file.string() << (entries.empty() ? ": no entries" : "") << '\n';
    for (const auto& e : entries) out << e.key << " = " << value_text(e.value) << '\n';
    // Entries that could be read are printed even after a report, but the code is then
    // exit_failed.
    return open.exit_code();
}

int reset_settings(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err) {
    const DataFolderLock lock(data_dir);  // a game playing on the folder would write its entries back
    OpenStore open(data_dir, err, engine::StoreAccess::read_write);
    // Counted before deleting, since the store cannot tell afterwards how many there were.
    const std::size_t removed = open.store.entries().size();
    if (removed == 0) {
        out << "settings reset: " << open.file.string() << " holds no entries, nothing to do\n";
        // Still a failure if opening the file brought a report, although nothing is written.
        return open.exit_code();
    }
    // Sets reports from opening apart from those of the write: one before and none after still
    // prints the removal, and only the exit code shows the earlier trouble.
    const int reports_before = open.reports;
    open.store.delete_all();
    open.store.flush();
    // The comparison below needs the write's outcome; without the wait a failure could be reported
    // too late to be seen.
    open.store.wait_for_writes();
    const std::string entries = std::to_string(removed) + (removed == 1 ? " entry" : " entries");
    if (open.reports > reports_before) {  // the write failed: the file still holds them all
        err << "quarnel settings: reset failed: " << open.file.string() << " still holds its " << entries << '\n';
        return exit_failed;
    }
    out << "settings reset: removed " << entries << " from " << open.file.string() << '\n';
    return open.exit_code();
}

void add_settings_command(CLI::App& app, Invocation& invocation) {
    CLI::App* settings = app.add_subcommand("settings", "Show or reset the progress store");
    auto add = [&](const char* name, const char* help,
                   int (*action)(const std::filesystem::path&, std::ostream&, std::ostream&)) {
        // One string for each subcommand, shared with the callbacks because the parser writes to
        // it after `add` has returned.
        auto data_flag = std::make_shared<std::string>();
        CLI::App* sub = settings->add_subcommand(name, help);
        sub->add_option("--data-dir", *data_flag,
                        "the data folder (default: $QUARNEL_DATA_DIR, else $XDG_DATA_HOME/quarnel)");
        sub->callback([&invocation, data_flag, action] {
            invocation.run = [&invocation, data_flag, action] {
                return action(data_folder(*data_flag, invocation.env), invocation.out, invocation.err);
            };
        });
    };
    add("show", "Print every entry, sorted by key", show_settings);
    add("reset", "Remove every entry (progress is lost)", reset_settings);
}

}  // namespace quarnel
