/*
 * Drives the app from text commands, one frame at a time, and answers in JSON lines. Each line is
 * split into a name and arguments, the name is looked up in a table, and the row's handler reads
 * its arguments, finds its target object and advances the app. Handlers report bad input by
 * throwing; the exception becomes an error answer and the script goes on with the next line. A
 * held pointer, the quit flag and the failure flag last from one command to the next.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/Inspect.h"
#include "platform/core/Trim.h"
#include "platform/core/Value.h"
#include "platform/io/Log.h"

namespace guide {

namespace {

using engine::trim;

// Reads a quoted or bare word up to one of the stop characters.
std::optional<std::string> readWord(std::string_view& s, std::string_view stops) {
  // Consumes what it reads from s and leaves the stop character in place: with stops "#/",
  // Menu/Item gives Menu and leaves /Item. Spaces and tabs end a bare word whatever the stops are.
  // A quoted word may be empty, but an empty bare word counts as nothing read.
  std::string out;
  if (!s.empty() && s.front() == '"') {
    s.remove_prefix(1);
    while (!s.empty() && s.front() != '"') {
      // A backslash makes the next character literal, so a quoted word can contain a quote. The
      // size check keeps a lone backslash at the end from being skipped with nothing after it.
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

// Carries a message meant for the script's writer; execute() turns it into the error answer.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

float number(const std::string& word, const char* what) {
  auto f = engine::parseFloat(word);
  if (!f) throw CommandError(std::string(what) + " must be a number, not '" + word + "'");
  return *f;
}

// Zero passes, so a caller that divides by the result has to raise it first, as stroke() does.
int count(const std::string& word, const char* what) {
  auto i = engine::parseInt(word);
  if (!i || *i < 0) throw CommandError(std::string(what) + " must be a whole number, not '" + word + "'");
  return *i;
}

}  // namespace

// Reads the name, then an optional match number, then the steps. "Main Menu"#2/Panel/0 40 0 gives
// the name Main Menu, match 2, the steps Panel and 0, and the rest "40 0". Without a rest to fill,
// text left over makes the whole target unreadable.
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
    // The counter moves only when the name matches, so match 0 is the first object of that name
    // and match 2 the third.
    if (o.name() == t.name && seen++ == t.match) found = &o;
    return found == nullptr;
  });
  for (const auto& step : t.steps) {
    if (found == nullptr) return nullptr;
    // Only a step made purely of digits is an index; something like -1 is looked up as a child's
    // name. A child whose own name is a small number is therefore reached by its position, not its
    // name.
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

// Flushed after each line, so a program feeding commands through a pipe can read the answer before
// it sends the next one.
void Driver::answer(const std::string& json) { out_ << json << '\n' << std::flush; }

// The failure flag is not cleared again, so one failed command decides the exit status even if
// later ones succeed.
void Driver::error(const std::string& message) {
  failed_ = true;
  JsonWriter json;
  json.beginObject().key("error").value(message).endObject();
  answer(json.str());
}

// Stops after the frame in which the app asks to quit, and later calls then run nothing.
void Driver::frames(int n, const engine::RawInput& input) {
  for (int i = 0; i < n && !quit_; ++i) {
    engine::RawInput raw = input;
    // A pointer held by press is fed into each frame that brings no contacts of its own. Contacts
    // of another gesture replace it for that frame.
    if (held_ && raw.contacts.empty()) raw.contacts.push_back({0, *held_});
    app_.frame(raw);
    if (app_.system().quitRequested()) {
      quit_ = true;
      answer("{\"quit\": true}");
    }
  }
}

// Throws instead of returning null, so handlers can use the object directly.
engine::DisplayObject& Driver::target(std::string_view text, std::string* rest) {
  auto t = parseTarget(text, rest);
  if (!t) throw CommandError("cannot read the target '" + std::string(trim(text)) + "'");
  engine::DisplayObject* o = resolveTarget(app_.world(), *t);
  if (o == nullptr) throw CommandError("no object '" + std::string(trim(text)) + "'");
  return *o;
}

// The position is returned by value, so a gesture keeps aiming at the same point even if the
// object moves or goes away in the frames that follow.
engine::Vector2 Driver::centre(const engine::DisplayObject& o) const {
  if (!o.activeInHierarchy()) throw CommandError("'" + o.name() + "' is not active");
  if (!o.hasRect()) throw CommandError("'" + o.name() + "' is not on the screen");
  return o.worldRect().center();
}

// Every command of the driver, in the order the help lists them. A handler reads its own
// arguments; usage() answers the row's name and arguments as the error.
const std::vector<DriverCommand>& Driver::commands() {
  // Built once, on the first call, and unchanged afterwards, which keeps the running_ pointer into
  // it valid. The lambdas capture nothing, so they convert to plain function pointers, and being
  // defined inside a member they may use the driver's private parts.
  static const std::vector<DriverCommand> table = {
      {"tap", "TARGET", "pointer down at TARGET's centre, up one frame later, then one more frame",
       [](Driver& d, std::string_view args) {
         const engine::Vector2 at = d.centre(d.target(args));
         engine::RawInput down;
         down.contacts.push_back({0, at});
         d.frames(1, down);
         d.frames(1);
         d.frames(1);  // lets a stage load asked for by the tap set up
       }},
      {"press", "TARGET", "pointer down at TARGET's centre, and held",
       [](Driver& d, std::string_view args) {
         d.held_ = d.centre(d.target(args));
         d.frames(1);
       }},
      {"release", "", "the held pointer goes up where it is",
       [](Driver& d, std::string_view) {
         if (!d.held_) throw CommandError("nothing is pressed");
         // Cleared before the frame runs; otherwise frames() would put the contact back and the
         // app would not see it lifted.
         d.held_.reset();
         d.frames(1);
       }},
      {"drag", "TARGET DX DY [FRAMES]",
       "down at TARGET's centre, moved by DX, DY pixels (x right, y up) over FRAMES (10), up",
       [](Driver& d, std::string_view args) {
         // The offset is taken from the start point each time, not added up. With DX 100 and 10
         // frames, step 3 lies 30 pixels to the right and step 10 exactly 100.
         d.stroke(args, "DX", "DY", [](engine::Vector2 from, float dx, float dy, int step, int steps) {
           const float done = static_cast<float>(step) / static_cast<float>(steps);
           engine::RawInput raw;
           raw.contacts.push_back({0, step == 0 ? from : from + engine::Vector2(dx, dy) * done});
           return raw;
         });
       }},
      {"pinch", "TARGET FROM TO [FRAMES]",
       "two touches around TARGET's centre, spread from FROM to TO pixels over FRAMES (10)",
       [](Driver& d, std::string_view args) {
         // Half the spread goes to each side of the centre. From 100 to 200 over 10 frames, step 5
         // has a spread of 150, so the touches lie 75 pixels left and right. Each keeps its id
         // throughout, so it can be followed as one finger.
         d.stroke(args, "FROM", "TO", [](engine::Vector2 at, float from, float to, int step, int steps) {
           const float spread =
               step == 0 ? from : from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
           engine::RawInput raw;
           raw.contacts.push_back({0, at - engine::Vector2(spread / 2, 0)});
           raw.contacts.push_back({1, at + engine::Vector2(spread / 2, 0)});
           return raw;
         });
       }},
      {"back", "", "the back key goes down in one frame",
       [](Driver& d, std::string_view) {
         engine::RawInput raw;
         raw.backKeyPressed = true;
         d.frames(1, raw);
         // A frame without the key follows, so the press is seen in one frame only.
         d.frames(1);
       }},
      {"wait", "SECONDS", "lets SECONDS of virtual time run",
       [](Driver& d, std::string_view args) {
         const auto w = words(args);
         // usage() does not return, so the word is read only when there is exactly one.
         if (w.size() != 1) d.usage();
         const float seconds = number(w[0], "SECONDS");
         if (seconds < 0) throw CommandError("SECONDS must not be negative");
         // Rounded to the nearest whole frame, so a wait shorter than half a frame runs none.
         d.frames(static_cast<int>(std::lround(seconds / App::kFrameSeconds)));
       }},
      {"frames", "N", "runs N frames",
       [](Driver& d, std::string_view args) {
         const auto w = words(args);
         if (w.size() != 1) d.usage();
         d.frames(count(w[0], "N"));
       }},
      {"network", "on|off", "whether the device has a network connection (on at the start)",
       [](Driver& d, std::string_view args) {
         const auto w = words(args);
         if (w.size() != 1 || (w[0] != "on" && w[0] != "off")) d.usage();
         // Runs no frame itself; the app can react once a later command advances it.
         d.app_.system().reachable = w[0] == "on";
       }},
      {"find", "TARGET", "JSON of one object",
       [](Driver& d, std::string_view args) {
         JsonWriter json;
         writeObject(json, d.target(args), false);
         d.answer(json.str());
       }},
      {"dump", "[TARGET]", "JSON of TARGET with its children, or of the whole active hierarchy",
       [](Driver& d, std::string_view args) {
         JsonWriter json;
         // The arguments arrive trimmed, so empty means no target was given. A named target is
         // written even when inactive, while the full dump leaves out inactive roots.
         if (!args.empty()) {
           writeObject(json, d.target(args), true);
         } else {
           json.beginObject().key("objects").beginArray();
           for (const auto& root : d.app_.world().roots())
             if (root->activeInHierarchy()) writeObject(json, *root, true);
           json.endArray().endObject();
         }
         d.answer(json.str());
       }},
      {"state", "", "the navigation state and the history",
       [](Driver& d, std::string_view) { d.answer(navigationStateJson()); }},
      {"log", "", "diagnostic lines written since the last log",
       [](Driver& d, std::string_view) {
         JsonWriter json;
         json.beginObject().key("log").beginArray();
         for (const auto& l : engine::Log::instance().takeNew()) json.value(l);
         json.endArray().endObject();
         d.answer(json.str());
       }},
      {"prefs", "", "the preference store",
       [](Driver& d, std::string_view) {
         JsonWriter json;
         json.beginObject();
         for (const auto& [k, v] : d.app_.preferences().all()) json.key(k).value(v);
         json.endObject();
         d.answer(json.str());
       }},
      {"screenshot", "FILE", "PNG of the last frame",
       [](Driver& d, std::string_view args) {
         const auto w = words(args);
         if (w.size() != 1) d.usage();
         if (!d.screenshot_) throw CommandError("no drawing here: no GL context could be made");
         std::string why;
         if (!d.screenshot_(w[0], why)) throw CommandError("cannot write " + w[0] + ": " + why);
       }},
  };
  return table;
}

std::vector<HelpRow> Driver::help() {
  std::vector<HelpRow> rows;
  for (const DriverCommand& c : commands())
    rows.push_back({std::string(c.name) + (c.arguments.empty() ? "" : " ") + std::string(c.arguments), c.help});
  return rows;
}

// The target comes first and may contain quoted spaces, so it is parsed on its own and the numbers
// are read from what it leaves over. The names passed in only serve the error messages.
void Driver::stroke(std::string_view args, const char* first, const char* second, StrokeContacts contacts) {
  std::string rest;
  const engine::Vector2 at = centre(target(args, &rest));
  const auto w = words(rest);
  if (w.size() < 2 || w.size() > 3) usage();
  const float a = number(w[0], first), b = number(w[1], second);
  // FRAMES of 0 is raised to 1, because the contact functions divide by the number of steps.
  const int steps = std::max(1, w.size() == 3 ? count(w[2], "FRAMES") : 10);
  // Both ends are included, so 10 steps make 11 frames with contacts: one at the start point and
  // ten that move.
  for (int i = 0; i <= steps; ++i) frames(1, contacts(at, a, b, i, steps));
  frames(1);  // up
  frames(1);  // lets a stage load asked for by the gesture set up
}

// Reads running_, so it may be called only from a handler that execute() has started.
void Driver::usage() const {
  throw CommandError(std::string(running_->name) + (running_->arguments.empty() ? "" : " ") +
                     std::string(running_->arguments));
}

bool Driver::execute(std::string_view line) {
  line = trim(line);
  // Blank lines and lines starting with # count as success, which lets scripts hold comments.
  if (line.empty() || line.front() == '#') return true;
  const std::size_t space = line.find_first_of(" \t");
  const std::string_view name = line.substr(0, space);
  const std::string_view args = space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
  try {
    const auto& table = commands();
    const auto command =
        std::find_if(table.begin(), table.end(), [&](const DriverCommand& c) { return c.name == name; });
    if (command == table.end()) throw CommandError("unknown command '" + std::string(name) + "'");
    // Set before the handler runs, since usage() builds its message from it.
    running_ = &*command;
    command->run(*this, args);
  } catch (const std::exception& e) {
    // Any standard exception ends up here, not just CommandError, so a failure deeper in the app
    // also costs only this one command.
    error(e.what());
    return false;
  }
  return true;
}

// The app is started here, so run() is meant for an app not yet started. The quit flag is tested
// before a line is read, so nothing more is taken from the script once the app has quit.
int Driver::run(std::istream& script) {
  app_.start();
  frames(2);  // the first stage is built at the end of the first frame and set up in the second
  std::string line;
  while (!quit_ && std::getline(script, line)) execute(line);
  return failed_ ? 1 : 0;
}

}  // namespace guide
