// The rows that put characters on the stage and change how they look.
#include "core/extensions/string_extension.h"
#include "scenario/commands/base.h"
#include "scenario/script/script_args.h"
#include "scenario/script_runner.h"
#include "scenario/stage/character_aura.h"
#include "scenario/stage/character_manager.h"

namespace TAVRO::Adv::Commands {
namespace {

using CharaData = Data::Character::Data;

/// An id made of digits is the character's number.
void ApplyNumberRule(CharaData& data) {
  // The id "12" gives charaNo 12. An id that is no number leaves charaNo alone, so a number given
  // by set_custom_chara survives later rows for that id.
  if (const auto number = ParseInt(data.id)) data.charaNo = *number;
}

class CharaOn : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    // Get, unlike GetOrCreate, may find no one. The row then changes nothing, and Exec skips the
    // stage as well.
    data = chapterData->character.Get(id);
    if (data) data->isIn = true;
  }
  Step Exec() override {
    if (data && characterManager) co_await characterManager->On(id, data);
  }

 private:
  std::string id;
  Shared<CharaData> data;
};
ADV_COMMAND("chara_on", CharaOn)

class CharaOff : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    // A missing id and "0" both mean everyone, so "0" cannot serve as the id of a single character
    // here.
    all = id.empty() || id == "0";
    for (const auto& data : chapterData->character.datas) {
      // Only the mark is cleared. The entry keeps its face, colour and slot, and a later chara_on
      // passes that same entry to the stage.
      if (all || data->id == id) data->isIn = false;
    }
  }
  Step Exec() override {
    if (!characterManager) co_return;
    if (all) {
      co_await characterManager->OffAll(false);
    } else {
      co_await characterManager->Off(id);
    }
  }

 private:
  std::string id;
  bool all = false;
};
ADV_COMMAND("chara_off", CharaOff)

class CharaFace : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    face = ArgNext(cmd);
    if (const auto data = chapterData->character.Get(id)) data->faceMotionName = face;
  }
  Step Exec() override {
    // Sends the face alone. The gesture, posture and arm stored by an earlier chara_motion stay in
    // the data, though they are not sent from here.
    if (characterManager) characterManager->PlayMotion(id, face, "", "", "");
    co_return;
  }

 private:
  std::string id;
  std::string face;
};
ADV_COMMAND("chara_face", CharaFace)

class CharaMotion : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    // One argument holds up to four parts in the order face, gesture, posture, arm. "smile/wave"
    // stores face "smile" and gesture "wave", and empties posture and arm rather than keeping
    // their old values.
    const std::vector<std::string> parts = Split(ArgNext(cmd), '/');
    data = chapterData->character.Get(id);
    // Without a stage manager not even the stored names change, whereas chara_face stores its face
    // either way.
    if (!data || !characterManager) return;
    const auto part = [&](size_t i) { return i < parts.size() ? parts[i] : ""; };
    data->faceMotionName = part(0);
    data->gestureMotionName = part(1);
    data->postureMotionName = part(2);
    data->arm = part(3);
  }
  /// Before a line of text, the line plays the motion when it starts.
  Step Exec() override {
    ScriptData* script = Script();
    const Command* next = script ? script->NextCommand() : nullptr;
    // Playing here too would start the motion twice. Only a "text" row directly after this one
    // counts; with any other row between them, the motion plays now.
    if (!data || !characterManager || (next && next->commandName == "text")) co_return;
    characterManager->PlayMotion(id, data->faceMotionName, data->gestureMotionName,
                                 data->postureMotionName, data->arm);
  }

 private:
  std::string id;
  Shared<CharaData> data;
};
ADV_COMMAND("chara_motion", CharaMotion)

class CharaPos : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    // Creates the entry if need be, so a position can be given before chara_on, which does nothing
    // for an id without an entry. The slot is only recorded here; the aura rows read it too.
    const auto data = chapterData->character.GetOrCreate(ArgNext(cmd));
    ApplyNumberRule(*data);
    data->displayPos = static_cast<CharaDisplayPos>(ArgNextInt(cmd, 0));
  }
  Step Exec() override { co_return; }
};
ADV_COMMAND("chara_pos", CharaPos)

