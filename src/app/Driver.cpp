#include "app/Driver.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "app/Inspect.h"
#include "app/Json.h"
#include "platform/core/Value.h"
#include "platform/io/Log.h"

namespace guide {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads a quoted or bare word up to one of the stop characters.
std::optional<std::string> readWord(std::string_view& s, std::string_view stops) {
  std::string out;
  if (!s.empty() && s.front() == '"') {
    s.remove_prefix(1);
    while (!s.empty() && s.front() != '"') {
      if (s.front() == '\\' && s.size() > 1) s.remove_prefix(1);
      out += s.front();
      s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;  // unterminated
    s.remove_prefix(1);
    return out;
  }
  while (!s.empty() && stops.find(s.front()) == std::string_view::npos && s.front() != ' ' && s.front() != '\t') {
    out += s.front();
    s.remove_prefix(1);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  s = trim(s);
  while (!s.empty()) {
    auto w = readWord(s, "");
    if (!w) break;
    out.push_back(*w);
    s = trim(s);
  }
  return out;
}

class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

float number(const std::string& word, const char* what) {
  auto f = engine::parseFloat(word);
  if (!f) throw CommandError(std::string(what) + " must be a number, not '" + word + "'");
  return *f;
}

int count(const std::string& word, const char* what) {
  auto i = engine::parseInt(word);
  if (!i || *i < 0) throw CommandError(std::string(what) + " must be a whole number, not '" + word + "'");
  return *i;
}

}  // namespace

std::optional<DriverTarget> parseTarget(std::string_view text, std::string* rest) {
  text = trim(text);
  DriverTarget t;
  auto name = readWord(text, "#/");
  if (!name) return std::nullopt;
  t.name = *name;
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    auto k = readWord(text, "/");
    auto index = k ? engine::parseInt(*k) : std::nullopt;
    if (!index || *index < 0) return std::nullopt;
    t.match = static_cast<std::size_t>(*index);
  }
  while (!text.empty() && text.front() == '/') {
    text.remove_prefix(1);
    auto step = readWord(text, "/");
    if (!step) return std::nullopt;
    t.steps.push_back(*step);
  }
  if (rest != nullptr) *rest = std::string(trim(text));
  else if (!trim(text).empty()) return std::nullopt;
  return t;
}

engine::DisplayObject* resolveTarget(const engine::World& world, const DriverTarget& t) {
  engine::DisplayObject* found = nullptr;
  std::size_t seen = 0;
  world.visit(true, [&](engine::DisplayObject& o) {
    if (o.name() == t.name && seen++ == t.match) found = &o;
    return found == nullptr;
  });
  for (const auto& step : t.steps) {
    if (found == nullptr) return nullptr;
    if (auto index = engine::parseInt(step); index && step.find_first_not_of("0123456789") == std::string::npos) {
      found = static_cast<std::size_t>(*index) < found->childCount() ? &found->child(static_cast<std::size_t>(*index)) : nullptr;
    } else {
      found = found->findChild(step);
    }
  }
  return found;
}

Driver::Driver(App& app, std::ostream& out, std::function<bool(const std::string&, std::string&)> screenshot)
    : app_(app), out_(out), screenshot_(std::move(screenshot)) {}

void Driver::answer(const std::string& json) { out_ << json << '\n' << std::flush; }

void Driver::error(const std::string& message) {
  failed_ = true;
  JsonWriter json;
  json.beginObject().key("error").value(message).endObject();
  answer(json.str());
}

void Driver::frames(int n, const engine::RawInput& input) {
  for (int i = 0; i < n && !quit_; ++i) {
    engine::RawInput raw = input;
    if (held_ && raw.contacts.empty()) raw.contacts.push_back({0, *held_});
    app_.frame(raw);
    if (app_.system().quitRequested()) {
      quit_ = true;
      answer("{\"quit\": true}");
    }
  }
}

engine::DisplayObject& Driver::target(std::string_view text, std::string* rest) {
  auto t = parseTarget(text, rest);
  if (!t) throw CommandError("cannot read the target '" + std::string(trim(text)) + "'");
  engine::DisplayObject* o = resolveTarget(app_.world(), *t);
  if (o == nullptr) throw CommandError("no object '" + std::string(trim(text)) + "'");
  return *o;
}

engine::Vector2 Driver::centre(const engine::DisplayObject& o) const {
  if (!o.activeInHierarchy()) throw CommandError("'" + o.name() + "' is not active");
  if (!o.hasRect()) throw CommandError("'" + o.name() + "' is not on the screen");
  return o.worldRect().center();
}

bool Driver::execute(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() == '#') return true;
  const std::size_t space = line.find_first_of(" \t");
  const std::string command(line.substr(0, space));
  const std::string_view args = space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
  try {
    if (command == "tap") {
      const engine::Vector2 at = centre(target(args));
      engine::RawInput down;
      down.contacts.push_back({0, at});
      frames(1, down);
      frames(1);
      frames(1);  // lets a stage load asked for by the tap set up
    } else if (command == "press") {
      held_ = centre(target(args));
      frames(1);
    } else if (command == "release") {
      if (!held_) throw CommandError("nothing is pressed");
      held_.reset();
      frames(1);
    } else if (command == "drag") {
      std::string rest;
      const engine::Vector2 from = centre(target(args, &rest));
      const auto w = words(rest);
      if (w.size() < 2 || w.size() > 3) throw CommandError("drag TARGET DX DY [FRAMES]");
      const engine::Vector2 by{number(w[0], "DX"), number(w[1], "DY")};
      const int steps = std::max(1, w.size() == 3 ? count(w[2], "FRAMES") : 10);
      engine::RawInput raw;
      raw.contacts.push_back({0, from});
      frames(1, raw);
      for (int i = 1; i <= steps; ++i) {
        raw.contacts[0].position = from + by * (static_cast<float>(i) / static_cast<float>(steps));
        frames(1, raw);
      }
      frames(1);
      frames(1);
    } else if (command == "pinch") {
      std::string rest;
      const engine::Vector2 at = centre(target(args, &rest));
      const auto w = words(rest);
      if (w.size() < 2 || w.size() > 3) throw CommandError("pinch TARGET FROM TO [FRAMES]");
      const float from = number(w[0], "FROM"), to = number(w[1], "TO");
      const int steps = std::max(1, w.size() == 3 ? count(w[2], "FRAMES") : 10);
      auto spread = [&](float s) {
        engine::RawInput raw;
        raw.contacts.push_back({0, at - engine::Vector2(s / 2, 0)});
        raw.contacts.push_back({1, at + engine::Vector2(s / 2, 0)});
        return raw;
      };
      frames(1, spread(from));
      for (int i = 1; i <= steps; ++i)
        frames(1, spread(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
      frames(1);
      frames(1);
    } else if (command == "back") {
      engine::RawInput raw;
      raw.backKeyPressed = true;
      frames(1, raw);
      frames(1);
    } else if (command == "wait") {
      const auto w = words(args);
      if (w.size() != 1) throw CommandError("wait SECONDS");
      const float seconds = number(w[0], "SECONDS");
      if (seconds < 0) throw CommandError("SECONDS must not be negative");
      frames(static_cast<int>(std::lround(seconds / App::kFrameSeconds)));
    } else if (command == "frames") {
      const auto w = words(args);
      if (w.size() != 1) throw CommandError("frames N");
      frames(count(w[0], "N"));
    } else if (command == "network") {
      const auto w = words(args);
      if (w.size() != 1 || (w[0] != "on" && w[0] != "off")) throw CommandError("network on|off");
      app_.system().reachable = w[0] == "on";
    } else if (command == "find" || command == "dump") {
      JsonWriter json;
      if (command == "find" || !args.empty()) {
        writeObject(json, target(args), command == "dump");
      } else {
        json.beginObject().key("objects").beginArray();
        for (const auto& root : app_.world().roots())
          if (root->activeInHierarchy()) writeObject(json, *root, true);
        json.endArray().endObject();
      }
      answer(json.str());
    } else if (command == "state") {
      answer(navigationStateJson());
    } else if (command == "log") {
      JsonWriter json;
      json.beginObject().key("log").beginArray();
      for (const auto& l : engine::Log::instance().takeNew()) json.value(l);
      json.endArray().endObject();
      answer(json.str());
    } else if (command == "prefs") {
      JsonWriter json;
      json.beginObject();
      for (const auto& [k, v] : app_.preferences().all()) json.key(k).value(v);
      json.endObject();
      answer(json.str());
    } else if (command == "screenshot") {
      const auto w = words(args);
      if (w.size() != 1) throw CommandError("screenshot FILE");
      if (!screenshot_) throw CommandError("no drawing here: no GL context could be made");
      std::string why;
      if (!screenshot_(w[0], why)) throw CommandError("cannot write " + w[0] + ": " + why);
    } else {
      throw CommandError("unknown command '" + command + "'");
    }
  } catch (const std::exception& e) {
    error(e.what());
    return false;
  }
  return true;
}

int Driver::run(std::istream& script) {
  app_.start();
  frames(2);  // the first stage is built at the end of the first frame and set up in the second
  std::string line;
  while (!quit_ && std::getline(script, line)) execute(line);
  return failed_ ? 1 : 0;
}

}  // namespace guide
