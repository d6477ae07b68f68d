// Files and directories. An error of the medium or its device is put to `host.retry_after_error`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"

namespace confr350 {

std::string working_directory();

// The names in a directory, in no order; none if it may not be read. Nothing if the medium failed for good.
std::optional<std::vector<std::string>> list_directory(const std::string& path);

// Whether there is anything of that name, be it a directory or a dangling link. Unknown if the medium failed for good.
enum class presence { absent, present, unknown };
presence presence_of(const std::string& path);

// The first `limit` bytes of a regular file.
std::optional<std::string> read_file(const std::string& path, std::size_t limit);

// Creates or replaces a regular file, whole and on the disk, or else leaves it as it was. A read-only file stays.
// The mode is kept, and owner and group as far as we may give them.
bool replace_file(const std::string& path, std::string_view contents);

// A file begun afresh, in which each write is there for others to read at once. Failures are ignored.
class log_file {
 public:
  explicit log_file(const std::string& path);
  void write(std::string_view bytes) const;

 private:
  descriptor file_;
};

}  // namespace confr350