class CharaColor : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    const auto data = chapterData->character.GetOrCreate(id);
    ApplyNumberRule(*data);
    const std::string text = ArgNext(cmd);
    // Text of six characters or more is parsed as a colour. Anything shorter, such as a missing
    // argument or "none", gives black with zero alpha, which is stored and sent like any other
    // colour.
    color = text.size() > 5 ? StringExtension::ParseColor(text, 0) : Color(0, 0, 0, 0);
    data->color = color;
  }
  Step Exec() override {
    if (characterManager) characterManager->SetColor(id, color);
    co_return;
  }

 private:
  std::string id;
  Color color;
};
ADV_COMMAND("chara_color", CharaColor)

/// Higher depths stand in front, as the later of the slot's children.
class SetCharaDepth : public Base {
 public:
  static constexpr float kDepthStep = -2;

  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    const auto data = chapterData->character.GetOrCreate(id);
    ApplyNumberRule(*data);
    // The sign flips: depth 3 is stored as 3 * -2 = -6, so a higher depth means a lower posZ.
    data->posZ = static_cast<float>(ArgNextInt(cmd, 0)) * kDepthStep;
  }
  Step Exec() override {
    // Counts on the entry that SetCommand made, as the result of Get is used without a check.
    if (characterManager) characterManager->SetPosZ(id, chapterData->character.Get(id)->posZ);
    co_return;
  }

 private:
  std::string id;
};
ADV_COMMAND("set_chara_depth", SetCharaDepth)

class SetCustomChara : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    const auto data = chapterData->character.GetOrCreate(ArgNext(cmd));
    // The number is written even when the argument is missing, as 0, but a body is taken only
    // above 0. With 12 and 0 the character gets charaNo 12 and keeps its body.
    data->charaNo = ArgNextInt(cmd, 0);
    if (const int body = ArgNextInt(cmd, 0); body > 0) data->bodyId = body;
  }
  Step Exec() override { co_return; }
};
ADV_COMMAND("set_custom_chara", SetCustomChara)

class CharaEffect : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    feelingType = static_cast<FeelingType>(ArgNextInt(cmd, 0));
  }
  Step Exec() override {
    // The emoticon goes straight to the stage and leaves no trace in the chapter data, unlike a
    // face or a colour.
    if (characterManager) characterManager->SetEmoticon(id, feelingType);
    co_return;
  }

 private:
  std::string id;
  FeelingType feelingType = FeelingType::None;
};
ADV_COMMAND("chara_effect", CharaEffect)

/// Auras stand at the slot where the character stands when the row runs, and stay there.
class CharaAuraOn : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    auraType = ArgNextInt(cmd, 0);
  }
  Step Exec() override {
    const auto data = chapterData->character.Get(id);
    if (data && main->CharaAura) {
      main->CharaAura->CreateAura(data->displayPos, static_cast<CharaAuraType>(auraType));
    }
    co_return;
  }

 private:
  std::string id;
  int auraType = 0;
};
ADV_COMMAND("chara_aura_on", CharaAuraOn)

class CharaAuraOff : public Base {
 public:
  void SetCommand(const Command& cmd) override { id = ArgNext(cmd); }
  Step Exec() override {
    const auto data = chapterData->character.Get(id);
    // The slot is read now, not remembered from chara_aura_on. To remove an aura, run this row
    // before a chara_pos that moves the character: after a move from slot 1 to slot 2, it asks for
    // the aura of slot 2.
    if (data && main->CharaAura) main->CharaAura->RemoveAura(data->displayPos);
    co_return;
  }

 private:
  std::string id;
};
ADV_COMMAND("chara_aura_off", CharaAuraOff)

}  // namespace
}  // namespace TAVRO::Adv::Commands
