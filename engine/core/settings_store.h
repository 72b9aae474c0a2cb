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

// Whether a store may write its file: a read-only one (a second process on a
// data folder another one plays on) reads it and never touches it.
enum class StoreAccess { read_write, read_only };

// A settings file larger than this is refused as damaged: no game writes one
// (the progress is a few dozen entries), and encoding one would cost frames.
inline constexpr std::size_t settings_file_limit = 1 << 20;

// Persistent integers and strings under string keys, backed by one file.
//
// All calls come from one thread (the game's main thread); disk writes happen
// on a writer thread of the store's own, and `report` is only ever called on
// the owner's thread: from the constructor, flush(), wait_for_writes() and the
// destructor. A store is never copied or moved.
class SettingsStore {
public:
    using Report = std::function<void(const std::string&)>;

    // Loads `file`. A missing file is an empty store. A damaged one (or one
    // over settings_file_limit) is reported, renamed to `<file>.damaged` (or
    // `.damaged.1`, ...) and the store starts empty; read-only, it is left
    // where it is. An empty `report` writes to standard error. The hooks, for
    // tests, run on the writer thread.
    explicit SettingsStore(std::filesystem::path file, Report report = {}, AtomicWriteHooks hooks = {},
                           StoreAccess access = StoreAccess::read_write);
    ~SettingsStore();  // flushes and waits for the last write
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Absent keys read 0 and "", and so does a key holding the other type.
    // A set that would make the file larger than settings_file_limit is
    // refused and reported (once, until a change fits again), so the store
    // never writes a file it would refuse to read.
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
    // the writer and returns at once; the writer keeps only the newest. Only
    // the changed entries are encoded again: the snapshot copies the lines of
    // the others. After a failed write the next flush hands the current
    // contents again. A read-only store never writes.
    void flush();
    // Blocks until the last snapshot handed over is written (or has failed).
    void wait_for_writes();
    // Flushes and waits: whether the file now holds every entry. False after
    // a failed write (a full disk), when writes are blocked (the file could be
    // neither read nor moved aside), and for a read-only store.
    bool store_now();

    std::uint64_t snapshots_handed() const { return writer_.submitted(); }
    std::uint64_t files_written() const { return writer_.files_written(); }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void refuse_damaged(const std::string& error);
    void deliver_writer_news();
    template <class Held, class Given>
    void set(std::string_view key, const Given& value);
    void refuse_growth(std::string_view key, std::size_t size);

    const std::filesystem::path file_;
    const Report report_;
    const StoreAccess access_;

    // Owner's thread only.
    SettingsTable entries_;
    SettingsLines lines_;         // the encoded entries, by key
    std::size_t line_bytes_ = 0;  // their sizes summed
    bool growth_refused_ = false;
    bool dirty_ = false;
    // Set when the store is read-only, or when the file on disk could be
    // neither read nor moved aside, so writing would destroy it.
    bool writes_blocked_ = false;

    SnapshotWriter writer_;  // last: its thread starts once everything above exists
};

}  // namespace engine
