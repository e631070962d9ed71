// Characters on and off the stage, their places, faces, motions, voices and props.
#include <array>

#include "net/response_cache.h"
#include "room_date/chara/character_manager.h"
#include "room_date/commands/base.h"
#include "room_date/engine/main.h"
#include "room_date/room/ui_controller_base.h"
#include "scenario/script/script_args.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate::Commands {
namespace {

/// The booth backgrounds a character gets without one of its own, by how many are on stage.
constexpr std::array kDefaultBackgrounds = {"adv_bg_0004", "adv_bg_0007", "adv_bg_0011",
                                            "adv_bg_0013", "adv_bg_0014", "adv_bg_0015",
                                            "adv_bg_0016", "adv_bg_0017"};

/// The motion of a motion set: its second part after "/", or the whole.
std::string MotionOf(const std::string& set) {
  // "2/idle" gives "idle" and "idle" gives itself. This has to split as `CharaMotion` does, or the
  // pose taken ahead would belong to another motion than the one played.
  const std::vector<std::string> parts = Split(set, '/');
  return parts.size() >= 2 ? parts[1] : set;
}

/// The name a character's arrival and leaving are told by: the character's own. (The name by
/// which a character calls the player would announce the player as the one who joined.)
std::string NoticeName(int charaNo) {
  // An unknown number gives an empty name, which callers take as a sign to announce nobody.
  const auto master = Network::ResponseCache::GetMasterCharacterFromNo(charaNo);
  return master ? master->title : "";
}

// Brings a character on in two stages: `SetCommand` marks the record as in, then `Exec` waits for
// the manager to load and show the character, poses it for its coming motion and announces the
// arrival.
class CharaOn : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    if (roomDateData) roomDateData->character.GetOrCreate(id)->isIn = true;
  }
  Step Exec() override {
    const Ref<Main> engine = main;
    const Ref<CharacterManager> characters = characterManager;
    if (!characters) co_return;
    const auto record = roomDateData ? roomDateData->character.GetOrCreate(id) : nullptr;
    bool posed = false;
    // The callback poses the character as soon as the manager reports it loaded, before `On` has
    // finished. It writes to `posed` by reference, which holds because this step stays suspended,
    // with its locals alive, while `On` runs.
    co_await characters->On(id, record, {this, [this, &posed] {
                                           PoseAhead();
                                           posed = true;
                                         }});
    // Without the date's data the character comes on with no record: no first motion to look
    // ahead for and no roster number to announce.
    if (!engine || !characters || !record) co_return;
    // Covers an `On` that ended without calling back. Once the first motion is marked as ended,
    // the pose is left alone.
    if (!posed && !record->isFirstMotionEnd) PoseAhead();
    const std::string name = NoticeName(record->charaNo);
    if (!name.empty() && engine->uiController) {
      // Started on the host and not awaited, so the script goes on while the notice shows.
      engine->StartOnHost(engine->uiController->AddChara(record->charaNo, name));
    }
  }

 private:
  /// Poses the character in the first frame of the motion that follows, past props and motions.
  void PoseAhead() {
    ScriptData* script = Script();
    if (!script || !characterManager) return;
    // Looks from the row after the current one and only reads, so the script's progress does not
    // move. Reaching the end of the script ends the search, as `Get` then gives null.
    for (int at = script->Progress + 1; const Command* next = script->Get(at); ++at) {
      const std::string& name = next->commandName;
      if (name == "chara_motion") {
        // Another character's motion is passed over without ending the search, so several
        // characters can have their motions listed in a row after their arrival.
        if (next->Arg(0) == id && !next->Arg(1).empty()) {
          characterManager->PreMotion(id, MotionOf(next->Arg(1)));
        }
      } else if (name != "prob" && name != "prob_motion") {
        // Any other command ends the search: a motion behind a line of text, for example, is too
        // far off to pose for.
        return;
      }
    }
  }

  std::string id;
};
ROOM_DATE_COMMAND("chara_on", CharaOn)

