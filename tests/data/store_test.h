#pragma once

#include <gmock/gmock.h>

#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "data/rows.h"
#include "engine/step/frame.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"

namespace TAVRO::Data {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Api = Network::Api;

/// The stores without a server, at noon. Records are written as JSON with ' in place of ", and
/// "@10:00" stands for that time on the same day.
class StoreTest : public EngineTest {
 public:
  using Raised = NoticeWidManager::RaisedNotice;

  StoreTest() { SetClock("12:00"); }

  static std::string At(const std::string& time) { return "2030-03-10 " + time + ":00 +00:00"; }
  static void SetClock(const std::string& time) { App::GameTimer::SettingServerBaseTime(At(time)); }

  template <class Record>
  static Record Parse(std::string json) {
    constexpr size_t kTimeLength = 5;
    for (size_t at; (at = json.find('@')) != std::string::npos;) {
      json.replace(at, kTimeLength + 1, "'" + At(json.substr(at + 1, kTimeLength)) + "'");
    }
    return *FromJson<Record>(Replace(json, "'", "\""));
  }

  /// Makes this the held reply of an operation.
  template <class Request>
  static Shared<typename Request::ResponseData> Hold(const std::string& json) {
    auto request = New<Request>();
    *request->response_data = Parse<typename Request::ResponseData>(json);
    Network::ResponseCache::Set(request);
    return request->response_data;
  }

  static auto SetMaster(const std::string& json) { return Hold<Api::MetaGetData>(json); }

  template <class List, class Field>
  static std::vector<int> Each(const List& entries, Field field) {
    std::vector<int> values;
    for (const auto& entry : entries)
      values.push_back(static_cast<int>(std::invoke(field, *entry)));
    return values;
  }

  /// Runs a frame, and takes the notices raised since the last call.
  std::vector<Raised> NewNotices() {
    RunFrame(1.0f / 60);
    return std::exchange(NoticeWidManager::Pending(), {});
  }
};

}  // namespace TAVRO::Data
