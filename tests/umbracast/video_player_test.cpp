// The video app's player against the local server: where a movie starts and what is reported when
// it is left or ends, the controls, subtitles, quality and a stream that will not open.
#include <gmock/gmock.h>

#include "core/app/settings.h"
#include "core/crypt/base64.h"
#include "core/crypt/triple_des.h"
#include "core/input/event_system_instance.h"
#include "data/save/save_data.h"
#include "engine/base/random.h"
#include "platform/identity/kov_plugin.h"
#include "tests/umbracast/umbracast_test.h"
#include "umbracast/player/subtitle_choice.h"

namespace UmbracastTest {
namespace {

using TAVRO::Data::SaveData;
using testing::ElementsAre;

class VideoPlayerTest : public UmbracastTest {
 protected:
  static Api::InfoStartMovie::PostData BodyOf(const TestServer::Received& request) {
    return *FromJson<Api::InfoStartMovie::PostData>(request.json);
  }
  std::vector<std::pair<int, int>> Reports(const std::string& path) {
    std::vector<std::pair<int, int>> reports;
    for (const auto& request : server.received(path))
      reports.emplace_back(BodyOf(request).movie_id, BodyOf(request).progress);
    return reports;
  }
  static bool ControlsShown() { return GameObject::Find("Controls") != nullptr; }
  /// The controls brought up by a tap in the middle of the picture. Just after the stream starts
  /// again the picture may miss a tap, and the player taps again.
  void ShowControls() {
    constexpr int kMostTaps = 5, kFramesForTheControls = 30;
    for (int tap = 0; tap < kMostTaps && !ControlsShown(); ++tap) {
      driver.TapAt(Vec2(960, 540));
      for (int frame = 0; frame < kFramesForTheControls && !ControlsShown(); ++frame)
        driver.Frames(1);
    }
    driver.WaitUntil([] { return ControlsShown(); }, "the controls");
    driver.Seconds(0.6f);
  }
  /// Two taps on the player's left or right side, as quick as a thumb.
  void DoubleTap(bool right) {
    const Vec2 at = right ? Vec2(1700, 540) : Vec2(220, 540);
    driver.TapAt(at);
    driver.Frames(2);
    driver.TapAt(at);
    driver.Frames(2);
  }
};

TEST_F(VideoPlayerTest, AMovieResumesWhereItWasLeftAndAFinishedOneHandsOverToTheNext) {
  OpenVideoApp();
  Watch(kLamps);
  EXPECT_THAT(Reports("info/startMovie"), ElementsAre(std::pair{kLamps, 0}));
  Shot("umbracast_player");
  Player()->Media()->Pause();
  SeekTo(Duration() * 0.615);
  driver.Frames(3);
  CloseByBack();
  EXPECT_THAT(Reports("info/breakMovie"), ElementsAre(std::pair{kLamps, 61}));
  EXPECT_TRUE(driver.IsVisible("Movie101/Picture/Watched"));

  Watch(kLamps);
  EXPECT_THAT(Reports("info/startMovie"), ElementsAre(std::pair{kLamps, 0}, std::pair{kLamps, 61}));
  EXPECT_NEAR(Position(), Duration() * 0.61, 0.5) << "seeked before the picture showed";

  // To the end: reported as finished, and the movie that follows opens.
  SeekTo(Duration() - 0.3);
  driver.WaitUntil([this] { return server.Count("info/endMovie") == 1; }, "the end");
  EXPECT_THAT(Reports("info/endMovie"), ElementsAre(std::pair{kLamps, 100}));
  driver.WaitUntil([] { return Player()->Movie()->Data->movie_id == kButtons; }, "the next movie");
  WaitUntilPlaying();
  EXPECT_EQ(BodyOf(server.received("info/startMovie").back()).movie_id, kButtons);
  driver.Seconds(0.5f);
  CloseByBack();
  // Only the follow-up was left before its end.
  EXPECT_EQ(server.Count("info/breakMovie"), 2);
  EXPECT_EQ(BodyOf(server.received("info/breakMovie").back()).movie_id, kButtons);
  EXPECT_EQ(MovieDataManager::Get(kLamps)->Data->status, 2);
}

TEST_F(VideoPlayerTest, APlayerLeftByBackWhileItOpensClosesQuietly) {
  OpenVideoApp();
  driver.Tap(fmt::format("Movie{}/Tap", kLamps));
  // Back as the stream gets ready behind the player sliding in.
  driver.WaitUntil([] { return Player()->gameObject()->activeSelf(); }, "the player to open");
  driver.Back();
  driver.WaitUntil([] { return !Player()->gameObject()->activeSelf(); }, "the player to close");
  driver.Seconds(3);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_TRUE(EventSystemInstance::Enabled());
}

TEST_F(VideoPlayerTest, TheControlsHideAfterTwoSecondsAndDoubleTapsSkipTenSeconds) {
  OpenVideoApp();
  Watch(kLamps);
  EXPECT_FALSE(ControlsShown()) << "a movie starts with its controls hidden until a tap";
  SeekTo(1);
  driver.Seconds(0.6f);
  Shot("umbracast_player_starts");
  ShowControls();
  driver.Seconds(2);
  EXPECT_FALSE(ControlsShown()) << "two seconds without a touch";
  ShowControls();
  Shot("umbracast_controls");
  EXPECT_TRUE(driver.IsVisible(ByText("Aurend Tunes the Lamps")));
  driver.Seconds(2);
  EXPECT_FALSE(ControlsShown());

  // Hidden, a double tap skips and shows nothing.
  SeekTo(1);
  driver.Frames(3);
  DoubleTap(true);
  driver.Frames(3);
  EXPECT_NEAR(Position(), 11, 0.3);
  EXPECT_FALSE(ControlsShown());
  DoubleTap(true);
  driver.Frames(3);
  EXPECT_GT(Position(), 10.5) << "less than ten seconds left: no skip";
  SeekTo(4);
  driver.Frames(3);
  DoubleTap(false);
  driver.Frames(3);
  EXPECT_NEAR(Position(), 0.1, 0.2) << "back to just after the start";
  driver.Seconds(0.5f);
  EXPECT_FALSE(ControlsShown());
}

TEST_F(VideoPlayerTest, SoundSwitchedOnByTheSliderPlaysAtTheSlidersVolume) {
  auto& settings = SaveData::Instance().userData;
  settings.SetIsMovieSound(true);
  settings.SetMovieSoundVolume(80);
  OpenVideoApp();
  Watch(kLamps);
  const auto& media = Player()->Media()->MediaPlayer();
  EXPECT_FLOAT_EQ(media->volume(), 0.8f);
  ShowControls();
  driver.Tap("Controls/Sound");
  driver.Frames(2);
  ASSERT_TRUE(media->mute());
  const Ref<Slider> slider =
      GameObject::Find("Controls")->transform()->Find("Bottom/Volume")->GetComponent<Slider>();
  EXPECT_EQ(slider->value(), 0);

  // One tap on the slider, with sound off, switches it on at the slider's level.
  driver.Tap("Controls/Volume");
  driver.Frames(2);
  EXPECT_FALSE(media->mute());
  EXPECT_TRUE(settings.IsMovieSound());
  EXPECT_GT(slider->value(), 0.1f);
  EXPECT_LT(slider->value(), 0.9f);
  EXPECT_NEAR(media->volume(), slider->value(), 0.011f);
  EXPECT_EQ(settings.MovieSoundVolume(), static_cast<int>(media->volume() * 100));
}

TEST_F(VideoPlayerTest, SubtitlesAndQualityRestartTheStreamWhereItWas) {
  OpenVideoApp();
  Watch(kLamps);
  // An English player starts with the first track.
  EXPECT_EQ(SaveData::Instance().userData.MovieSubLanguage(), "eng");
  SeekTo(1);
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible(ByText("Every lamp on the square, one by one.")));

