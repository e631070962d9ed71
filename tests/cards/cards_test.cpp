#include "tests/cards/cards_test.h"

#include "cards/entry.h"
#include "content/bundles/manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/builtin_texts.h"

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneHome::App::AppSceneManager;

void CardsTest::SetUp() {
  ListGameScenes();
  WriteFile(dataDir() / "assets/Scenes/SceneHomeNew.xml",
            R"(<Scene><Panel name="Home" anchor="fill"/></Scene>)");
  LogIn();
}

void CardsTest::TearDown() {
  LeaveApps({"SceneContacts", "SceneHomeNew"});
  GameTest::TearDown();
}

void CardsTest::WaitForViews() {
  driver.WaitUntil(
      [] {
        const Ref<GameObject> root = GameObject::Find("Contacts");
        const auto canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
        return canvas && canvas->raycasterEnabled;
      },
      "the views to settle");
  driver.Frames(2);
}

void CardsTest::OpenCards() {
  const auto manifest = AssetBundles::Manager::DownloadManifest();
  driver.WaitUntil([&] { return !manifest->KeepWaiting(); }, "the manifest");
  Resources::AddFolder(dataDir() / "assets");
  ResolveBuiltInTexts();
  if (!GameObject::Find("EventSystem")) {
    const Ref<GameObject> events = GameObject::CreateIn(Scenes::Persistent(), "EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<EventSystemInstance>();
  }
  SceneManager::LoadAsync(SceneId::SceneHomeNew, false, true);
  SettleApps();
  TAVRO::SceneContacts::SceneContacts::PlayContactsScene();
  SettleApps();
  WaitForViews();
}

std::string CardsTest::TextOf(std::string_view name) { return Find<Text>(name)->text; }

void CardsTest::TapCard(const TAVRO::Data::CardData& card) {
  constexpr size_t kShownAlways = 12;
  driver.Tap(ByText(card.master().card_name.substr(0, kShownAlways)));
}
