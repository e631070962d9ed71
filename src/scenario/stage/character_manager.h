#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/emote/emote_player.h"
#include "core/behaviour/behaviour_base.h"
#include "core/ui/ui_base.h"
#include "core/util/lru_cache.h"
#include "scenario/data/chapter.h"
#include "scenario/stage/feeling_effect.h"

namespace TAVRO::Adv {

/// One character on the stage: a puppet in a slot that fades in and out, changes its face and
/// pose, and moves its mouth with the voice of its lines.
class Character : public UIBase {
 public:
  static constexpr float FadeTime = 0.25f;
  /// The stage's own idle loop; the puppet library's default idle is another label.
  static constexpr std::string_view DefaultWaitMotion = "待機ループ00";
  static constexpr std::string_view DefaultArmMotion = "腕切替_default";

  void Init(Shared<Data::Character::Data> data);
  bool IsIn() const { return bIn; }
  const Ref<OrbisUtil::Emote::EmotePlayer>& Emote() const { return emotePlayer; }
  CharaDisplayPos CurrentPos = CharaDisplayPos::Invalid;
  Shared<Data::Character::Data> CharaData;

  /// The character number whose puppet is loaded; 0 before the first load.
  int LoadedCharaId() const { return currentCharaId; }
  bool IsNeedload(int charaId, int bodyType) const {
    return charaId != currentCharaId || bodyType != currentBodyType;
  }
  /// Loads the puppet of that character and body, unless it is loaded, and plays its motions.
  Step Load(int charaId, int bodyType);
  Step In(bool bImmediate);
  Step Out(bool bImmediate);
  void PlayMotion(const std::string& face, const std::string& gesture, const std::string& posture,
                  const std::string& arm);
  void SetColor(Color color);
  /// The puppet's depth in its slot, kept in its record.
  void SetZ(float z);
  /// Moves the mouth for one line, on `host`: with the voice while it plays, and on its own until
  /// the line has been typed out.
  void StartLipSync(const std::string& voiceId, const Ref<BehaviourBase>& host);
  void StopLipSync();
  void MessageFinished() { bMessageFinished = true; }
  void AutoLipSynch(bool on);
  /// Pops the mark of a feeling over the head, and its glow behind the puppet. Earlier marks
  /// stay until they have played out or the character leaves.
  void SetEmoticon(FeelingType feelingType);
  void DestroyEffects();
  /// Releases the bundle of the puppet loaded.
  void UnloadAsset();
  /// The idle loop and the default arms.
  void PlayDefaultMotion();

 private:
  Ref<GameObject> MakeEffect(const Ref<GameObject>& prefab, FeelingType feelingType);
  Step LipSyncCheck(std::string voiceId);

  OptionalRef<GameObject> feelingEffectFrontPrefab;
  OptionalRef<GameObject> feelingEffectBehindPrefab;
  Ref<OrbisUtil::Emote::EmotePlayer> emotePlayer;
  OptionalRef<OrbisUtil::Emote::LipSyncControl> lipSynchControl;
  /// The last tint given, at the puppet's alpha.
  Color currentColor = Color::White();
  std::vector<Ref<GameObject>> currentEffects;
  Coroutine coLipSync;
  bool bMessageFinished = false;
  bool bIn = false;
  int currentCharaId = 0;
  int currentBodyType = 0;
  FIELDS(Character, feelingEffectFrontPrefab, feelingEffectBehindPrefab, emotePlayer,
         lipSynchControl)
};

/// The characters of a play by script id, in the order they first came on, and the four slots.
class CharacterManager : public BehaviourBase {
 public:
  /// Makes or refreshes the character without showing it.
  Step Load(std::string id, Shared<Data::Character::Data> data);
  /// Shows it, first sending off whoever it cannot stand with: only a Left and a Right character
  /// stand together.
  Step On(std::string id, Shared<Data::Character::Data> data);
  Step Off(std::string id);
  Step OffAll(bool bImmediate);
  void PlayMotion(const std::string& id, const std::string& face, const std::string& gesture,
                  const std::string& posture, const std::string& arm);
  void SetColor(const std::string& id, Color color);
  /// Lower values stand in front.
  void SetPosZ(const std::string& id, float z);
  void SetEmoticon(const std::string& id, FeelingType feelingType);
  void StartAutoLipSync(const std::string& id, const std::string& voiceId);
  void MessageFinished(const std::string& id);
  void RemoveAll();
  /// The character of that id; empty when there is none.
  Ref<Character> Get(const std::string& id) const;
  std::vector<Ref<Character>> GetAll() const;
  /// The slot objects, by position.
  const std::vector<Ref<Transform>>& TransCharaPoses() const { return charaPoses; }

  /// The play's step host: puppet loads and lip sync run on it and outlive the row that started
  /// them. Outside a play the manager itself runs them.
  Ref<BehaviourBase> stepHost;

 protected:
  void Awake() override;

 private:
  static constexpr int kCachedCharacters = 4;

  Ref<BehaviourBase> Host();
  /// Takes the character of an id that the cache has let go off the stage, with its puppet.
  void Evict(const std::string& id);
  /// Orders the characters of that slot by depth, the nearest drawn last.
  void SortSlot(const Ref<Transform>& slot);

  Ref<GameObject> emotePlayerPrefab;
  std::vector<Ref<Transform>> charaPoses;
  /// In the order the characters first came on.
  std::vector<std::pair<std::string, Ref<Character>>> characterObjs;
  /// The ids entered most recently, the latest first.
  OrbisUtil::LRUCache<std::string> lruCache{kCachedCharacters};
  FIELDS(CharacterManager, emotePlayerPrefab, charaPoses)
};

}  // namespace TAVRO::Adv
