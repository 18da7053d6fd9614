#pragma once
// How the program's heap gives memory back to the system. A list of 100,000
// items takes some 15-20 MB that it frees when it closes; by default the C
// library hands the top of the heap back at once, and the next open takes
// it again from the system a page at a time (a page fault for every 4 KB,
// four times the cost of the open itself in a till that has run a while).
// The heap keeps that much free memory for the next list; larger blocks
// (a month's report) are mapped apart and go back when freed.
namespace HeapSettings {

// Sets both thresholds, once at the start, before the first list opens.
void KeepListMemory();

}  // namespace HeapSettings
