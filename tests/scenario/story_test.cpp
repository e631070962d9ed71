/*
 * Drives a story through the real player and waits on what the screen shows. SetUp prepares the
 * session and its data, Play starts a story and caches its message box, and the reading helpers
 * work from that cached box, so they need Play first. A true IsMessaging means a page is still
 * being typed; false means it waits for a tap.
 */
#include "tests/scenario/story_test.h"

#include "content/bundles/asset_list.h"
#include "content/bundles/manager.h"
#include "core/input/event_system_instance.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text_locale.h"
#include "scenario/data/call_name.h"
#include "tests/support/builtin_texts.h"

void StoryTest::SetUp() {
  ListGameScenes();
  // What the root scene would leave behind: the event system and its switch.
  const Ref<GameObject> events = GameObject::CreateIn(Scenes::Persistent(), "EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<EventSystemInstance>();
  ResolveBuiltInTexts();
  LogIn();
  WaitForManifest();
  Run(OrbisUtil::AssetList::Load());
  // The title loads the call names once, before any story.
  Run(TAVRO::Adv::Data::CallName::Load());
}

void StoryTest::TearDown() {
  if (Scenes::Find("SceneAdv")) Scenes::Unload("SceneAdv");
  Destroy(GameObject::Find("EventSystem"));
  box_ = nullptr;
  // The scene must be gone before the bundles are unloaded below, as its objects may still use
  // their assets.
  driver.WaitUntil([] { return !Scenes::Find("SceneAdv"); }, "the story scene to go");
  driver.Frames(2);
  AssetBundles::Manager::UnloadAssetAll(true);
  TextLocale::SetResolver(nullptr);
  GameTest::TearDown();
}

Ref<StoryTest::PlaySetting> StoryTest::Play(const std::string& code, bool fromQuest) {
  auto setting = New<PlaySetting>();
  setting->scenarioCode = code;
  setting->IsFromQuest = fromQuest;
  setting->IsParameter = fromQuest;
  TAVRO::Adv::Manager::PlayWithScene(setting);
  driver.WaitUntil(
      [&] {
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        // Kept from the first sighting, so later calls need no search by name.
        if (box) box_ = box->GetComponent<TAVRO::SceneTouch::UI::TouchMessageBoxUI>();
        return box_ && box_->IsMessaging;
      },
      "the first page");
  return setting;
}

void StoryTest::WaitForEnd(const Ref<PlaySetting>& setting) {
  driver.WaitUntil([&] { return setting->IsFinished; }, "the end of the story");
  // Tests read the story's last requests from the server right after this, so those must have
  // arrived.
  WaitForNetwork();
}

Ref<TAVRO::Adv::MenuManager> StoryTest::Menu() const {
  const Ref<GameObject> menu = GameObject::Find("Menu");
  return menu ? menu->GetComponent<TAVRO::Adv::MenuManager>() : nullptr;
}

std::string StoryTest::Shown() const {
  const auto box = Box();
  return box && box->MessageLabel() ? box->MessageLabel()->text : "";
}

void StoryTest::WaitForPageEnd() {
  driver.WaitUntil([&] { return Box() && !Box()->IsMessaging; }, "the page to be typed");
}

void StoryTest::ReadUntil(const std::string& text) {
  driver.WaitUntil(
      [&] {
        const auto box = Box();
        if (!box) return false;
        // Tested before tapping, so the page holding the text stays on show. If the text appears
        // while typing goes on, neither branch acts until the page is complete.
        if (Shown().find(text) != std::string::npos && !box->IsMessaging) return true;
        // A closed window gets no tap.
        if (!box->IsMessaging && box->gameObject()->activeInHierarchy()) TapStory();
        return false;
      },
      "\"" + text + "\"");
}

void StoryTest::TapMenu(const std::string& button) {
  const std::string path = "Menu/ToggleMenu/Fold/Buttons/" + button;
  if (!driver.IsTappable(path)) {
    driver.Tap("MenuToggle");
    driver.WaitUntil([&] { return driver.IsTappable(path); }, "the menu to open");
  }
  driver.Tap(path);
}
