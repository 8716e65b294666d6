/*
 * Makes test sounds out of file names: the stem is parsed into a kind and a length, and a decoder
 * computes each sample from its position. probe and open use the same parser, so they agree on
 * which names can be read. The decoders share one flag with the object that opened them, and a
 * held one sleeps on it until release() sets it.
 */
#include "FakeDecoding.h"

#include <algorithm>
#include <optional>

namespace mediatest {

namespace {

struct Name {
  std::string kind;
  double seconds = 0;
};

std::optional<Name> parse(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  const auto dash = stem.find('-');
  if (dash == std::string::npos) return std::nullopt;
  // "held-2" becomes the kind "held" and 2 seconds. What follows the dash must begin with a
  // number, or std::stod throws.
  Name n{stem.substr(0, dash), std::stod(stem.substr(dash + 1))};
  if (n.kind != "ramp" && n.kind != "damaged" && n.kind != "held") return std::nullopt;
  return n;
}

class RampDecoder : public engine::AudioDecoder {
 public:
  RampDecoder(Name name, std::shared_ptr<std::atomic<bool>> released)
      : name_(std::move(name)), end_(engine::framesOf(name_.seconds)), released_(std::move(released)) {}
  std::size_t read(float* out, std::size_t frames) override {
    // Returns at once when the flag is already set, so only reads before the release block.
    if (name_.kind == "held") released_->wait(false);
    // Near the end the read is short: at 47,500 of 48,000 a request for 1,024 frames gets 500, and
    // the next gets 0.
    const auto n = static_cast<std::size_t>(std::clamp<std::int64_t>(end_ - at_, 0, static_cast<std::int64_t>(frames)));
    for (std::size_t i = 0; i < n; ++i) {
      out[2 * i] = rampAt(at_ + static_cast<std::int64_t>(i));
      out[2 * i + 1] = -rampAt(at_ + static_cast<std::int64_t>(i));
    }
    at_ += static_cast<std::int64_t>(n);
    return n;
  }
  void seek(std::int64_t frame) override { at_ = std::clamp<std::int64_t>(frame, 0, end_); }
  std::optional<std::string> takeProblem() override {
    if (name_.kind != "damaged" || reported_) return std::nullopt;
    reported_ = true;
    return "damaged sound in the test";
  }

 private:
  Name name_;
  std::int64_t end_;
  std::int64_t at_ = 0;
  bool reported_ = false;
  // Shared ownership keeps the flag alive for a decoder that outlives its FakeDecoding.
  std::shared_ptr<std::atomic<bool>> released_;
};

}  // namespace

FakeDecoding::FakeDecoding() : released_(std::make_shared<std::atomic<bool>>(false)) {}

void FakeDecoding::release() {
  released_->store(true);
  released_->notify_all();
}

engine::SoundInfo FakeDecoding::probe(const std::filesystem::path& file) const {
  auto name = parse(file);
  if (!name) return {false, 0, "not a test sound"};
  return {true, static_cast<float>(name->seconds), ""};
}

std::unique_ptr<engine::AudioDecoder> FakeDecoding::open(const std::filesystem::path& file, std::string& error) const {
  auto name = parse(file);
  if (!name) {
    error = "not a test sound";
    return nullptr;
  }
  return std::make_unique<RampDecoder>(*name, released_);
}

}  // namespace mediatest
