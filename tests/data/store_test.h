#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "data/rows.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/step/frame.h"
#include "net/api/meta.h"
#include "net/records/account.h"
#include "net/records/quest.h"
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
  /// The quest tutorial ends with the sixth part of the main quest.
  static constexpr int kTutorialParts = 6;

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

  /// Puts the player past the quest tutorial, which holds some notices back. The quest master stays
  /// when SetMaster replaces the other tables.
  static void FinishQuestTutorial() {
    std::string parts;
    for (int id = 1; id <= kTutorialParts; ++id)
      parts += fmt::format("{}{{'id':{},'part_code':'10010010{:02}'}}", id == 1 ? "" : ",", id, id);
    SetMaster(fmt::format("{{'master_quest':{{'list':[{{'quest_id':1,'quest_code':'001','chapter':"
                          "[{{'no':1,'mode':[{{'mode_type':1,'part':[{}]}}]}}]}}]}}}}",
                          parts))
        ->master_quest.Cache();
    Parse<Response::Quest>(fmt::format("{{'list':[{{'id':1,'chapter':[{{'no':1,'mode':[{{'mode_"
                                       "type':1,'part':[{{'id':{},'is_clear':1}}]}}]}}]}}]}}",
                                       kTutorialParts))
        .Cache();
    Tutorial::TutorialManager::Set(Parse<Response::Tutorial>(
        fmt::format("{{'list':[{{'type':{0},'step':{2}}},{{'type':{1},'step':{2}}}]}}",
                    ToInt(Network::TutorialType::Prologue), ToInt(Network::TutorialType::Quest),
                    ToInt(Tutorial::TutorialStep::End))));
  }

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
