#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Animation;
class Graphic;
class Outline;
class ParticleSystem;
class Shadow;
class Text;
class TreeCopy;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// The mark of one judgement over its lane. Pooled: it is free again once its animation ends.
class TimingEffectUI : public Component {
 public:
  /// Without `sparks` the mark throws none this time, and its sparks are neither updated nor
  /// drawn. With `first`, a mark of the same template started in this frame the same way, which
  /// stands, moves and fades exactly as this one does, the mark is drawn as a copy of it. Where
  /// neither throws sparks and both stand in one place, a free mark stands in for `first` while
  /// that one shows: its parts stay hidden and its clips held, and it is drawn as a copy of the
  /// first's whole tree, posed by the first's clips; it ends with the first, or plays on alone
  /// from where the first stands when that one is hidden sooner. Otherwise it is drawn as
  /// DrawAsCopyOf draws it.
  void Init(bool isFinish, bool isMultiTap, bool sparks = true,
            const OptionalRef<TimingEffectUI>& first = {});
  /// Does now what its first showing would do beyond later ones, hidden: binds its clips to its
  /// parts in each of its looks, puts its word in the player's language and lays it out, and
  /// gives it the copy it stands in with.
  void Prepare();
  /// Its sparks are still flying.
  bool SparksAlive() const;
  /// How long the mark shows once started, in seconds: it is free again after that.
  float ShowSeconds() const;
  /// Draws each graphic of the mark but its sparks as a copy of the other's; none draws it itself.
  /// A mark that stands in for another plays on alone from where the other stands.
  void DrawAsCopyOf(const OptionalRef<TimingEffectUI>& other);
  /// Ends the mark at once, which frees it.
  void Hide();
  /// The mark it stands in for, if any.
  const TimingEffectUI* standsInFor() const { return first_.get(); }
  bool isInitialized() const { return isInitialized_; }

 protected:
  /// Clips move between Update and LateUpdate: looked at here, a mark whose clip ended this frame
  /// leaves before it is drawn. Looked at in Update, it was drawn and updated once more and held
  /// back from the next judgements, so a dense chart's pool grew by a frame's worth of marks.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Animation> animationMain;
  OptionalRef<Animation> animationHitNormal;
  OptionalRef<Animation> animationHitFinish;
  OptionalRef<Animation> animationMultiHit;
  /// Sparks that burst each time the mark shows (they play as it is enabled).
  Ref<ParticleSystem> particle;
  FIELDS(TimingEffectUI, animationMain, animationHitNormal, animationHitFinish, animationMultiHit,
         particle)

  /// The mark's graphics in tree order, gathered once: the template gives every mark the same
  /// ones, and gathering them for each judgement walked the trees of two marks.
  const std::vector<Ref<Graphic>>& Graphics();
  /// The clip players, in the same order on every mark; those the layout leaves out are null.
  std::array<Animation*, 4> ClipPlayers() const;
  TreeCopy& Copy();
  /// Whether the mark can stand in for `other`: see Init.
  bool CanStandInFor(TimingEffectUI& other);
  /// Plays on from where its first stands in its clips, posed as it is.
  void StandAlone();
  /// Draws itself again, as it stood when it began to stand in.
  void LeaveFirst();
  /// Its ring, word and sparks, as the look it was shown with has them.
  void ShowParts(bool shown);
  /// Its stand-ins end with it when its clip has ended, and otherwise stand alone.
  void ReleaseStandIns();

  bool isInitialized_ = false;
  bool isFinish_ = false;
  bool isMultiTap_ = false;
  std::optional<std::vector<Ref<Graphic>>> graphics_;
  OptionalRef<TreeCopy> copy_;
  /// The mark it stands in for, and the marks that stand in for it.
  OptionalRef<TimingEffectUI> first_;
  std::vector<Ref<TimingEffectUI>> standIns_;
};

/// A number that floats up from a lane: damage, healing or points. Pooled like the marks.
class TextEffectUI : public Component {
 public:
  /// `type` is an `EffectUIManager::TextEffectType`: damage shows "-n", score and life "+n".
  void Init(int value, int type);
  void Init(const std::string& str);
  bool isInitialized() const { return isInitialized_; }

 protected:
  void Update() override;

 private:
  Ref<Animation> animationMain;
  Array<Ref<Text>> textNumber;
  /// The number's edge and drop shadow, as its layout gives them.
  OptionalRef<Outline> outline;
  OptionalRef<Shadow> shadow;
  FIELDS(TextEffectUI, animationMain, textNumber, outline, shadow)

  bool isInitialized_ = false;
};

}  // namespace TAVRO::RhythmGame::UI
