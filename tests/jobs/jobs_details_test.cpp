// The job details by taps: the crew it suggests, places no free slot can fill, a start without a
// member, and the terms of a locked job that lead to the job it needs.
#include "jobs/modal/unlock_terms_modals.h"
#include "tests/jobs/jobs_test.h"

namespace JobsTest {
namespace {

using TAVRO::SceneJOBS::UI::Modal::UnlockTerms::UnlockTermsByJobsModal;

class JobsDetailsTest : public JobsTest {
 protected:
  /// The crew the player last sent to `jobId`, as the server's row names it; the next reply brings
  /// it.
  void SetLastCrew(int jobId, std::vector<int> charas) {
    OnServer([jobId, charas](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::Jobs>().list) {
        if (row->job_id != jobId) continue;
        row->character = {};
        for (const int id : charas)
          row->character.Add(MakeShared<devserver::Jobs::Row::Character>({id}));
      }
    });
  }

  static std::vector<bool> LockedPlaces() {
    std::vector<bool> locked;
    for (const auto& place : ShopDetailsModal::Instance()->JoinCharacters())
      locked.push_back(place->IsLock());
    return locked;
  }
};

TEST_F(JobsDetailsTest, TheLastCrewIsSuggestedSaveTheBusyAndPlacesBeyondTheFreeSlotsAreLocked) {
  ReachJobs();
  SetLastCrew(kSupperStall, {kAurend, kCorvash, kHesket, kDelmire});
  OpenDetails(kLamps);
  ChooseFor("Place1", kAurend);
  Start();

  OpenDetails(kSupperStall);
  EXPECT_THAT(Places(), ElementsAre(kCorvash, kHesket, 0))
      << "Aurend is at the lamps, and of three open slots his leaves two free";
  EXPECT_THAT(LockedPlaces(), ElementsAre(false, false, true));
  driver.Seconds(0.3f);
  Shot("jobs_details_locked");
  driver.Tap("Place3");
  driver.WaitFor(ByText("No work slot is free for this place."));
  EXPECT_FALSE(driver.IsVisible("SelectCharacterModal"));

  // Choosing the one already in a place takes him out of it.
  ChooseFor("Place1", kCorvash);
  EXPECT_THAT(Places(), ElementsAre(0, kHesket, 0));
  ChooseFor("Place2", kHesket);
  EXPECT_THAT(Places(), ElementsAre(0, 0, 0));
  EXPECT_FALSE(driver.IsTappable("ShopDetailsModal/Sheet/Start")) << "no one to send";
}

TEST_F(JobsDetailsTest, ALockedJobsTermsLeadToTheJobItNeedsAndOpenItsDetails) {
  ReachJobs();
  MapViewManager::Instance()->MoveScrollByShop(Mark(kRehearsal), false);
  driver.Frames(2);
  driver.Tap(fmt::format("Shop{}/Front/Locked", kRehearsal));
  driver.WaitFor("UnlockTermsByJobsModal/Sheet");
  driver.Seconds(0.4f);
  ASSERT_EQ(UnlockTermsByJobsModal::Instance()->TermsIcons().size(), 1u);
  EXPECT_TRUE(driver.IsVisible(ByText("Done 0 of 2")));
  Shot("jobs_unlock_terms");

  driver.Tap(fmt::format("Need{}/Go", kLamps));
  driver.WaitUntil(
      [] {
        const auto details = ShopDetailsModal::Instance();
        return details && details->gameObject()->activeInHierarchy() &&
               !UnlockTermsByJobsModal::Instance()->gameObject()->activeInHierarchy() &&
               EventSystemInstance::Enabled();
      },
      "the needed job's details in place of the terms");
  EXPECT_TRUE(driver.IsVisible(ByText("Lamp Polishing")));
  EXPECT_TRUE(driver.IsVisible(BubbleName(kLamps))) << "the street went to the needed job";
}

}  // namespace
}  // namespace JobsTest
