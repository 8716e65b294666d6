#pragma once
#include <cstdint>
#include <vector>

#include "platform/backend/pictures/PixelSize.h"

namespace engine::backend {

// Shrinks premultiplied RGBA as its rows arrive, top first, so the picture at its full size never
// has to exist at once: each result pixel is the average of the source pixels it covers, weighted
// by how much of each it covers. Integer arithmetic only, so the result is the same on every run.
class RowShrinker {
 public:
  // Rows go into out, which is sized here; to must not be larger than from in either direction.
  RowShrinker(PixelSize from, PixelSize to, std::vector<std::uint8_t>& out);

  // One source row of from.width pixels; rows past the last are ignored.
  void push(const std::uint8_t* row);
  // Every source row has been pushed, so every result row is written.
  bool complete() const { return sourceRow_ == from_.height; }

 private:
  // The source pixels one result pixel covers: count of them from first, their weights (summing
  // to kWhole) from weights[at].
  struct Span {
    int first = 0;
    int count = 0;
    std::size_t at = 0;
  };
  struct Spans {
    std::vector<Span> spans;
    std::vector<std::uint32_t> weights;
  };
  static Spans spansFor(int from, int to);
  void shrinkAcross(const std::uint8_t* row);

  PixelSize from_, to_;
  std::vector<std::uint8_t>& out_;
  Spans columns_, rows_;
  std::vector<std::uint32_t> across_;  // the current source row shrunk across, 8 bits of fraction
  // The weighted sums of the first result row not yet written and of the next, which the last
  // source row of the one may begin.
  std::vector<std::uint32_t> current_, next_;
  bool currentBegun_ = false, nextBegun_ = false;
  int sourceRow_ = 0;
  int resultRow_ = 0;  // the first result row not yet written
};

}  // namespace engine::backend
