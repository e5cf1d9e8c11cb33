#pragma once
// The program's use of memory as the system sees it.

namespace platform {

// Called first thing in the program. The memory allocator is told to give large blocks (decoded
// pictures, the copies made while drawing) straight back to the system when they are freed,
// rather than learning from the first large block freed to keep every later one, and to serve
// all threads from one pool: the helper threads allocate little, and a pool each would keep
// room for them that nothing uses.
void setUpMemory();

// Gives the memory that the program has freed back to the system, once the start-up has read,
// decoded and thrown away what it needed only once.
void releaseFreeMemory();

} // namespace platform
