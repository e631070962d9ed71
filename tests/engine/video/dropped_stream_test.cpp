// A movie over http whose connection drops at a set byte of the file, as a failing network does:
// the player reports an error rather than ending the movie there.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

#include "devserver/http/http_server.h"
#include "engine/base/files.h"
#include "engine/video/video_player.h"
#include "tests/support/engine_test.h"

namespace {

using engine::VideoPlayer;

class DroppedStreamTest : public EngineTest {
 protected:
  static constexpr size_t kWhole = std::numeric_limits<size_t>::max();
  /// Longer than the file's header, shorter than its first picture.
  static constexpr size_t kErrorPageBytes = 100;

  DroppedStreamTest() {
    player_->errorReceived.AddListener({kNoOwner, [this](std::string) { ++errors_; }});
    player_->loopPointReached.AddListener({kNoOwner, [this] { ++ends_; }});
  }

  void Open() { player_->Open(server_.url() + "subtitled.mp4"); }

  // Decoding runs beside the stepped clock, so a wait is for the event however many frames it
  // takes; only a movie that never gets there fails.
  void FramesUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      host.RunFrame();
      if (player_->isPrepared() && !player_->isPlaying() && errors_ + ends_ == 0) player_->Play();
    }
    ASSERT_TRUE(condition());
  }
  void FramesUntilOver() {
    FramesUntil([this] { return errors_ + ends_ > 0; });
  }

  /// Where a request for the file begins.
  static size_t RangeStart(const devserver::HttpRequest& request) {
    constexpr std::string_view kBytes = "bytes=";
    return request.range.starts_with(kBytes) ? std::stoul(request.range.substr(kBytes.size())) : 0;
  }

  const std::string movie_ = *ReadFile(PackedDir() / "cdn/movie/subtitled.mp4");
  /// The movie's index lies after its pictures and sound, and is read first, whole.
  const size_t index_ = movie_.rfind("moov") - sizeof(uint32_t);
  /// The pictures and sound stop at this byte of the file: a request for them drops there.
  std::atomic<size_t> cutAt_ = kWhole;
  /// The request for the pictures and sound that is answered with a short page that is not the
  /// file, as a proxy's error page would be: FFmpeg takes the page's end for the file's. They are
  /// asked for once the index is read, first for the sound, then for the pictures; 0 for none.
  std::atomic<int> notTheFileAt_ = 0;
  std::atomic<int> askedForPictures_ = 0;
  const std::string errorPage_ = std::string(kErrorPageBytes, '!');
  devserver::HttpServer server_{[this](const devserver::HttpRequest& request) {
    const size_t start = RangeStart(request);
    if (start > 0 && start < index_ && ++askedForPictures_ == notTheFileAt_)
      return devserver::HttpReply{.body = errorPage_};
    const size_t cut = cutAt_;
    const bool whole = cut == kWhole || start >= index_;
    return devserver::HttpReply{.body = movie_,
                                .cutAfter = whole ? std::nullopt : std::optional(cut)};
  }};
  const Ref<VideoPlayer> player_ =
      GameObject::Create("Player", Stage())->AddComponent<VideoPlayer>();
  int errors_ = 0;
  int ends_ = 0;
};

TEST_F(DroppedStreamTest, OnlyTheEndOfTheFileEndsTheMovie) {
  struct Case {
    double cutAt;  // Of the pictures and sound.
    bool ends;
  } const cases[] = {{1.0, true}, {0.95, false}, {0.5, false}, {0.01, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cutAt);
    errors_ = ends_ = 0;
    cutAt_ = test.cutAt == 1.0 ? kWhole : static_cast<size_t>(test.cutAt * index_);
    Open();
    FramesUntilOver();
    EXPECT_EQ(ends_, test.ends ? 1 : 0);
    EXPECT_EQ(errors_, test.ends ? 0 : 1);
  }
}

TEST_F(DroppedStreamTest, APageThatIsNotTheFileIsAnError) {
  for (const int at : {1, 2}) {
    SCOPED_TRACE(at == 1 ? "for the sound" : "for the pictures");
    errors_ = ends_ = askedForPictures_ = 0;
    notTheFileAt_ = at;
    Open();
    FramesUntilOver();
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(errors_, 1);
  }
}

// The sound is read whole on opening; the picture is read as it plays, so the network may fail
// after the movie has begun.
TEST_F(DroppedStreamTest, AStreamThatDropsWhileThePictureIsReadIsAnError) {
  Open();
  FramesUntil([this] { return player_->isPlaying(); });
  driver.Seconds(2);
  ASSERT_EQ(errors_ + ends_, 0);
  cutAt_ = 0;
  // Back to the start, which lies outside what has been read ahead, so the file is asked for again.
  player_->Seek(0);
  FramesUntilOver();
  EXPECT_EQ(ends_, 0);
  EXPECT_EQ(errors_, 1);
}

}  // namespace
