/*
 * Keeps one birthday event record, the time its screen was last shown and a flag that blocks new
 * records. Both Set overloads obey the flag, while UpdateIsView and UpdateGachaExeCount edit the
 * stored record whatever the flag says. The ids and the event code are read from the record on
 * each call, so they follow a replacement at once.
 */
#include "data/events/user_birthday_event_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Response::EventBirthDay;

struct BirthdayStore {
  Shared<EventBirthDay> eventBirthDay = MakeShared<EventBirthDay>();
  bool isNoCache = false;
  DateTime lastViewDate;
};

BirthdayStore& Birthday() { return Global<BirthdayStore>(); }

}  // namespace

RESET_ON_RESTART(UserBirthdayEventData, UserBirthdayEventDataManager::Reset)

void UserBirthdayEventDataManager::Set(const EventBirthDay& eventBirthDayData) {
  // Stores a copy in a new object, so a pointer taken earlier through Get still refers to the old
  // record.
  if (!IsNoCache()) Birthday().eventBirthDay = MakeShared<EventBirthDay>(eventBirthDayData);
}

void UserBirthdayEventDataManager::Set(std::nullptr_t) {
  if (!IsNoCache()) Birthday().eventBirthDay = nullptr;
}

Shared<EventBirthDay> UserBirthdayEventDataManager::Get() { return Birthday().eventBirthDay; }

// Replaces the whole store, so the flag goes back to false and the view date to its default.
void UserBirthdayEventDataManager::Reset() { Birthday() = {.eventBirthDay = nullptr}; }

bool UserBirthdayEventDataManager::IsNoCache() { return Birthday().isNoCache; }
void UserBirthdayEventDataManager::SetIsNoCache(bool value) { Birthday().isNoCache = value; }

int UserBirthdayEventDataManager::EventID() { return FieldOf(Get(), &EventBirthDay::id); }
int UserBirthdayEventDataManager::GachaID() { return FieldOf(Get(), &EventBirthDay::gacha_id); }

std::string UserBirthdayEventDataManager::EventCode() {
  return FieldOf(CurrentMaster().GetMasterEvent(EventID()), &Response::MasterEvent::List::code);
}

void UserBirthdayEventDataManager::UpdateIsView() {
  // The date below is noted even when there is no record to mark.
  if (const auto event = Get()) event->is_view = 1;
  Birthday().lastViewDate = GameTimer::Now();
}

DateTime UserBirthdayEventDataManager::LastViewDate() { return Birthday().lastViewDate; }

void UserBirthdayEventDataManager::UpdateGachaExeCount() {
  // The result is at least 0: a count of -3 becomes 0, and 3 becomes 4.
  if (const auto event = Get()) event->gacha_count = std::max(0, event->gacha_count + 1);
}

}  // namespace TAVRO::Data
