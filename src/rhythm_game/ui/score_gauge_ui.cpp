#include "rhythm_game/ui/score_gauge_ui.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "rhythm_game/music_score/music_score_so.h"
#include "rhythm_game/music_score_util.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(ScoreGaugePointUI)
COMPONENT(ScoreGaugeUI)

namespace {

constexpr float kCountRate = 0.2f;
constexpr const char* kScoreColour = "#FF22ED";
/// The share of the all-perfect score at which C, B, A and S begin.
constexpr std::array<float, 4> kRankRates = {0.6f, 0.7f, 0.8f, 0.9f};

using NotesType = MusicScoreSO::NotesType;

bool IsMarked(int code, bool bigBoss) {
  return code == ToInt(NotesType::ChangePlayerCharacter_Old) ||
         (bigBoss && code == ToInt(NotesType::BossEntering));
}

}  // namespace

// --- The marks ---

void ScoreGaugePointUI::Initialize(float rate) {
  // A colour that does not read stays clear, as the mark then should not show.
  initColor = Color(0, 0, 0, 0);
  changedColor = Color(0, 0, 0, 0);
  TryParseHtmlColor(InitBeforeChangedColor, initColor);
  TryParseHtmlColor(InitAfterChangedColor, changedColor);
  sliderPoint->SetValueWithoutNotify(rate);
  imageColor->color = initColor;
}

void ScoreGaugePointUI::ChangeColor() { imageColor->color = changedColor; }

float ScoreGaugePointUI::Rate() const { return sliderPoint->value(); }

// --- The gauge ---

void ScoreGaugeUI::Init() {
  m_playBGM.reset();
  m_progressSlider->SetValueWithoutNotify(0);
  m_bgmLength = 0;
  m_scoreTarget = 0;
  m_score = 0;
  SetScoreText();
  for (const Ref<Slider>& slider : m_rankSlider) slider->SetValueWithoutNotify(0);
  if (m_rankSAnim) {
    m_rankSAnim->Stop();
    m_rankSAnim->Rewind();
  }
  ShowRankImage(0);
}

void ScoreGaugeUI::Init(const CuePlayback& playback, int64_t length) {
  BGMInfo(playback);
  m_bgmLength = length;
  m_progressSlider->SetValueWithoutNotify(0);
  m_scoreTarget = 0;
  m_score = 0;
  SetScoreText();
  SetRank(0, 0);
}

void ScoreGaugeUI::SetScore(const MusicScoreSO& master, int64_t bgmLength) {
  m_bgmLength = bgmLength;
  m_perfectScore = MusicScoreUtil::CalcAllPerfectScore(master);
  for (size_t i = 0; i < kRankRates.size(); ++i)
    m_rankThreshold[i] =
        static_cast<int>(std::floor(static_cast<float>(m_perfectScore) * kRankRates[i]));
  m_rankThreshold.back() = m_perfectScore;
  int from = 0;
  for (int i = 0; i < m_rankSlider.size(); ++i) {
    const int to = static_cast<size_t>(i) < m_rankThreshold.size() ? m_rankThreshold[i] : from;
    m_rankSlider[i]->minValue = static_cast<float>(from);
    m_rankSlider[i]->maxValue = static_cast<float>(to);
    from = to;
  }
  ShowRankImage(0);
  m_rankupEffect->Stop();
  if (m_gaugePointList.empty()) return;
  m_gaugePointList[0]->gameObject()->SetActive(true);
  m_gaugePointList[0]->Initialize(0);
  // A mark's place is its time over the song's length. A song of no length places none: its
  // division would put every mark past the bar's end, all lit by the first frame.
  int next = 1;
  const bool bigBoss = master.IsBigBoss();
  for (const MusicScoreSO::Param& row : master.paramList) {
    if (next >= m_gaugePointList.size() || bgmLength <= 0) break;
    if (!IsMarked(row.topLaneNotesType, bigBoss) && !IsMarked(row.bottomLaneNotesType, bigBoss))
      continue;
    m_gaugePointList[next]->gameObject()->SetActive(true);
    m_gaugePointList[next]->Initialize(static_cast<float>(row.msec) /
                                       static_cast<float>(bgmLength));
    ++next;
  }
  for (; next < m_gaugePointList.size(); ++next)
    m_gaugePointList[next]->gameObject()->SetActive(false);
}

