#include "pos/shell/startup/HeapSettings.h"

#include <malloc.h>

namespace HeapSettings {
namespace {

// Free memory at the top of the heap up to this much stays with the process.
const int kKeptFree = 32 << 20;
// Blocks of this size and more are mapped apart, and unmapped when freed.
const int kMappedApart = 4 << 20;

}  // namespace

void KeepListMemory() {
    // Each setting also fixes the other: the C library no longer moves them
    // as it sees blocks freed.
    mallopt(M_MMAP_THRESHOLD, kMappedApart);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

}  // namespace HeapSettings
