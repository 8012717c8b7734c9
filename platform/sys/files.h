#pragma once
// Files and folders. Paths are UTF-8 on disk; callers that hold cp1252 names convert them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sys {

// Remember the command line once, at the start of main().
void init_args(int argc, char** argv);
// Full path of the running program file.
std::string program_path();
// The program's folder, ending in '/'.
std::string program_folder();
// Points the program folder somewhere else (tests, tools).
void set_program_folder(const std::string& folder);
// The first command-line parameter as typed, or empty.
std::string first_param();
// All parameters after the program name.
const std::vector<std::string>& params();
// The read-only data folder: "data/" beside the program, else the install prefix's share folder.
std::string data_folder();

bool file_exists(const std::string& path);
bool dir_exists(const std::string& path);
// Creates a folder with its parents; true when it exists afterwards.
bool make_dirs(const std::string& path);

std::optional<std::string> read_file(const std::string& path);
// Writes to a temporary file in the same folder and renames it over `path`:
// an existing file is never left half-written. False on any failure (the old file stays).
bool write_file_atomic(const std::string& path, const std::string& bytes);
// Copies a file the same way; false when the source is missing or the copy fails.
bool copy_file_atomic(const std::string& from, const std::string& to);
// Appends to a file (logs); false on failure.
bool append_file(const std::string& path, const std::string& bytes);

}  // namespace sys
