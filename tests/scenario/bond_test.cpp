/*
 * Checks how a story line raises a character's bond and how the bond reached picks the name the
 * player is called by. The grant tests read the same opening twice through ReadTheOpening and
 * compare three views of the result: requests counted at the server, points in the server's own
 * record, and popups seen on screen. The name tests fill or use the CallName table, which is
 * shared static state, and clear it when they finish.
 */
#include "data/characters/character_manager.h"
#include "devserver/player/profile.h"
#include "net/api/scenario.h"
#include "scenario/data/call_name.h"
#include "scenario/message.h"
#include "tests/scenario/story_test.h"
#include "ui_common/relation/relation_info_ui.h"

namespace {

namespace Response = TAVRO::Network::Response;
using TAVRO::Adv::Message;
using TAVRO::Adv::Data::CallName;

constexpr int kAurend = 1;
// The points that the opening's bond line adds.
constexpr int kFirstBond = 10;

class BondTest : public StoryTest {
 protected:
  static bool Gauge() { return static_cast<bool>(TAVRO::Relation::RelationInfoUI::Instance()); }

  // Reads the development server's record, not the client's copy, so a grant that only the client
  // believes in would show up as a difference.
  int ServerBond() {
    int points = 0;
    OnServer([&](devserver::Call& call) { points = call.Get<devserver::Bonds>().Points(kAurend); });
    return points;
  }
  /// Reads the opening to Aurend's last line, and then to its end.
  void ReadTheOpening(bool fromQuest = false) {
    const auto setting = Play("main_01_01", fromQuest);
    ReadUntil("slept past her station");
    TapStory();
    driver.Tap("Choice1");
    ReadUntil("Don't look so lost");
    TapStory();
    // The popup comes with the server's answer to the grant, which may come late; the story is
    // tapped now and then while no popup stands, since a tap before the last wait would be lost,
    // and every popup that rises on the way is counted.
    int frame = 0;
    // Holds the gauge's state at the previous poll, so a popup that stands for many polls is
    // counted once, when it rises.
    bool shown = false;
    driver.WaitUntil(
        [&] {
          const bool gauge = Gauge();
          if (gauge && !shown) {
            popupsSeen++;
            Shot("story_bond_popup");
          }
          shown = gauge;
          // The counter advances on every poll, popup or not, and a tap falls on polls 0, 10, 20
          // and so on, if no gauge stands at that moment.
          if (frame++ % 10 == 0 && !gauge) TapStory();
          return setting->IsFinished;
        },
        "the end of the story");
    // The story can finish before its last requests do; the callers' counts need them answered.
    WaitForNetwork();
  }

  // Adds up over all readings in a test, as ReadTheOpening does not reset it.
  int popupsSeen = 0;
};

TEST_F(BondTest, ABondLineIsGrantedOnceWithItsPopup) {
  const int before = ServerBond();
  ReadTheOpening();
  EXPECT_EQ(server.Count("scenario/lpPoint"), 1);
  EXPECT_EQ(ServerBond(), before + kFirstBond);
  EXPECT_EQ(TAVRO::Data::CharacterManager::GetByNo(kAurend)->Lp(), before + kFirstBond);
  EXPECT_EQ(popupsSeen, 1) << "the gain shows on the bond gauge";

  // Reading again sends no new request: the count stays at 1 and the points stay at before + 10.
  ReadTheOpening();
  EXPECT_EQ(server.Count("scenario/lpPoint"), 1);
  EXPECT_EQ(ServerBond(), before + kFirstBond);
}

TEST_F(BondTest, ARefusedGrantCanBeClaimedOnTheNextReading) {
  // Set before the first reading so that its grant is the one refused. The second reading's
  // request goes through, and the count of 2 includes the refused one.
  server.Fail("scenario/lpPoint", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  const int before = ServerBond();
  ReadTheOpening();
  EXPECT_EQ(ServerBond(), before);
  ReadTheOpening();
  EXPECT_EQ(server.Count("scenario/lpPoint"), 2);
  EXPECT_EQ(ServerBond(), before + kFirstBond);
}

TEST_F(BondTest, TheNameTokenBecomesTheCallNameOfTheBondReached) {
  // Each row is a character number followed by pairs of a bond threshold and a name. The highest
  // threshold not above the bond wins: 99 gives A, 100 gives B. Character 3 has its thresholds out
  // of order over two rows, yet 199 gives Early and 200 gives Late. A bond below the lowest
  // threshold takes the lowest name, and a character without rows gets an empty one.
  CallName::Read("1\t0\tエー@A\t100\tビー@B\n3\t200\tLate\n3\t0\tEarly\\n\n");
  const auto setLp = [](int lp) {
    Response::Character record;
    record.list.Add(MakeShared<Response::Character::List>({kAurend, lp, 1}));
    TAVRO::Data::CharacterManager::Set(record);
  };
  setLp(99);
  EXPECT_EQ(Message::ReplaceCallName(kAurend, "Thanks, オナマエ."), "Thanks, A.");
  setLp(100);
  EXPECT_EQ(Message::ReplaceCallName(kAurend, "Thanks, オナマエ."), "Thanks, B.");
  EXPECT_EQ(CallName::Get(3, 199), "Early");
  EXPECT_EQ(CallName::Get(3, 200), "Late");
  EXPECT_EQ(CallName::Get(3, -5), "Early");
  EXPECT_EQ(CallName::Get(4, 0), "");
  CallName::Clear();
}

TEST_F(BondTest, AStoryLineCallsThePlayerByTheCharactersName) {
  const auto setting = Play("main_01_01");
  ReadUntil("slept past her station");
  TapStory();
  driver.Tap("Choice1");
  ReadUntil("Yes, you,");
  EXPECT_NE(Shown().find("Yes, you, newcomer."), std::string::npos);
  Shot("story_call_name");
  // Only the line above matters here, so the rest is skipped, but the story is still brought to
  // its end.
  TapMenu("Skip");
  WaitForEnd(setting);
  CallName::Clear();
}

}  // namespace
