#pragma once

#include "glintly/video/posted_video.h"
#include "glintly/window_base.h"

namespace TAVRO::Glintly {

/// One video on its own, over the tabs.
class MovieWindow : public WindowBase {
 public:
  void Init(const Param& param) override;
  void Out(bool front) override;

  const Ref<PostedVideo>& Body() const { return m_body; }

 private:
  Ref<PostedVideo> m_body;
  FIELDS(MovieWindow, m_body)
};

}  // namespace TAVRO::Glintly
