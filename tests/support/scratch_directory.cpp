/*
 * Gives a test a working directory of its own, and helpers to write, read and list files. Relative
 * paths given to them, and to the program, lead into that directory.
 */
#include "support/scratch_directory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace confr350 {

namespace fs = std::filesystem;

scratch_directory::scratch_directory() {
  std::string name = fs::temp_directory_path() / "confR350-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  fs::current_path(name);
  // The current path comes back with symbolic links resolved, as the program would see it.
  path_ = fs::current_path();
}

scratch_directory::~scratch_directory() {
  // Errors go into a code so that the destructor does not throw. The old directory is restored
  // first, so that the process does not stand in a removed one.
  std::error_code ignored;
  fs::current_path(before_, ignored);
  fs::remove_all(path_, ignored);
}

std::vector<std::string> scratch_directory::names() const {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename());
  std::ranges::sort(found);
  return found;
}

void put_file(const std::string& path, std::string_view contents) { std::ofstream(path, std::ios::binary) << contents; }

std::string file_contents(const std::string& path) {
  std::ostringstream contents;
  // A file that cannot be opened reads as empty.
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

void put_settings_file(int language) {
  // The file has 27 bytes: 23 colours, the language and three zeros. The braces make each number
  // one character and keep the zeros.
  const std::string colours{8, 7, 15, 5, 15, 3, 14, 4, 1, 15, 3, 0, 0, 1, 4, 14, 1, 15, 3, 15, 5, 1, 15};
  put_file("confR350.cnf", colours + std::string{static_cast<char>(language), 0, 0, 0});
}

}  // namespace confr350
