#include "engine/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace cw {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

enum class Wait { kForDisk, kForSystem };

bool Write(const std::filesystem::path& path, std::string_view bytes, Wait wait) {
  File file(std::fopen(path.c_str(), "wbe"));
  if (!file) return false;
  const bool written =
      (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && (wait == Wait::kForSystem || fsync(fileno(file.get())) == 0);
  // Some file systems tell of a failed write only as the file is closed.
  return std::fclose(file.release()) == 0 && written;
}

/// Replaces `path` by way of a draft beside it.
bool Replace(const std::filesystem::path& path, std::string_view bytes, Wait wait) {
  const std::filesystem::path draft = path.string() + ".new";
  if (Write(draft, bytes, wait) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

void Sync(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

/// Waits for the disk to hold the files given to it, and their folders' entries, one after
/// another; and for the rest of them when the program ends. Its failures are left alone: each
/// file is whole in the system's hands already, and the disk takes it when it can.
class DiskWaiter {
 public:
  static DiskWaiter& Shared() {
    static DiskWaiter waiter;
    return waiter;
  }

  DiskWaiter(const DiskWaiter&) = delete;
  DiskWaiter& operator=(const DiskWaiter&) = delete;

  ~DiskWaiter() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    worker.join();
  }

  void Add(std::filesystem::path path) {
    {
      const std::lock_guard lock(mutex);
      files.push_back(std::move(path));
    }
    wake.notify_one();
  }

 private:
  DiskWaiter() = default;

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !files.empty(); });
      if (files.empty()) return;
      const std::filesystem::path file = std::move(files.front());
      files.pop_front();
      lock.unlock();
      Sync(file);
      Sync(file.parent_path().empty() ? "." : file.parent_path());
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::filesystem::path> files;
  bool stopping = false;
  /// Last, so that it starts once the rest stands.
  std::thread worker{[this] { Run(); }};
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> chunk;
  while (const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    bytes.append(chunk.data(), size);
  }
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  return Replace(path, bytes, Wait::kForDisk);
}

bool WriteFileSoon(const std::filesystem::path& path, std::string_view bytes) {
  if (!Replace(path, bytes, Wait::kForSystem)) return false;
  DiskWaiter::Shared().Add(path);
  return true;
}

}  // namespace cw
