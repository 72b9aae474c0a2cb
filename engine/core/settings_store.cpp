// The file format is described in settings_format.cpp.
#include "engine/core/settings_store.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {

// Makes report_ callable from the start: calling an empty std::function throws, and the code below
// calls it without a check.
SettingsStore::Report or_standard_error(SettingsStore::Report report) {
    if (report) return report;
    return [](const std::string& message) { std::cerr << "settings: " << message << '\n'; };
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Report report, AtomicWriteHooks hooks, StoreAccess access)
    : file_(std::move(file)),
      report_(or_standard_error(std::move(report))),
      access_(access),
      writes_blocked_(access == StoreAccess::read_only),
      writer_(file_, std::move(hooks)) {
    // Nothing has been submitted to writer_ yet, so the file is read before any snapshot can
    // replace it.
    load();
}

SettingsStore::~SettingsStore() {
    // Hands over unsaved changes, or an earlier snapshot whose failure is already known. A failure
    // that only shows up during the wait is reported but not tried again, as no flush follows.
    flush();
    wait_for_writes();
}

void SettingsStore::load() {
    FileContents contents = read_file(file_, settings_file_limit);
    if (contents.missing) return;
    if (!contents.error.empty()) {
        writes_blocked_ = true;
        report_(contents.error + "; starting empty and leaving the file untouched");
        return;
    }
    if (contents.too_large) return refuse_damaged("larger than " + std::to_string(settings_file_limit) + " bytes");
    DecodedSettings decoded = decode_settings(contents.bytes);
    if (!decoded.error.empty()) return refuse_damaged(decoded.error);
    entries_ = std::move(decoded.entries);
    // Encodes each entry afresh so that lines_ and line_bytes_ match entries_. dirty_ stays false,
    // so loading alone leads to no write.
    for (const auto& [key, value] : entries_) {
        std::string line = encode_entry(key, value);
        line_bytes_ += line.size();
        lines_.emplace(key, std::move(line));
    }
}

void SettingsStore::refuse_damaged(const std::string& error) {
    const std::string damage = file_.string() + ": " + error;
    if (access_ == StoreAccess::read_only) {
        report_(damage + "; starting empty and leaving the file as it is (read-only)");
        return;
    }
    // A successful rename frees the path, so later flushes may write a new file there; a failed
    // one blocks writes for the life of the store.
    const MovedAside moved = move_aside(file_, ".damaged");
    if (moved.error.empty()) {
        report_(damage + "; moved aside to " + moved.to.string() + ", starting empty");
    } else {
        writes_blocked_ = true;
        report_(damage + "; " + moved.error + "; starting empty and leaving the file untouched");
    }
}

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

// Works out the new total before touching any member, so a refused set leaves the old value, its
// line and dirty_ as they were. For example, changing "gem" from 12 to 120 replaces a 13-byte line
// with a 14-byte one; if it is the only entry, the file grows from 47 to 48 bytes.
template <class Held, class Given>
void SettingsStore::set(std::string_view key, const Given& value) {
    const auto it = entries_.find(key);
    // A key holding the other type gives a null held, so it goes on to be overwritten and changes
    // type.
    if (it != entries_.end())
        if (const Held* held = std::get_if<Held>(&it->second); held && *held == value) return;
    // Names the alternative because a string_view doesn't convert implicitly to std::string.
    const SettingsValue given(std::in_place_type<Held>, value);
    std::string line = encode_entry(key, given);
    const auto old = lines_.find(key);
    const std::size_t bytes = line_bytes_ - (old == lines_.end() ? 0 : old->second.size()) + line.size();
    if (assembled_settings_size(bytes) > settings_file_limit) return refuse_growth(key, assembled_settings_size(bytes));
    growth_refused_ = false;
    line_bytes_ = bytes;
    if (it == entries_.end())
        entries_.emplace(std::string(key), given);
    else
        it->second = given;
    if (old == lines_.end())
        lines_.emplace(std::string(key), std::move(line));
    else
        old->second = std::move(line);
    dirty_ = true;
}

void SettingsStore::set_int(std::string_view key, std::int32_t value) { set<std::int32_t>(key, value); }

void SettingsStore::set_string(std::string_view key, std::string_view value) { set<std::string>(key, value); }

void SettingsStore::refuse_growth(std::string_view key, std::size_t size) {
    if (growth_refused_) return;
    growth_refused_ = true;
    report_(file_.string() + ": \"" + std::string(key) + "\" not stored: the file would be " + std::to_string(size) +
            " bytes, larger than the " + std::to_string(settings_file_limit) +
            " it may hold; later refusals go unsaid "
            "until a change fits");
}

void SettingsStore::delete_key(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    const auto line = lines_.find(key);
    // entries_ and lines_ hold the same keys, so this lookup can't miss. The size must be
    // subtracted before the erase destroys the line.
    line_bytes_ -= line->second.size();
    lines_.erase(line);
    dirty_ = true;
}

void SettingsStore::delete_all() {
    if (entries_.empty()) return;
    entries_.clear();
    lines_.clear();
    line_bytes_ = 0;
    dirty_ = true;
}

void SettingsStore::flush() {
    if (!dirty_ && !writer_.has_news()) return;
    // Comes before the second dirty_ test because a failed write sets dirty_ again, and this same
    // call then resubmits.
    deliver_writer_news();
    if (!dirty_) return;
    // Cleared even when writes are blocked, so such a store doesn't repeat this work on each
    // flush.
    dirty_ = false;
    if (!writes_blocked_) writer_.submit(assemble_settings(lines_));
}

void SettingsStore::wait_for_writes() {
    writer_.wait();
    deliver_writer_news();
}

bool SettingsStore::store_now() {
    flush();
    wait_for_writes();
    // After the wait, dirty_ means the write failed. Blocked writes need their own test, since
    // flush() clears dirty_ without submitting anything.
    return !dirty_ && !writes_blocked_;
}

void SettingsStore::deliver_writer_news() {
    if (!writer_.has_news()) return;
    SnapshotWriter::News news = writer_.take_news();
    // Set before the reports run, so the retry isn't lost if one throws.
    if (news.retry) dirty_ = true;
    for (const std::string& failure : news.failures) report_(failure);
}

}  // namespace engine
