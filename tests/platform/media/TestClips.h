#pragma once
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../io/TempDir.h"

extern char** environ;

// Clips for the video tests, made with ffmpeg's test sources the first time a test asks for
// them, in a temporary folder kept for the test process.
namespace cliptest {

// Runs ffmpeg with the arguments (no shell in between); throws when it fails.
inline void runFfmpeg(std::vector<std::string> args) {
  args.insert(args.begin(), {"ffmpeg", "-nostdin", "-loglevel", "error", "-y"});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start ffmpeg");
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("ffmpeg failed: " + args.back());
}

inline const std::filesystem::path& folder() {
  static TempDir dir;
  return dir.path;
}

// Each picture of a coded clip is one flat colour that tells which it is, at 10 frames a second:
// red 20 + 20 × the frame within its second, green 128, blue 40 + 60 × the second (up to 3).
inline std::string codedPictures(int width, int height, double seconds) {
  return "color=c=black:s=" + std::to_string(width) + "x" + std::to_string(height) +
         ":r=10:d=" + std::to_string(seconds) + ",format=rgb24,geq=r='20+20*mod(N,10)':g=128:b='40+60*floor(N/10)'";
}
// The frame a colour shows (frame number from the start), or -1 when it is none of the code.
inline int frameOfColour(int r, int g, int b) {
  if (std::abs(g - 128) > 16) return -1;
  const long index = std::lround((r - 20) / 20.0), second = std::lround((b - 40) / 60.0);
  if (index < 0 || index > 9 || second < 0 || std::abs(r - 20 - 20 * static_cast<int>(index)) > 8 ||
      std::abs(b - 40 - 60 * static_cast<int>(second)) > 12)
    return -1;
  return static_cast<int>(second * 10 + index);
}

// A clip made once with these ffmpeg input and output arguments, by name (with its extension).
inline std::filesystem::path clip(const std::string& name, const std::vector<std::string>& args) {
  static std::map<std::string, std::filesystem::path> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  const auto file = folder() / name;
  std::vector<std::string> all = args;
  all.push_back(file.string());
  runFfmpeg(all);
  made[name] = file;
  return file;
}

// The clips most tests use: coded pictures, 3 seconds, a key frame every 3 seconds, with a 440 Hz
// tone where the name says so.
inline std::filesystem::path h264WithSound() {
  return clip("h264.mp4", {"-f", "lavfi", "-i", codedPictures(160, 120, 3), "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=3:sample_rate=48000", "-c:v", "libx264", "-g", "30", "-pix_fmt",
                           "yuv420p", "-c:a", "aac", "-movflags", "+faststart", "-shortest"});
}
inline std::filesystem::path vp8WithSound() {
  return clip("vp8.webm", {"-f", "lavfi", "-i", codedPictures(160, 120, 3), "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=3:sample_rate=48000", "-c:v", "libvpx", "-g", "30", "-b:v",
                           "1M", "-c:a", "libopus", "-shortest"});
}
inline std::filesystem::path vp9Silent() {
  return clip("vp9.mkv",
              {"-f", "lavfi", "-i", codedPictures(160, 120, 3), "-c:v", "libvpx-vp9", "-g", "30", "-b:v", "1M"});
}
inline std::filesystem::path mpeg4InMov() {
  return clip("mpeg4.mov", {"-f", "lavfi", "-i", codedPictures(160, 120, 3), "-c:v", "mpeg4", "-q:v", "2", "-g", "30"});
}
inline std::filesystem::path theoraWithSound() {
  return clip("theora.ogv", {"-f", "lavfi", "-i", codedPictures(160, 120, 3), "-f", "lavfi", "-i",
                             "sine=frequency=440:duration=3:sample_rate=48000", "-c:v", "libtheora", "-q:v", "9", "-g",
                             "30", "-c:a", "libvorbis", "-shortest"});
}
// As mpeg4InMov, with 3 s of plain stereo sound that make it some 600 kB; its index stands after
// the pictures and the sound, as ffmpeg writes it.
inline std::filesystem::path indexAtTheEnd() {
  return clip("index-at-end.mov", {"-f", "lavfi", "-i", codedPictures(160, 120, 3), "-f", "lavfi", "-i",
                                   "sine=frequency=440:duration=3:sample_rate=48000", "-ac", "2", "-c:v", "mpeg4",
                                   "-q:v", "2", "-g", "30", "-c:a", "pcm_s16le", "-shortest"});
}

// 642×362 pixels twice as wide as they are high, each picture with a red block in its top left
// corner over the frame's colour, 1 second, tagged with ffmpeg's "rotate=90".
inline std::filesystem::path turnedWidePixels() {
  const auto plain =
      clip("wide.mp4", {"-f", "lavfi", "-i", codedPictures(642, 362, 1) + ",drawbox=x=0:y=0:w=80:h=60:color=red:t=fill",
                        "-vf", "setsar=2", "-c:v", "libx264", "-pix_fmt", "yuv420p"});
  return clip("turned.mp4", {"-i", plain.string(), "-c", "copy", "-metadata:s:v:0", "rotate=90"});
}

}  // namespace cliptest
