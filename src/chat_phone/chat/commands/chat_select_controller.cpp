// A chat's choices are answered in the reply form of its room, and the answer is posted as the
// player's own text or stamp.
#include "chat_phone/chat/commands/chat_select_controller.h"

#include "chat_phone/chat/commands/sns_commands.h"
#include "chat_phone/chat/room/input_form.h"
#include "chat_phone/chat/room/room.h"
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/tutorial/tutorial_manager.h"
#include "scenario/script_runner.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Adv::Select::Chat {
namespace {

using Common::Loading::LoadingManager;
using TAVRO::Chat::Room::InputForm;
using TAVRO::Chat::Room::TalkViewController;
using TAVRO::Chat::Room::Select::Choice;
using TAVRO::Chat::Room::Select::ItemViewBase;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// The player's name as the script writes it; the timeline shows the name chosen.
constexpr std::string_view kPlayerNameToken = "オナマエ";
constexpr size_t kMaxTextItems = 4;
constexpr size_t kMaxStampItems = 5;

}  // namespace

ReplyController::ReplyController(Ref<Manager> selectManager, Ref<Main> runner, bool stamp)
    : manager(std::move(selectManager)), main(std::move(runner)), bStamp(stamp) {
  talkVC = main->CurrentSnsTalkVC;
}

Step ReplyController::Execute(Info info) {
  const Ref<ReplyController> self = this;
  Init(info);
  if (talkVC) co_await talkVC->StartSelect();
  if (bStamp &&
      TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::InChat)) {
    co_await ShowStampTutorial();
  }
  while (!bFinished && !main->IsCommandAbort()) co_await NextFrame();
  if (bStamp) EventSystemInstance::SetEnabled(false);
  if (main->IsCommandAbort()) co_return;
  if (selectedData) co_await PostAnswer(*selectedData);
  if (talkVC) co_await talkVC->EndSelect(false);
  // The pick blocked touches for both kinds, so both let them go before the pause.
  if (bStamp) EventSystemInstance::SetEnabled(true);
  LoadingManager::SetTouchBlock(false);
  if (selectedData) {
    co_await main->WaitForSecondsForChat(TalkViewController::AfterSpeechWaitSec);
  }
}

void ReplyController::Init(const Info& info) {
  const Ref<InputForm> form = talkVC ? talkVC->InputForm() : nullptr;
  if (!form) return;
  if (bStamp) {
    form->SetStampSelect();
  } else {
    form->SetTextSelect();
  }
  form->OnSelect = {this, &ReplyController::OnSelect};
  // Options without a command are passed over; the form holds as many as it has slots for.
  const size_t slots = bStamp ? kMaxStampItems : kMaxTextItems;
  std::vector<Data> shown;
  for (const Data& data : info.Datas) {
    if (!data.cmd) continue;
    const Choice answer{.data = data, .bSelected = data.IsSelected(), .bPaid = data.IsPaid()};
    const Ref<ItemViewBase> item = bStamp ? form->AddStampItem(answer) : form->AddTextItem(answer);
    if (!item) continue;
    items.push_back(item);
    shown.push_back(data);
    if (items.size() == slots) break;
  }
  // A block that needs every answer needs only those the form could offer.
  manager->SetShown(shown);
}

Step ReplyController::ShowStampTutorial() {
  TutorialManager::CreateFilter({});
  const auto message = TutorialManager::CreateMessage();
  if (message) {
    co_await message->Open(Localize::LocalizeManager::Get("TUTORIAL_MESSAGE_CHAT_5"));
    co_await message->WaitTap();
    co_await message->Close();
  }
  TutorialManager::RemoveAll();
}

void ReplyController::OnSelect(Data data) {
  if (!talkVC) return;
  talkVC->StartCoroutine(Pick(std::move(data)));
}

Step ReplyController::Pick(Data data) {
  const Ref<ReplyController> self = this;
  LoadingManager::SetTouchBlock(true);
  const bool taken = co_await manager->OnSelect(data);
  if (!taken) {
    LoadingManager::SetTouchBlock(false);
    co_return;
  }
  selectedData = std::move(data);
  bFinished = true;
}

Step ReplyController::PostAnswer(Data data) {
  const Ref<ReplyController> self = this;
  const Ref<PlaySetting> setting = main->PlaySetting;
  const std::string playerName(kPlayerNameToken);
  if (bStamp) {
    auto stamp = New<Commands::SnsStamp>();
    stamp->Init(main);
    stamp->name = playerName;
    stamp->image = data.cmd->GeneralImageId();
    if (setting && setting->chatData) setting->chatData->AddStamp(0, playerName, stamp->image);
    co_await stamp->ExecuteStamp(false, false, false);
  } else {
    auto text = New<Commands::SnsText>();
    text->Init(main);
    text->name = playerName;
    text->text = data.cmd->Text();
    const Command* row = main->script ? main->script->CurrentCommand() : nullptr;
    text->cmdId = row ? -row->id : 0;
    if (setting && setting->chatData) setting->chatData->AddMessage(0, playerName, text->text);
    co_await text->ExecuteText(false, false, false);
  }
  // A resumed chat goes on from the branch that was taken.
  const Shared<ScriptData>& script = manager->currentScript;
  const Command* row = script ? script->CurrentCommand() : nullptr;
  if (setting && setting->chatData && row) setting->chatData->executeCommandId = row->id;
  if (main) main->SaveChatData();
}

namespace {

Step ExecuteInChat(Ref<Manager> manager, Ref<Main> main) {
  const Info::SelectType type = manager->CurrentSelect().Type;
  if (type != Info::SelectType::Text && type != Info::SelectType::Stamp) co_return;
  const Ref<TalkViewController> talk = main->CurrentSnsTalkVC;
  // A reader who scrolled up first comes back to the newest entry.
  while (talk && talk->IsWaitSelect()) co_await NextFrame();
  if (!talk || !talk->InputForm()) co_return;
  const Info& info = manager->CurrentSelect();
  if (type == Info::SelectType::Stamp) {
    co_await New<StampController>(manager, main)->Execute(info);
  } else {
    co_await New<TextController>(manager, main)->Execute(info);
  }
}

}  // namespace

REGISTER(ChatSelectView, &ExecuteInChat)

}  // namespace TAVRO::Adv::Select::Chat
