#pragma once

#include "quest/map/coma/base_coma.h"

namespace TAVRO::SceneQuest::Coma {

/// The panel that leads to the next chapter (kind 4) or back to the previous one (kind 5). The
/// next chapter's normal map opens once this chapter's normal map is cleared and the player has
/// its level; its secret map once its own normal map is cleared. Going back needs nothing.
class ChapterChangeComa : public BaseComa {
 public:
  Step PlayOpenAnim() override;
  void OnButton() override;

 private:
  /// The next chapter, or -1 after telling why it is closed.
  int NextChapterOrExplain();
  void Explain(std::string text);
};

}  // namespace TAVRO::SceneQuest::Coma
