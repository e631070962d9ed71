/*
 * Declares the requests around a week quest: list the map, start a quest, then end or retire it,
 * with separate ones to restore weekly AP and to mark a difficulty as seen. Starting and retiring
 * return the save record alone, while ending also returns the map, the result and the item and
 * fragment records. WeekQuestGetList and WeekQuestResetCount override OnFinish to pass the reply's
 * times to the store.
 */
#pragma once

#include "net/records/card.h"
#include "net/records/item.h"
#include "net/records/week_quest.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct WeekQuestGetList : Request<WeekQuestGetList> {
  struct PostData : PostBase {
    int is_daily_update = 0;
    FIELDS(PostData, is_daily_update)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::WeekQuestMap> week_quest_map;
    RECORDS(week_quest_map)
  };
  OPERATION("weekQuest/getList")

  /// Hands the reply's times to the week-quest store.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

struct WeekQuestStart : Request<WeekQuestStart> {
  struct PostData : PostBase {
    int week_quest_id = 0;
    FIELDS(PostData, week_quest_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::WeekQuestSave> week_quest_save;
    RECORDS(week_quest_save)
  };
  OPERATION("weekQuest/start")
};

struct WeekQuestEnd : Request<WeekQuestEnd> {
  struct PostData : PostBase {
    int week_quest_id = 0;
    int success_count = 0;  // 0 when the player gave up.
    FIELDS(PostData, week_quest_id, success_count)
  };
  // Carries a week_quest_map as the list reply does, but this struct declares no OnFinish of its
  // own to hand times on.
  struct ResponseData : ApiResponseBase {
    Shared<Response::WeekQuestMap> week_quest_map;
    Shared<Response::WeekQuestResult> week_quest_result;
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::WeekQuestSave> week_quest_save;
    RECORDS(week_quest_map, week_quest_result, item, fragment, week_quest_save)
  };
  OPERATION("weekQuest/end")
};

// Reuses the body and reply of WeekQuestStart, so a change to either reaches both operations.
struct WeekQuestRetire : Request<WeekQuestRetire> {
  using PostData = WeekQuestStart::PostData;
  using ResponseData = WeekQuestStart::ResponseData;
  OPERATION("weekQuest/retire")
};

/// Restores weekly AP for paid currency.
struct WeekQuestResetCount : Request<WeekQuestResetCount> {
  struct PostData : PostBase {
    // Stays 0 unless set, so the caller has to choose an amount before sending.
    int quantity = 0;
    FIELDS(PostData, quantity)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::WeekQuestMap> week_quest_map;
    Shared<Response::Item> item;
    RECORDS(week_quest_map, item)
  };
  OPERATION("weekQuest/resetCount")

  /// Hands the reply's times to the week-quest store.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

/// Marks a newly unlocked difficulty as seen.
struct WeekQuestViewUnlock : Request<WeekQuestViewUnlock> {
  // Week and difficulty together name what was seen; no quest id is sent.
  struct PostData : PostBase {
    int week_no = 0;
    int difficulty_type = 0;  // DifficultyType
    FIELDS(PostData, week_no, difficulty_type)
  };
  OPERATION("weekQuest/viewUnlock")
};

}  // namespace TAVRO::Network::Api
