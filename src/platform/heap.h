#pragma once
// How the process's heap hands memory back to the system.
//
// The game's big blocks (a kept picture of a room at the window's scale, a frame, a sound) come
// and go with every screen. The C library's allocator, left to itself, takes the size of a big
// block freed as a sign of more to come, and serves the next ones of up to that size from its
// heaps, where freed memory stays resident; over a playthrough the heaps then hold many
// megabytes that nothing uses (and a worker thread has a heap of its own). keepHeapLean() has
// every big block mapped on its own and returned the moment it is freed; releaseFreeHeap()
// hands back what the heaps hold free, at a quiet moment (after the boot's sound making).
// Elsewhere than on glibc both do nothing.
namespace kh {

// Call once, first thing in main (before the game is made).
void keepHeapLean();
// Returns the heaps' free pages to the system.
void releaseFreeHeap();

}  // namespace kh
