#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace devserver {

/// The sockets being served, in the order they came. Strangers are held to a number: when one more
/// comes, the oldest is cut off. The game's own connections are never cut off, nor counted.
class Connections {
 public:
  explicit Connections(size_t mostStrangers) : mostStrangers_(mostStrangers) {}

  /// Takes the socket in as a stranger's.
  uint64_t Add(int socket);
  void MarkOwn(uint64_t id);
  /// Closes the socket.
  void Remove(uint64_t id);
  /// Cuts every socket off, so that no one's slow request holds its thread up, then waits for the
  /// threads to let go of them.
  void CloseAll();

 private:
  struct Open {
    int socket;
    bool isOwn = false;
    bool isCut = false;
  };
  void CutOldestStranger();

  const size_t mostStrangers_;
  std::mutex mutex_;
  std::condition_variable removed_;
  std::map<uint64_t, Open> open_;
  uint64_t nextId_ = 0;
  size_t strangers_ = 0;
};

}  // namespace devserver
