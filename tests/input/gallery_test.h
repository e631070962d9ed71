#pragma once

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

/// Shows one of every widget.
class GalleryTest : public EngineTest {
 protected:
  void SetUp() override {
    Resources::AddFolder(ProjectDir() / "tests/input/layouts");
    Show("WidgetGallery");
  }

  /// A listener that notes `name` in `heard`.
  Action<> Note(std::string name) {
    return {kNoOwner, [this, name] { heard.push_back(name); }};
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};
