// The chat and phone headers: the phone frame's indicators show over their top right corner, so
// no button of theirs may lie under the signal mark or the battery; and their home buttons.
#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/chat_phone/chat_test.h"

namespace {

using engine::ScreenRect;

// The header is measured only once firstRow shows, so that row has to be one the app draws with
// its content.
struct HeaderCase {
  SceneId app;
  const char* header;
  const char* firstRow;
};

class HeaderFrameTest : public ChatTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderFrameTest, NoButtonOfTheHeaderLiesUnderThePhonesIndicators) {
  OpenApp(GetParam().app);
  const Ref<GameObject> frame = Show("PhoneFrame/PhoneFrame");
  driver.WaitFor(GetParam().firstRow);
  driver.Seconds(0.5f);
  const Ref<Transform> header = GameObject::Find(GetParam().header)->transform();
  for (const char* indicator : {"Indicators/Waves", "Indicators/Powers"}) {
    // Both rectangles are taken in screen space, because the frame and the header sit in different
    // hierarchies and their local positions could not be compared.
    const engine::Rect mark = ScreenRect(*frame->transform()->Find(indicator));
    for (const Ref<Button>& button : header->GetComponentsInChildren<Button>()) {
      // A button switched off, by itself or through a parent, is not drawn, so it may lie
      // anywhere.
      if (!button->gameObject()->activeInHierarchy()) continue;
      EXPECT_FALSE(mark.Overlaps(ScreenRect(*button->transform())))
          << button->gameObject()->name << " under " << indicator;
    }
  }
}

// The scene's name becomes the test's name, and GoogleTest wants those unique, so a second case
// for the same scene would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Apps, HeaderFrameTest,
                         testing::Values(HeaderCase{SceneId::SceneChat, "Header", "Room1"},
                                         HeaderCase{SceneId::ScenePhone, "Header", "History60200"}),
                         [](const auto& info) { return std::string(EnumName(info.param.app)); });

struct HomeCase {
  SceneId app;
  const char* root;
  const char* home;
};

class HeaderHomeTest : public ChatTest, public testing::WithParamInterface<HomeCase> {};

TEST_P(HeaderHomeTest, TheHeadersHomeButtonSoundsAsItTakesThePlayerHome) {
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  OpenApp(GetParam().app);
  driver.Tap(GetParam().home);
  // The sound is checked straight after the tap, since a short effect may be over by the time the
  // app's root has gone.
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Select));
  driver.WaitUntilGone(GetParam().root);
}

INSTANTIATE_TEST_SUITE_P(Apps, HeaderHomeTest,
                         testing::Values(HomeCase{SceneId::SceneChat, "Chat",
                                                  "Header/HeaderCommon/Home"},
                                         HomeCase{SceneId::ScenePhone, "Phone", "Header/Home"}),
                         [](const auto& info) { return std::string(EnumName(info.param.app)); });

}  // namespace
