// Lets the disk fail where no real file can: in the program's listing of a directory, or its asking after a name.
#pragma once

#include <deque>

namespace confr350 {

// Whether each of the next such calls fails with EIO. Those beyond the last succeed.
inline std::deque<bool> disk_fails;

}  // namespace confr350
