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
// What tells one version of a file from another: its modification time, size and file number
// (a file written anew and renamed into place gets a new number). All 0 for a missing file.
struct FileStamp {
  int64_t mtimens = 0;
  int64_t size = 0;
  uint64_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp file_stamp(const std::string& path);
bool dir_exists(const std::string& path);
// Creates a folder with its parents; true when it exists afterwards.
bool make_dirs(const std::string& path);

std::optional<std::string> read_file(const std::string& path);
// Writes to a temporary file in the same folder ("<path>.tmpXXXXXX") and renames it over
// `path`, then syncs the folder so that the new name survives a power loss: an existing
// file is never left half-written. False on any failure (the old file stays, the temporary
// one is removed).
//
// Test hook: the environment value ROVI_NO_SPACE makes writes fail as on a full disk, for
// every file ("*") or for the files whose names end in one of its ":"-separated entries.
bool write_file_atomic(const std::string& path, const std::string& bytes);
// As write_file_atomic, but leaves the file alone (and answers true) when it already holds
// exactly `bytes`.
bool write_file_if_changed(const std::string& path, const std::string& bytes);
// Renames `from` to `to` and syncs the folder of `to`; false when the rename fails.
bool rename_synced(const std::string& from, const std::string& to);
// Flushes a folder's entries (new names, renames, removals) to the disk.
void sync_folder(const std::string& folder);
// The folder part of a path ("." when it has none).
std::string folder_of(const std::string& path);
// Keeps a file the program cannot use out of its way: renames it to
// "<path>.damaged-<YYYY-MM-DD>" (with "-2", "-3", .. when that name is taken). Answers the
// new path, or empty when the file could not be renamed.
std::string keep_aside(const std::string& path);
// Removes the temporary files an interrupted write left in `folder` ("*.tmpXXXXXX" of
// write_file_atomic and "*.tmpsave" of saved games). Answers how many were removed.
int remove_leftover_temps(const std::string& folder);
// Test hook: stops the program hard (SIGKILL) when the environment value
// ROVI_KILL_BEFORE_RENAME is the end of `path`; called just before a file is renamed into place.
void kill_before_rename_hook(const std::string& path);
// True when a file write to `path` fails because of the ROVI_NO_SPACE test hook.
bool no_space_hook(const std::string& path);
// Copies a file the same way; false when the source is missing or the copy fails.
bool copy_file_atomic(const std::string& from, const std::string& to);
// Appends to a file (logs); false on failure.
bool append_file(const std::string& path, const std::string& bytes);

}  // namespace sys
