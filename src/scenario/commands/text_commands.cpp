// "message", "text" and "text_2character": story lines in the message window.
#include "content/sound/sound_manager.h"
#include "scenario/commands/base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/stage/asset_loader.h"
#include "scenario/stage/character_manager.h"
#include "scenario/stage/title_view.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Commands {
namespace {

using Common::MessageUtility;

// An empty id and "0" both mean that the line has no voice.
bool HasVoice(const std::string& voiceId) { return !voiceId.empty() && voiceId != "0"; }

/// The text as the reader sees it: in the scenario's language, with the player's names.
struct PreparedText {
  std::string name;
  std::vector<std::string> lines;
};

// Turns the raw arguments into what is shown. frameType goes in and out: ChangePsychological may
// alter it along with the text, so a caller that shows the frame must read it after this call.
PreparedText Prepare(const Main& main, std::string name, std::string text, FrameType& frameType,
                     int speakerNo) {
  name = Adv::Message::ReplaceName(MessageUtility::SplitByLanguage(name, main.TextLanguageId));
  // The language is picked first, so the later replacements work on the one text that will be
  // shown.
  text = Adv::Message::ChangePsychological(
      MessageUtility::SplitByLanguage(text, main.TextLanguageId), frameType);
  // Needs a known speaker, since the call name depends on who is talking; 0 skips it. It comes
  // before the general name replacement below.
  if (speakerNo > 0) text = Adv::Message::ReplaceCallName(speakerNo, text);
  return {name, Adv::Message::SplitMessage(Adv::Message::ReplaceName(text))};
}

/// The shared part of the three: one window text and one backlog row per line.
class TextBase : public Base {
 protected:
  /// Shows one line: its voice, its speakers and its window pages.
  using LineStep = Step (TextBase::*)(std::string line, int index, int count);

  /// `lineOnHost`: each line runs on the play's step host. A command that the runner stops leaves
  /// its line to end at the line's own next abort test, not halfway between two of its steps.
  Step PlayLines(std::vector<std::string> lines, std::string speaker, LineStep lineStep,
                 bool lineOnHost) {
    // The first empty line ends the row: of "a", "", "b" only "a" is logged and shown.
    for (size_t i = 0; i < lines.size() && !lines[i].empty(); ++i) {
      if (menu) menu->AddLog(MenuManager::LogType::AdvText, speaker, lines[i], false);
      // The step is a member pointer, so the three rows share this loop and differ only in how
      // they show a line. The line is passed by value, which gives the coroutine its own copy to
      // use across its waits.
      Step line = (this->*lineStep)(lines[i], static_cast<int>(i), static_cast<int>(lines.size()));
      if (lineOnHost) {
        co_await OnHost(std::move(line));
      } else {
        co_await std::move(line);
      }
      // An abort leaves before the voice is stopped below and before any further line is logged.
      if (main->IsCommandAbort()) co_return;
    }
    ::Sound::Manager::StopVoice();
  }

  // True only for the last line of the row, and only if the next command starts a choice: with
  // three lines, index 2. The rows pass it on to PlayMessage.
  bool IsBeforeChoice(int index, int count) const {
    ScriptData* script = Script();
    const Command* next = script ? script->NextCommand() : nullptr;
    return next && ScriptData::IsSelectStartCommand(next->commandName) && index + 1 == count;
  }
  bool WantsVoice() const {
    // Fast play skips voices; without a menu there is no such mode and the voice is wanted.
    return HasVoice(voiceId) && (!menu || menu->CurrentAutoPlayType != AutoPlayType::Fast);
  }
  StepOf<Ref<AudioClip>> LoadVoice() {
    const Ref<Object> clip = co_await main->loader->LoadVoice(voiceId);
    co_return clip.As<AudioClip>();
  }
  // A Step returns no value, so the clip is left in `voice`. That lets the load run as a coroutine
  // beside other work; whoever starts it must wait for it before reading the field.
  Step LoadVoiceIntoField() { voice = co_await LoadVoice(); }

  std::string voiceId;
  Ref<AudioClip> voice;
};

/// A line that characters say: their name, the text, the window's frame and the voice.
class SpokenLine : public TextBase {
 protected:
  /// Reads the arguments that follow the speakers.
  void ReadLine(const Command& cmd) {
    // Carries on where the caller's reads stopped. Text and Text2character each take two arguments
    // first, so the name is slot 2, the text 3, the frame 4 and the voice 5.
    name = ArgNext(cmd);
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
    frameType = static_cast<FrameType>(ArgNextInt(cmd, 0));
    voiceId = ArgNext(cmd);
  }
  /// `speakerNo` is the character whose way of calling the player the text takes; 0 for none.
  Step PlaySpoken(int speakerNo, bool lineOnHost) {
    // The member frameType is passed by reference, so a change made here reaches the SetFrameType
    // call in ExecAdvText.
    PreparedText prepared = Prepare(*main, name, text, frameType, speakerNo);
    name = prepared.name;
    // The cast only fits the pointer to TextBase's type. ExecAdvText is virtual, so the call
    // through it reaches the override of the actual row.
    co_await PlayLines(prepared.lines, name, static_cast<LineStep>(&SpokenLine::ExecAdvText),
                       lineOnHost);
  }
  virtual Step ExecAdvText(std::string line, int index, int count) = 0;