  ShowControls();
  driver.Tap("Controls/Top/Subtitle");
  driver.WaitFor("Options/Card/Scroll/Viewport/Content/Option2");
  driver.Seconds(0.5f);
  Shot("umbracast_subtitles");
  // The track without text is the way to switch them off; no extra entry is added.
  EXPECT_TRUE(driver.IsVisible(ByText("English")));
  EXPECT_TRUE(driver.IsVisible(ByText("Japanese")));
  EXPECT_FALSE(driver.IsVisible("Options/Card/Scroll/Viewport/Content/Option3"));
  Player()->Media()->Pause();
  SeekTo(Duration() / 2);
  driver.Frames(3);
  const int progress = Player()->CurrentProgress();
  driver.Tap("Options/Card/Scroll/Viewport/Content/Option1");
  driver.WaitUntil([this] { return server.Count("info/startMovie") == 2; }, "the restart");
  EXPECT_EQ(BodyOf(server.received("info/startMovie").back()).progress, progress);
  EXPECT_NEAR(progress, 50, 1);
  WaitUntilPlaying();
  EXPECT_EQ(SaveData::Instance().userData.MovieSubLanguage(), "jpn");

  ShowControls();
  driver.Tap("Controls/Top/Quality");
  driver.WaitFor("Options/Card/Scroll/Viewport/Content/Option0");
  driver.Seconds(0.5f);
  driver.Tap("Options/Card/Scroll/Viewport/Content/Option0");
  driver.WaitUntil([this] { return server.Count("info/startMovie") == 3; }, "the restart");
  driver.WaitUntil([this] { return server.Count("um101_hi.mp4") > 0; }, "the high-quality stream");
  WaitUntilPlaying();
}

TEST_F(VideoPlayerTest, AJapanesePlayerStartsWithSubtitlesOff) {
  SaveData::Instance().userData.SetLanguageId(TAVRO::Network::LanguageId::Japanese);
  OpenVideoApp();
  Shot("umbracast_list_ja");
  EXPECT_TRUE(driver.IsVisible(ByText("オーレンド、灯をととのえる")));
  Watch(kLamps);
  SeekTo(1);
  driver.Seconds(0.6f);
  Shot("umbracast_player_starts_ja");
  // Its last track is the one without text.
  EXPECT_EQ(SaveData::Instance().userData.MovieSubLanguage(), "roh");
  SeekTo(1);
  driver.Seconds(0.3f);
  EXPECT_EQ(GameObject::Find("Subtitles")->GetComponent<Text>()->text, "");
  CloseByBack();

  // One without such a track saves "NONE" for every movie after it.
  SaveData::Instance().userData.SetMovieSubLanguage("");
  Watch(kButtons);
  EXPECT_EQ(SaveData::Instance().userData.MovieSubLanguage(), "NONE");
  EXPECT_EQ(Player()->Media()->MediaPlayer()->selectedTextTrack(), -1);
}

TEST_F(VideoPlayerTest, AStreamThatFailsOffersARetryThatStartsTheMovieAgain) {
  OpenVideoApp();
  server.Fail("um102", Fault::Http500());
  driver.Tap("Movie102/Tap");
  driver.WaitFor(ByText("The video could not be played. Try again?"));
  Shot("umbracast_error");
  driver.Tap(ByText("Retry"));
  WaitUntilPlaying();
  EXPECT_THAT(Reports("info/startMovie"),
              ElementsAre(std::pair{kButtons, 0}, std::pair{kButtons, 0}));
}

// A stream that is not ready within ten seconds is given up: retry asks the server to start the
// movie again, close leaves the list.
TEST_F(VideoPlayerTest, AStreamNotReadyInTenSecondsOffersARetryOrTheList) {
  const auto timedOut = ByText("The video is taking too long to load. Try again?");
  OpenVideoApp();
  server.Fail("um102", Fault::Stall());
  driver.Tap("Movie102/Tap");
  driver.WaitUntil([this] { return server.Count("um102") == 1; }, "the stream");
  driver.Seconds(9);
  EXPECT_FALSE(driver.IsVisible(timedOut));
  driver.Seconds(1.5f);
  driver.WaitFor(timedOut);
  Shot("umbracast_timeout");
  server.Recover();
  driver.Tap(ByText("Retry"));
  WaitUntilPlaying();
  EXPECT_THAT(Reports("info/startMovie"),
              ElementsAre(std::pair{kButtons, 0}, std::pair{kButtons, 0}));
  CloseByBack();

  server.Fail("um102", Fault::Stall());
  driver.Tap("Movie102/Tap");
  driver.WaitFor(timedOut);
  server.Recover();
  driver.Tap(ByText("Close"));
  driver.WaitUntil([] { return !Player()->gameObject()->activeSelf(); }, "the player to close");
  driver.WaitUntil([] { return !List()->Cells().empty(); }, "the list again");
  EXPECT_EQ(server.Count("info/startMovie"), 3);
}

// When the stream's cookie runs out while the movie plays, a fresh one is asked for at the
// percent reached, and the movie goes on from there.
TEST_F(VideoPlayerTest, ACookieThatExpiresWhilePlayingReloadsWhereTheMovieWas) {
  OpenVideoApp();
  Watch(kLamps);
  Player()->Media()->Pause();
  SeekTo(Duration() * 0.405);
  driver.Frames(3);
  CloseByBack();
  ASSERT_THAT(Reports("info/breakMovie"), ElementsAre(std::pair{kLamps, 40}));

  // The next cookie is out of date by the player's clock as soon as it is given, though the
  // server still honours it; the one asked for on its expiry is fresh by both clocks. The
  // server's clock may start ahead of the player's.
  const auto cookieLife = TimeSpan::FromMinutes(31) + TestClockOffset();
  server.game().AdvanceClock(-cookieLife);
  server.Fail("info/startMovie", Fault::Stall(), 1, 1);
  Watch(kLamps);
  const std::string expired = MovieDataManager::Get(kLamps)->Data->cookie;
  driver.WaitUntil([this] { return server.Count("info/startMovie") == 3; }, "the reload");
  EXPECT_NEAR(Position(), Duration() * 0.40, 0.5) << "seeked to where it was left";
  EXPECT_EQ(Reports("info/startMovie").back(), std::pair(kLamps, 40)) << "the percent reached";
  server.game().AdvanceClock(cookieLife);
  server.Recover();
  driver.WaitUntil([&] { return MovieDataManager::Get(kLamps)->Data->cookie != expired; },
                   "a fresh cookie");
  WaitUntilPlaying();
  EXPECT_NEAR(Position(), Duration() * 0.40, 0.5);
  driver.Seconds(2);
  EXPECT_EQ(server.Count("info/startMovie"), 3) << "no reload of a cookie still good";
  EXPECT_TRUE(Player()->Media()->IsPlaying());
}

// Back while the stream is being started again leaves the movie, even when the fresh start
// answers as the player slides out: it neither comes back nor stays half in, and the next movie
// opens and closes as ever.
TEST_F(VideoPlayerTest, APlayerLeftByBackWhileItsStreamRestartsStaysClosed) {
  OpenVideoApp();
  const auto cookieLife = TimeSpan::FromMinutes(31) + TestClockOffset();
  server.game().AdvanceClock(-cookieLife);
  server.Fail("info/startMovie", Fault::Stall(), 1, 1);
  Watch(kLamps);
  driver.WaitUntil([this] { return server.Count("info/startMovie") == 2; }, "the reload");
  server.game().AdvanceClock(cookieLife);
  driver.Back();
  server.Recover();
  driver.WaitUntil([] { return !Player()->gameObject()->activeSelf(); }, "the player to close");
  driver.Seconds(2);
  EXPECT_FALSE(Player()->gameObject()->activeSelf());
  EXPECT_FALSE(Player()->IsIn());
  EXPECT_EQ(server.Count("info/startMovie"), 2);

  Watch(kVelvet);
  CloseByBack();
  EXPECT_TRUE(EventSystemInstance::Enabled());
}

// A stream that fails while the player slides out, as one read with an old cookie may at any
// moment, asks the server for no fresh start of a movie that was left.
TEST_F(VideoPlayerTest, AStreamThatFailsAsThePlayerIsLeftStartsNothingAgain) {
  OpenVideoApp();
  Watch(kLamps);
  const auto stream = Player()->Media()->MediaPlayer();
  driver.Back();
  ASSERT_FALSE(Player()->IsIn());
  stream->errorReceived.Invoke("the stream was refused");
  driver.WaitUntil([] { return !Player()->gameObject()->activeSelf(); }, "the player to close");
  driver.Seconds(2);
  EXPECT_EQ(server.Count("info/startMovie"), 1);
}

TEST_F(VideoPlayerTest, TheWatermarkIsTheSameFaintTextOnEveryLabel) {
  OpenVideoApp();
  Watch(kVelvet);
  std::vector<Ref<Text>> labels;
  for (const char* name : {"Watermark1", "Watermark2", "Watermark3"})
    labels.push_back(GameObject::Find(name)->GetComponent<Text>());
  ASSERT_FALSE(labels[0]->text.empty());
  for (const auto& label : labels) {
    EXPECT_EQ(label->text, labels[0]->text);
    EXPECT_FLOAT_EQ(label->color.a, 3.0f / 255);
  }
  // The auth code, enciphered, then the local minute it was written in: this one or the last, by
  // a game clock that may have turned the minute a little before or after the label's.
  const std::string text = labels[0]->text;
  const auto now = TAVRO::App::GameTimer::Now().ToLocalTime();
  EXPECT_THAT(
      text.substr(text.size() - 12),
      ::testing::AnyOf(now.AddMinutes(-1).ToString("yyyyMMddHHmm"), now.ToString("yyyyMMddHHmm"),
                       now.AddMinutes(1).ToString("yyyyMMddHHmm")));
  EXPECT_EQ(Crypt::TripleDES::Decrypt(TAVRO::App::Settings::UmbracastWatermarkKey(),
                                      Crypt::Base64Decode(text.substr(0, text.size() - 12))),
            OrbisUtil::Pf::KovPlugin::AuthCode());
}

TEST(SubtitleChoiceTest, AnEmptyChoiceGetsALanguageByThePlayersOwn) {
  using TAVRO::SceneUmbracast::ChooseSubtitle;
  const engine::TextTrack eng{"eng", {}}, jpn{"jpn", {}}, off{"roh", {}};
  struct Case {
    std::vector<engine::TextTrack> tracks;
    std::string saved;
    bool japanese;
    std::string language;
    int track;
  };
  const Case cases[] = {
      {{eng, jpn, off}, "", true, "roh", 2},  // the last track, which is off
      {{eng, jpn}, "", true, "NONE", -1},     // no off track: none
      {{eng, jpn}, "", false, "eng", 0},      // anyone else: the first
      {{eng, jpn, off}, "NONE", false, "NONE", 2},
      {{eng, jpn}, "NONE", false, "NONE", -1},
      {{eng, jpn}, "jpn", true, "jpn", 1},
      {{eng, jpn}, "kor", false, "kor", -1},  // kept, nothing shown
      {{}, "", true, "", -1},
  };
  for (const Case& c : cases) {
    const auto choice = ChooseSubtitle(c.tracks, c.saved, c.japanese);
    EXPECT_EQ(choice.language, c.language) << c.saved << c.japanese;
    EXPECT_EQ(choice.track, c.track) << c.saved << c.japanese;
  }
}

}  // namespace
}  // namespace UmbracastTest
