#pragma once
// Settings values that other systems keep in a registry: here they are lines "name=value" in
// the file "registry.txt" of the user folder.
#include <string>
#include <utility>
#include <vector>

namespace keysys {

// The value `name` for the given product number; empty when the file, the line or the
// folder is missing. Never throws.
std::string readregvalue(const std::string& name, int productnumber);
// Every "name=value" line of the file, in order; lines without "=" and "#" comments are left
// out. Empty when the file or the folder is missing. Never throws.
std::vector<std::pair<std::string, std::string>> readregentries(int productnumber);

// Name of the settings file inside the user folder.
inline constexpr const char* kRegistryFile = "registry.txt";
// The settings file of product `productnumber` with its folder, as the system names it
// (UTF-8); throws sys::IOError only when no home folder can be found.
std::string registryfile(int productnumber);

}  // namespace keysys
