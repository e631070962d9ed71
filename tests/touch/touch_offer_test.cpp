// Which visit the server offers at the end of a battle.
#include <gmock/gmock.h>

#include "data/tutorial/tutorial_step.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/teams.h"
#include "net/api/quest.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;
using TAVRO::Tutorial::TutorialStep;

class TouchOfferTest : public GameTest {
 protected:
  static constexpr int kAurendEncore = 101;
  static constexpr int kCorvashEncore = 102;
  static constexpr int kCorvashDropBy = 202;
  static constexpr int kLessonVisit = 301;
  static constexpr int kLessonVisitAfterALoss = 302;
  static constexpr int kCorvashCard = 1002;

  // Plays one battle from start to end with the current team and returns the id of the visit
  // offered, where 0 means none. The tests pass 1 for a win and 2 for a loss, and only a win is
  // reported with stars. meetingDrawn is what the client tells the server, not something the
  // server decides.
  int EndBattle(int resultType, bool meetingDrawn) {
    BeginBattle(1104, teamNo_);
    const auto request = New<Api::QuestEndBattle>();
    request->post_data.part_id = 1104;
    request->post_data.result_type = resultType;
    request->post_data.star = resultType == 1 ? 3 : 0;
    request->post_data.is_suggestion = meetingDrawn ? 1 : 0;
    Send(request);
    EXPECT_EQ(request->Status, Status::Success);
    return request->response_data->start_suggestion->id;
  }

  /// The battle was danced by a team led by Corvash.
  void LeadWithCorvash() {
    // The row is taken by reference so that the change reaches the server's save. The team is
    // emptied before the card is added, which leaves Corvash as its only member and therefore its
    // leader.
    OnServer([](devserver::Call& call) {
      auto& team = devserver::RowFor(call.Get<devserver::Teams>().list,
                                     &TAVRO::Network::Response::Team::List::no, 4);
      team.chara_id_list = {};
      team.chara_id_list.Add(MakeShared<TAVRO::Network::Response::IdRow>({.id = kCorvashCard}));
    });
    // Later calls of EndBattle fight with this team.
    teamNo_ = 4;
  }

  // Clears the pending offer on the server. Without this the next win would return the old offer
  // again and hide the one under test.
  void ForgetOffer() {
    OnServer([](devserver::Call& call) { call.Get<devserver::PlaySaves>().startSuggestionId = 0; });
  }

 private:
  int teamNo_ = 1;
};

TEST_F(TouchOfferTest, AWinOffersTheLeadersMeetingOrDropByAndALossOrAPendingOfferNothing) {
  LogIn();
  // The loss comes first, while nothing is pending, so the 0 is owed to the loss alone.
  EXPECT_EQ(EndBattle(2, true), 0) << "a lost battle";
  EXPECT_EQ(EndBattle(1, true), kAurendEncore)
      << "without a known leader, the first who can be met";
  // This win draws no meeting, yet the answer is still 101 from the win before, because the
  // pending offer comes first.
  EXPECT_EQ(EndBattle(1, false), kAurendEncore) << "an offered visit stays until it is taken";
  ForgetOffer();
  LeadWithCorvash();
  EXPECT_EQ(EndBattle(1, true), kCorvashEncore);
  ForgetOffer();
  // With the same leader and the old offer cleared, only the flag differs from the win above, and
  // it changes the offer from 102 to 202.
  EXPECT_EQ(EndBattle(1, false), kCorvashDropBy) << "no meeting: he drops by the home later";
}

// Lost, it is the lesson visit made for a loss, whose greeting does not praise the dance.
TEST_F(TouchOfferTest, TheFirstTutorialsBattleOffersItsLessonVisitWonOrLost) {
  LogIn(SampleAccount::AtStep(ToInt(TutorialStep::Battle)));
  // The flag is true for the loss and false for the win, the reverse of what would favour the win,
  // and each still gets its lesson visit: 302, then 301. Only the result decides between them.
  EXPECT_EQ(EndBattle(2, true), kLessonVisitAfterALoss) << "a lost battle";
  ForgetOffer();
  EXPECT_EQ(EndBattle(1, false), kLessonVisit);
}

}  // namespace
