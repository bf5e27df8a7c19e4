#include "cli/ordered.h"

#include <ostream>

#include <sched.h>

namespace kestrane::cli {

unsigned DefaultJobs()
{
    // The processors this process may run on, as nproc counts them: fewer
    // than the machine has under taskset or a container's CPU set.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    const unsigned processors = std::thread::hardware_concurrency();
    return processors == 0 ? 1 : processors;
}

OrderedWork::OrderedWork(unsigned jobs, std::ostream& out)
    : out_(out)
    , jobs_(jobs)
{
}

OrderedWork::~OrderedWork()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void OrderedWork::Serve()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_ready_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (queued_.empty())
            return;
        const std::shared_ptr<Slot> slot = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        slot->piece(slot->output);
        slot->piece = nullptr; // what it held (the block's records) goes now, not when written
        lock.lock();
        slot->done = true;
        piece_done_.notify_all();
    }
}

bool OrderedWork::WriteOldest()
{
    std::shared_ptr<Slot> oldest;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        piece_done_.wait(lock, [this] { return pending_.front()->done; });
        oldest = std::move(pending_.front());
        pending_.pop_front();
    }
    if (!failed_) {
        out_.write(oldest->output.data(), static_cast<std::streamsize>(oldest->output.size()));
        failed_ = !out_;
    }
    oldest->output.clear();
    spare_.push_back(std::move(oldest->output));
    return !failed_;
}

bool OrderedWork::Submit(Piece piece)
{
    if (failed_)
        return false;
    if (jobs_ <= 1) {
        inline_output_.clear();
        piece(inline_output_);
        out_.write(inline_output_.data(), static_cast<std::streamsize>(inline_output_.size()));
        failed_ = !out_;
        return !failed_;
    }
    auto slot = std::make_shared<Slot>();
    slot->piece = std::move(piece);
    if (!spare_.empty()) {
        slot->output = std::move(spare_.back());
        spare_.pop_back();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(slot);
        pending_.push_back(std::move(slot));
    }
    // A short input, one piece or two, starts no more threads than it has pieces.
    if (threads_.size() < jobs_ && threads_.size() < pending_.size())
        threads_.emplace_back([this] { Serve(); });
    work_ready_.notify_one();
    // Two pieces a thread keep every thread busy while the oldest is written.
    while (pending_.size() > 2 * static_cast<std::size_t>(jobs_)) {
        if (!WriteOldest())
            return false;
    }
    return true;
}

bool OrderedWork::Finish()
{
    while (!pending_.empty() && WriteOldest()) {
    }
    if (!pending_.empty()) {
        // The output failed: what no thread has taken is dropped, and what
        // they hold is waited for, so that no thread outlives its slot's use.
        std::unique_lock<std::mutex> lock(mutex_);
        for (const std::shared_ptr<Slot>& slot : queued_)
            slot->done = true;
        queued_.clear();
        piece_done_.wait(lock, [this] {
            for (const std::shared_ptr<Slot>& slot : pending_) {
                if (!slot->done)
                    return false;
            }
            return true;
        });
        pending_.clear();
    }
    return !failed_;
}

} // namespace kestrane::cli
