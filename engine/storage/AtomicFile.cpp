/*
 * Replaces a file through a chain of POSIX calls, each made only after the one before succeeded:
 * create, write, fsync, close, rename. The fsync must precede the rename, or after a power cut the
 * new name could stand for content that never reached the disk. Failures after creation remove the
 * temporary file and report through Fail().
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Fail(const std::string& path, const char* step, int err) {
  Log::Error("AtomicFile: cannot " + std::string(step) + " for " + path + ": " + std::strerror(err));
  return false;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> data) {
  // A unique temporary name, so two writers of one path never share a temporary file.
  static unsigned counter = 0;
  // For "a.dat" in process 42 the first name is "a.dat.tmp42_1".
  std::string temp = path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(++counter);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(path, "create a temporary file", errno);
  size_t written = 0;
  while (written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    // A signal interrupted the call before it wrote anything, so it is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so EIO stands in for it.
      int err = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(temp.c_str());
      return Fail(path, "write", err);
    }
    // write() may take only part of the data; the loop continues from there.
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    // Saved first, because close and unlink may overwrite errno.
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(path, "sync", err);
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail(path, "close", err);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail(path, "rename into place", err);
  }
  // Sync the folder too, so the rename itself survives a power cut.
  int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that can't be opened isn't a failure: the new file is already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text) {
  return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
