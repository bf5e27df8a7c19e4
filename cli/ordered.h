#pragma once
// Blocks of a batch worked on several threads, their output handed over in
// the order the blocks were read, so that a run on N threads writes the same
// bytes as a run on one.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kestrane::cli {

// The threads a batch works on where none are asked for: one per processor
// the process may run on.
//   on 15 processors -> 15   under `taskset -c 0,1` -> 2
unsigned DefaultJobs();

// Runs submitted work on up to `jobs` threads, started as the pieces come
// (none of its own for 1: the work then runs at once on the caller's) and writes each piece's output to `out` after
// the output of every piece submitted before it. At most a few pieces per
// thread wait to be written, so memory stays the same whatever the input's size.
//   OrderedWork work(4, out);
//   work.Submit([](std::string& text) { text = "a\n"; });
//   work.Submit([](std::string& text) { text = "b\n"; });
//   work.Finish() -> true, out holds "a\nb\n"
class OrderedWork {
public:
    using Piece = std::function<void(std::string& output)>;

    OrderedWork(unsigned jobs, std::ostream& out);
    ~OrderedWork();
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // Queues `piece`; false once the output has failed (nothing more is then worth working).
    bool Submit(Piece piece);

    // Waits for every piece and writes what is left; false when the output failed.
    bool Finish();

private:
    struct Slot {
        Piece piece;
        std::string output;
        bool done = false;
    };

    void Serve();
    // Writes the oldest piece's output once it is done.
    bool WriteOldest();

    std::ostream& out_;
    const unsigned jobs_;
    std::vector<std::thread> threads_; // started as pieces come, up to jobs_
    std::mutex mutex_;
    std::condition_variable work_ready_;
    std::condition_variable piece_done_;
    std::deque<std::shared_ptr<Slot>> queued_;  // not yet taken by a thread
    std::deque<std::shared_ptr<Slot>> pending_; // every piece not yet written, oldest first
    std::string inline_output_;
    // Outputs already written, kept with their room for the next pieces: a
    // piece's output is hundreds of kilobytes, which the allocator would map
    // and unmap afresh each time, every thread waiting on the others' page faults.
    std::vector<std::string> spare_;
    bool stopping_ = false;
    bool failed_ = false;
};

} // namespace kestrane::cli
