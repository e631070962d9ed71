// Lines of the characters and of no one, the window's close, and stamps.
#include "room_date/chara/character_manager.h"
#include "room_date/commands/base.h"
#include "room_date/engine/main.h"
#include "room_date/menu/menu_manager.h"
#include "room_date/room/message.h"
#include "scenario/frame_type.h"
#include "scenario/message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate::Commands {
namespace {

using Common::MessageUtility;
constexpr int kAdvTextLog = 0;
// A voice slot written 0 means no voice; it is stored as an empty id, which is what the later
// tests look for.
constexpr std::string_view kNoVoice = "0";

/// The shared preparing and paging of a spoken line; the kinds differ in who speaks and how.
class LineBase : public Base {
 public:
  // The player's language is picked out first, so the later replacements work on that part alone.
  // The results overwrite name and text, so anything that needs the row's own wording must copy it
  // beforehand. Each part is then logged and played in turn.
  Step Exec() override {
    const Ref<Main> engine = main;
    name = Adv::Message::ReplaceName(MessageUtility::SplitByLanguage(name, engine->TextLanguageId));
    text = MessageUtility::SplitByLanguage(text, engine->TextLanguageId);
    Adv::FrameType frame = Adv::FrameType::Normal;
    text = PrepareText(Adv::Message::ChangePsychological(text, frame));
    // Decided once, before the first part plays, because ClosesWindow reads it for each part.
    bCloseWindow = CloseWindow();
    if (text.empty()) {
      // A line without text opens no window and adds no log entry, but its voice can still be
      // heard.
      if (!voiceId.empty()) PlaySilentVoice();
      co_return;
    }
    const std::vector<std::string> parts = Adv::Message::SplitMessage(text);
    for (size_t i = 0; i < parts.size(); ++i) {
      // The first empty part ends the line: parts after it are neither logged nor shown.
      if (parts[i].empty()) co_return;
      if (menu) menu->AddLog(kAdvTextLog, name, parts[i]);
      co_await RunPart(parts[i], static_cast<int>(i), i + 1 == parts.size());
      if (!engine || engine->IsCommandAbort()) co_return;
    }
  }

 protected:
  virtual std::string PrepareText(std::string prepared) {
    return Adv::Message::ReplaceName(prepared);
  }
  virtual bool CloseWindow() = 0;
  /// A line's last part keeps the window up for a choice that follows it.
  virtual bool ClosesWindow(bool bNextSelect) const { return bCloseWindow && !bNextSelect; }
  virtual void PlaySilentVoice() = 0;
  // Called as a page starts, with the index of the part and the page number. The voice belongs to
  // the whole line, so the subclasses start it at part 0, page 0 only.
  virtual void OnPage(int part, int page) = 0;

  std::string ReadVoice(const Command& cmd) {
    std::string voice = ArgNext(cmd);
    return voice == kNoVoice ? "" : voice;
  }

  std::string name;
  std::string text;
  std::string voiceId;
  bool isLip = true;
  int cmdId = 0;
  bool bCloseWindow = true;

 private:
  Step RunPart(std::string part, int index, bool isLast) {
    const Ref<Main> engine = main;
    ScriptData* script = Script();
    const Command* next = script ? script->NextCommand() : nullptr;
    // Only the last part can leave the window up for a choice. Of three parts, those with index 0
    // and 1 get false here whatever row comes next.
    const bool bNextSelect = isLast && next && ScriptData::IsSelectStartCommand(next->commandName);
    const bool close = ClosesWindow(bNextSelect);
    const Action<int> onStart{this, [this, index](int page) { OnPage(index, page); }};
    // The message plays on the host while this loop polls it, so the next part cannot start before
    // this one has ended.
    const Coroutine running =
        engine->StartOnHost(engine->Message->PlayMessage(name, part, onStart, close));
    while (running.IsRunning()) co_await NextFrame();
  }
};

class Text : public LineBase {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    ArgNext(cmd);  // The face is set by "chara_face" rows; this slot is read and left.
    name = ArgNext(cmd);
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
    // The value is dropped, but the slot must be read so that the next ArgNext lands on the voice.
    ArgNextInt(cmd, 0);
    voiceId = ReadVoice(cmd);
    isLip = ArgNextBool(cmd, true);
    cmdId = cmd.id;
    // Looked up when the row is read. It is null without date data, and PrepareText then leaves
    // out the call name.
    charaData = roomDateData ? roomDateData->character.Get(id) : nullptr;
  }
  /// Makes the row the player's line of a call: the chosen answer, said in the player's name.
  void SetVideoSelectText(std::string choice) {
    // The name goes through ReplaceName in Exec like that of any other line. With voiceId cleared,
    // no voice is played.
    name = "オナマエ";
    text = std::move(choice);
    voiceId.clear();
  }

