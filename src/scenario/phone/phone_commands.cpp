// "phone_start", "phone_text" and "phone_end": a call whose lines show on the call screen.
#include "scenario/phone/phone_commands.h"

#include "chat_phone/phone/phone_call_view_controller.h"
#include "chat_phone/phone/phone_manager.h"
#include "content/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/response_cache.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/stage/asset_loader.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Commands {
namespace {

using Common::MessageUtility;

constexpr float kMusicFadeSeconds = 0.5f;

class PhoneStart : public Base {
 public:
  /// Moves the script to just before the call's end, so that the end runs next. Static: the call
  /// screen's hang-up runs it long after this row has gone.
  static void SkipPhoneEnd(ScriptData& script) {
    const int end = script.Search(script.Progress, "phone_end", 1);
    if (end > 0) script.Progress = end - 1;
  }

  void SetCommand(const Command& cmd) override {
    charaNo = ArgNextInt(cmd, 0);
    name = ArgNext(cmd);
    phoneType = static_cast<Phone::PhoneType>(ArgNextInt(cmd, 0));
    Data::Phone& phone = chapterData->phone;
    phone.bVisible = true;
    phone.charaNo = charaNo;
    phone.name = name;
    phone.phoneType = phoneType;
  }

  Step Exec() override {
    ::Sound::Manager::PauseBGM(kMusicFadeSeconds);
    const Data::Phone& phone = chapterData->phone;
    const std::string caller = MessageUtility::SplitByLanguage(phone.name, main->TextLanguageId);
    if (menu) {
      menu->gameObject()->SetActive(true);
      menu->SetPhoneMode();
    }
    const Ref<PlaySetting> setting = main->PlaySetting;
    if (!setting->phoneObj) {
      // The phone app lists this call afresh once it opens.
      if (!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::ScenePhone)) {
        TAVRO::Data::PhoneDataManager::SetIsPlayScenario(true);
      }
      // Over the menu, whose tap catcher would otherwise take the answer: the call could not be
      // answered, and the story would wait on its ring for ever.
      const Ref<Transform> parent =
          setting->transUIRoot ? setting->transUIRoot : setting->transDirectionRoot;
      const auto answered = MakeShared<bool>(false);
      co_await OnHost(Ring(phone.phoneType, phone.charaNo, caller, parent, answered));
      if (!*answered) {
        if (ScriptData* script = Script()) SkipPhoneEnd(*script);
        if (const Ref<Phone::PhoneCallViewController> view = Phone::PhoneManager::VC()) {
          co_await view->Close();
        }
        co_return;
      }
    }
    main->SetPhoneSkip(false);
    const Ref<Phone::PhoneCallViewController> view = Phone::PhoneManager::VC();
    main->CurrentPhoneVC = view;
    if (!view) co_return;
    view->StartMessage(main);
    view->OnIgnore = {view, [weak = Weak<Main>(main)] {
                        const Ref<Main> runner = weak;
                        if (!runner) return;
                        if (runner->script) SkipPhoneEnd(*runner->script);
                        runner->SetPhoneSkip(true);
                      }};
  }

 private:
  int charaNo = 0;
  std::string name;
  Phone::PhoneType phoneType = Phone::PhoneType::Incoming;

  /// Rings until the player answers or the ring ends; `answered` says which.
  static Step Ring(Phone::PhoneType type, int charaNo, std::string caller, Ref<Transform> parent,
                   Shared<bool> answered) {
    *answered = co_await Phone::PhoneManager::StartCallFromAdv(type, charaNo, std::move(caller),
                                                               std::move(parent));
  }
};
ADV_COMMAND("phone_start", PhoneStart)

}  // namespace

void PhoneText::SetCommand(const Command& cmd) {
  charaNo = ArgNextInt(cmd, 0);
  text = MessageUtility::ReplaceSpace(cmd.Arg(3));
  voiceId = cmd.Arg(5);
}

Step PhoneText::Exec() {
  std::string shown = MessageUtility::SplitByLanguage(text);
  shown = Message::ReplaceName(Message::ReplaceCallName(charaNo, shown));
  const Ref<Phone::PhoneCallViewController> view = main->CurrentPhoneVC;
  if (!view) co_return;
  if (!voiceId.empty() && voiceId != "0" &&
      (!menu || menu->CurrentAutoPlayType != AutoPlayType::Fast)) {
    const Ref<Object> clip = co_await main->loader->LoadVoice(voiceId);
    main->PlayVoice(voiceId, clip.As<AudioClip>());
  }
  ScriptData* script = Script();
  const Command* next = script ? script->NextCommand() : nullptr;
  const bool bNextSelect = next && ScriptData::IsSelectStartCommand(next->commandName);
  const bool bPlayTapSe = script && script->Search(script->Progress + 1, "phone_text", 1) >= 0;
  if (menu) menu->AddLog(MenuManager::LogType::Phone, SpeakerName(), shown, false);
  co_await OnHost(view->SetMessage(charaNo, shown, bNextSelect, bPlayTapSe));
  ::Sound::Manager::StopVoice();
}

std::string PhoneText::SpeakerName() const {
  if (charaNo > 0) {
    if (const auto master = Network::ResponseCache::GetMasterCharacterFromNo(charaNo)) {
      return master->title;
    }
  }
  const auto user = TAVRO::Data::UserManager::GetCurrentUser();
  return user ? user->name : "";
}

ADV_COMMAND("phone_text", PhoneText)

namespace {

class PhoneEnd : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override { chapterData->phone.bVisible = false; }

  Step Exec() override {
    if (!Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::Home1)) {
      ::Sound::Manager::UnPauseBGM(kMusicFadeSeconds);
    }
    if (menu && main->PlaySetting->IsPhone) {
      menu->gameObject()->SetActive(false);
    } else if (menu) {
      menu->SetAdvMode();
    }
    const Ref<Phone::PhoneCallViewController> view = main->CurrentPhoneVC;
    if (!view) co_return;
    co_await view->Close();
    // A screen made for this story call goes with it; the phone app keeps its own.
    if (!main->PlaySetting->phoneObj && view) Destroy(view->gameObject());
    main->CurrentPhoneVC = nullptr;
  }
};
ADV_COMMAND("phone_end", PhoneEnd)

}  // namespace
}  // namespace TAVRO::Adv::Commands
