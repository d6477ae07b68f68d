#include "link/trace.h"

#include "platform/text.h"

namespace confr350 {
namespace {

constexpr std::size_t public_bytes = 4;

// The second byte tells: in MODBUS it is the function code.
bool is_binary(std::string_view bytes) { return bytes.size() < 2 || static_cast<signed char>(bytes[1]) < ' '; }

}  // namespace

void trace_file::frame(std::string_view bytes) {
  write_line(is_binary(bytes) ? as_hexadecimal(bytes.substr(0, 8)) : as_text(bytes));
}

void trace_file::command(std::string_view bytes) { write_line(std::string(bytes)); }

void trace_file::unfinished_reply(std::string_view buffer) {
  write_line("RX: " + (is_binary(buffer) ? as_hexadecimal(buffer.substr(0, 7)) : as_text(before('\0', buffer))));
}

std::string trace_file::as_hexadecimal(std::string_view bytes) const {
  std::string digits;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    digits += secret_ && i >= public_bytes ? "**" : formatted("%02X", bytes[i] & 0xFF);
  }
  return digits;
}

std::string trace_file::as_text(std::string_view bytes) const {
  std::string shown(secret_ ? bytes.substr(0, public_bytes) : bytes);
  shown.resize(bytes.size(), '*');
  return shown;
}

void trace_file::write_line(const std::string& line) {
  if (!file_) file_.emplace("debug.txt");
  file_->write(line + '\n');
}

}  // namespace confr350
