#pragma once

#include <string>

namespace engine {

/// Whether `program` is an executable file in one of the folders of `searchPath` (a PATH value:
/// folders split by ':'; an empty folder is the current one).
bool IsOnSearchPath(const std::string& program, const std::string& searchPath);

/// Whether this desktop has a program that takes the addresses the window opens. On the free
/// desktops the window layer hands an address to `xdg-open` in a child process and reports it
/// opened whether or not that program exists, so the game looks for it first.
bool HasUrlOpener();

}  // namespace engine
