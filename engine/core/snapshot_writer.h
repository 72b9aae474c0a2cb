// A writer thread for one file: the owner hands it whole snapshots and never
// waits on the disk (an fsync can take tens of milliseconds on a phone). Only
// the newest snapshot not yet taken is kept; each is written atomically.
//
// The browser build has no threads (a page has them only when served
// cross-origin isolated): there the snapshot is written as it is handed over,
// which costs the frame little, since that file system is the page's memory
// and reaches the disk later, on the browser's own time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/safe_file.h"

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool snapshot_writer_thread = false;
#else
inline constexpr bool snapshot_writer_thread = true;
#endif

class SnapshotWriter {
public:
    // What the writer has to tell its owner since the last look.
    struct News {
        std::vector<std::string> failures;  // a failure repeated in a row is told once
        bool retry = false;                 // the newest write failed: hand the contents again
    };

    explicit SnapshotWriter(std::filesystem::path file, AtomicWriteHooks hooks = {});
    ~SnapshotWriter();  // waits for the last snapshot
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    void submit(std::string snapshot);
    // Blocks until the last snapshot handed over is written (or has failed).
    void wait();
    // Cheap check, no lock: whether take_news() has anything.
    bool has_news() const { return has_news_.load(std::memory_order_relaxed); }
    News take_news();

    std::uint64_t submitted() const { return submitted_; }
    std::uint64_t files_written() const { return files_written_.load(); }
    const std::filesystem::path& file() const { return file_; }

private:
    void run();
    // Writes the pending snapshot; the lock is let go while it writes.
    void write_pending(std::unique_lock<std::mutex>& lock);

    const std::filesystem::path file_;
    const AtomicWriteHooks hooks_;
    std::uint64_t submitted_ = 0;  // owner's thread only

    std::mutex mutex_;
    std::condition_variable work_ready_;
    std::condition_variable work_done_;
    std::optional<std::string> pending_;
    std::uint64_t pending_number_ = 0;
    std::uint64_t finished_number_ = 0;
    News news_;
    std::string last_failure_;
    bool stopping_ = false;
    std::atomic<bool> has_news_ = false;
    std::atomic<std::uint64_t> files_written_ = 0;

    std::thread thread_;  // last: starts once everything above exists (none without threads)
};

}  // namespace engine
