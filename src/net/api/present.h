/*
 * Declares the calls that list and receive presents, login bonuses and hunt event rewards, plus
 * the history of rewards. The receiving calls post the ids of what is claimed. Their replies split
 * the granted goods by kind, into items, fragments, two sorts of card and collection entries,
 * beside a result record for the claim, so a caller that reads one kind alone misses the others.
 */
#pragma once

#include "net/records/card.h"
#include "net/records/collection.h"
#include "net/records/event.h"
#include "net/records/item.h"
#include "net/records/login_bonus.h"
#include "net/records/present.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct InfoGetPresentData : Request<InfoGetPresentData> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Present> present;
    RECORDS(present)
  };
  OPERATION("info/getPresentData")
};

/// Receives presents from the post box.
struct InfoGetPresent : Request<InfoGetPresent> {
  // The posted entry, an id alone; the full record is Response::Present.
  struct Present {
    int present_id = 0;
    FIELDS(Present, present_id)
  };
  struct PostData : PostBase {
    // Takes several presents in one call, one element for each id.
    std::vector<Present> present;
    FIELDS(PostData, present)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::PresentResult> present_result;
    Shared<Response::Collection> collection;
    RECORDS(item, fragment, chara_card, memory_card, present_result, collection)
  };
  OPERATION("info/getPresent")
};

struct InfoGetRewardHistory : Request<InfoGetRewardHistory> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::RewardHistory> reward_history;
    RECORDS(reward_history)
  };
  OPERATION("info/getRewardHistory")
};

// Posts a receipt along with the request; the string is empty unless the caller fills it.
struct InfoGetLoginBonusList : Request<InfoGetLoginBonusList> {
  struct PostData : PostBase {
    std::string receipt;
    FIELDS(PostData, receipt)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::LoginBonus> login_bonus;
    RECORDS(login_bonus)
  };
  OPERATION("info/getLoginBonusList")
};

struct InfoReceiveLoginBonusList : Request<InfoReceiveLoginBonusList> {
  // Names one bonus per call, so two bonuses take two calls, unlike presents, which go out as a
  // list.
  struct PostData : PostBase {
    int login_bonus_id = 0;
    std::string receipt;
    FIELDS(PostData, login_bonus_id, receipt)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    // The bonus record comes back together with the result, so the caller can refresh its bonus
    // data without asking for the list again.
    Shared<Response::LoginBonus> login_bonus;
    Shared<Response::LoginBonusResult> login_bonus_result;
    Shared<Response::Collection> collection;
    RECORDS(item, fragment, chara_card, memory_card, login_bonus, login_bonus_result, collection)
  };
  OPERATION("info/receiveLoginBonusList")

  /// Reports each card received to analytics.
  void OnFinish(Network::Status status, int64_t responseCode) override;
};

struct InfoReceiveHuntEventReward : Request<InfoReceiveHuntEventReward> {
  // A reward is named by page and id together: reward 5 on page 2 goes out as page_no 2, reward_id
  // 5. Since pages count from 1, the default page_no of 0 names no page and must be overwritten.
  struct HuntEventReward {
    int page_no = 0;  // From 1.
    int reward_id = 0;
    FIELDS(HuntEventReward, page_no, reward_id)
  };
  struct PostData : PostBase {
    std::vector<HuntEventReward> hunt_event_reward;
    FIELDS(PostData, hunt_event_reward)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Fragment> fragment;
    Shared<Response::HuntEventRewardResult> hunt_event_reward_result;
    Shared<Response::Collection> collection;
    RECORDS(item, chara_card, memory_card, fragment, hunt_event_reward_result, collection)
  };
  OPERATION("info/receiveHuntEventReward")
};

}  // namespace TAVRO::Network::Api
