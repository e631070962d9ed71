/*
 * Loads card pictures through the bundle system from a local test server and checks that they
 * arrive with the right size and show on the card prefab. The fixture prepares what the loaders
 * rely on: the asset address, the downloaded manifest, the master data that links card ids to
 * codes, and one card held by the player. Loading is spread over frames, so the tests wait for the
 * image's texture before they look at it.
 */
#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "net/server_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_loader.h"

namespace {

using TAVRO::Common::Card::CardLoader;
using TAVRO::Common::Card::CardLUI;
using TAVRO::Data::CardDataManager;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

// The sample world's card bundles, fetched from the local server as the game does.
class CardArtTest : public EngineTest {
 protected:
  CardArtTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    // The address must be set before the manifest is requested, and Run finishes that download
    // before a test body starts.
    TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
    const auto manifest = AssetBundles::Manager::DownloadManifest();
    Run(Await(manifest));
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({
      "master_chara_card":{"list":[
        {"card_id":1016,"card_code":"c016","card_name":"The Lead Forgets His Line","chara_id":1,"rarity":4,"type_pride":1},
        {"card_id":1029,"card_code":"c029","card_name":"The Seventh Lamp","chara_id":1,"rarity":5,"type_pride":1}]},
      "master_memory_card":{"list":[
        {"card_id":2005,"card_code":"m005","card_name":"Lanterns on the River","chara_id":2,"rarity":3,"type_greed":1}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    // Only card 1016 is held by the player; 1029 and 2005 exist in the master data alone.
    CardDataManager::SetCard(*FromJson<Response::CharaCard>(
        R"({"list":[{"id":4,"card_id":1016,"level":55,"rank":4}]})"));
  }

  // Wraps a waitable in a coroutine, the form that Run is given.
  static Step Await(Ref<Waitable> operation) { co_await operation; }

  // As a member it is already constructed when the constructor body asks for its address.
  TestServer server;
};

TEST_F(CardArtTest, EveryKindOfCardArtComesFromTheCardsBundle) {
  struct Case {
    std::string kind;
    std::string code;
    Vec2 size;
  };
  for (const Case& c : {Case{"M", "c016", {300, 420}}, Case{"L", "c029", {600, 840}},
                        Case{"LS", "m005", {600, 840}}}) {
    // Each case gets a new image. With a shared one, the texture left by the case before would end
    // the wait below at once.
    const Ref<GameObject> holder = GameObject::Create("Art", Stage());
    const Ref<RawImage> image = holder->AddComponent<RawImage>();
    // The M loader is a plain call while the other two are coroutines that must be started. All
    // three deliver by setting the image's texture, so one wait serves them.
    if (c.kind == "M") CardLoader::LoadCardMTexture(c.code, 0, image);
    if (c.kind == "L") Start(CardLUI::LoadTexture(c.code, 0, image, {}, nullptr));
    if (c.kind == "LS") Start(CardLoader::LoadCardLS(c.code, 0, image));
    driver.WaitUntil([&] { return static_cast<bool>(image->texture); }, "the " + c.kind + " art");
    EXPECT_EQ(image->texture->width(), c.size.x) << c.kind;
    EXPECT_EQ(image->texture->height(), c.size.y) << c.kind;
    Destroy(holder);
  }
}

TEST_F(CardArtTest, CardsShowTheirArt) {
  const auto row = ShowXml(R"(<Panel size="1900 1000" color="@mist">
      <HorizontalLayoutGroup padding="20" spacing="24" childAlignment="MiddleCenter"/>
      <Include src="Card/CardL"/><Include src="Card/CardL"/></Panel>)");
  const auto large = row->GetComponentsInChildren<CardLUI>(true);
  // The two types match the fixture's data: 1016 is shown as a held card, 1029 as one the player
  // does not have.
  large[0]->Init(CardLUI::Type::Character, 1016);
  large[1]->Init(CardLUI::Type::CharacterNoUser, 1029);
  driver.WaitUntil([&] { return large[0]->Image()->texture && large[1]->Image()->texture; },
                   "the art");
  // The textures being set is not taken as the end of loading: both loaders must also report idle
  // before the screenshot.
  driver.WaitUntil([] { return !CardLUI::isloading() && !CardLoader::isloading(); });
  driver.Frames(20);
  Shot("card_art");
  TakeErrors();
}

}  // namespace
