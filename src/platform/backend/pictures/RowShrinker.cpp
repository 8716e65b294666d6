#include "platform/backend/pictures/RowShrinker.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine::backend {
namespace {

// Weights sum to kWhole; a row shrunk across keeps 8 bits of fraction (kWeightBits - kAcrossShift),
// so the sums down a column stay within 32 bits: 255 << 8 << 14 < 2^30.
constexpr int kWeightBits = 14;
constexpr int kAcrossShift = 6;
constexpr std::int64_t kWhole = std::int64_t{1} << kWeightBits;

std::size_t count(int n) { return static_cast<std::size_t>(std::max(0, n)); }

}  // namespace

RowShrinker::Spans RowShrinker::spansFor(int from, int to) {
  // In whole numbers: source pixel i covers [i * to, (i + 1) * to) and result pixel o covers
  // [o * from, (o + 1) * from). Each weight is rounded where the running total is, so a result
  // pixel's weights always sum to exactly kWhole.
  Spans s;
  s.spans.resize(count(to));
  const std::int64_t f = from, t = to;
  for (std::int64_t o = 0; o < t; ++o) {
    const std::int64_t begin = o * f, end = begin + f;
    Span& span = s.spans[static_cast<std::size_t>(o)];
    span.first = static_cast<int>(begin / t);
    span.at = s.weights.size();
    std::int64_t covered = 0, given = 0;
    for (std::int64_t i = span.first; i * t < end; ++i) {
      covered += std::min(end, (i + 1) * t) - std::max(begin, i * t);
      const std::int64_t upTo = (covered * kWhole * 2 + f) / (2 * f);
      s.weights.push_back(static_cast<std::uint32_t>(upTo - given));
      given = upTo;
      ++span.count;
    }
  }
  return s;
}

RowShrinker::RowShrinker(PixelSize from, PixelSize to, std::vector<std::uint8_t>& out)
    : from_(from), to_(to), out_(out) {
  out_.assign(count(to.width) * count(to.height) * 4, 0);
  if (from_ == to_) return;
  columns_ = spansFor(from.width, to.width);
  rows_ = spansFor(from.height, to.height);
  across_.resize(count(to.width) * 4);
  current_.resize(across_.size());
  next_.resize(across_.size());
}

void RowShrinker::push(const std::uint8_t* row) {
  if (sourceRow_ >= from_.height) return;
  if (from_ == to_) {
    const std::size_t bytes = count(from_.width) * 4;
    std::memcpy(out_.data() + static_cast<std::size_t>(sourceRow_++) * bytes, row, bytes);
    return;
  }
  shrinkAcross(row);
  // The spans of the result rows follow one another, and a source row is at most one result row
  // high: it falls in the first result row not yet written, and when it is that row's last, it
  // may begin the next one too.
  const std::size_t values = across_.size();
  const std::uint32_t* a = across_.data();
  const Span& span = rows_.spans[static_cast<std::size_t>(resultRow_)];
  const std::uint32_t w = rows_.weights[span.at + static_cast<std::size_t>(sourceRow_ - span.first)];
  std::uint32_t* sum = current_.data();
  const bool last = sourceRow_ == span.first + span.count - 1;
  if (last) {
    constexpr int shift = 2 * kWeightBits - kAcrossShift;
    constexpr std::uint32_t half = std::uint32_t{1} << (shift - 1);
    std::uint8_t* dst = out_.data() + static_cast<std::size_t>(resultRow_) * values;
    if (currentBegun_) {
      for (std::size_t i = 0; i < values; ++i) dst[i] = static_cast<std::uint8_t>((sum[i] + w * a[i] + half) >> shift);
    } else {
      for (std::size_t i = 0; i < values; ++i) dst[i] = static_cast<std::uint8_t>((w * a[i] + half) >> shift);
    }
  } else if (currentBegun_) {
    for (std::size_t i = 0; i < values; ++i) sum[i] += w * a[i];
  } else {
    for (std::size_t i = 0; i < values; ++i) sum[i] = w * a[i];
    currentBegun_ = true;
  }
  if (last && resultRow_ + 1 < to_.height) {
    const Span& following = rows_.spans[static_cast<std::size_t>(resultRow_ + 1)];
    if (following.first == sourceRow_) {
      const std::uint32_t wn = rows_.weights[following.at];
      std::uint32_t* begun = next_.data();
      for (std::size_t i = 0; i < values; ++i) begun[i] = wn * a[i];
      nextBegun_ = true;
    }
  }
  if (last) {
    std::swap(current_, next_);
    currentBegun_ = std::exchange(nextBegun_, false);
    ++resultRow_;
  }
  ++sourceRow_;
}

void RowShrinker::shrinkAcross(const std::uint8_t* row) {
  // Plain pointers: this loop sees every source pixel, and unoptimised builds would otherwise
  // spend most of a photograph's decode in the containers' operators.
  constexpr std::uint32_t half = std::uint32_t{1} << (kAcrossShift - 1);
  std::uint32_t* a = across_.data();
  const std::uint32_t* weights = columns_.weights.data();
  for (const Span& span : columns_.spans) {
    const std::uint8_t* p = row + static_cast<std::size_t>(span.first) * 4;
    const std::uint32_t* w = weights + span.at;
    std::uint32_t c0 = half, c1 = half, c2 = half, c3 = half;
    for (int j = 0; j < span.count; ++j, p += 4) {
      c0 += w[j] * p[0];
      c1 += w[j] * p[1];
      c2 += w[j] * p[2];
      c3 += w[j] * p[3];
    }
    a[0] = c0 >> kAcrossShift;
    a[1] = c1 >> kAcrossShift;
    a[2] = c2 >> kAcrossShift;
    a[3] = c3 >> kAcrossShift;
    a += 4;
  }
}

}  // namespace engine::backend
