// The files the game names by a character's number, asked of the local server for every
// character of the master data, as the screens that show them would ask.
#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "content/sound/clip_loader.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "ui_common/items/icon_loaders.h"

namespace {

using TAVRO::Relation::CharaIconLoader;

class CharacterFilesTest : public GameTest {
 protected:
  static Step Await(Ref<Waitable> operation) { co_await operation; }
};

TEST_F(CharacterFilesTest, EveryCharacterHasTheFacesOfTheBondDisplaysAndTheGlowStickLine) {
  LogIn();
  // The bundles' list, which the title's download fetches first.
  Run(Await(AssetBundles::Manager::DownloadManifest()));
  const auto& characters = TAVRO::Network::ResponseCache::Tables().master_character.list;
  ASSERT_FALSE(characters.empty());
  for (const auto& character : characters) {
    for (const auto kind :
         {CharaIconLoader::IconType::RelationInfo, CharaIconLoader::IconType::RelationLevel}) {
      const Ref<RawImage> face =
          ShowXml(R"(<RawImage name="Face" size="100 100"/>)")->GetComponent<RawImage>();
      bool ended = false;
      const Action<> onEnd{kNoOwner, [&ended] { ended = true; }};
      if (kind == CharaIconLoader::IconType::RelationInfo) {
        CharaIconLoader::LoadRelationInfoIcon(face, character->character_id, onEnd);
      } else {
        CharaIconLoader::LoadRelationLevelIcon(face, character->character_id, onEnd);
      }
      driver.WaitUntil([&ended] { return ended; }, "the face");
      EXPECT_TRUE(face->gameObject()->activeSelf())
          << CharaIconLoader::PathOf(kind, character->character_id) << " did not arrive";
      Destroy(face->gameObject());
    }
    // The line played as the character is handed a glow stick before a battle.
    const std::string line = fmt::format("VO{:03}_menu001", character->no);
    EXPECT_TRUE(Run(Sound::ClipLoader::Voice(line))) << line << " did not arrive";
  }
}

}  // namespace
