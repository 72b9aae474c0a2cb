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
    if (Held* held = std::get_if<Held>(&it->second)) {
        if (*held == value) return false;
        *held = value;
    } else {
        it->second.template emplace<Held>(value);
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Report report, AtomicWriteHooks hooks)
    : file_(std::move(file)), report_(or_standard_error(std::move(report))), writer_(file_, std::move(hooks)) {
    load();
}

SettingsStore::~SettingsStore() {
    flush();
    wait_for_writes();
}

void SettingsStore::load() {
    FileContents contents = read_file(file_);
    if (contents.missing) return;
    if (!contents.error.empty()) {
        writes_blocked_ = true;
        report_(contents.error + "; starting empty and leaving the file untouched");
        return;
    }
    DecodedSettings decoded = decode_settings(contents.bytes);
    if (decoded.error.empty()) {
        entries_ = std::move(decoded.entries);
        return;
    }
    const std::string damage = file_.string() + ": " + decoded.error;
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

void SettingsStore::set_int(std::string_view key, std::int32_t value) {
    if (put<std::int32_t>(entries_, key, value)) dirty_ = true;
}

void SettingsStore::set_string(std::string_view key, std::string_view value) {
    if (put<std::string>(entries_, key, value)) dirty_ = true;
}

void SettingsStore::delete_key(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void SettingsStore::delete_all() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

void SettingsStore::flush() {
    if (!dirty_ && !writer_.has_news()) return;
    deliver_writer_news();
    if (!dirty_) return;
    dirty_ = false;
    if (!writes_blocked_) writer_.submit(encode_settings(entries_));
}

void SettingsStore::wait_for_writes() {
    writer_.wait();
    deliver_writer_news();
}

void SettingsStore::deliver_writer_news() {
    if (!writer_.has_news()) return;
    SnapshotWriter::News news = writer_.take_news();
    if (news.retry) dirty_ = true;
    for (const std::string& failure : news.failures) report_(failure);
}

}  // namespace engine