 protected:
  std::string PrepareText(std::string prepared) override {
    if (charaData) prepared = Adv::Message::ReplaceCallName(charaData->charaNo, prepared);
    return Adv::Message::ReplaceName(prepared);
  }
  bool CloseWindow() override {
    ScriptData* script = Script();
    // The window stays up when the script reports the same character for this keyword and id;
    // without a script it closes.
    return !(script && script->IsSameChara("text", id));
  }
  void PlaySilentVoice() override {
    if (!characterManager) return;
    characterManager->PlayVoice(id, voiceId, cmdId);
    if (isLip) characterManager->StartAutoLipSync(id);
  }
  void OnPage(int part, int page) override {
    // The lips are started again on each page, while the voice starts once. A line without a voice
    // moves no lips.
    if (!characterManager || voiceId.empty()) return;
    if (isLip) characterManager->StartAutoLipSync(id);
    if (part == 0 && page == 0) characterManager->PlayVoice(id, voiceId, cmdId);
  }

  std::string id;
  Shared<Data::Character::Data> charaData;
};
ROOM_DATE_COMMAND("text", Text)

/// One line that two characters speak together: the second mouths the first one's voice.
class Text2character : public Text {
 public:
  void SetCommand(const Command& cmd) override {
    Text::SetCommand(cmd);
    // This is the slot that a plain text row reads and drops as the face; here it holds the second
    // speaker.
    charaId2 = cmd.Arg(1);
  }

 protected:
  bool CloseWindow() override { return true; }
  // Closes after each part, even when a choice follows, unlike the other lines.
  bool ClosesWindow(bool /*bNextSelect*/) const override { return true; }
  void PlaySilentVoice() override {
    if (!characterManager) return;
    if (isLip) {
      characterManager->StartAutoLipSync(id);
      characterManager->StartAutoLipSync(charaId2);
    }
    characterManager->PlayVoice(id, voiceId, cmdId);
    characterManager->PlayVoiceNoSync(id, charaId2, cmdId);
  }
  void OnPage(int part, int page) override {
    // Unlike a plain text row, both mouths move even when the line has no voice.
    if (!characterManager) return;
    if (isLip) {
      characterManager->StartAutoLipSync(id);
      characterManager->StartAutoLipSync(charaId2);
    }
    if (part == 0 && page == 0 && !voiceId.empty()) {
      characterManager->PlayVoice(id, voiceId, cmdId);
      characterManager->PlayVoiceNoSync(id, charaId2, cmdId);
    }
  }

 private:
  std::string charaId2;
};
ROOM_DATE_COMMAND("text_2character", Text2character)

/// A line of no date character: a narrator, or the player in the call.
class Message : public LineBase {
 public:
  // Counted from 0. It is the slot where a text row has its voice too, after id, face, name, text
  // and a number.
  static constexpr int kVoiceSlot = 5;

  void SetCommand(const Command& cmd) override {
    name = ArgNext(cmd);
    // Exec has already replaced name by the time CloseWindow runs, so the comparison with the
    // script's rows needs the name as it was written.
    nameOrig = name;
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
    voiceId = cmd.Arg(kVoiceSlot) == kNoVoice ? "" : cmd.Arg(kVoiceSlot);
    cmdId = cmd.id;
  }

 protected:
  bool CloseWindow() override {
    ScriptData* script = Script();
    return !(script && script->IsSameChara("message", nameOrig));
  }
  void PlaySilentVoice() override {}
  void OnPage(int part, int page) override {
    if (part == 0 && page == 0 && !voiceId.empty()) main->PlayVoice(voiceId);
  }

 private:
  std::string nameOrig;
};
ROOM_DATE_COMMAND("message", Message)

class EndText : public Base {
 public:
  void SetCommand(const Command& /*cmd*/) override {}
  Step Exec() override {
    // Started on the host and not awaited: the script goes on while the window closes.
    if (main->Message) main->StartOnHost(main->Message->Out());
    co_return;
  }
};
ROOM_DATE_COMMAND("end_text", EndText)

class Stamp : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    image = ArgNext(cmd);
  }
  Step Exec() override {
    if (characterManager) co_await characterManager->Stamp(id, image);
  }

 private:
  std::string id;
  std::string image;
};
ROOM_DATE_COMMAND("stamp", Stamp)

}  // namespace

// Stands outside the unnamed namespace so that other sources can call it, while Text stays private
// to this one. The line comes from the registered text command without a SetCommand call. Should
// the list give another type or null, the cast yields null and the line is returned unchanged.
Ref<Base> MakePlayerLine(std::string choice) {
  const Ref<Base> line = CommandList::CreateInstance("text");
  if (auto* text = dynamic_cast<Text*>(line.get())) text->SetVideoSelectText(std::move(choice));
  return line;
}

}  // namespace TAVRO::RoomDate::Commands
