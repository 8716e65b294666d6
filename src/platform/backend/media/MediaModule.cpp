/*
 * Forwards sound and clip decoding to a shared library that is loaded on the first probe or open.
 * The two accessors return static forwarding objects, so getting them loads nothing; calls on
 * those objects go through loaded(), which runs the search once and keeps its result. When that
 * left no decodings, the call hands back the stored reason instead.
 */
#include "platform/backend/media/MediaModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine::backend {
namespace {

struct Loaded {
  const MediaDecodings* decodings = nullptr;
  std::string why;  // when there are none
};

// Next to the program first (where it is shipped), then where the build made it.
Loaded load() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path built(GUIDE_MEDIA_MODULE);
  std::string why = "the media module " + built.filename().string() + " was not found";
  // A later failure replaces the reason, a missing file does not: if the shipped copy fails to
  // load and the built one is absent, the load error stands.
  for (const std::filesystem::path& file : {program.parent_path() / built.filename(), built}) {
    // If the program's link cannot be read, its path is empty and the first candidate is a bare
    // relative name, skipped here.
    if (file.is_relative() || !std::filesystem::is_regular_file(file, ec)) continue;
    // RTLD_NOW makes unresolved symbols fail here, where the second candidate can still be tried,
    // rather than in the middle of decoding.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* error = dlerror();
      why = "the media module cannot be loaded: " + std::string(error != nullptr ? error : file.string());
      continue;
    }
    // The module stays loaded: what it decodes may be in use until the process ends.
    auto* entry = reinterpret_cast<MediaModuleEntry*>(dlsym(module, kMediaModuleEntry));
    if (entry == nullptr) {
      why = "the media module " + file.string() + " has no decoders";
      continue;
    }
    return {entry(), {}};
  }
  return {nullptr, why};
}

// A failed load is kept as well: later calls get the same reason without another search.
const Loaded& loaded() {
  static const Loaded module = load();  // once, whichever thread asks first
  return module;
}

class ModuleAudioDecoding final : public AudioDecoding {
 public:
  SoundInfo probe(const std::filesystem::path& file) const override {
    if (const AudioDecoding* d = decoding()) return d->probe(file);
    SoundInfo info;
    info.error = loaded().why;
    return info;
  }
  std::unique_ptr<AudioDecoder> open(const std::filesystem::path& file, std::string& error) const override {
    if (const AudioDecoding* d = decoding()) return d->open(file, error);
    error = loaded().why;
    return nullptr;
  }
  std::unique_ptr<AudioDecoder> openAddress(const std::string& address, std::function<bool()> cancelled,
                                            std::string& error) const override {
    if (const AudioDecoding* d = decoding()) return d->openAddress(address, std::move(cancelled), error);
    error = loaded().why;
    return nullptr;
  }

 private:
  // Null sends the callers to loaded().why.
  static const AudioDecoding* decoding() { return loaded().decodings ? loaded().decodings->audio : nullptr; }
};

class ModuleVideoDecoding final : public VideoDecoding {
 public:
  std::unique_ptr<VideoDecoder> open(const MediaLocation& where, Cancelled cancelled, std::string& error) const override {
    if (loaded().decodings) return loaded().decodings->video->open(where, std::move(cancelled), error);
    error = loaded().why;
    return nullptr;
  }
};

}  // namespace

const AudioDecoding& moduleAudioDecoding() {
  static const ModuleAudioDecoding decoding;
  return decoding;
}

const VideoDecoding& moduleVideoDecoding() {
  static const ModuleVideoDecoding decoding;
  return decoding;
}

}  // namespace engine::backend
