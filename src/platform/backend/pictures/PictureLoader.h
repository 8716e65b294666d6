#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/pictures/PictureDecoder.h"
#include "platform/io/ResourceStore.h"

namespace engine::backend {

struct PictureRequest {
  std::string path;  // resource path of a picture, or the key of the encoded picture below
  PixelSize limit;   // decode no larger than this
  // A picture that comes with what holds it (a model's texture) rather than from the store.
  std::shared_ptr<const std::string> encoded{};
  friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

struct PictureResult {
  PictureRequest request;
  std::optional<DecodedPicture> picture;
  std::string error;     // why there is no picture, naming the file when there is one
  bool dropped = false;  // given up unread because newer requests piled up; ask again if needed
};

// Reads and decodes pictures of the resource store. In the background mode worker threads take
// the newest request first (what the user looks at now); in the immediate mode, for headless
// runs that must draw the same frame every time, request() decodes before it returns.
//
// A picture can also be asked for ahead of the frame that draws it (the first screen's, while the
// window opens): its result waits until request() asks for the same decode, which then costs
// nothing more than what is left of it.
class PictureLoader {
 public:
  enum class Mode { Background, Immediate };
  static constexpr std::size_t kMaxQueued = 32;
  // Two photographs decode at once: a gallery page and its neighbour, or a screen's tiles in
  // half the time, while the memory of pictures in flight stays small.
  static constexpr unsigned kMostWorkers = 2;

  // The store is read from the worker threads; its roots must not change while the loader lives.
  PictureLoader(const ResourceStore& store, Mode mode);
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;
  ~PictureLoader();

  Mode mode() const { return mode_; }
  // True when the result is finished already: decoded now (the immediate mode) or ahead.
  bool request(PictureRequest request);
  // Decodes in the background for a request to come; nothing in the immediate mode, where
  // pictures decode when drawn. At most kMaxAhead results wait unasked, the oldest going first.
  void prefetch(PictureRequest request);
  static constexpr std::size_t kMaxAhead = kMaxQueued;
  // Forgets what was decoded ahead and not asked for.
  void dropUnasked();
  // Results finished since the last call, in the order they finished.
  std::vector<PictureResult> takeFinished();
  // Blocks until every request made so far has finished.
  void waitIdle();

 private:
  struct Job {
    PictureRequest request;
    bool asked = true;  // false: decoded ahead, its result waits in ahead_
  };
  PictureResult decode(const PictureRequest& request) const;
  void work(std::stop_token stop);
  void enqueueLocked(Job job);
  // Gives a decode made or under way ahead to this request: whether it is finished already, or
  // none when nothing was decoding ahead for it.
  std::optional<bool> claimAheadLocked(const PictureRequest& request);

  const ResourceStore& store_;
  const Mode mode_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::vector<Job*> working_;  // the jobs the workers decode now
  std::vector<PictureResult> finished_;
  std::deque<PictureResult> ahead_;  // decoded ahead, not asked for yet
  unsigned busy_ = 0;  // workers decoding now
  std::vector<std::jthread> workers_;
};

}  // namespace engine::backend
