#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/audio/spectrum.h"

namespace TAVRO::SceneVestaire::UI::BG {

/// A row of bars in a background that rise and fall with the music, like a graphic equaliser. As
/// many bars as fit the row are made from one template; each follows the peak of its band of the
/// music's spectrum, eased by `sensibility`.
class SpectrumBackGround : public UIBase {
 public:
  NESTED_ENUM(BandType, FourBand = 0, FourBandVisual = 1, EightBand = 2, TenBand = 3,
              TwentySixBand = 4, ThirtyThreeBand = 5)
  static constexpr int spectrumSize = 4096;
  static constexpr int kBandTables = 6;

  /// Centre frequencies by band type.
  using BandTables = std::vector<std::vector<float>>;
  static const BandTables& DefaultBandTables();
  /// The table of that many bars among `tables`: the first of that length, else one of the nearest
  /// at random.
  static BandType ChooseBandType(int create_obj_num, const BandTables& tables);
  /// The slot of bar `index` of `count` in a table of `length` values.
  static int SlotOf(int index, int count, int length);
  /// The spectrum value of frequency `f` among `spectrumSize` of the output rate.
  static int FrequencyToSpectrumIndex(float f);
  /// The bar's level after one frame of `deltaTime` towards `peak`.
  static float Ease(float peak, float before, float sensibility, float deltaTime);

  int CalcCreateSpectrumNum() const;
  void SetBandType(int create_obj_num);
  /// The centre frequency of a bar; 0 without one.
  float CalcFreqBands(int obj_index) const;
  void ReleaseDatas();
  /// A frame of the bars after `deltaTime` seconds: the music's spectrum read and each bar eased
  /// towards the peak of its band. Without music they hold.
  void UpdateBars(float deltaTime);
  const std::vector<Ref<Transform>>& Bars() const { return objs; }
  BandType CurrentBandType() const { return bandType; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void CreateObject();
  const std::vector<float>& Table() const;

  BandTables middleFrequenciesForBands = DefaultBandTables();
  std::vector<float> bandwidthForBands{1.414f, 1.26f, 1.414f, 1.414f, 1.122f, 1.122f};
  OptionalRef<Transform> copyImage;
  OptionalRef<Transform> rootObj;
  float sizeHeightRatio = 3000;
  engine::FFTWindow window = engine::FFTWindow::BlackmanHarris;
  BandType bandType = BandType::TwentySixBand;
  float sensibility = 8;
  float drawInterval = 3;
  std::vector<Ref<Transform>> objs;
  std::map<int, float> beforeLevels;
  std::map<int, int> freqDatas;
  std::vector<float> spectrum = std::vector<float>(spectrumSize);
  FIELDS(SpectrumBackGround, middleFrequenciesForBands, bandwidthForBands, copyImage, rootObj,
         sizeHeightRatio, window, sensibility, drawInterval)
};

}  // namespace TAVRO::SceneVestaire::UI::BG