class CharaOff : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    if (!roomDateData) return;
    if (IsEveryone()) {
      // The records are marked as out here, before `Exec` takes the models off the stage.
      for (const auto& record : roomDateData->character.All) record->isIn = false;
    } else if (const auto record = roomDateData->character.Get(id)) {
      record->isIn = false;
    }
  }
  Step Exec() override {
    const Ref<Main> engine = main;
    const Ref<CharacterManager> characters = characterManager;
    if (!characters) co_return;
    if (IsEveryone()) {
      // Everyone leaves together and no single departure is announced.
      co_await characters->OffAll(false);
      co_return;
    }
    co_await characters->Off(id);
    // The record is looked up, not created, so an id without one leaves with no notice.
    const auto record = engine && roomDateData ? roomDateData->character.Get(id) : nullptr;
    if (!record) co_return;
    const std::string name = NoticeName(record->charaNo);
    if (!name.empty() && engine->uiController) {
      engine->StartOnHost(engine->uiController->RemoveChara(record->charaNo, name));
    }
  }

 private:
  // A row with no id and a row with "0" both mean the whole cast.
  bool IsEveryone() const { return id.empty() || id == "0"; }
  std::string id;
};
ROOM_DATE_COMMAND("chara_off", CharaOff)

class CharaPos : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    pos = ArgNextInt(cmd, 0);
    std::string bgId = ArgNext(cmd);
    if (!roomDateData) return;
    const auto record = roomDateData->character.GetOrCreate(id);
    // An id that is a plain number is also the roster number: "12" sets `charaNo` to 12, the
    // number by which arrivals and departures find their name. Ids that begin with 'C' keep the
    // number their record already has.
    if (const auto number = Adv::ParseInt(id); number && !id.starts_with('C'))
      record->charaNo = *number;
    if (bgId.empty()) {
      const size_t count = roomDateData->character.All.size();
      // The count includes the record fetched just above, so it is at least 1 and the index cannot
      // drop below 0. Three records give index 2, "adv_bg_0011"; eight or more all give the last
      // entry.
      bgId = kDefaultBackgrounds[std::min(count, kDefaultBackgrounds.size()) - 1];
    }
    record->bgId = bgId;
    record->displayPos = pos;
  }
  Step Exec() override {
    // Only the place goes to the manager; the background stays in the record.
    if (characterManager) characterManager->Pos(id, pos);
    co_return;
  }

 private:
  std::string id;
  int pos = 0;
};
ROOM_DATE_COMMAND("chara_pos", CharaPos)

class CharaFace : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    face = ArgNextInt(cmd, 0);
    if (!roomDateData) return;
    // A face for an id without a record is not stored, though `Exec` still passes it to the
    // manager.
    if (const auto record = roomDateData->character.Get(id)) record->faicalId = face;
  }
  Step Exec() override {
    if (characterManager) characterManager->PlayFaceMotion(id, face);
    co_return;
  }

 private:
  std::string id;
  int face = 0;
};
ROOM_DATE_COMMAND("chara_face", CharaFace)

/// "2/idle" plays idle with face 2, "x/idle" leaves the face, "idle" alone sets face 0.
class CharaMotion : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    const std::vector<std::string> parts = Split(ArgNext(cmd), '/');
    if (parts.size() >= 2) {
      motion = parts[1];
      // A first part that is no number becomes -1, which `Exec` reads as leaving the face alone.
      // For "2/idle" the face is 2.
      face = Adv::ParseInt(parts[0]).value_or(-1);
    } else {
      motion = parts.empty() ? "" : parts[0];
    }
    if (!roomDateData || !characterManager) return;
    if (const auto record = roomDateData->character.Get(id)) {
      record->faicalId = face;
      record->motionName = motion;
    }
  }
  Step Exec() override {
    if (!characterManager || !roomDateData) co_return;
    characterManager->PlayMotion(id, motion);
    if (face >= 0) characterManager->PlayFaceMotion(id, face);
    if (main->syncAction) {
      // The waiting action is taken out and cleared before it is called, so it runs once and not
      // again with the next motion. `ProbMotion` leaves it here to start a prop together with this
      // motion.
      const Action<> synced = main->syncAction;
      main->syncAction = nullptr;
      synced();
    }
  }

 private:
  std::string id;
  std::string motion;
  int face = 0;
};
ROOM_DATE_COMMAND("chara_motion", CharaMotion)

class CharaChange : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id1 = ArgNext(cmd);
    id2 = ArgNext(cmd);
  }
  Step Exec() override {
    // Both ids go to the manager as they stand; no record is touched here.
    if (characterManager) characterManager->CharaChange(id1, id2);
    co_return;
  }

 private:
  std::string id1;
  std::string id2;
};
ROOM_DATE_COMMAND("chara_change", CharaChange)

