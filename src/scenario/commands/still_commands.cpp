// A card's animated still over the story, and the lines spoken over it.
#include "content/sound/sound_manager.h"
#include "content/still/still_util.h"
#include "engine/anim/tween.h"
#include "engine/assets/resources.h"
#include "scenario/commands/base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script/script_args.h"
#include "scenario/script_runner.h"
#include "scenario/stage/asset_loader.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Commands {
namespace {

using Common::MessageUtility;
using Util::Still::StillObjL;
using Util::Still::StillSkeleton;
using Util::Still::StillUtil;
using Kind = StillUtil::AnimationKind;

/// The animation argument of "still_on" that asks for the idle alone.
constexpr std::string_view kNoAnimation = "0";

/// "c017_1" is the first still of card c017: the parts before the first and second "_". The number
/// is 0 when it is no whole number, and a name without "_" names no card.
std::pair<std::string, int> SplitAssetName(const std::string& assetName) {
  // In "c017_1_b" the underscores stand at 4 and 6, so the number is the one character from 5 and
  // the result is {"c017", 1}. In "c017_1" there is no second one: the count becomes huge and
  // substr cuts it at the end of the string.
  const size_t underscore = assetName.find('_');
  if (underscore == std::string::npos) return {"", 0};
  const size_t numberEnd = assetName.find('_', underscore + 1);
  const std::string number = assetName.substr(underscore + 1, numberEnd - underscore - 1);
  return {assetName.substr(0, underscore), ParseInt(number).value_or(0)};
}

/// A named action on the action track, which gives way to the looping idle when it is done. An
/// action the still lacks leaves the idle queued behind what plays.
void PlayAction(const Ref<StillSkeleton>& chara, const std::string& name, bool loop) {
  if (!chara) return;
  // A false result is taken to mean that the still has no such action. Nothing was replaced then,
  // so the idle is added to the queue instead of being set.
  if (!StillUtil::SetAnimation(chara, static_cast<int>(StillUtil::SpineTrack::Anim), name, loop)) {
    StillUtil::AddAnimation(chara, Kind::Wait, true);
    return;
  }
  // A looping action has no end for the idle to follow, so none is queued. It runs until another
  // animation is set, as StillAnimEndLoop does.
  if (!loop) StillUtil::AddAnimation(chara, Kind::Wait, true);
}

// Swaps the still on screen in a fixed order: hide the old one, unload it if it is another, load
// the new one, set its animation, then show it.
class StillOn : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    assetName = ArgNext(cmd);
    animName = ArgNext(cmd);
    bLoop = ArgNextBool(cmd, false);
  }
  Step Exec() override {
    const Ref<PlaySetting> setting = main->PlaySetting;
    if (!setting) co_return;
    // The old still leaves the screen before its data is unloaded below, so nothing visible loses
    // its assets.
    co_await main->ViewStillOff();
    // This is a reference into the setting, not a copy. It must be used up before
    // currentStillCardCode is overwritten below, or it would name the new still.
    const std::string& held = setting->currentStillCardCode;
    // The same still asked for again is not unloaded first; only a different one, such as "c017_2"
    // after "c017_1", makes room.
    if (!held.empty() && held != assetName) {
      const auto [card, number] = SplitAssetName(held);
      StillUtil::UnloadStillData(card, number);
      co_await Resources::UnloadUnusedAssets();
    }
    setting->currentStillCardCode = assetName;
    const auto [card, number] = SplitAssetName(assetName);
    co_await main->loader->LoadStill(card, number, setting->moveStill, setting->imageStill);
    // Read after the load, which is handed this field. Without a moving still there is nothing to
    // animate, and the view is still turned on.
    if (const Ref<StillObjL> still = setting->moveStill) {
      if (animName.empty() || animName == kNoAnimation) {
        StillUtil::SetAnimation(still->chara, Kind::Wait, true);
      } else {
        PlayAction(still->chara, animName, bLoop);
      }
    }
    // Comes last so that the still appears with its animation already set.
    co_await main->ViewStillOn();
  }

 private:
  std::string assetName;
  std::string animName;
  bool bLoop = false;
};
ADV_COMMAND("still_on", StillOn)

class StillOff : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override {
    const Ref<PlaySetting> setting = main->PlaySetting;
    if (!setting) co_return;
    co_await main->ViewStillOff();
    // A still that comes back later in the script stays loaded.
    ScriptData* script = Script();
    // Looks through the later rows one "still_on" at a time, each search starting behind the last
    // hit, until a negative index says there are no more. If "c017_1" is held and a later row
    // names "c017_1", the row ends here, with the data loaded and the code kept, so that StillOn
    // still knows what is held.
    for (int at = script ? script->Search(script->Progress + 1, "still_on", 1) : -1; at >= 0;
         at = script->Search(at + 1, "still_on", 1)) {
      if (script->commands[at].Arg(0) == setting->currentStillCardCode) co_return;
    }
    // With no code held there is nothing to unload.
    if (!setting->currentStillCardCode.empty()) {
      const auto [card, number] = SplitAssetName(setting->currentStillCardCode);
      StillUtil::UnloadStillData(card, number);
      co_await Resources::UnloadUnusedAssets();
    }
    // Cleared only after the unload that needs it. The next "still_on" then finds nothing held and
    // skips its own unload.
    setting->currentStillCardCode.clear();
  }
};
ADV_COMMAND("still_off", StillOff)

