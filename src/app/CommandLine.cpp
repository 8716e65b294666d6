#include "app/CommandLine.h"

#include <stdexcept>

#include "platform/core/Value.h"

namespace guide {

RunArguments parseRunArguments(const std::vector<std::string>& args) {
  RunArguments out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
      return args[++i];
    };
    if (a == "--content") {
      out.app.content = next();
    } else if (a == "--resources") {
      out.app.resources = next();
    } else if (a == "--prefs") {
      out.app.preferences = next();
    } else if (a == "--audio-out") {
      out.audioOut = next();
    } else if (a == "--size") {
      const std::string& v = next();
      const auto x = v.find('x');
      auto w = x == std::string::npos ? std::nullopt : engine::parseInt(v.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : engine::parseInt(v.substr(x + 1));
      if (!w || !h || *w <= 0 || *h <= 0 || *w > 16384 || *h > 16384) throw std::runtime_error("--size needs WxH, such as 1080x1920");
      out.app.screenSize = {static_cast<float>(*w), static_cast<float>(*h)};
    } else if (a.starts_with("--")) {
      throw std::runtime_error("unknown option " + a);
    } else {
      out.positional.push_back(a);
    }
  }
  return out;
}

}  // namespace guide
