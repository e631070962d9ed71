/*
 * Makes a row of bars whose heights follow the current background music. Start counts how many
 * bars fit, picks the table of centre frequencies nearest to that count, maps each bar to a slot
 * in it and clones the template. From then on Update reads one spectrum a frame and turns the peak
 * of each bar's band into a height. The bar index is the shared key of objs, freqDatas and
 * beforeLevels, so the slots must be laid out for the same count as the bars made.
 */
#include "vestaire/ui/bg/spectrum_back_ground.h"

#include <cmath>
#include <cstdlib>

#include "content/sound/sound_manager.h"
#include "engine/audio/mixer.h"
#include "engine/base/random.h"
#include "engine/scene/instantiate.h"

namespace TAVRO::SceneVestaire::UI::BG {
namespace {

/// The centre frequencies of each table, in Hz.
const SpectrumBackGround::BandTables kMiddleFrequencies = {{
    {125, 500, 1000, 2000},
    {250, 400, 600, 800},
    {63, 125, 500, 1000, 2000, 4000, 6000, 8000},
    {31.5f, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000},
    {25,  31.5f, 40,  50,   63,   80,   100,  125,  160,  200,  250,  315,  400,
     500, 630,   800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000},
    {12.5f, 16,   20,   25,   31.5f, 40,   50,   63,    80,    100,   125,
     160,   200,  250,  315,  400,   500,  630,  800,   1000,  1250,  1600,
     2000,  2500, 3150, 4000, 5000,  6300, 8000, 10000, 12500, 16000, 20000},
}};

}  // namespace

COMPONENT(SpectrumBackGround)

const SpectrumBackGround::BandTables& SpectrumBackGround::DefaultBandTables() {
  return kMiddleFrequencies;
}

void SpectrumBackGround::Start() {
  UIBase::Start();
  CreateObject();
}

SpectrumBackGround::BandType SpectrumBackGround::ChooseBandType(int create_obj_num,
                                                                const BandTables& tables) {
  // Holds the tables tied at the smallest distance so far; a closer one empties it first. With the
  // default tables, 9 bars are one away from both the 8 and the 10 value table, so either may be
  // picked, while 4 bars return at once with the first table of that length.
  std::vector<int> nearest;
  int best = std::numeric_limits<int>::max();
  const int count = std::min(static_cast<int>(tables.size()), kBandTables);
  for (int table = 0; table < count; ++table) {
    const int length = static_cast<int>(tables[static_cast<size_t>(table)].size());
    if (length == create_obj_num) return static_cast<BandType>(table);
    const int distance = std::abs(create_obj_num - length);
    if (distance < best) {
      best = distance;
      nearest.clear();
    }
    if (distance == best) nearest.push_back(table);
  }
  if (nearest.empty()) return BandType::TwentySixBand;
  const int pick = engine::Random::Range(0, static_cast<int>(nearest.size()));
  return static_cast<BandType>(nearest[static_cast<size_t>(pick)]);
}

int SpectrumBackGround::SlotOf(int index, int count, int length) {
  if (count <= 0 || length <= 0) return 0;
  // Spreads the bars over the table: bar 10 of 20 with 26 values gives 10 / 20 * 25 = 12.5, cut to
  // slot 12.
  const float exact =
      static_cast<float>(index) / static_cast<float>(count) * static_cast<float>(length - 1);
  return std::clamp(static_cast<int>(exact), 0, length - 1);
}

int SpectrumBackGround::FrequencyToSpectrumIndex(float f) {
  // The spectrum spans 0 Hz to half the output rate, hence the factor 2: a quarter of the rate
  // lands on 2048, and half of it would give 4096, which the clamp brings back to 4095.
  const float index = f / static_cast<float>(engine::Mixer::kOutputRate) * 2 * spectrumSize;
  return std::clamp(static_cast<int>(std::floor(index)), 0, spectrumSize - 1);
}

float SpectrumBackGround::Ease(float peak, float before, float sensibility, float deltaTime) {
  // The exponential keeps the easing independent of the frame rate: with a steady peak, two half
  // steps end where one full step does. At sensibility 8, 0.125 s from 0 towards 1 gives 1 - e^-1,
  // about 0.63.
  const float falloff = std::exp(-sensibility * deltaTime);
  return peak - falloff * (peak - before);
}

int SpectrumBackGround::CalcCreateSpectrumNum() const {
  if (!rootObj || !copyImage) return 0;
  const float step = copyImage->rect().width + drawInterval;
  return step > 0 ? static_cast<int>(rootObj->rect().width / step) : 0;
}

const std::vector<float>& SpectrumBackGround::Table() const {
  static const std::vector<float> none;
  const auto index = static_cast<size_t>(bandType);
  return index < middleFrequenciesForBands.size() ? middleFrequenciesForBands[index] : none;
}

void SpectrumBackGround::SetBandType(int create_obj_num) {
  bandType = ChooseBandType(create_obj_num, middleFrequenciesForBands);
  freqDatas.clear();
  const int length = static_cast<int>(Table().size());
  for (int k = 0; k < create_obj_num; ++k) freqDatas[k] = SlotOf(k, create_obj_num, length);
}

float SpectrumBackGround::CalcFreqBands(int obj_index) const {
  const auto slot = freqDatas.find(obj_index);
  // After ReleaseDatas the slots are still there, so the test on objs is what makes the answer 0.
  if (objs.empty() || slot == freqDatas.end()) return 0;
  const auto& table = Table();
  return slot->second < static_cast<int>(table.size()) ? table[static_cast<size_t>(slot->second)]
                                                       : 0;
}

void SpectrumBackGround::CreateObject() {
  if (!copyImage) return;
  const int count = CalcCreateSpectrumNum();
  SetBandType(count);
  const float width = copyImage->rect().width;
  for (int k = 0; k < count; ++k) {
    const Ref<GameObject> bar = Instantiate(copyImage->gameObject(), rootObj);
    const Ref<Transform> rect = bar->transform();
    // Anchored and pivoted at the bottom centre, so a larger sizeDelta.y grows the bar upwards
    // from the lower edge of the row.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {static_cast<float>(k - count / 2) * (width + drawInterval), 0};
    rect->sizeDelta = {width, 0};
    bar->SetActive(true);
    objs.push_back(rect);
  }
}

void SpectrumBackGround::Update() {
  UIBase::Update();
  UpdateBars(Time::deltaTime());
}

void SpectrumBackGround::UpdateBars(float deltaTime) {
  const Ref<AudioSource> music = Sound::Manager::CurrentBgmSource();
  if (objs.empty() || !music) return;
  music->GetSpectrumData(spectrum, 0, window);
  // at() throws when the list is too short, so bandwidthForBands needs an entry for each band type
  // that can be chosen.
  const float bandwidth = bandwidthForBands.at(static_cast<size_t>(bandType));
  for (int k = 0; k < static_cast<int>(objs.size()); ++k) {
    const float centre = CalcFreqBands(k);
    // The band reaches the same ratio to both sides: 1000 Hz at 1.414 covers about 707 to 1414 Hz.
    // A ratio of 1 or more keeps lo at or below hi, so even a narrow band reads at least one
    // value.
    const int lo = FrequencyToSpectrumIndex(centre / bandwidth);
    const int hi = FrequencyToSpectrumIndex(centre * bandwidth);
    float peak = 0;
    for (int i = lo; i <= hi; ++i) peak = std::max(peak, spectrum[static_cast<size_t>(i)]);
    const float level = Ease(peak, beforeLevels[k], sensibility, deltaTime);
    beforeLevels[k] = level;
    if (const Ref<Transform>& bar = objs[static_cast<size_t>(k)])
      bar->sizeDelta.y = level * sizeHeightRatio;
  }
}

void SpectrumBackGround::ReleaseDatas() {
  for (auto it = objs.rbegin(); it != objs.rend(); ++it) {
    if (*it) Destroy((*it)->gameObject());
  }
  objs.clear();
  // Without this, bars made later would ease from the levels of the old ones instead of from 0.
  beforeLevels.clear();
}

}  // namespace TAVRO::SceneVestaire::UI::BG
