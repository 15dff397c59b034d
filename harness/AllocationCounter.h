// The one heap-allocation counter: a malloc that counts. Linked into a program it counts that
// program's allocations; built as a module and preloaded, another's, into a file that
// AllocationCount reads.
#pragma once

namespace zelvor::harness {

// Every allocation of any thread of this program so far, when the counter is linked in.
long AllocationsSoFar();

}  // namespace zelvor::harness