class StillAnim : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    animName = ArgNext(cmd);
    bLoop = ArgNextBool(cmd, false);
  }
  Step Exec() override {
    // Without a moving still the row does nothing and the script goes on.
    if (const Ref<StillObjL> still = main->PlaySetting->moveStill) {
      PlayAction(still->chara, animName, bLoop);
    }
    co_return;
  }

 private:
  std::string animName;
  bool bLoop = false;
};
ADV_COMMAND("still_anim", StillAnim)

class StillAnimEndLoop : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override {
    const Ref<StillObjL> still = main->PlaySetting->moveStill;
    // Sets the idle directly instead of queueing it, because a looping action would never reach
    // what waits behind it.
    if (still && still->chara) StillUtil::SetAnimation(still->chara, Kind::Wait, true);
    co_return;
  }
};
ADV_COMMAND("still_anim_end_loop", StillAnimEndLoop)

/// A line spoken over the still, with its mouth moving while the line lasts.
class StillText : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    bLip = ArgNextBool(cmd, false);
    name = ArgNext(cmd);
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
    // Slots 0 to 3 have been read; the voice id is in slot 5, so slot 4 is stepped over.
    argIndex = 5;
    voiceId = ArgNext(cmd);
    // The id may be a plain number or a key of the chapter's characters. A record that is found
    // wins over the number, and an id that is neither gives 0.
    charaNo = ParseInt(id).value_or(0);
    if (chapterData) {
      if (const auto record = chapterData->character.Get(id)) charaNo = record->charaNo;
    }
  }
  Step Exec() override {
    // Held for the whole run, since the fields and the page callbacks of this object are used
    // again after each wait.
    const Ref<StillText> self = this;
    name = Message::ReplaceName(MessageUtility::SplitByLanguage(name, main->TextLanguageId));
    std::string line = MessageUtility::SplitByLanguage(text, main->TextLanguageId);
    // The call name goes in first, for the character charaNo, and the general names are replaced
    // in the result.
    line = Message::ReplaceName(Message::ReplaceCallName(charaNo, line));
    ScriptData* script = Script();
    // The window may stay open only when the script reports the same speaker for "still_text";
    // without a script it closes.
    bCloseWindow = !script || !script->IsSameChara("still_text", id);
    const std::vector<std::string> pages = Message::SplitMessage(line);
    // An empty page ends the line: of "a", "", "b" only "a" is shown.
    for (size_t i = 0; i < pages.size() && !pages[i].empty(); ++i) {
      if (menu) menu->AddLog(MenuManager::LogType::AdvText, name, pages[i], false);
      // The voice belongs to the whole line, so it is loaded once, with the first page. In fast
      // play it is not loaded, clip stays null and OnPageStart plays nothing.
      if (i == 0 && HasVoice() && (!menu || menu->CurrentAutoPlayType != AutoPlayType::Fast)) {
        const Ref<Object> loaded = co_await main->loader->LoadVoice(voiceId);
        if (main->IsCommandAbort()) co_return;
        clip = loaded.As<AudioClip>();
      }
      // The choice flag is set only for the last page, so of three pages only i == 2 can have it.
      // It also turns off the closing of the window, which keeps the line up while the choice
      // follows.
      const Command* next = script ? script->NextCommand() : nullptr;
      const bool bNextSelect =
          i + 1 == pages.size() && next && ScriptData::IsSelectStartCommand(next->commandName);
      main->Message->SetFrameType(FrameType::StageDirection, Message::SpriteKind::Center);
      co_await OnHost(main->Message->PlayMessage(name, pages[i], {this, &StillText::OnPageStart},
                                                 {this, &StillText::OnPageFinish}, false,
                                                 bNextSelect, true, !bNextSelect && bCloseWindow));
      if (main->IsCommandAbort()) co_return;
    }
    ::Sound::Manager::StopVoice();
  }

 private:
  bool HasVoice() const { return !voiceId.empty() && voiceId != "0"; }
  // Looked up at each use, because the still may have changed or gone since the line began.
  Ref<StillSkeleton> Skeleton() const {
    const Ref<StillObjL> still = main->PlaySetting->moveStill;
    return still ? still->chara : nullptr;
  }
  void OnPageStart(int page) {
    // Each page of the line is a PlayMessage call of its own, and each may report page 0. Clearing
    // clip after the first keeps the voice from starting again on the next.
    if (page == 0 && clip) {
      main->PlayVoice(voiceId, clip);
      clip = nullptr;
    }
    const Ref<StillSkeleton> chara = Skeleton();
    if (!bLip || !chara) return;
    StillUtil::SetAnimation(chara, Kind::Lip, true);
    main->StartStillLipCheck(chara, voiceId);
  }
  void OnPageFinish() {
    // Uses the same conditions as the start of the lip movement, so a line without it reports no
    // finish.
    if (bLip && Skeleton()) main->SetStillTextFinish();
  }

  std::string id;
  bool bLip = false;
  std::string name;
  std::string text;
  std::string voiceId;
  bool bCloseWindow = true;
  int charaNo = 0;
  Ref<AudioClip> clip;
};
ADV_COMMAND("still_text", StillText)

}  // namespace
}  // namespace TAVRO::Adv::Commands
