#pragma once
#include <deque>
#include <filesystem>
#include <optional>

#include "app/App.h"
#include "app/Drawing.h"
#include "app/ShotPainter.h"

namespace guide {

// Draws shots in this process, one app and one headless drawing for all of them: each screen
// opened as a visitor first meets it, settled, drawn, and written to OUT/LANGUAGE/. The same
// screen's languages are drawn one after another, so its pictures are decoded once; a picture is
// drawn only from a copy of the size that screen asks for, so a shot does not depend on the
// shots before it. The log's echo is off meanwhile: each shot carries the lines its drawing wrote.
class LocalPainter final : public ShotPainter {
 public:
  LocalPainter(App& app, Drawing& drawing, std::filesystem::path out);
  LocalPainter(const LocalPainter&) = delete;
  LocalPainter& operator=(const LocalPainter&) = delete;
  ~LocalPainter() override;

  Shot draw(const ShotKey& key);
  void submit(const ShotKey& key) override { pending_.push_back(key); }
  std::pair<ShotKey, Shot> next() override;

 private:
  App& app_;
  Drawing& drawing_;
  std::filesystem::path out_;
  engine::ResourceRequests requests_;
  std::deque<ShotKey> pending_;
  std::optional<Screen> last_;
};

}  // namespace guide
