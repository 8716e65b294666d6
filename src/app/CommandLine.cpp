/*
 * Turns command-line words into RunArguments and prints the matching help, both from one table of
 * options. Each row carries its name, the placeholder of its value, its help text and a function
 * that stores the value, so a new row is parsed and listed without further code. parseRunArguments
 * applies the rows in the order the words come, so a repeated option keeps its last value.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Value.h"

namespace guide {

const std::vector<RunOption>& runOptions() {
  static const std::vector<RunOption> table = {
      {"--content", "DIR", "the guide's content, over the app's own resources (default: content)",
       [](RunArguments& out, const std::string& v) { out.app.content = v; }},
      {"--resources", "DIR", "the app's own resources (default: those it was built with)",
       [](RunArguments& out, const std::string& v) { out.app.resources = v; }},
      {"--prefs", "FILE", "the preference store (default: $XDG_CONFIG_HOME/guide/preferences)",
       [](RunArguments& out, const std::string& v) { out.app.preferences = v; }},
      {"--size", "WxH", "the screen in pixels (default: 1080x1920)",
       [](RunArguments& out, const std::string& v) {
         const auto x = v.find('x');
         // For "1080x1920" x is 4, giving "1080" and "1920". Without an x both stay empty and the
         // check below throws; x + 1 would otherwise wrap round to 0 and read the whole text as
         // the height.
         auto w = x == std::string::npos ? std::nullopt : engine::parseInt(v.substr(0, x));
         auto h = x == std::string::npos ? std::nullopt : engine::parseInt(v.substr(x + 1));
         if (!w || !h || *w <= 0 || *h <= 0 || *w > 16384 || *h > 16384)
           throw std::runtime_error("--size needs WxH, such as 1080x1920");
         out.app.screenSize = {static_cast<float>(*w), static_cast<float>(*h)};
       }},
      {"--audio-out", "FILE.wav", "drive only: every frame's sound, as the mixer made it, into FILE.wav",
       [](RunArguments& out, const std::string& v) { out.audioOut = v; }},
      {"--watch", "", "watches the content folder: a screen whose files change is built again",
       [](RunArguments& out, const std::string&) { out.app.watch = true; }},
      {"--startup-times", "",
       "run and drive: where the time to the first complete frame went, on standard error once it is drawn",
       [](RunArguments& out, const std::string&) { out.startupTimes = true; }},
      {"--help", "", "prints this help", [](RunArguments& out, const std::string&) { out.help = true; }},
  };
  return table;
}

RunArguments parseRunArguments(const std::vector<std::string>& args) {
  RunArguments out;
  const auto& table = runOptions();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The whole word has to match, so "--size=800x600" is refused as unknown.
    const auto option = std::find_if(table.begin(), table.end(), [&](const RunOption& o) { return o.name == a; });
    if (option != table.end()) {
      // An empty placeholder marks a switch: it takes no value and leaves the next word alone.
      if (option->value.empty()) {
        option->apply(out, {});
        continue;
      }
      if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
      // Steps past the value as well, so that it isn't looked at again as an option or a
      // positional word.
      option->apply(out, args[++i]);
    } else if (a.starts_with("--")) {
      throw std::runtime_error("unknown option " + a);
    } else {
      // Words with a single dash also land here, in the order given.
      out.positional.push_back(a);
    }
  }
  return out;
}

std::vector<HelpRow> optionsHelp() {
  std::vector<HelpRow> rows;
  for (const RunOption& o : runOptions())
    rows.push_back({std::string(o.name) + (o.value.empty() ? "" : " ") + std::string(o.value), o.help});
  return rows;
}

std::string formatHelp(const std::vector<HelpRow>& rows) {
  std::size_t width = 0;
  for (const HelpRow& r : rows) width = std::max(width, r.usage.size());
  std::string out;
  for (const HelpRow& r : rows) {
    // Pads each usage to the longest plus two spaces: beside "--audio-out FILE.wav" (20
    // characters), "--size WxH" (10) gets 12, so the help texts line up.
    out += "  " + r.usage + std::string(width - r.usage.size() + 2, ' ');
    out.append(r.help).append("\n");
  }
  return out;
}

}  // namespace guide
