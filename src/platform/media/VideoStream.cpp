#include "platform/media/VideoStream.h"

#include <exception>
#include <utility>

namespace engine {

namespace {
// Buffers kept for reuse beyond the queue: the one on screen and the one being decoded. A 1080p
// picture is 8 MB; freeing and mapping it again every frame would cost more than copying it.
constexpr std::size_t kSpareBuffers = 2;
// A picture due within this of the clock is due: clocks that add up frame times round, and so do
// containers that keep times in milliseconds (WebM, Matroska): a picture of a 60 Hz clip at 17 ms
// is the one for the frame at 16.7 ms, not one to pass over in the next.
constexpr double kDueSlack = 1e-3;
}  // namespace

VideoStream::VideoStream(const VideoDecoding& decoding, MediaLocation where)
    : thread_([this, &decoding, w = std::move(where)] { run(decoding, w); }) {}

VideoStream::~VideoStream() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  cancelled_.store(true, std::memory_order_release);
  changed_.notify_all();
  thread_.join();
}

void VideoStream::run(const VideoDecoding& decoding, const MediaLocation& where) {
  std::unique_ptr<VideoDecoder> decoder;
  std::string error;
  try {
    decoder = decoding.open(where, [this] { return cancelled_.load(std::memory_order_acquire); }, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  {
    std::lock_guard lock(mutex_);
    if (decoder) {
      info_ = decoder->info();
      opening_ = Opening::Open;
    } else {
      error_ = error.empty() ? "it cannot be read" : error;
      opening_ = Opening::Failed;
    }
  }
  changed_.notify_all();
  if (decoder) decode(*decoder);
}

void VideoStream::decode(VideoDecoder& decoder) {
  std::uint32_t generation = 0;
  bool ended = false;
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stop_ || wantGeneration_ != generation || (!ended && queue_.size() < kQueued); });
    if (stop_) return;
    if (wantGeneration_ != generation) {
      generation = wantGeneration_;
      const double place = wantTime_;
      ended = false;
      lock.unlock();
      decoder.seek(place);
      lock.lock();
      continue;
    }
    std::shared_ptr<VideoPicture> picture = freeBuffer();
    lock.unlock();
    bool decoded = false;
    std::optional<std::string> problem;
    try {
      decoded = decoder.next(*picture);
      problem = decoder.takeProblem();
    } catch (const std::exception& e) {
      problem = e.what();
    }
    lock.lock();
    if (problem && !problem_ && !problemTaken_) problem_ = std::move(problem);
    if (wantGeneration_ != generation) {  // a seek came meanwhile: this picture is of the old place
      recycle(std::move(picture));
      continue;
    }
    if (decoded) {
      queue_.push_back({generation, std::move(picture)});
      hasPicture_ = true;
    } else {
      recycle(std::move(picture));
      ended = true;
      endedGeneration_ = generation;
      if (!hasPicture_ && error_.empty()) error_ = problem_.value_or("no picture in it decodes");
    }
    changed_.notify_all();
  }
}

std::shared_ptr<VideoPicture> VideoStream::freeBuffer() {
  if (pool_.empty()) return std::make_shared<VideoPicture>();
  auto p = std::move(pool_.back());
  pool_.pop_back();
  return p;
}

void VideoStream::recycle(std::shared_ptr<VideoPicture> picture) {
  // Only a buffer nobody else holds (the drawing may still hold the one it shows).
  if (picture && picture.use_count() == 1 && pool_.size() < kSpareBuffers) pool_.push_back(std::move(picture));
}

void VideoStream::dropStale() {
  while (!queue_.empty() && queue_.front().generation != wantGeneration_) {
    recycle(std::move(queue_.front().picture));
    queue_.pop_front();
  }
}

VideoStream::Status VideoStream::status(bool wait) {
  std::unique_lock lock(mutex_);
  const auto known = [&] {
    if (opening_ == Opening::Failed) return true;
    if (opening_ == Opening::Pending) return false;
    return hasPicture_ || endedGeneration_ == wantGeneration_;
  };
  if (wait) changed_.wait(lock, known);
  dropStale();
  return {opening_, hasPicture_, endedGeneration_ == wantGeneration_ && queue_.empty()};
}

std::string VideoStream::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

std::optional<std::string> VideoStream::takeProblem() {
  std::lock_guard lock(mutex_);
  if (!problem_) return std::nullopt;
  problemTaken_ = true;
  return std::exchange(problem_, std::nullopt);
}

void VideoStream::seek(double seconds) {
  {
    std::lock_guard lock(mutex_);
    ++wantGeneration_;
    wantTime_ = seconds;
    dropStale();
  }
  changed_.notify_all();
}

std::shared_ptr<const VideoPicture> VideoStream::pictureAt(double seconds, bool wait) {
  std::unique_lock lock(mutex_);
  for (;;) {
    dropStale();
    bool took = false;
    // A picture of a new place is taken whatever its time: it is what the place looks like.
    while (!queue_.empty() && (queue_.front().picture->time <= seconds + kDueSlack || currentGeneration_ != wantGeneration_ || !current_)) {
      if (current_ && !currentShown_) ++dropped_;
      currentShown_ = false;
      recycle(std::move(current_));
      current_ = std::move(queue_.front().picture);
      currentGeneration_ = queue_.front().generation;
      queue_.pop_front();
      took = true;
    }
    if (took) changed_.notify_all();  // room in the queue
    const bool settled = !queue_.empty() || endedGeneration_ == wantGeneration_ || opening_ == Opening::Failed;
    if (settled || !wait) break;
    changed_.wait(lock);
  }
  currentShown_ = true;
  return current_;
}

}  // namespace engine
