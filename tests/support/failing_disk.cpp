/*
 * Stands between the program and two disk calls, opendir and lstat, taking one verdict per call
 * from a shared queue and going on to the real function unless the verdict is to fail.
 */
#include "support/failing_disk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

bool fails_now() {
  using confr350::disk_fails;
  if (disk_fails.empty()) return false;
  const bool fails = disk_fails.front();
  disk_fails.pop_front();
  // Set just before the wrapper returns null or -1, so that its caller finds the reason there.
  if (fails) errno = EIO;
  return fails;
}

}  // namespace

// The linker's --wrap leads the program's calls here.
extern "C" {

DIR* __real_opendir(const char* path);
DIR* __wrap_opendir(const char* path) { return fails_now() ? nullptr : __real_opendir(path); }

int __real_lstat(const char* path, struct stat* status);
int __wrap_lstat(const char* path, struct stat* status) { return fails_now() ? -1 : __real_lstat(path, status); }
}