ScoreGaugeUI::Rank ScoreGaugeUI::GetRank(int value) const {
  // Without an all-perfect score every border is 0, and every score would rank S: the emblem,
  // which starts on D and changes only with the rank, would stay on D however the play went.
  // Nothing scored ranks D here, as the result ranks it, so the first points bring the S.
  if (m_perfectScore <= 0 && value <= 0) return Rank::D;
  for (size_t i = 0; i < m_rankThreshold.size(); ++i) {
    if (value < m_rankThreshold[i]) return static_cast<Rank>(i);
  }
  return Rank::S;
}

void ScoreGaugeUI::SetRank(int prevScore, int nextScore) {
  for (const Ref<Slider>& slider : m_rankSlider)
    slider->SetValueWithoutNotify(static_cast<float>(nextScore));
  const Rank before = GetRank(prevScore);
  const Rank after = GetRank(nextScore);
  if (before == after) return;
  m_rankupEffect->Play();
  ShowRankImage(ToInt(after));
  if (after == Rank::S && m_rankSAnim) m_rankSAnim->Play();
}

void ScoreGaugeUI::ShowRankImage(int rank) {
  if (m_rankImage && rank < m_rankImageList.size()) m_rankImage->texture = m_rankImageList[rank];
}

void ScoreGaugeUI::SetScoreText() {
  const std::string digits = fmt::format("{}", m_score);
  const int length = static_cast<int>(digits.size());
  const std::string padded = fmt::format("{:0>{}}", digits, cDIGIT_MAX);
  std::string coloured;
  if (m_score == 0) {
    coloured = padded;
  } else if (length >= cDIGIT_MAX) {
    coloured = fmt::format("<color={}>{}</color>", kScoreColour, m_score);
  } else {
    coloured = fmt::format("{}<color={}>{}</color>", std::string(cDIGIT_MAX - length, '0'),
                           kScoreColour, m_score);
  }
  if (m_scoreText.size() > 0) m_scoreText[0]->text = padded;
  if (m_scoreText.size() > 1) m_scoreText[1]->text = coloured;
}

float ScoreGaugeUI::Progress() const { return m_progressSlider->value(); }

void ScoreGaugeUI::Update() {
  if (m_playBGM) {
    const bool removed = m_playBGM->status() == CuePlayback::Status::Removed;
    // Once the song is gone the bar is full. Before its length is known the bar stays at 0: the
    // division by nothing would pin it to its end and light every mark at once.
    const float progress = removed           ? 1.0f
                           : m_bgmLength > 0 ? static_cast<float>(m_playBGM->GetTime()) /
                                                   static_cast<float>(m_bgmLength)
                                             : 0.0f;
    const float before = m_progressSlider->value();
    for (const Ref<ScoreGaugePointUI>& point : m_gaugePointList) {
      if (point->gameObject()->activeSelf() && before <= point->Rate() && point->Rate() <= progress)
        point->ChangeColor();
    }
    m_progressSlider->SetValueWithoutNotify(progress);
  }
  if (m_scoreTarget != m_score) {
    const int before = m_score;
    const float next = std::floor(
        Lerp(static_cast<float>(m_score), static_cast<float>(m_scoreTarget), kCountRate) + 1);
    m_score = std::clamp(static_cast<int>(next), 0, m_scoreTarget);
    SetScoreText();
    SetRank(before, m_score);
  }
}

}  // namespace TAVRO::RhythmGame::UI
