/*
 * Passes snapshots from the owner's thread to the writer through a single slot, numbering each one
 * so the two sides can compare how far they are. submit() and wait() read submitted_ without a
 * lock and so belong on the owner's thread. Results come back through news_ under the mutex, with
 * an atomic flag for a cheap first look.
 */
#include "engine/core/snapshot_writer.h"

#include <utility>

namespace engine {

SnapshotWriter::SnapshotWriter(std::filesystem::path file, AtomicWriteHooks hooks)
    : file_(std::move(file)), hooks_(std::move(hooks)) {
    if constexpr (snapshot_writer_thread) thread_ = std::thread([this] { run(); });
}

SnapshotWriter::~SnapshotWriter() {
    wait();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_ready_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SnapshotWriter::submit(std::string snapshot) {
    ++submitted_;
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(snapshot);  // an older snapshot not yet taken is simply replaced
        pending_number_ = submitted_;
    }
    if constexpr (snapshot_writer_thread) {
        work_ready_.notify_one();
    } else {
        std::unique_lock lock(mutex_);
        write_pending(lock);
    }
}

void SnapshotWriter::wait() {
    std::unique_lock lock(mutex_);
    work_done_.wait(lock, [this] { return finished_number_ == submitted_; });
}

SnapshotWriter::News SnapshotWriter::take_news() {
    // Lowered before the news is taken: a failure arriving in between raises it again, at worst
    // for one empty look. Lowered afterwards, it could hide that failure.
    has_news_.store(false);
    std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
}

void SnapshotWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_ready_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        write_pending(lock);
    }
}

void SnapshotWriter::write_pending(std::unique_lock<std::mutex>& lock) {
    const std::string snapshot = std::move(*pending_);
    // Copied now, as submit() may refill the slot during the write. If 4 and 5 arrive while 3 is
    // written, 4 is dropped and finished_number_ goes from 3 to 5.
    const std::uint64_t number = pending_number_;
    pending_.reset();

    lock.unlock();
    const std::optional<std::string> failure = write_file_atomically(file_, snapshot, hooks_);
    lock.lock();

    finished_number_ = number;
    if (!failure) {
        files_written_.fetch_add(1);
        last_failure_.clear();
        news_.retry = false;
    } else {
        if (*failure != last_failure_) news_.failures.push_back(*failure);
        last_failure_ = *failure;
        news_.retry = true;
        has_news_.store(true);
    }
    work_done_.notify_all();
}

}  // namespace engine
