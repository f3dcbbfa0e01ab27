#pragma once
// The heap of a short run. A headless level builds about 4 MB of objects in its first frames
// and keeps most of them to the end. In 4 KiB pages that is some 1,000 page faults, each
// allocating, zeroing and mapping one page (about 1.5 us apiece here, a tenth of a start-up);
// in 2 MiB pages the kernel does the same work in a few large steps.

namespace wheelchair {

// Grows the heap by `bytes` at once, asks for its 2 MiB-aligned part to be backed by huge pages
// (where the system offers them: otherwise pages come one at a time as before), and keeps what
// is freed later in the heap for the next allocation instead of handing it back to the system.
// Does nothing where the heap is not the C library's own (the sanitizers' builds).
void PrepareStartupHeap(unsigned long bytes);

}  // namespace wheelchair
