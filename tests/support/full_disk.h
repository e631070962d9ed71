#pragma once

#include <sys/resource.h>

#include <csignal>

/// As a disk with no space left, while it lives: no file of this process, nor of a program it
/// starts meanwhile, may grow past `largestFile` bytes. A write across the limit writes what fits,
/// and the next fails with EFBIG rather than ending the process.
class FullDisk {
 public:
  explicit FullDisk(rlim_t largestFile = 0) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit full{.rlim_cur = largestFile, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, ignored_);
  }

 private:
  void (*ignored_)(int);
  rlimit limit_{};
};