  std::string name;
  std::string text;
  FrameType frameType = FrameType::Normal;
};

// Named as the keywords are; the message window is `Adv::Message` throughout this file.
class Message : public TextBase {
 public:
  void SetCommand(const Command& cmd) override {
    nameOrig = ArgNext(cmd);
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
    // Only slots 0 and 1 are read before this; the voice id sits in slot 5, as it does for the
    // spoken lines.
    argIndex = 5;
    voiceId = ArgNext(cmd);
  }
  Step Exec() override {
    // Prepare needs a frame to write to, but this row discards the result and always shows the
    // StageDirection frame.
    FrameType ignored = FrameType::StageDirection;
    PreparedText prepared = Prepare(*main, nameOrig, text, ignored, 0);
    name = prepared.name;
    const ScriptData* script = Script();
    // Compares the raw argument, not the prepared name, because the script's rows hold the text
    // before languages and names are replaced.
    bCloseWindow = !script || !script->IsSameChara("message", nameOrig);
    co_await PlayLines(prepared.lines, name, static_cast<LineStep>(&Message::ExecAdvMessage), true);
  }

 private:
  Step ExecAdvMessage(std::string line, int index, int count) {
    // Loaded before the window is set up, so the clip is ready when the first page asks for it.
    if (index == 0 && WantsVoice()) {
      voice = co_await LoadVoice();
      if (main->IsCommandAbort()) co_return;
    }
    main->Message->SetFrameType(FrameType::StageDirection, Adv::Message::SpriteKind::Center);
    const bool bNextSelect = IsBeforeChoice(index, count);
    co_await OnHost(main->Message->PlayMessage(name, line,
                                               {this,
                                                [this, index](int page) {
                                                  // Pages are counted within each line, so both tests
                                                  // are needed: page 0 of the second line must not
                                                  // start the voice again.
                                                  if (index == 0 && page == 0)
                                                    main->PlayVoice(voiceId, voice);
                                                }},
                                               nullptr, false, bNextSelect, true,
                                               !bNextSelect && bCloseWindow));
  }

  std::string nameOrig;
  std::string name;
  std::string text;
  bool bCloseWindow = true;
};
ADV_COMMAND("message", Message)

class Text : public SpokenLine {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    faceMotionId = ArgNext(cmd);
    ReadLine(cmd);
    // An unknown id gives null. The line is then still shown, only without a character, and the
    // call name is not replaced.
    if (chapterData) charaData = chapterData->character.Get(id);
  }
  Step Exec() override {
    const ScriptData* script = Script();
    bCloseWindow = !script || !script->IsSameChara("text", id);
    co_await PlaySpoken(charaData ? charaData->charaNo : 0, true);
  }

 private:
  Step ExecAdvText(std::string line, int index, int count) override {
    // The voice loads while the character does.
    Coroutine voiceLoad;
    // Only the first line brings the voice. Without a host nothing is started, voiceLoad stays
    // empty and the wait for it below is skipped.
    if (index == 0 && WantsVoice() && main->host) {
      voiceLoad = main->host->StartCoroutine(LoadVoiceIntoField());
    }
    // The order matters: the model is loaded, then given its motions, then brought on, so it
    // appears already in its pose. Each wait is followed by an abort test, so a stopped row does
    // not go on to the next step.
    if (charaData && characterManager) {
      co_await OnHost(characterManager->Load(id, charaData));
      if (main->IsCommandAbort()) co_return;
      // An empty face argument keeps the face that charaData already names.
      if (!faceMotionId.empty()) charaData->faceMotionName = faceMotionId;
      characterManager->PlayMotion(id, charaData->faceMotionName, charaData->gestureMotionName,
                                   charaData->postureMotionName, charaData->arm);
      co_await OnHost(characterManager->On(id, charaData));
      if (main->IsCommandAbort()) co_return;
    }
    if (voiceLoad) {
      // The page callback reads `voice`, so the load must be done before PlayMessage starts.
      co_await voiceLoad;
      if (main->IsCommandAbort()) co_return;
    }
    // The character's place on screen picks the sprite. With no character the window keeps the
    // frame it had.
    if (charaData) main->Message->SetFrameType(frameType, charaData->displayPos);
    if (index == 0) co_await RunFollowingEffect();
    const bool bNextSelect = IsBeforeChoice(index, count);
    co_await OnHost(main->Message->PlayMessage(name, line,
                                               {this,
                                                [this, index](int page) {
                                                  if (index == 0 && page == 0)
                                                    main->PlayVoice(voiceId, voice);
                                                  // Runs for each page, unlike the voice: the lips
                                                  // must start again after a page has finished.
                                                  if (characterManager)
                                                    characterManager->StartAutoLipSync(id, voiceId);
                                                }},
                                               {this,
                                                [this] {
                                                  if (characterManager)
                                                    characterManager->MessageFinished(id);
                                                }},
                                               false, bNextSelect, true,
                                               !bNextSelect && bCloseWindow));
  }

