#pragma once
// The fuzz targets' common driver: each target defines
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// (the libFuzzer signature, so a target also builds under libFuzzer) and is
// linked with fuzz_driver.cpp, whose main() runs it on seeded mutations of
// seed files. A run that ends in a sanitizer report or an abort leaves its
// input in the working directory as crash-<seed>-<run>.
//
//   <target> [--runs N] [--seconds S] [--seed K] SEED_FILE_OR_DIRECTORY...
//
// Everything is repeatable: the same seed and seed files give the same inputs.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace kw::fuzz {

// Ends the run as failed (with the input kept), for a target's own checks.
[[noreturn]] void Fail(const char* why);

}  // namespace kw::fuzz
