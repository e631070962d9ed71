// The rows that change the background.
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"
#include "scenario/stage/bg_manager.h"
#include "scenario/stage/bg_switch.h"
#include "scenario/stage/character_manager.h"

namespace TAVRO::Adv::Commands {
namespace {

Step ChangeBackground(Ref<Main> main, Ref<Adv::CharacterManager> characters, std::string bgId,
                      float fadeTime) {
  if (characters) co_await characters->OffAll(true);
  if (const Ref<BgManager> bg = main->PlaySetting->bgManager) {
    co_await bg->Load(main->loader, bgId, fadeTime);
  }
}

/// The whole change runs on the play's step host, not only the load: a wipe whose command is
/// stopped while it stands still would otherwise stay frozen over the screen, never destroyed.
Step Switch(Ref<Main> main, Ref<Adv::CharacterManager> characters, std::string bgId) {
  if (characters) co_await characters->OffAll(true);
  const Ref<PlaySetting> setting = main->PlaySetting;
  const Ref<BgManager> bg = setting->bgManager;
  const Ref<GameObject> wipe =
      co_await Adv::BgSwitch::Cover(setting->bgSwitchPrefab, bg ? bg->transform() : nullptr);
  if (bg) co_await bg->Load(main->loader, bgId, 0);
  co_await Adv::BgSwitch::Uncover(wipe);
}

class Bg : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    bgId = ArgNext(cmd);
    fadeTime = ArgNextFloat(cmd, 0);
    chapterData->bg.currentBgId = bgId;
  }
  Step Exec() override {
    co_await OnHost(ChangeBackground(main, characterManager, bgId, fadeTime));
  }

 private:
  std::string bgId;
  float fadeTime = 0;
};
ADV_COMMAND("bg", Bg)

/// Changes behind the wipe; without a wipe it changes at once.
class BgSwitch : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    bgId = ArgNext(cmd);
    chapterData->bg.currentBgId = bgId;
  }
  Step Exec() override { co_await OnHost(Switch(main, characterManager, bgId)); }

 private:
  std::string bgId;
};
ADV_COMMAND("bg_switch", BgSwitch)

class JobBg : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    jobCode = ArgNext(cmd);
    bgId = ArgNext(cmd);
  }
  Step Exec() override {
    if (jobCode != main->PlaySetting->JobCode) co_return;
    co_await OnHost(ChangeBackground(main, characterManager, bgId, 0));
  }

 private:
  std::string jobCode;
  std::string bgId;
};
ADV_COMMAND("job_bg", JobBg)

class ShareBg : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override { co_return; }
};
// Reserved: the row is stepped over.
ADV_COMMAND("share_bg", ShareBg)

}  // namespace
}  // namespace TAVRO::Adv::Commands
