/*
 * Follows a story's phone call from its ring through an answered choice to the end of the script,
 * checking the lines, the music and the menu on the way. The helpers look the call screen up by
 * name each time, because it comes and goes during the test. While it is absent, lines read as
 * empty and nothing counts as typing.
 */
#include <functional>

#include "content/sound/sound_manager.h"
#include "net/api/scenario.h"
#include "tests/scenario/story_test.h"

namespace {

namespace Api = TAVRO::Network::Api;

class PhoneCallTest : public StoryTest {
 protected:
  static std::string PartnerLine() { return LineOf("PartnerLine/Line"); }
  static std::string PlayerLine() { return LineOf("PlayerLine/Line"); }

  /// Reads the call on, a tap whenever a line waits for the reader, until `shown` holds.
  void ReadUntil(const std::function<bool()>& shown, const std::string& what) {
    // The condition is tested before each tap, so a line that already fits is not tapped away.
    // Within this class the name hides the ReadUntil that takes a text.
    driver.WaitUntil(
        [&] {
          if (shown()) return true;
          if (!LineTyping()) TapStory();
          return false;
        },
        what);
  }

  /// The story menu offers to hide the window only outside a call.
  static bool MenuOffersHiding() {
    // Reads the button's own switch, so it does not matter whether the fold around it is open.
    return GameObject::Find("ToggleMenu")
        ->transform()
        ->Find("Fold/Buttons/Hide")
        ->gameObject()
        ->activeSelf();
  }

  static bool MusicPlays() {
    // Having no source at all also counts as silence, which is why the test compares the track's
    // id as well.
    const auto music = ::Sound::Manager::CurrentBgmSource();
    return music && music->isPlaying();
  }

 private:
  static bool LineTyping() {
    const Ref<GameObject> call = GameObject::Find("Phone_Call_Root(Clone)");
    if (!call) return false;
    // One box still typing is enough to hold the taps back, whichever speaker it belongs to.
    for (const auto& box :
         call->GetComponentsInChildren<TAVRO::SceneTouch::UI::TouchMessageBoxUI>()) {
      if (box->IsMessaging) return true;
    }
    return false;
  }

  static std::string LineOf(const std::string& path) {
    const Ref<GameObject> call = GameObject::Find("Phone_Call_Root(Clone)");
    const Ref<Transform> line = call ? call->transform()->Find("Handset/Talking/" + path) : nullptr;
    // Unlike activeSelf, this also needs every parent to be active, so text left in a hidden box
    // reads as empty.
    return line && line->gameObject()->activeInHierarchy()
               ? line->gameObject()->GetComponent<Text>()->text
               : "";
  }
};

TEST_F(PhoneCallTest, AStoryCallRingsShowsItsLinesAndSpeaksTheAnswerAsThePlayers) {
  auto setting = New<PlaySetting>();
  setting->scenarioCode = "ph021001";
  TAVRO::Adv::Manager::PlayWithScene(setting);
  driver.WaitFor(ByText("Incoming call"));
  EXPECT_EQ(server.Count("scenario/start"), 1);
  Shot("story_call_ringing");

  // The story's music holds while the phone rings and the call goes on.
  driver.Seconds(0.6f);
  // The id stays while nothing plays: the track is held rather than dropped, and can be heard
  // again after the call.
  EXPECT_EQ(::Sound::Manager::CurrentBgmId(), "bgm003");
  EXPECT_FALSE(MusicPlays());
  driver.Tap("Answer");
  driver.WaitUntil([] { return PartnerLine().find("Stage manager?") != std::string::npos; },
                   "the first line");
  EXPECT_FALSE(MenuOffersHiding()) << "the menu is the call's";
  Shot("story_call_talking");
  ReadUntil([] { return PartnerLine().find("owes everyone") != std::string::npos; },
            "the second line");
  ReadUntil([&] { return driver.IsTappable("Choice2"); }, "the choice");
  Shot("story_call_choices");
  driver.Tap("Choice1");
  // The chosen answer has to appear in the player's box, word for word, not in the partner's.
  driver.WaitUntil([] { return PlayerLine() == "How can I help?"; }, "the answer");
  Shot("story_call_answer");
  ReadUntil([] { return PartnerLine().find("Sell tickets") != std::string::npos; }, "the reply");
  ReadUntil([] { return !GameObject::Find("Phone_Call_Root(Clone)"); }, "the call to close");
  driver.Seconds(0.6f);
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(MenuOffersHiding()) << "the menu is the story's again";
  // The story goes on after the call, so its pages are tapped through as each finishes typing.
  // With no message box on screen the loop just waits.
  driver.WaitUntil(
      [&] {
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        if (box && !box->GetComponent<TAVRO::SceneTouch::UI::TouchMessageBoxUI>()->IsMessaging) {
          TapStory();
        }
        return setting->IsFinished;
      },
      "the end of the call story");
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/end"), 1);
}

}  // namespace
