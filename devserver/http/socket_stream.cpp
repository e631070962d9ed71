/*
 * Waits for the socket through Await, up to a deadline, before each recv or send. Reads share the
 * deadline given at construction, while the first write sets the one that later writes share. A
 * single call may move fewer bytes than asked, and the count is returned as it is.
 */
#include "devserver/http/socket_stream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace devserver {
namespace {

using SocketName = int (*)(int, sockaddr*, socklen_t*);

void NameOf(int socket, SocketName name, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  ip.clear();
  port = 0;
  if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
    port = ntohs(in.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text);
    port = ntohs(in.sin6_port);
  }
  ip = text;
}

}  // namespace

bool DeadlineStream::Await(short event, Clock::time_point by) const {
  pollfd watched{.fd = socket_, .events = event};
  for (;;) {
    // Rounded up, so 0.4 ms left polls for 1 ms instead of counting as expired.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(by - Clock::now());
    if (left.count() <= 0) return false;
    const int ready = poll(&watched, 1, static_cast<int>(left.count()));
    // A hang-up counts as ready, so that recv can still deliver the remaining bytes or report the
    // end.
    if (ready > 0) return (watched.revents & event) != 0 || (watched.revents & POLLHUP) != 0;
    // After a signal the time left is worked out anew, so interruptions do not extend the wait.
    if (ready == 0 || errno != EINTR) return false;
  }
}

DeadlineStream::Clock::time_point DeadlineStream::WriteBy() {
  if (!writeBy_) writeBy_ = Clock::now() + writeLimit_;
  return *writeBy_;
}

bool DeadlineStream::is_readable() const { return Await(POLLIN, readBy_); }

bool DeadlineStream::is_writable() const {
  // Asking does not start the write limit; only write() does.
  return Await(POLLOUT, writeBy_.value_or(Clock::now() + writeLimit_));
}

ssize_t DeadlineStream::read(char* ptr, size_t size) {
  if (!is_readable()) return -1;
  ssize_t count;
  do {
    count = recv(socket_, ptr, size, 0);
  } while (count < 0 && errno == EINTR);
  return count;
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
  if (!Await(POLLOUT, WriteBy())) return -1;
  ssize_t count;
  do {
    // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE rather than raise SIGPIPE.
    count = send(socket_, ptr, size, MSG_NOSIGNAL);
  } while (count < 0 && errno == EINTR);
  return count;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  NameOf(socket_, getpeername, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
  NameOf(socket_, getsockname, ip, port);
}

}  // namespace devserver
