#pragma once

#include "engine/core/safe_file.h"
#include "engine/core/settings_format.h"
#include "engine/core/snapshot_writer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Persistent integers and strings under string keys, backed by one file.
//
// All calls come from one thread (the game's main thread); disk writes happen
// on a writer thread of the store's own, and `report` is only ever called on
// the owner's thread: from the constructor, flush(), wait_for_writes() and the
// destructor. A store is never copied or moved.
class SettingsStore {
public:
    using Report = std::function<void(const std::string&)>;

    // Loads `file`. A missing file is an empty store. A damaged one is
    // reported, renamed to `<file>.damaged` (or `.damaged.1`, ...) and the
    // store starts empty. An empty `report` writes to standard error. The
    // hooks, for tests, run on the writer thread.
    explicit SettingsStore(std::filesystem::path file, Report report = {}, AtomicWriteHooks hooks = {});
    ~SettingsStore();  // flushes and waits for the last write
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Absent keys read 0 and "", and so does a key holding the other type.
    std::int32_t get_int(std::string_view key) const;
    std::string get_string(std::string_view key) const;
    bool has_key(std::string_view key) const;

    void set_int(std::string_view key, std::int32_t value);
    void set_string(std::string_view key, std::string_view value);
    void delete_key(std::string_view key);
    void delete_all();

    // A copy of every entry, sorted by key; the variant tells the type.
    std::vector<SettingsEntry> entries() const { return sorted_entries(entries_); }

    // Costs a flag test when nothing changed since the last flush (setting a
    // key to the value it holds is no change). Otherwise hands a snapshot to
    // the writer and returns at once; the writer keeps only the newest. After a failed write the
    // next flush hands the current contents again.
    void flush();
    // Blocks until the last snapshot handed over is written (or has failed).
    void wait_for_writes();

    std::uint64_t snapshots_handed() const { return writer_.submitted(); }
    std::uint64_t files_written() const { return writer_.files_written(); }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void deliver_writer_news();

    const std::filesystem::path file_;
    const Report report_;

    // Owner's thread only.
    SettingsTable entries_;
    bool dirty_ = false;
    // Set when the file on disk could be neither read nor moved aside, so
    // writing would destroy it.
    bool writes_blocked_ = false;

    SnapshotWriter writer_;  // last: its thread starts once everything above exists
};

}  // namespace engine
