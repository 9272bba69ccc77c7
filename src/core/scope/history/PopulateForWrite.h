#pragma once

#include <cstddef>

namespace wavetrak {

// Backs the pages a range of untouched memory lies on, in one call, before it is written.
// Each page of a fresh allocation otherwise takes a fault of its own at its first write; on a
// virtual machine, copying a frame into fresh pages costs about twice as much that way. Only
// the pages the range touches are backed, so resident memory grows by no more than the writes
// would make it. False, and nothing done, where the kernel cannot (Linux before 5.14) or the range
// is empty: the writes then fault as usual.
bool PopulateForWrite(void* begin, std::size_t size);

}  // namespace wavetrak
