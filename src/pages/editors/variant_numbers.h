// The variant number of each input range. These are our own; any 49 distinct ones, T and four digits, will do.
#pragma once

#include <string_view>

#include "model/input_ranges.h"

namespace confr350 {

inline constexpr std::string_view t_number[] = {
    "T2000",  // t/c R 0 to 1650 °C
    "T2001",  // t/c R 32 to 3001 °F
    "T2002",  // t/c S 0 to 1649 °C
    "T2003",  // t/c S 32 to 3000 °F
    "T2004",  // t/c J 0.0 to 205.4 °C
    "T2005",  // t/c J 32.0 to 401.7 °F
    "T2006",  // t/c J 0 to 450 °C
    "T2007",  // t/c J 32 to 841 °F
    "T2008",  // t/c J 0 to 761 °C
    "T2009",  // t/c J 32 to 1401 °F
    "T2010",  // t/c T -200 to 262 °C
    "T2011",  // t/c T -328 to 503 °F
    "T2012",  // t/c T 0.0 to 260.6 °C
    "T2013",  // t/c T 32.0 to 501.0 °F
    "T2014",  // t/c K -200 to 760 °C
    "T2015",  // t/c K -328 to 1399 °F
    "T2016",  // t/c K -200 to 1373 °C
    "T2017",  // t/c K -328 to 2503 °F
    "T2018",  // t/c L 0.0 to 205.7 °C
    "T2019",  // t/c L 32.0 to 402.2 °F
    "T2020",  // t/c L 0 to 450 °C
    "T2021",  // t/c L 32 to 841 °F
    "T2022",  // t/c L 0 to 762 °C
    "T2023",  // t/c L 32 to 1403 °F
    "T2024",  // t/c B 100 to 1824 °C
    "T2025",  // t/c B 211 to 3315 °F
    "T2026",  // t/c N 0 to 1399 °C
    "T2027",  // t/c N 32 to 2550 °F
    "T1028",  // RTD 0 to 300 °C
    "T1029",  // RTD 32 to 571 °F
    "T1030",  // RTD 0 to 800 °C
    "T1031",  // RTD 32 to 1471 °F
    "T1032",  // RTD 0.0 to 100.9 °C
    "T1033",  // RTD 32.0 to 213.6 °F
    "T1034",  // RTD -200 to 206 °C
    "T1035",  // RTD -328 to 402 °F
    "T1036",  // RTD -100.9 to 100.0 °C
    "T1037",  // RTD -149.7 to 211.9 °F
    "T1038",  // RTD -100.9 to 537.3 °C
    "T1039",  // RTD -149.7 to 999.1 °F
    "T1040",  // DC 0 to 50mV
    "T1041",  // DC 10 to 50mV
    "T3042",  // DC 0 to 20mA
    "T3043",  // DC 4 to 20mA
    "T4044",  // DC 0 to 5V
    "T4045",  // DC 1 to 5V
    "T4046",  // DC 0 to 10V
    "T4047",  // DC 2 to 10V
    "T1048",  // DC 0 to 100mV
};
static_assert(std::size(t_number) == range_count);

}  // namespace confr350
