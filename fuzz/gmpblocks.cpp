// GMP's memory, recycled within a fuzzer. Under the address sanitizer every
// malloc records its stack, fills the block and sends the freed one to a
// quarantine of fresh pages; an extended value near the ends of its range is
// a rational of thousands of bits, and the exact model builds dozens of them
// per input. Here GMP's blocks are kept once freed and handed out again, so a
// run costs no allocation once the first inputs have sized them.
//
// The sanitizer keeps watch over them all the same: a block GMP has not asked
// for (the rest of its power-of-two size, or the whole block while it waits to
// be reused) is poisoned, so reading or writing past what GMP asked for, or a
// block after it is freed, is still reported; freeing one twice is a finding.
//
// Linked into every fuzzer as an object file: its installer runs before main.

#include "fuzz/checks.h"

#include <gmp.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/allocator_interface.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Blocks of 2^4 to 2^20 bytes are kept, at most kKeptBytes of each size.
constexpr unsigned kSmallestClass = 4;
constexpr unsigned kLargestClass = 20;
constexpr std::size_t kKeptBytes = std::size_t{1} << 22;

struct Shelves {
    std::array<std::vector<void*>, kLargestClass + 1> free;
};

Shelves& Kept()
{
    // Never destroyed: GMP frees static numbers after main returns.
    static Shelves* shelves = new Shelves;
    return *shelves;
}

// The size class that holds n bytes: 2^class >= n.
unsigned ClassOf(std::size_t n)
{
    const unsigned c = static_cast<unsigned>(std::bit_width(n - 1));
    return c < kSmallestClass ? kSmallestClass : c;
}

// The block's first `used` bytes open to GMP, the rest of its `size` closed.
void Open(void* block, std::size_t used, std::size_t size)
{
    ASAN_UNPOISON_MEMORY_REGION(block, used);
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + used, size - used);
}

void* Allocate(std::size_t n)
{
    const unsigned c = ClassOf(n);
    const std::size_t size = std::size_t{1} << c;
    void* block = nullptr;
    if (c <= kLargestClass && !Kept().free[c].empty()) {
        block = Kept().free[c].back();
        Kept().free[c].pop_back();
    } else {
        block = std::malloc(size);
        if (block == nullptr)
            kestrane::fuzz::Fail("GMP asked for " + std::to_string(n) + " bytes, which are not there");
    }
    Open(block, n, size);
    return block;
}

void Free(void* block, std::size_t)
{
    if (__asan_address_is_poisoned(block))
        kestrane::fuzz::Fail("GMP freed a block twice");
    // The block's real size: it may come from before these functions were installed.
    const std::size_t size = __sanitizer_get_allocated_size(block);
    const unsigned c = std::has_single_bit(size) ? ClassOf(size) : 0;
    if (c >= kSmallestClass && c <= kLargestClass && (Kept().free[c].size() + 1) * size <= kKeptBytes) {
        ASAN_POISON_MEMORY_REGION(block, size);
        Kept().free[c].push_back(block);
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    std::free(block);
}

void* Reallocate(void* block, std::size_t old, std::size_t n)
{
    const std::size_t size = __sanitizer_get_allocated_size(block);
    if (n <= size) {
        Open(block, n, size);
        return block;
    }
    void* grown = Allocate(n);
    std::memcpy(grown, block, old < n ? old : n);
    Free(block, old);
    return grown;
}

const bool kInstalled = [] {
    mp_set_memory_functions(Allocate, Reallocate, Free);
    return true;
}();

} // namespace
