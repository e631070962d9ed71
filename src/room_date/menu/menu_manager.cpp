/*
 * Connects the date's menu buttons to the play and gathers the backlog that the log dialog shows.
 * Init stores the play's settings and binds the buttons, so it has to run before they can do
 * anything. The log, sound and share steps each set the pause on those settings, wait for their
 * work and then release it. A skip is only recorded as a flag here, for others to read.
 */
#include "room_date/menu/menu_manager.h"

#include "data/service/server_setting_manager.h"
#include "platform/share/share.h"
#include "room_date/room/message.h"
#include "room_date/room/ui_controller_base.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate {
namespace {

/// Frames for the hidden parts to leave the picture before the capture.
constexpr int kShareSettleFrames = 2;

std::string ReducedToLanguage(const std::string& text) {
  const std::string reduced = Common::MessageUtility::SplitByLanguage(text);
  // Text that the split reduces to nothing is kept whole, so a line is not lost from the backlog.
  return reduced.empty() ? text : reduced;
}

}  // namespace

void MenuManager::OnDestroy() {
  settings = nullptr;
  ui = nullptr;
  BehaviourBase::OnDestroy();
}

void MenuManager::Init(Ref<RoomDate::PlaySetting> playSettings) {
  settings = std::move(playSettings);
  IsSkip = false;
  // Without a controller the settings and the cleared skip still hold; only the buttons stay
  // unbound.
  if (!ui) return;
  ui->SetSkip({this, &MenuManager::Skip});
  ui->SetShare({this, &MenuManager::StartShare});
  ui->SetLog({this, &MenuManager::StartLog});
  ui->SetSound({this, &MenuManager::StartSound});
}

void MenuManager::SetWillDisableUI(Action<> act) {
  if (ui) ui->WillDisableUI = std::move(act);
}

void MenuManager::SetDidDisableUI(Action<> act) {
  if (ui) ui->DidDisableUI = std::move(act);
}

Ref<Select::Text::RoomDateSelectTextView> MenuManager::TextSelectView() const {
  return ui ? ui->textSelectView() : nullptr;
}

void MenuManager::AddLog(int type, std::string name, std::string text) {
  if (!ui) return;
  // The language is picked first, then a written backslash and n become a real line break, and
  // size tags are handled last, on the text that will be shown.
  text = Message::ReplaceSizeTag(Replace(ReducedToLanguage(text), "\\n", "\n"));
  saveLogs.push_back({type, ReducedToLanguage(name), std::move(text)});
}

void MenuManager::ReCreateLogData(const std::vector<SaveLog>& logs) {
  // These entries are added after those already kept; call ResetLogData first to have them replace
  // the backlog.
  saveLogs.insert(saveLogs.end(), logs.begin(), logs.end());
}

Step MenuManager::OpenLog() {
  const Ref<MenuManager> self = this;
  // A copy is held because OnDestroy clears `settings`, possibly while the dialog is open; the
  // pause can then still be released through it.
  const Ref<RoomDate::PlaySetting> setting = settings;
  // A play that is already paused opens no dialog, so this step never releases a pause that
  // something else set.
  if (!setting || setting->IsPause()) co_return;
  setting->SetPause(true);
  if (ui) co_await ui->OpenLog(saveLogs);
  if (setting) setting->SetPause(false);
}

Step MenuManager::OpenSound() {
  const Ref<RoomDate::PlaySetting> setting = settings;
  if (!setting || setting->IsPause()) co_return;
  setting->SetPause(true);
  if (ui) co_await ui->OpenSound();
  if (setting) setting->SetPause(false);
}

// The pause ends when the share step ends, however it went: a capture that failed never reports
// itself finished, and must not hold the date for ever.
Step MenuManager::Share() {
  const Ref<MenuManager> self = this;
  const Ref<RoomDate::PlaySetting> setting = settings;
  if (setting) setting->SetPause(true);
  if (ui) ui->BeforeShare();
  for (int frame = 0; frame < kShareSettleFrames; ++frame) co_await NextFrame();
  if (!self) co_return;
  co_await OrbisUtil::Share::Share::ShareScreenShot(
      TAVRO::Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareMessage));
  co_await NextFrame();
  if (!self) co_return;
  if (ui) ui->AfterShare();
  if (setting) setting->SetPause(false);
}

}  // namespace TAVRO::RoomDate
