#include "platform/backend/pictures/PictureLoader.h"

#include <algorithm>
#include <utility>

namespace engine::backend {

PictureLoader::PictureLoader(const ResourceStore& store, Mode mode) : store_(store), mode_(mode) {
  if (mode_ != Mode::Background) return;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned workers = std::clamp(cores - 1, 1u, kMostWorkers);  // one core left for the frames
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

PictureLoader::~PictureLoader() {
  for (auto& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
}

PictureResult PictureLoader::decode(const PictureRequest& request) const {
  PictureResult result{request, std::nullopt, {}, false};
  std::string why;
  if (request.encoded) {
    result.picture = decodePicture(*request.encoded, request.limit, why);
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

void PictureLoader::request(PictureRequest request) {
  if (mode_ == Mode::Immediate) {
    PictureResult result = decode(request);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(result));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(request));
    while (queue_.size() > kMaxQueued) {
      finished_.push_back({std::move(queue_.front()), std::nullopt, {}, true});
      queue_.pop_front();
    }
  }
  wake_.notify_one();
}

std::vector<PictureResult> PictureLoader::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void PictureLoader::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void PictureLoader::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, stop, [&] { return !queue_.empty(); });
    if (stop.stop_requested()) return;
    PictureRequest next = std::move(queue_.back());
    queue_.pop_back();
    ++busy_;
    lock.unlock();
    PictureResult result = decode(next);
    lock.lock();
    finished_.push_back(std::move(result));
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

}  // namespace engine::backend
