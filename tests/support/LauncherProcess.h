#pragma once
// Starts the launcher of this build tree as a child process.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Forks and runs build/<tree>/launcher with `args`, its standard output and error written to `log`.
// Returns the child's pid, or -1 when the fork failed.
pid_t spawnLauncher(const std::vector<std::string>& args, const std::filesystem::path& log);

}  // namespace testsupport
