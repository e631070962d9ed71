#pragma once

#include "birthday/emote_chara/character_manager.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/profile.h"
#include "tests/home/home_test.h"

/// Long enough for the box to type a line of the sample's table.
inline constexpr float kTypingSeconds = 3;

/// The birthday app against the local server, reached from the home on the player's birthday.
class BirthdaySceneTest : public HomeTest {
 protected:
  /// From the title to the home's birthday wish.
  void ReachTheWish() {
    ReachTitle();
    MakeTodayTheBirthday();
    driver.Tap("GameStart");
    driver.WaitFor("BirthdayMessage/Celebrate");
    driver.Seconds(0.5f);
  }

  /// From the title through the home's wish and movie into the birthday app.
  void ReachBirthdayApp() {
    ReachTheWish();
    driver.Tap("BirthdayMessage/Celebrate");
    driver.WaitFor("FullScreenViewMedia");
    driver.WaitUntilGone("FullScreenViewMedia");
    driver.WaitUntil(
        [] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBirthday); }, "the app");
    driver.WaitFor(Text("USER_BIRTHDAY_TITLE"));
  }

  static Target Text(const char* key) {
    return engine::ByText(TAVRO::Localize::LocalizeManager::Get(key));
  }
  static int Speaker() {
    const auto manager = TAVRO::SceneBirthday::EmoteChara::CharacterManager::Instance();
    return manager ? manager->ShownCharaId() : 0;
  }
};
