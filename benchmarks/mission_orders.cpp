// The CPU a daily tab of 200 orders costs to join, sort and read again after a claim has merged
// its missions: the work the board does between the claim's reply and the redrawn list.
#include <benchmark/benchmark.h>

#include "missions/mission_data_controller.h"
#include "net/api/meta.h"
#include "net/api/mission.h"
#include "net/response_cache.h"

namespace {

using TAVRO::SceneMission::MissionDataController;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

constexpr int kOrders = 200;
constexpr int kMission = 1001;
constexpr int kTab = 1;
/// Every tenth order a count reward, which the sort places by number alone.
constexpr int kCountRewardEvery = 10;

void HoldMaster() {
  std::string orders;
  for (int id = 1; id <= kOrders; ++id) {
    orders +=
        fmt::format(R"({}{{"order_id":{},"sort_no":{},"order_type":{},"need_value":1}})",
                    id > 1 ? "," : "", id, (id * 7) % 50, id % kCountRewardEvery == 0 ? 3 : 1);
  }
  auto request = New<Api::MetaGetData>();
  *request->response_data = *FromJson<Api::MetaGetData::ResponseData>(fmt::format(
      R"({{"master_mission":{{"tab":[{{"id":{},"tab_type":3,"mission":[{{"mission_id":{},)"
      R"("mission_type":2,"order":[{}]}}]}}]}}}})",
      kTab, kMission, orders));
  TAVRO::Network::ResponseCache::Set(request);
}

/// The player's list, with every third order achieved and the claimed one received.
Shared<Response::Mission> PlayerList(int claimed) {
  std::string orders;
  for (int id = 1; id <= kOrders; ++id) {
    const int status = id == claimed ? 2 : id % 3 == 0 ? 1 : 0;
    orders += fmt::format(R"({}{{"order_id":{},"mission_status":{},"progress_value":{}}})",
                          id > 1 ? "," : "", id, status, status > 0 ? 1 : 0);
  }
  return FromJson<Response::Mission>(
      fmt::format(R"({{"list":[{{"mission_id":{},"order":[{}]}}]}})", kMission, orders));
}

void DailyTabAfterAClaim(benchmark::State& state) {
  HoldMaster();
  const auto before = PlayerList(0);
  const auto after = PlayerList(3);
  for (auto _ : state) {
    state.PauseTiming();
    MissionDataController controller;
    controller.Set(before, false);
    benchmark::DoNotOptimize(controller.GetMissionList(kTab, 0)->missionDatas());
    state.ResumeTiming();
    controller.Set(after, false);
    benchmark::DoNotOptimize(controller.GetMissionList(kTab, 0)->missionDatas()->size());
  }
}
BENCHMARK(DailyTabAfterAClaim)->Unit(benchmark::kMillisecond);

}  // namespace
