// The room's title as a chat start names it, read in the player's language.
#include "scenario/commands/base.h"
#include "scenario/data/chapter.h"
#include "scenario/script_runner.h"
#include "tests/support/engine_test.h"
#include "tests/support/languages.h"

namespace {

using TAVRO::Adv::CommandList;
using TAVRO::Adv::Main;
using TAVRO::Network::LanguageId;

using ChatRoomNameTest = EngineTest;

// The title follows the reader, not the language the play's lines happen to be written in, and a
// name written in one language only is kept whole rather than blanked.
TEST_F(ChatRoomNameTest, TheTitleIsInThePlayersLanguageElseEnglishElseAsWritten) {
  struct Case {
    GameLanguage player;
    LanguageId lines;
    std::string name;
    std::string title;
  };
  const GameLanguage& english = kGameLanguages[0];
  const GameLanguage& japanese = kGameLanguages[1];
  const GameLanguage& korean = kGameLanguages[3];
  for (const Case& each : {Case{japanese, LanguageId::English, "ガルドール@Galdor", "ガルドール"},
                           Case{english, LanguageId::English, "ガルドール@Galdor", "Galdor"},
                           Case{korean, LanguageId::Korean, "ガルドール@Galdor", "Galdor"},
                           Case{english, LanguageId::English, "Galdor", "Galdor"}}) {
    SCOPED_TRACE(each.name);
    PlayIn(each.player);
    const Ref<Main> play = New<Main>();
    play->ChapterData = MakeShared<TAVRO::Adv::Data::Chapter>();
    play->TextLanguageId = each.lines;
    const auto start = CommandList::CreateInstance("sns_start");
    ASSERT_TRUE(start);
    start->Init(play);
    start->SetCommand({.id = 1, .commandName = "sns_start", .args = {each.name, "0"}});
    EXPECT_EQ(play->ChapterData->sns->headerName, each.title);
    Destroy(start);
    Destroy(play);
  }
  PlayIn(english);
}

}  // namespace
