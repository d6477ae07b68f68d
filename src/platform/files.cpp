/*
 * Lists, probes, reads and replaces files by way of attempts that yield success or an errno. The
 * public functions pass these attempts to with_retries, which repeats one only while the medium is
 * at fault and the host agrees, and then turn the last error into their own kind of result. A
 * replacement is written to a draft beside the target and renamed over it at the end. The log file
 * is opened and written without retries.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace confr350 {
namespace {

// An attempt yields this or an errno.
constexpr int success = 0;

bool is_error_of_the_medium(int error) {
  switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case EMEDIUMTYPE:
    case EROFS:
    case ESTALE: return true;
    default: return false;
  }
}

// Yields what the last attempt did.
int with_retries(const auto& attempt) {
  // The same attempt may run many times, so each must begin from a clean state. Errors such as
  // ENOENT return at once, without the host being asked.
  for (;;) {
    const int error = attempt();
    if (!is_error_of_the_medium(error) || !host.retry_after_error(failed_device::disk)) return error;
  }
}

int try_listing(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(path.c_str()), closedir);
  if (!directory) return errno;
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart; left
    // at 0, it means success.
    errno = success;
    const dirent* entry = readdir(directory.get());
    if (!entry) return errno;
    names.emplace_back(entry->d_name);
  }
}

int try_reading(const std::string& path, std::string& contents) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return EINVAL;
  const descriptor file = open_descriptor(path, O_RDONLY);
  if (!file) return errno;
  std::size_t size = 0;
  while (size < contents.size()) {
    const ssize_t count = read(file.get(), contents.data() + size, contents.size() - size);
    if (count < 0) return errno;
    if (count == 0) break;
    size += count;
  }
  // Shrinks only on success. Until then the size is still the limit, which another attempt needs.
  contents.resize(size);
  return success;
}

std::string without_links(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? resolved : path;
}

// Makes a rename last. The file is already whole, so there is nothing to report.
void sync_directory_of(const std::string& path) {
  // For a/b this opens a/. and for a bare b it opens . because npos + 1 wraps to 0.
  const descriptor directory = open_descriptor(path.substr(0, path.rfind('/') + 1) + ".", O_RDONLY);
  if (directory) fsync(directory.get());
}

// Only the superuser may give a file away, but anyone may give it to a group that they are in.
bool inherit_rights(int file, const struct stat& old) {
  // An owner of -1 makes fchown leave the owner alone.
  constexpr auto same_owner = static_cast<uid_t>(-1);
  fchmod(file, old.st_mode & 0777);
  return fchown(file, old.st_uid, old.st_gid) == 0 || fchown(file, same_owner, old.st_gid) == 0;
}

int try_replacing(const std::string& path, std::string_view contents) {
  struct stat old{};
  const bool existed = stat(path.c_str(), &old) == 0;
  if (!existed && is_error_of_the_medium(errno)) return errno;
  if (existed) {
    // The mode is looked at too, because the superuser may write anything.
    if (!S_ISREG(old.st_mode) || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (access(path.c_str(), W_OK) != 0) return errno;
  }

  // The draft lies in the target's directory, since rename cannot cross file systems.
  const std::string draft = path + ".new" + std::to_string(getpid());
  // A leftover draft of this name would make O_EXCL fail.
  unlink(draft.c_str());
  const descriptor file = open_descriptor(draft, O_WRONLY | O_CREAT | O_EXCL);
  if (!file) return errno;
  if (existed) inherit_rights(file.get(), old);
  // The order matters: the bytes are synced before the name points to them, so the old file stays
  // in place until the new one is whole.
  if (write_all(file.get(), contents) != contents.size() || fsync(file.get()) != 0 ||
      std::rename(draft.c_str(), path.c_str()) != 0) {
    // Kept before unlink, which may change errno.
    const int error = errno;
    unlink(draft.c_str());
    return error;
  }
  sync_directory_of(path);
  return success;
}

}  // namespace

std::string working_directory() {
  char path[PATH_MAX];
  return getcwd(path, sizeof path) ? path : ".";
}

std::optional<std::vector<std::string>> list_directory(const std::string& path) {
  std::vector<std::string> names;
  const int error = with_retries([&] { return try_listing(path, names); });
  if (is_error_of_the_medium(error)) return std::nullopt;
  // A listing that broke off may have left some names here.
  if (error != success) names.clear();
  return names;
}

presence presence_of(const std::string& path) {
  struct stat status{};
  const int error = with_retries([&] { return lstat(path.c_str(), &status) == 0 ? success : errno; });
  if (is_error_of_the_medium(error)) return presence::unknown;
  return error == success ? presence::present : presence::absent;
}

std::optional<std::string> read_file(const std::string& path, std::size_t limit) {
  // The size tells try_reading how much it may read.
  std::string contents(limit, '\0');
  if (with_retries([&] { return try_reading(path, contents); }) != success) return std::nullopt;
  return contents;
}

bool replace_file(const std::string& path, std::string_view contents) {
  // Links are resolved, afresh on each attempt, so that the rename replaces the target and not the
  // link to it.
  return with_retries([&] { return try_replacing(without_links(path), contents); }) == success;
}

log_file::log_file(const std::string& path) : file_(open_descriptor(path, O_WRONLY | O_CREAT | O_TRUNC)) {}

void log_file::write(std::string_view bytes) const {
  if (file_) write_all(file_.get(), bytes, 0ms);
}

}  // namespace confr350
