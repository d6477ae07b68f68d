// The setup and configuration blocks of one instrument of each family, written out by hand, without their checksums.
#pragma once

#include <string_view>

namespace confr350 {

// Both blocks are hexadecimal digits, two to a byte, with the high byte of a longer group first:
// FFF6 is stored as FF, then F6. The number of digits matters, because the place of the setup
// checksum is found by counting bytes from setup_start.
struct sample_image {
  int setup_start;
  std::string_view setup;
  std::string_view config;  // Begins after the setup block's checksum.
};

// simulated_access_values writes it in decimal, as 4660.
inline constexpr int sample_access_value = 0x1234;

// clang-format off
inline constexpr sample_image r240_image{0xA2,
    "05 FFF6 04D2 012C 0258 004B 0136 FB E7 6E 88 076C FE70 FE0C 07D0 007D 07 0104 E2 05DC 0064 5A 93 0032 0708",
    "2B D15F 1A E4 C0 9234"};

// The byte at 0xCE comes out as 09, without bit 0x40, so this instrument starts with no RS485
// board.
inline constexpr sample_image r350_image{0xA2,
    "04 0000 04D2 0000 0258 004B 0136 00 00 C0 4C 076C FE70 FC0F 14FD 007D 05 0064 19 14FD FC0F 64 66 0032 0708",
    "26 4109 1A 20 13 1234"};

inline constexpr sample_image r275_image{0xAC,
    "04 0003 00C8 0096 2710 0014 00F0 91 00 02BC 000A FF38 02F8 0050 0258 0014 01F4 000F 0078 0019",
    "0E 090D 30 60 B1 5234"};

inline constexpr sample_image r380_image{0x8A,
    "06 0002 0190 015E 0032 003C 1770 04 0A 5B 50 0384 0005 0320 0064 FFF9 0000 03E8 0064 05 006E 19 03B6 0032 64 56"
    " 0352 0028 0003 0004 1122334455",
    "2A 2C 234B 02 10 7F B5 D234"};

inline constexpr sample_image t460_image{0xA2,
    "08 0000 01A4 000000000000 80 04 1234 00000000 0000 01C2 0000 000C 01B8 001E 0000 01AE FFEC",
    "06 098B 28 60 B8"};

inline constexpr sample_image r355_image{0x81,
    "02 FFFF 04 03 0100 270F 2328 03E8 01F4 000A 1F40 0014 012C 001E 00000000000000000000",
    "2E 197A 09 2C 81 15 AA"};

// The bytes E1 and C7 fall at 0xA8 and 0xA9, which hold this family's comms settings, so the
// constructor of simulated_instrument overwrites them.
inline constexpr sample_image r520_image{0xA3,
    "04 000F 09C4 E1 C7 2710 005A 0168 EC 9C AD 0A28 0064 0000 0A2E 0037 05 0041 0A 07D0 00C8 50 42 09F6 0032 FA 02"
    " 64 96 B7 9B EF 0384",
    "0C 3397 30 A0 93 5234"};
// clang-format on

}  // namespace confr350
