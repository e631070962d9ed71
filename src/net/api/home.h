/*
 * Declares the one request that gathers what the home screen and much of the game need: the
 * player, items, teams, presents, events, notices and saved progress. Its records are types that
 * narrower requests return too, such as items and characters, so the same kind of data can arrive
 * by either way.
 */
#pragma once

#include "net/records/account.h"
#include "net/records/battle.h"
#include "net/records/character.h"
#include "net/records/collection.h"
#include "net/records/event.h"
#include "net/records/item.h"
#include "net/records/movie.h"
#include "net/records/notice.h"
#include "net/records/part_save.h"
#include "net/records/present.h"
#include "net/records/sale.h"
#include "net/records/suggestion.h"
#include "net/records/system.h"
#include "net/records/team.h"
#include "net/records/week_quest.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// Fills most of the stores after login.
struct InfoGetHomeData : ListRequest<InfoGetHomeData> {
  // Sent along with the request for data; the job requests have a receipt field of the same name.
  struct PostData : PostBase {
    int push_id = 0;
    std::string hash;
    std::string receipt;
    FIELDS(PostData, push_id, hash, receipt)
  };
  // Each record is a separate shared pointer, so one can be empty while the others are filled.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Info> info;
    Shared<Response::ServerSetting> server_setting;
    Shared<Response::User> user;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    Shared<Response::CollectionSet> collection_set;
    Shared<Response::StartSuggestion> start_suggestion;
    Shared<Response::PartSave> part_save;
    Shared<Response::BattleSave> battle_save;
    Shared<Response::Toast> toast;
    Shared<Response::ToastSchedule> toast_schedule;
    Shared<Response::Team> team;
    Shared<Response::Present> present;
    Shared<Response::SuggestionSave> suggestion_save;
    Shared<Response::ReleaseEvent> release_event;
    Shared<Response::PromotionTalk> promotion_talk;
    Shared<Response::Sale> sale;
    Shared<Response::EventIcon> event_icon;
    Shared<Response::Popup> popup;
    Shared<Response::EventBirthDay> event_birth_day;
    Shared<Response::MovieSave> movie_save;
    Shared<Response::Collection> collection;
    Shared<Response::WeekQuestSave> week_quest_save;
    // Has to name each member above. A record that is declared but left out here stays unknown to
    // the macro, and the compiler does not complain.
    RECORDS(info, server_setting, user, character, item, collection_set, start_suggestion,
            part_save, battle_save, toast, toast_schedule, team, present, suggestion_save,
            release_event, promotion_talk, sale, event_icon, popup, event_birth_day, movie_save,
            collection, week_quest_save)
  };
  OPERATION("info/getHomeData")
};

}  // namespace TAVRO::Network::Api
