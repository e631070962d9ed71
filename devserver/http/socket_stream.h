#pragma once

#include <httplib.h>

#include <chrono>

namespace devserver {

/// A connection's socket as the request parser reads it: the whole request must come by one time,
/// and the whole reply be taken within a limit from its first byte, however the bytes trickle.
class DeadlineStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  DeadlineStream(int socket, Clock::time_point readBy, std::chrono::milliseconds writeLimit)
      : socket_(socket), readBy_(readBy), writeLimit_(writeLimit) {}

  using httplib::Stream::write;

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  bool Await(short event, Clock::time_point by) const;
  Clock::time_point WriteBy();

  int socket_;
  Clock::time_point readBy_;
  std::chrono::milliseconds writeLimit_;
  std::optional<Clock::time_point> writeBy_;
};

}  // namespace devserver
