// Screens go while their steps, listeners and requests are still pending. Under the sanitizers
// these tests also show that nothing touches the memory that went with them.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http/web_request.h"
#include "engine/step/background.h"
#include "tests/engine/core/probe.h"

namespace {

/// A loopback port that takes connections and never answers, until it is closed.
class SilentServer {
 public:
  SilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, length) != 0 || listen(socket_, 8) != 0 ||
        getsockname(socket_, generic, &length) != 0) {
      throw std::system_error(errno, std::generic_category(), "silent server");
    }
    url_ = fmt::format("http://127.0.0.1:{}/never", ntohs(address.sin_port));
  }
  ~SilentServer() { Close(); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  void Close() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
  }
  const std::string& url() const { return url_; }

 private:
  int socket_;
  std::string url_;
};

class Screen : public Component {
 public:
  Step AwaitReply(std::string url) {
    const std::unique_ptr<WebRequest> request = WebRequest::Get(std::move(url));
    request->Send();
    co_await While([&request] { return !request->isDone(); });
    reply = request->data();
  }
  void Ping() { ProbeLog::Add("ping"); }

  std::string reply = "none";
};

/// Holds on to a screen across frames from a step of its own.
Step PingLater(Ref<Screen> screen) {
  co_await Seconds(0.5f);
  if (screen) screen->Ping();
  ProbeLog::Add("checked");
}

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, AScreenThatGoesWithWorkPendingLeavesNothingToCallIt) {
  SilentServer server;
  const Ref<Probe> source = Probe::Create("source");
  const Ref<Screen> screen = GameObject::Create("screen")->AddComponent<Screen>();
  screen->StartCoroutine(screen->AwaitReply(server.url()));
  Start(PingLater(screen));
  source->event.AddListener({screen, &Screen::Ping});
  driver.Frames(1);
  ProbeLog::Take();

  Destroy(screen->gameObject());
  driver.Frames(1);
  source->event.Invoke();
  server.Close();
  driver.WaitUntil([] { return PendingWork::Count() == 0; }, "the request to end");
  driver.Seconds(1);
  EXPECT_EQ(ProbeLog::Take(), "checked");
  EXPECT_EQ(screen->reply, "none");
}

}  // namespace
