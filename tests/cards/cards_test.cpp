#include "tests/cards/cards_test.h"

#include "cards/entry.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/text/text_locale.h"
#include "net/api/card.h"

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneHome::App::AppSceneManager;

void CardsTest::SetUp() {
  ListGameScenes();
  StandInScene("SceneHomeNew", "Home");
  LogIn();
}

void CardsTest::TearDown() {
  LeaveApps({"SceneContacts", "SceneHomeNew"});
  GameTest::TearDown();
}

void CardsTest::AnswerTreeClosed(int cardId) {
  auto request = New<TAVRO::Network::Api::CardGetTree>();
  request->post_data.card_id = cardId;
  // The real reply is fetched before the fault is set, so everything but the tree keeps the
  // server's own values.
  const auto reply = Send(request)->response_data;
  // A failed assertion returns from this helper only; the calling test runs on with no fault set.
  ASSERT_TRUE(reply->card_tree);
  reply->card_tree->is_open = 0;
  reply->card_tree->tree = {};
  server.Fail("card/getTree", Fault::Reply(ToJson(*reply)), TestServer::kAlways);
}

void CardsTest::WaitForViews() {
  driver.WaitUntil(
      [] {
        // Looked up again at each poll: a missing root or canvas counts as not settled yet.
        const Ref<GameObject> root = GameObject::Find("Contacts");
        const auto canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
        return canvas && canvas->raycasterEnabled;
      },
      "the views to settle");
  driver.Frames(2);
}

void CardsTest::OpenCards() {
  PrepareApps();
  SceneManager::LoadAsync(SceneId::SceneHomeNew, false, true);
  // The home has to settle first, as the contacts scene opens over it.
  SettleApps();
  TAVRO::SceneContacts::SceneContacts::PlayContactsScene();
  SettleApps();
  WaitForViews();
}

std::string CardsTest::TextOf(std::string_view name) { return Find<Text>(name)->text; }

void CardsTest::TapCard(const TAVRO::Data::CardData& card) {
  constexpr size_t kShownAlways = 12;
  // A 20-character name is sought by its first 12, a shorter one whole.
  driver.Tap(ByText(card.master().card_name.substr(0, kShownAlways)));
}

void CardsTest::LeaveAndExpectNothingHeld() {
  Scenes::Unload("SceneContacts");
  // What was under way ends with no app left to answer it.
  server.Recover();
  WaitForNetwork();
  driver.Frames(3);
  ExpectNothingHeld();
}
