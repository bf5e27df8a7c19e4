#pragma once
// The block size a batch fuzzer runs its batch with, chosen by four bits of
// its input: 16 bytes, doubling up to 32 KiB, or the batch's own size. The
// fuzzers' inputs are kept short (see fuzz/CMakeLists.txt); small blocks are
// how their output still fills blocks, and a CSV batch's input still spans
// reads, as a long batch's does.

#include "cli/batch.h"

#include <cstddef>

namespace kestrane::fuzz {

inline std::size_t BlockSize(unsigned bits)
{
    const unsigned doublings = bits & 15;
    return doublings >= 12 ? cli::kBatchBlockSize : std::size_t{16} << doublings;
}

} // namespace kestrane::fuzz
