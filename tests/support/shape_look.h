#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/support/cjk_text.h"
#include "tests/support/screen_shape.h"
#include "tests/support/text_fit.h"

/// What a player at `shape` would find wrong with the screen now, each as a test failure named
/// after `what`: a text that runs out of its box and, in English, any Japanese among `shown` (the
/// driver's dump of the screen).
inline void ExpectTheScreenReadsWell(const ScreenShape& shape, const std::string& what,
                                     const std::string& shown) {
  EXPECT_THAT(TextsOutOfTheirBoxes(), testing::IsEmpty()) << what << " at " << shape.Name();
  if (shape.language == TAVRO::Network::LanguageId::English)
    EXPECT_FALSE(HasCjkText(shown)) << what << " in English shows Japanese:\n" << shown;
}

/// A feature's fixture run at each shape: the save speaks the shape's language before the fixture
/// logs in, so that the server answers in it too, and the window has the shape's size.
template <class Fixture>
class ShapedTest : public Fixture, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  /// The pictures are called `shots`_what_shape.
  explicit ShapedTest(std::string shots) : shots_(std::move(shots)) {}

  void SetUp() override {
    GetParam().Apply();
    Fixture::SetUp();
  }
  void TearDown() override {
    ScreenShape::Reset();
    Fixture::TearDown();
  }

  /// Takes the picture, `settle` seconds on, then checks what it shows.
  void Look(const std::string& what, float settle = 0) {
    if (settle > 0) this->driver.Seconds(settle);
    this->Shot(shots_ + "_" + what + "_" + GetParam().Name());
    ExpectTheScreenReadsWell(GetParam(), what, this->driver.Dump());
  }

 private:
  std::string shots_;
};