class LipSync : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    speaker = ArgNext(cmd);
    // The first empty argument ends the list, so targets must follow one another without a gap.
    for (std::string target = ArgNext(cmd); !target.empty(); target = ArgNext(cmd)) {
      targets.push_back(target);
    }
    ScriptData* script = Script();
    const Command* before = script ? script->PrevCommand() : nullptr;
    // The lip movement belongs to the line of text just before this row, so that row's id goes
    // with the voice. After any other command the id stays 0.
    if (before && (before->commandName == "text" || before->commandName == "text_2character")) {
      voiceCmdId = before->id;
    }
  }
  Step Exec() override {
    if (!characterManager) co_return;
    for (const std::string& target : targets) {
      characterManager->StartAutoLipSync(target);
      characterManager->PlayVoiceNoSync(speaker, target, voiceCmdId);
    }
  }

 private:
  std::string speaker;
  std::vector<std::string> targets;
  int voiceCmdId = 0;
};
ROOM_DATE_COMMAND("lip_sync", LipSync)

class LipSyncNoLink : public Base {
 public:
  static constexpr int kIdSlots = 6;

  void SetCommand(const Command& cmd) override {
    // The six id slots are always read, even when empty, so that the voice is found in the seventh
    // argument. Empty slots are not kept: ids in slots 1 and 3 give a list of two.
    for (int slot = 0; slot < kIdSlots; ++slot) {
      if (std::string id = ArgNext(cmd); !id.empty()) ids.push_back(id);
    }
    voice = ArgNext(cmd);
    // "0" stands for no voice: nothing new is started, but the lips of all listed characters are
    // still set going.
    if (voice == "0") voice.clear();
    voiceCmdId = cmd.id;
  }
  Step Exec() override {
    if (!characterManager || ids.empty()) co_return;
    const std::string& first = ids.front();
    if (!voice.empty()) characterManager->PlayVoice(first, voice, voiceCmdId);
    for (const std::string& id : ids) {
      // The first id is the speaker and the others follow its voice. The test keeps the speaker
      // from following itself, also when its id is listed twice.
      if (id != first) characterManager->PlayVoiceNoSync(first, id, voiceCmdId);
      characterManager->StartLipSyncNoLink(id);
    }
  }

 private:
  std::vector<std::string> ids;
  std::string voice;
  int voiceCmdId = 0;
};
ROOM_DATE_COMMAND("lip_sync_no_link", LipSyncNoLink)

class ProbMotion : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    motion = ArgNext(cmd);
    if (roomDateData) roomDateData->prob.SetMotion(id, motion);
  }
  Step Exec() override {
    if (!characterManager) co_return;
    ScriptData* script = Script();
    const Command* next = script ? script->NextCommand() : nullptr;
    if (next && next->commandName == "chara_motion") {
      // When a character's motion comes next, the prop's motion is held back for that command to
      // start, so both begin in the same step. The id and motion are copied into the action, which
      // may outlast this command.
      main->syncAction = {characterManager, [manager = characterManager, id = id, motion = motion] {
                            manager->ProbMotion(id, motion);
                          }};
    } else {
      characterManager->ProbMotion(id, motion);
    }
  }

 private:
  std::string id;
  std::string motion;
};
ROOM_DATE_COMMAND("prob_motion", ProbMotion)

class WaitMotion : public Base {
 public:
  void SetCommand(const Command& cmd) override { id = ArgNext(cmd); }
  Step Exec() override {
    const Ref<CharacterManager> characters = characterManager;
    if (!characters) co_return;
    // One frame passes before the first look, even when no motion is running. `WaitVoice` has no
    // such frame and can end at once.
    co_await NextFrame();
    while (characters && characters->IsMotion(id)) co_await NextFrame();
  }

 private:
  std::string id;
};
ROOM_DATE_COMMAND("wait_motion", WaitMotion)

class WaitVoice : public Base {
 public:
  void SetCommand(const Command& cmd) override { id = ArgNext(cmd); }
  Step Exec() override {
    // The manager is tested on every pass, so the wait also ends if there is none.
    const Ref<CharacterManager> characters = characterManager;
    while (characters && characters->IsVoice(id)) co_await NextFrame();
  }

 private:
  std::string id;
};
ROOM_DATE_COMMAND("wait_voice", WaitVoice)

}  // namespace
}  // namespace TAVRO::RoomDate::Commands
