// The evening's job under faults: two of the cast sent to the lamp shop, and their pay collected.
#include <gmock/gmock.h>

#include "devserver/player/jobs.h"
#include "devserver/player/wallet.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_info_ui.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/modal/job_result_modal.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

using ShopStatus = TAVRO::SceneJOBS::UI::ShopMark::ShopInfoUI::ShopStatus;
using TAVRO::SceneJOBS::UI::MapViewManager;

// The sample's first job, for two of the cast.
constexpr int kLampShop = 1, kAurendCast = 1, kCorvashCast = 2;

// The same bubble is tapped twice: first to open the job's details and send the cast, then, once
// the work has ended, to collect the pay. The ledger holds coins alone, so a job paid twice or not
// at all shows as a wrong coin count.
class JobFaultTest : public FaultEveningTest {
 protected:
  // The job ends as soon as it starts.
  void AtTheTitle() override {
    OnServer([](devserver::Call& call) { call.Get<devserver::Jobs>().timePercent = 0; });
  }
  void Play() override {
    using TAVRO::SceneJOBS::UI::Modal::Result::JobResultModal;
    OpenApp("Icon_Jobs");
    AwaitApp(SceneId::SceneJOBS, "the jobs' street");
    TapLampShop();
    AwaitShown("ShopDetailsModal/Sheet/Start");
    Pause(0.5f);
    Choose("Place1", kAurendCast);
    Choose("Place2", kCorvashCast);
    Press("ShopDetailsModal/Sheet/Start");
    // The second tap must wait for EndWork, since it is meant to bring up the pay and not the
    // job's details.
    AwaitStatus(ShopStatus::EndWork, "the job's end");
    TapLampShop();
    Await(
        [] {
          // The instance is null until the dialog exists, so it is tested before the close button
          // is asked for.
          return JobResultModal::Instance() && JobResultModal::Instance()->IsCloseButtonShown();
        },
        "the pay");
    Press("JobResultModal/Sheet/CloseRoot/Close");
    // Back at Wait, the shop has finished the whole round from sending to collecting.
    AwaitStatus(ShopStatus::Wait, "the job collected");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"info/setJob", "info/receiveJob"}; }
  Ledger OnTheServer() override { return ItemsOnTheServer({devserver::kCoinItemId}); }
  Ledger Shown() override { return ItemsShown({devserver::kCoinItemId}); }

 private:
  // The map manager and its shops may not exist yet when the street opens, so both are polled for
  // before the bubble is pressed. For job 1 the path becomes Shop1/ShopInfo/Hukidasi.
  void TapLampShop() {
    Await(
        [] {
          return MapViewManager::Instance() &&
                 MapViewManager::Instance()->GetShopByJobID(kLampShop);
        },
        "the job on the street");
    Press(fmt::format("Shop{}/ShopInfo/Hukidasi", kLampShop), "the job's bubble");
  }
  void Choose(const char* place, int castId) {
    Press(place);
    AwaitShown("SelectCharacterModal");
    Pause(0.3f);
    Press(fmt::format("Chara{}", castId), "a cast member");
    // The picker must be gone before the next place is pressed, as both places use the same modal.
    AwaitGone("SelectCharacterModal");
  }
  void AwaitStatus(ShopStatus status, std::string_view what) {
    Await(
        [status] {
          // Instance is used unchecked here, so TapLampShop has to run first: it waits until the
          // manager and this shop exist.
          const auto shop = MapViewManager::Instance()->GetShopByJobID(kLampShop);
          return shop && shop->ShopInfo()->Status() == status && EventSystemInstance::Enabled();
        },
        what);
  }
};

TEST_P(JobFaultTest, PaysTheJobOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, JobFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
