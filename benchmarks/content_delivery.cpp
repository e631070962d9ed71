// The content pipeline's cost to the frame thread and to memory. Each reports its figure as a
// counter: `frame_ms` is the longest frame, `added_MB` the growth of the resident set.

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "benchmarks/frame_samples.h"
#include "content/bundles/asset_list.h"
#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "engine/base/files.h"
#include "engine/host/headless_host.h"
#include "engine/step/background.h"
#include "engine/step/frame.h"
#include "net/server_config.h"
#include "tests/support/test_server.h"

namespace AssetBundles {
namespace {

constexpr int64_t kMegabyte = 1 << 20;
constexpr int64_t kBigDownload = 200 * kMegabyte;

// The first two fields of statm are the total and the resident size, counted in pages, hence the
// multiplication by the page size. If the file can't be read, the result is 0.
int64_t ResidentBytes() {
  std::ifstream status("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  status >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Serves one endless-looking body of zeros without ever holding it, so that only the client's
// memory grows.
class StreamingServer {
 public:
  // The address keeps port 0, so the system picks a free one and getsockname reads it back for
  // url(). Listening starts before the thread does, so a client may connect as soon as the
  // constructor returns, even if Serve has not reached accept yet.
  explicit StreamingServer(int64_t bytes) : bytes_(bytes) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // Shutting the listener down wakes an accept that is still waiting; Serve then returns on the
  // negative descriptor and join can finish even if no client ever came.
  ~StreamingServer() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

 private:
  // Answers a single connection and ends. The request is read once and ignored, so any path gets
  // the same body.
  void Serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    (void)read(client, request, sizeof request);
    const std::string head =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", bytes_);
    (void)write(client, head.data(), head.size());
    const std::string chunk(kMegabyte, '\0');
    for (int64_t sent = 0; sent < bytes_;) {
      // A write may take less than it was offered, so progress counts what was really sent, and
      // the minimum keeps the last piece from running past Content-Length.
      const ssize_t wrote =
          write(client, chunk.data(), std::min<int64_t>(chunk.size(), bytes_ - sent));
      if (wrote <= 0) break;
      sent += wrote;
    }
    close(client);
  }

  int64_t bytes_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// The server shares this process, so its one chunk of 1 MB is part of added_MB as well.
void BigDownload(benchmark::State& state) {
  const Path data = std::filesystem::temp_directory_path() / "tavro-bench-content";
  engine::SetDataDir(data);
  for (auto _ : state) {
    // Starts without the files of an earlier run, so that the download has to go over the network.
    std::filesystem::remove_all(data);
    StreamingServer server(kBigDownload);
    const int64_t before = ResidentBytes();
    int64_t most = before;
    const Ref<WWW> www = WWW::Download(server.url() + "big", Path(data / "big"), Hash128{1, 1});
    // The condition doubles as the memory probe: the peak is the highest value seen whenever it is
    // called, not a continuous record.
    const double longest = LongestFrame([&] {
      most = std::max(most, ResidentBytes());
      return !www->KeepWaiting();
    });
    state.counters["frame_ms"] = longest;
    state.counters["added_MB"] = static_cast<double>(most - before) / kMegabyte;
    // Reported beside the figures so that a failed download is not taken for a quick one.
    state.counters["error"] = static_cast<double>(ToInt(www->Error()));
    www->Dispose();
  }
  std::filesystem::remove_all(data);
}
// Counters are assigned, not summed, so with more iterations only the last one would show.
BENCHMARK(BigDownload)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every bundle of the sample world, fetched, deciphered where enciphered, opened and decoded.
void SampleWorldDownload(benchmark::State& state) {
  const Path data = std::filesystem::temp_directory_path() / "tavro-bench-world";
  engine::SetDataDir(data);
  TestServer server;
  TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    const auto manifest = Manager::DownloadManifest();
    // The title awaits the manifest inside its frame, where the reply is read.
    bool manifestOver = false;
    // KeepWaiting is polled inside the measured step, so whatever work it does counts towards the
    // frame; the condition itself only reads the flag.
    const double manifestFrame = LongestFrame([&] { return manifestOver; },
                                              [&] {
                                                engine::RunFrame(HeadlessHost::kFrameSeconds);
                                                manifestOver = !manifest->KeepWaiting();
                                              });
    double longest = manifestFrame;
    std::vector<Ref<Operation>> loads;
    // The manifest has to be in place by now, as it names the bundles. All loads are requested
    // before the next frame runs, so they are in flight together.
    for (const auto& entry : Manager::Manifest()->GetAllAssetDatas()) {
      loads.push_back(Manager::LoadAsset(entry.assetbundleName, ""));
    }
    longest = std::max(longest, LongestFrame([&] {
                         return std::ranges::none_of(
                             loads, [](const auto& load) { return load->KeepWaiting(); });
                       }));
    Coroutine list = Manager::Instance()->StartCoroutine(OrbisUtil::AssetList::Load());
    const double listFrame = LongestFrame([&] { return !list.IsRunning(); });
    longest = std::max(longest, listFrame);
    // The callbacks hold a reference to this local, so the iteration must not end before all three
    // have run. The wait below ensures that, and its number has to match the count of paths.
    int pictures = 0;
    for (const std::string path : {"Banner/Lamplight", "Banner/MaskedWaltz", "Banner/LastTram"}) {
      OrbisUtil::GeneralImageManager::Load(
          path, {Manager::Instance(), [&pictures](Ref<Texture>) { ++pictures; }});
    }
    longest = std::max(longest, LongestFrame([&] { return pictures == 3; }));
    // The longest frame over all four stages: manifest, bundles, asset list and pictures. The
    // manifest and list figures are also given apart, to show which stage a long frame belongs to.
    state.counters["frame_ms"] = longest;
    state.counters["manifest_frame_ms"] = manifestFrame;
    state.counters["list_frame_ms"] = listFrame;
    state.counters["bundles"] = static_cast<double>(loads.size());
    Manager::UnloadAssetAll(true);
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(SampleWorldDownload)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace AssetBundles
