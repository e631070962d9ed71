// What the sound commands write down for a restore, read on a bare play.
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::Command;
using TAVRO::Adv::CommandList;
using TAVRO::Adv::Main;

// The commands are given their arguments but not executed, so what the tests find in the record
// was written by SetCommand alone.
class SoundRecordTest : public EngineTest {
 protected:
  // Leaving out the loop gives the command an empty string there, which counts as a one-shot.
  void Set(const Ref<Main>& play, const std::string& keyword, std::string id,
           std::string loop = "") {
    const auto command = CommandList::CreateInstance(keyword);
    ASSERT_TRUE(command);
    command->Init(play);
    command->SetCommand({.commandName = keyword, .args = {std::move(id), std::move(loop)}});
    Destroy(command);
  }
};

TEST_F(SoundRecordTest, OnlyLoopingEffectsAreRecordedAndAOneShotLeavesALoopPlaying) {
  const Ref<Main> play = New<Main>();
  play->ChapterData = MakeShared<TAVRO::Adv::Data::Chapter>();
  const auto& loops = play->ChapterData->sound.loopSes;
  Set(play, "play_se", "se_rain", "TRUE");
  Set(play, "play_se", "se_rain");
  Set(play, "play_se", "se_door", "false");
  // The plain se_rain leaves the loop's entry at true, and se_door, played with "false", gets no
  // entry at all.
  EXPECT_EQ(loops, (std::map<std::string, bool>{{"se_rain", true}}))
      << "a one-shot of the looping sound must not mark it stopped";
  Set(play, "stop_se", "se_rain");
  // Stopping a loop keeps its entry and turns it to false.
  EXPECT_EQ(loops, (std::map<std::string, bool>{{"se_rain", false}}));

  // A command run with no chapter to record in still runs.
  play->ChapterData = nullptr;
  for (const char* keyword : {"play_bgm", "stop_bgm", "play_se", "stop_se"}) {
    SCOPED_TRACE(keyword);
    EXPECT_NO_THROW(Set(play, keyword, "se_rain", "true"));
  }
  Destroy(play);
}

}  // namespace
