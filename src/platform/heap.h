#pragma once
// How the process's heap hands memory back to the system.
//
// The game's big blocks (a kept picture of a room at the window's scale, a sound being made)
// come and go with every screen, and the C library keeps what is freed inside its heaps,
// resident, for the next ones. Two things keep that in bounds: keepHeapLean() has every thread
// share one heap (glibc gives each thread its own, so the worker that makes pictures ahead
// would hold megabytes free beside the game thread's), and releaseFreeHeap() hands the free
// pages inside the heap back at a quiet moment (the desktop does so when its screen has rested
// for half a second). Elsewhere than on glibc both do nothing.
namespace kh {

// Call once, first thing in main (before the game is made).
void keepHeapLean();
// Returns the heap's free pages to the system; takes about a millisecond.
void releaseFreeHeap();

}  // namespace kh
