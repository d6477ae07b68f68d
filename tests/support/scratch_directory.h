// An empty directory that is the current one while this exists, and is removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace confr350 {

class scratch_directory {
 public:
  scratch_directory();
  scratch_directory(const scratch_directory&) = delete;
  scratch_directory& operator=(const scratch_directory&) = delete;
  ~scratch_directory();

  std::string path() const { return path_; }

  // Sorted.
  std::vector<std::string> names() const;

 private:
  std::filesystem::path before_ = std::filesystem::current_path();
  std::filesystem::path path_;
};

void put_file(const std::string& path, std::string_view contents);
std::string file_contents(const std::string& path);

// A settings file with the default colours and no animated title.
void put_settings_file(int language = 0);

}  // namespace confr350
