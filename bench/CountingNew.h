// Counts the program's heap allocations through global operator new while counting is on.
#pragma once

namespace zelvor::bench {

void StartCountingAllocations();
// Stops counting and returns how many allocations were made since the start.
long StopCountingAllocations();

}  // namespace zelvor::bench
