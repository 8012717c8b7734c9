#pragma once
// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput and
// fuzz::seeds(); the support gives it a user folder, a program folder (with an empty data
// folder) and a scratch folder of its own, all removed at exit. The shipped data folder
// (ROVI_DATA, the "bin/data" of a normal build) is only read, for seeds: with
// ROVI_FUZZ_SEEDS=<folder> the target writes its seeds there and exits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

// One seed: its file name and its bytes.
using Seed = std::pair<std::string, std::string>;

// The target's seeds: files of the data folder the program ships (made by the build's own
// tools) and images made by the program's own writers. Defined by every target.
std::vector<Seed> seeds();

// The data folder ("" when ROVI_DATA is not set or not a folder), with a trailing "/".
const std::string& datafolder();
// Every file of the data folder below `sub` whose name ends in `suffix` (any case), at most
// `maxbytes` long, as seeds named by their path below the data folder.
std::vector<Seed> datafiles(const std::string& sub, const std::string& suffix, size_t maxbytes = 1u << 20);

// A path in the target's scratch folder.
std::string scratch(const std::string& name);
// Writes the bytes to a file of the scratch folder and answers its path.
std::string put(const std::string& name, const uint8_t* data, size_t size);
// Writes the bytes to `path` as they are (no temporary file, no sync: thousands of runs a
// second), creating its folder.
void write(const std::string& path, const std::string& bytes);

inline std::string bytes(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
