/*
 * Turns picture requests into decoded results, on worker threads or, in the immediate mode, on the
 * caller's own. A job goes from queue_ to a worker, which lists it in working_ while decoding; its
 * result lands in finished_ if it was asked for and in ahead_ if only prefetched, and
 * takeFinished() hands finished_ over. One mutex guards these containers and busy_, and workers
 * release it while they decode. Methods ending in Locked expect the caller to hold it.
 */
#include "platform/backend/pictures/PictureLoader.h"

#include <algorithm>
#include <utility>

#include "platform/core/StartupTimes.h"

namespace engine::backend {

PictureLoader::PictureLoader(const ResourceStore& store, Mode mode) : store_(store), mode_(mode) {
  if (mode_ != Mode::Background) return;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Four cores give 3, cut to 2; one core, or an unknown count reported as 0, still gives one
  // worker.
  const unsigned workers = std::clamp(cores - 1, 1u, kMostWorkers);  // one core left for the frames
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

// Every worker is told to stop before any is joined, so decodes under way wind down side by side.
// Jobs still queued are not decoded.
PictureLoader::~PictureLoader() {
  for (auto& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
}

PictureResult PictureLoader::decode(const PictureRequest& request) const {
  const StartupTimes::Span span(StartupPhase::Pictures);
  PictureResult result{request, std::nullopt, {}, false};
  std::string why;
  if (request.encoded) {
    result.picture = decodePicture(*request.encoded, request.limit, why);
    // No file can be named here, so "it" opens the phrase.
    if (!result.picture) result.error = "it " + why;
    return result;
  }
  const ResourceBytes read = store_.load(request.path, ResourceKind::Picture);
  if (!read.bytes) {
    result.error = read.why.empty() ? "not found" : read.problem();
    return result;
  }
  result.picture = decodePicture(*read.bytes, request.limit, why);
  if (!result.picture) result.error = read.file->string() + " " + why;
  return result;
}

bool PictureLoader::request(PictureRequest request) {
  if (mode_ == Mode::Immediate) {
    PictureResult result = decode(request);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(result));
    return true;
  }
  {
    std::lock_guard lock(mutex_);
    // Claiming comes first, so a picture prefetched earlier is not decoded twice.
    if (const std::optional<bool> finished = claimAheadLocked(request)) return *finished;
    enqueueLocked({std::move(request), true});
  }
  wake_.notify_one();
  return false;
}

void PictureLoader::prefetch(PictureRequest request) {
  if (mode_ == Mode::Immediate) return;
  {
    std::lock_guard lock(mutex_);
    // Equality compares encoded by pointer, so equal bytes in two buffers count as different
    // requests.
    const auto same = [&](const auto& held) { return held.request == request; };
    if (std::any_of(queue_.begin(), queue_.end(), same) ||
        std::any_of(working_.begin(), working_.end(), [&](const Job* j) { return same(*j); }) ||
        std::any_of(ahead_.begin(), ahead_.end(), same))
      return;
    enqueueLocked({std::move(request), false});
  }
  wake_.notify_one();
}

void PictureLoader::enqueueLocked(Job job) {
  queue_.push_back(std::move(job));
  while (queue_.size() > kMaxQueued) {
    // The front is the oldest job. When a 33rd arrives, an asked one is answered with a dropped
    // result so its requester hears of it; a prefetch goes silently.
    if (queue_.front().asked) finished_.push_back({std::move(queue_.front().request), std::nullopt, {}, true});
    queue_.pop_front();
  }
}

std::optional<bool> PictureLoader::claimAheadLocked(const PictureRequest& request) {
  const auto waiting =
      std::find_if(ahead_.begin(), ahead_.end(), [&](const PictureResult& r) { return r.request == request; });
  if (waiting != ahead_.end()) {
    finished_.push_back(std::move(*waiting));
    ahead_.erase(waiting);
    return true;
  }
  // Jobs already asked for are passed over: each owes a result to its own request.
  const auto unasked = [&](const Job& j) { return !j.asked && j.request == request; };
  if (const auto queued = std::find_if(queue_.begin(), queue_.end(), unasked); queued != queue_.end()) {
    queued->asked = true;
    return false;
  }
  const auto working = std::find_if(working_.begin(), working_.end(), [&](const Job* j) { return unasked(*j); });
  if (working == working_.end()) return std::nullopt;
  (*working)->asked = true;
  return false;
}

void PictureLoader::dropUnasked() {
  std::lock_guard lock(mutex_);
  ahead_.clear();
  std::erase_if(queue_, [](const Job& j) { return !j.asked; });
  // Erasing the last queued jobs can make the loader idle with no worker left to announce it.
  if (queue_.empty() && busy_ == 0) idle_.notify_all();
}

std::vector<PictureResult> PictureLoader::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void PictureLoader::waitIdle() {
  std::unique_lock lock(mutex_);
  // busy_ covers jobs that have left the queue but have no stored result yet.
  idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void PictureLoader::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, stop, [&] { return !queue_.empty(); });
    if (stop.stop_requested()) return;
    Job job = std::move(queue_.back());
    queue_.pop_back();
    ++busy_;
    // The pointer is to a local, so it must leave working_ before this turn of the loop ends.
    // Until then request() may set asked through it, which is why asked is read only after
    // relocking.
    working_.push_back(&job);
    lock.unlock();
    PictureResult result = decode(job.request);
    lock.lock();
    std::erase(working_, &job);
    if (job.asked) {
      finished_.push_back(std::move(result));
    } else {
      ahead_.push_back(std::move(result));
      if (ahead_.size() > kMaxAhead) ahead_.pop_front();
    }
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

}  // namespace engine::backend
