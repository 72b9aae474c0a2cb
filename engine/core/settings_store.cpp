// The file format is described in settings_format.cpp.
#include "engine/core/settings_store.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {

SettingsStore::Report or_standard_error(SettingsStore::Report report) {
    if (report) return report;
    return [](const std::string& message) { std::cerr << "settings: " << message << '\n'; };
}

// Stores `value` under `key`; returns false when the key already held it.
template <class Held, class Given>
bool put(SettingsTable& entries, std::string_view key, const Given& value) {
    const auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), SettingsValue(std::in_place_type<Held>, value));
        return true;
    }
    // The held type decides: an equal value of the same type is no change, while a value of the
    // other type is always replaced. Writing the string "5" over the integer 5 therefore counts as
    // a change.
    if (Held* held = std::get_if<Held>(&it->second)) {
        if (*held == value) return false;
        *held = value;
    } else {
        it->second.template emplace<Held>(value);
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Report report, AtomicWriteHooks hooks, StoreAccess access)
    : file_(std::move(file)),
      report_(or_standard_error(std::move(report))),
      access_(access),
      writes_blocked_(access == StoreAccess::read_only),
      writer_(file_, std::move(hooks)) {
    // Runs last, as loading may report a problem and set writes_blocked_, which the initializers
    // have already given its starting value.
    load();
}

SettingsStore::~SettingsStore() {
    // Hands over pending changes first, so that the wait covers them as well.
    flush();
    wait_for_writes();
}

void SettingsStore::load() {
    FileContents contents = read_file(file_, settings_file_limit);
    // Writing stays allowed, so the first flush after a change can create the file.
    if (contents.missing) return;
    if (!contents.error.empty()) {
        // An unreadable file may still hold good data, so later flushes must not replace it.
        writes_blocked_ = true;
        report_(contents.error + "; starting empty and leaving the file untouched");
        return;
    }
    if (contents.too_large) return refuse_damaged("larger than " + std::to_string(settings_file_limit) + " bytes");
    DecodedSettings decoded = decode_settings(contents.bytes);
    if (!decoded.error.empty()) return refuse_damaged(decoded.error);
    entries_ = std::move(decoded.entries);
    // Builds the encoded line of every loaded entry, because a snapshot is assembled from lines_
    // alone. From here on both containers hold the same keys.
    for (const auto& [key, value] : entries_) lines_.emplace(key, encode_entry(key, value));
}

// Leaves the store empty in every case. Once the damaged file is out of the way writing stays
// enabled; if it cannot be moved, writing is blocked to preserve it.
void SettingsStore::refuse_damaged(const std::string& error) {
    const std::string damage = file_.string() + ": " + error;
    if (access_ == StoreAccess::read_only) {
        report_(damage + "; starting empty and leaving the file as it is (read-only)");
        return;
    }
    const MovedAside moved = move_aside(file_, ".damaged");
    if (moved.error.empty()) {
        report_(damage + "; moved aside to " + moved.to.string() + ", starting empty");
    } else {
        writes_blocked_ = true;
        report_(damage + "; " + moved.error + "; starting empty and leaving the file untouched");
    }
}

// A result of 0 can mean an absent key, a string entry or a stored 0; has_key separates only the
// first.
std::int32_t SettingsStore::get_int(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : 0;
}

std::string SettingsStore::get_string(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

bool SettingsStore::has_key(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::set_int(std::string_view key, std::int32_t value) {
    if (put<std::int32_t>(entries_, key, value)) changed(key);
}

void SettingsStore::set_string(std::string_view key, std::string_view value) {
    if (put<std::string>(entries_, key, value)) changed(key);
}

void SettingsStore::changed(std::string_view key) {
    // The key must already be in entries_, so this runs after put has stored the value.
    std::string line = encode_entry(key, entries_.find(key)->second);
    // Searching by view first means a key string is built only for a new entry.
    if (auto it = lines_.find(key); it != lines_.end())
        it->second = std::move(line);
    else
        lines_.emplace(std::string(key), std::move(line));
    dirty_ = true;
}

void SettingsStore::delete_key(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    // Relies on both containers having the same keys: the find must succeed, as erasing the end
    // iterator is undefined.
    lines_.erase(lines_.find(key));
    dirty_ = true;
}

void SettingsStore::delete_all() {
    if (entries_.empty()) return;
    entries_.clear();
    lines_.clear();
    dirty_ = true;
}

void SettingsStore::flush() {
    if (!dirty_ && !writer_.has_news()) return;
    // Comes before the dirty test because news of a failed write can set dirty_ again, letting
    // this same flush submit the contents anew.
    deliver_writer_news();
    if (!dirty_) return;
    // Cleared even when writes are blocked, so such a store does not repeat this work on each
    // flush.
    dirty_ = false;
    if (!writes_blocked_) writer_.submit(assemble_settings(lines_));
}

void SettingsStore::wait_for_writes() {
    writer_.wait();
    // Failures of the awaited write are reported here, and a retry request leaves dirty_ set for
    // the next flush.
    deliver_writer_news();
}

void SettingsStore::deliver_writer_news() {
    if (!writer_.has_news()) return;
    SnapshotWriter::News news = writer_.take_news();
    if (news.retry) dirty_ = true;
    for (const std::string& failure : news.failures) report_(failure);
}

}  // namespace engine
