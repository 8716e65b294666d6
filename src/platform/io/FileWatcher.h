#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Watches a folder and every folder below it, those made or moved in later too, for files that
// are written, moved or removed (inotify). Changes are read without waiting, so a frame can ask
// every time; a writer's file is reported once it is closed, never half written. Folders reached
// through links are not followed.
class FileWatcher {
 public:
  // Throws std::runtime_error when the folder cannot be watched.
  explicit FileWatcher(std::filesystem::path root);
  ~FileWatcher();
  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The files that changed since the last call, relative to the root with '/' between folders,
  // each once, in order. The files of a folder made or moved in count as changed; when the system
  // lost track (too many changes at once), every file there is does.
  std::vector<std::string> poll();
  // Waits up to timeout for a change, then polls.
  std::vector<std::string> wait(std::chrono::milliseconds timeout);

 private:
  // Watches the folder (relative to the root; "" is the root) and those below it, and adds their
  // files to found; false when the folder itself cannot be watched.
  bool watchTree(const std::string& folder, std::vector<std::string>* found);
  void forgetTree(const std::string& folder);

  std::filesystem::path root_;
  int fd_ = -1;
  std::map<int, std::string> folders_;  // watch descriptor -> folder relative to the root
  bool full_ = false;                   // the system's limit of watches was met (said once)
};

}  // namespace engine