  /// A `chara_effect` right after the line starts with it, and is not run again.
  Step RunFollowingEffect() {
    ScriptData* script = Script();
    const Command* next = script ? script->NextCommand() : nullptr;
    // Only the row directly behind this one counts; a "chara_effect" further on runs in its own
    // turn.
    if (next && next->commandName == "chara_effect") {
      co_await main->ExecuteCommand(*next, true, true);
    }
  }

  std::string id;
  std::string faceMotionId;
  Shared<Data::Character::Data> charaData;
  bool bCloseWindow = true;
};
ADV_COMMAND("text", Text)

class Text2character : public SpokenLine {
 public:
  void SetCommand(const Command& cmd) override {
    charaId1 = ArgNext(cmd);
    charaId2 = ArgNext(cmd);
    ReadLine(cmd);
    if (!chapterData) return;
    // Either entry may be null. Each is tested on its own below, so one known character still
    // appears when the other is not found.
    charaDatas = {chapterData->character.Get(charaId1), chapterData->character.Get(charaId2)};
  }
  // The call name follows the first character only, and the lines are awaited directly instead of
  // on the step host.
  Step Exec() override { co_await PlaySpoken(charaDatas[0] ? charaDatas[0]->charaNo : 0, false); }

 private:
  Step ExecAdvText(std::string line, int index, int count) override {
    // The voice loads while the characters do.
    Coroutine voiceLoad;
    if (WantsVoice() && main->host) voiceLoad = main->host->StartCoroutine(LoadVoiceIntoField());
    if (characterManager) {
      const std::array ids{charaId1, charaId2};
      // The models load one after the other, and both are ready before either is brought on.
      for (size_t i = 0; i < ids.size(); ++i) {
        if (charaDatas[i]) co_await characterManager->Load(ids[i], charaDatas[i]);
      }
      // Both come on together; the line waits for the second.
      if (charaDatas[0]) main->host->StartCoroutine(characterManager->On(ids[0], charaDatas[0]));
      if (charaDatas[1]) co_await OnHost(characterManager->On(ids[1], charaDatas[1]));
    }
    // As in Text, the clip has to be in `voice` before the window opens its first page.
    if (voiceLoad) co_await voiceLoad;
    main->Message->SetFrameType(frameType, Adv::Message::SpriteKind::Multi);
    const bool bNextSelect = IsBeforeChoice(index, count);
    co_await main->Message->PlayMessage(name, line,
                                        {this,
                                         [this, index](int page) {
                                           if (index == 0 && page == 0)
                                             main->PlayVoice(voiceId, voice);
                                           if (!characterManager) return;
                                           // Both characters move their lips to the one shared
                                           // voice.
                                           for (const std::string& id : {charaId1, charaId2})
                                             characterManager->StartAutoLipSync(id, voiceId);
                                         }},
                                        {this,
                                         [this] {
                                           if (!characterManager) return;
                                           for (const std::string& id : {charaId1, charaId2})
                                             characterManager->MessageFinished(id);
                                         }},
                                        false, bNextSelect, true, true);
  }

  std::string charaId1;
  std::string charaId2;
  std::array<Shared<Data::Character::Data>, 2> charaDatas;
};
ADV_COMMAND("text_2character", Text2character)

/// A chapter title: shown for 2.5 s, until a tap, or until auto goes on.
class ShowTitle : public Base {
 public:
  static constexpr float kShownSeconds = 2.5f;

  void SetCommand(const Command& cmd) override {
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
  }
  Step Exec() override {
    const Ref<TitleView> view = main->PlaySetting ? main->PlaySetting->titleView : nullptr;
    // Without a title view the row is skipped and the script goes on at once.
    if (!view) co_return;
    text = MessageUtility::SplitByLanguage(text);
    co_await view->On(text);
    // The menu supplies the tap, the pause and the auto timer. Without one there is no wait, and
    // the title goes off as soon as it has come on.
    if (menu) {
      // Clears an earlier tap, which would otherwise end the title at once.
      menu->IsClick = false;
      menu->StartAutoPlayTimer();
      // With frames of 0.5 s the sum reaches 2.5 after five and still passes the test, so the
      // sixth ends the wait. A pause keeps the loop going whatever the sum, but a tap or a
      // continuable message ends it even then.
      for (float elapsed = 0; (elapsed <= kShownSeconds || menu->IsPause) && !menu->IsClick &&
                              !menu->IsMessageContinuable;) {
        co_await NextFrame();
        // Paused time is not counted, so the title keeps its full time after the pause.
        if (!menu->IsPause) elapsed += Time::deltaTime();
      }
      menu->StopAutoPlayTimer();
    }
    // Tested again because the view may have gone during the wait.
    if (view) co_await view->Off();
  }

 private:
  std::string text;
};
ADV_COMMAND("show_title", ShowTitle)

}  // namespace
}  // namespace TAVRO::Adv::Commands
