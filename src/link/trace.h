// debug.txt: every frame sent, and every reply that began but did not end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace confr350 {

class trace_file {
 public:
  void frame(std::string_view bytes);
  void command(std::string_view bytes);
  void unfinished_reply(std::string_view buffer);

  // While one of these exists, what follows the register's address in a MODBUS frame or reply is written as asterisks.
  class secrecy {
   public:
    explicit secrecy(trace_file& trace) : trace_(trace) { trace_.secret_ = true; }
    secrecy(const secrecy&) = delete;
    secrecy& operator=(const secrecy&) = delete;
    ~secrecy() { trace_.secret_ = false; }

   private:
    trace_file& trace_;
  };

 private:
  std::string as_hexadecimal(std::string_view bytes) const;
  std::string as_text(std::string_view bytes) const;
  void write_line(const std::string& line);

  std::optional<log_file> file_;  // Begun with the first line.
  bool secret_ = false;
};

}  // namespace confr350
