// The score of the play with its rank gauge, and the song's progress with its boss marks.
#pragma once

#include <array>
#include <optional>

#include "core/prelude.h"
#include "engine/audio/cue_source.h"

namespace engine {
class Animation;
class Image;
class ParticleSystem;
class RawImage;
class Slider;
class Text;
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame {
class MusicScoreSO;
}  // namespace TAVRO::RhythmGame

namespace TAVRO::RhythmGame::UI {

/// A mark on the progress bar that lights up once the song has passed it.
class ScoreGaugePointUI : public Component {
 public:
  std::string InitBeforeChangedColor = "#42a8ff";
  std::string InitAfterChangedColor = "#ffc600";

  void Initialize(float rate);
  void ChangeColor();
  float Rate() const;

 private:
  Ref<Slider> sliderPoint;
  Ref<Image> imageColor;
  FIELDS(ScoreGaugePointUI, InitBeforeChangedColor, InitAfterChangedColor, sliderPoint, imageColor)

  Color initColor{0, 0, 0, 0};
  Color changedColor{0, 0, 0, 0};
};

class ScoreGaugeUI : public Component {
 public:
  NESTED_ENUM(Rank, D = 0, C, B, A, S, NUM)
  static constexpr int cDIGIT_MAX = 10;

  /// No music, nothing scored, the gauge empty.
  void Init();
  /// The music to follow and its length in milliseconds.
  void Init(const CuePlayback& playback, int64_t length);
  void BGMInfo(const CuePlayback& playback) { m_playBGM = playback; }
  /// The rank thresholds of the chart and its marks on the song.
  void SetScore(const MusicScoreSO& master, int64_t bgmLength);
  /// The score to count up to.
  void SetScore(int value) { m_scoreTarget = value; }
  int GetScore() const { return m_score; }
  Rank GetRank(int value) const;
  void SetRank(int prevScore, int nextScore);
  void SetScoreText();
  const std::array<int, 5>& Thresholds() const { return m_rankThreshold; }
  float Progress() const;

  /// The score the gauge counts up to.
  int m_scoreTarget = 0;
  /// The score shown.
  int m_score = 0;

 protected:
  void Update() override;

 private:
  void ShowRankImage(int rank);

  Array<Ref<Slider>> m_rankSlider;
  OptionalRef<Animation> m_rankSAnim;
  Ref<ParticleSystem> m_rankupEffect;
  OptionalRef<RawImage> m_rankImage;
  Array<Ref<Texture>> m_rankImageList;
  Ref<Slider> m_progressSlider;
  Array<Ref<Text>> m_scoreText;
  Array<Ref<ScoreGaugePointUI>> m_gaugePointList;
  FIELDS(ScoreGaugeUI, m_rankSlider, m_rankSAnim, m_rankupEffect, m_rankImage, m_rankImageList,
         m_progressSlider, m_scoreText, m_gaugePointList)

  std::array<int, 5> m_rankThreshold{};
  /// The music the progress bar follows, once it plays.
  std::optional<CuePlayback> m_playBGM;
  int64_t m_bgmLength = 0;
  int m_perfectScore = 0;
};

}  // namespace TAVRO::RhythmGame::UI
