// Loading the root scene again restarts the game without ending the process. Whoever keeps
// process-wide state registers its reset here, so that the root scene need not know it.
#pragma once

#include "core/prelude.h"

namespace TAVRO::SceneRoot {

/// In the order the resets run. The user record, the local save and the clock are not reset.
enum class ResetSlot {
  Localize,
  StopBgm,
  StopVoice,
  BadgeUpdates,
  Network,
  ResponseCache,
  Character,
  ScenarioSaveData,
  Scenario,
  SplashScreen,
  AppScene,
  NoticeWid,
  NoticeWidToast,
  AppIconCreator,
  BundleCrashlyticsLog,
  Bundles,
  CallName,
  Tutorial,
  CardData,
  ItemData,
  DressupCollection,
  DressupSet,
  JobData,
  CardNotice,
  EventNotice,
  JobNotice,
  GachaNotice,
  ServerSetting,
  QuestClearData,
  Prologue,
  CardStoryData,
  CardStoryNotice,
  ShopData,
  SaleData,
  GuerillaSaleData,
  GachaData,
  MetaData,
  EventData,
  MovieData,
  PurchaseInitializer,
  Loading,
  FriendStatus,
  TargetAccess,
  ShopTrade,
  ShopScene,
  HomeSystem,
  TeamData,
  AnniversaryId,
  LoginBonusTime,
  UserBirthdayEventData,
  PopupData,
  PromotionTalk,
  PhoneData,
  ChatData,
  RoomDate,
  CustomData,
  MissionApi,
  ViewPopup,
  AppScrollRect,
  WeekQuestMapData,
  QuestMap,
  // A phone brings its security provider up to date here; the desktop has none to update.
  ProviderInstaller,
  Modal,
  BackButton,
  Launcher,
};

struct RestartReset {
  ResetSlot slot;
  void (*reset)();
};

/// Runs every registered reset, in slot order.
void RunRestartResets();

}  // namespace TAVRO::SceneRoot

/// At namespace scope in a .cpp file; takes a function or a lambda without captures.
#define RESET_ON_RESTART(slot, ...) \
  REGISTER(::TAVRO::SceneRoot::RestartReset, ::TAVRO::SceneRoot::ResetSlot::slot, __VA_ARGS__)
