#pragma once

#include <array>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// What each reads from PostStep::parameters.
enum class PostShader {
  Copy,
  Kawase,    ///< Averages four diagonal taps, x source pixels away.
  Gaussian,  ///< Nineteen taps weighted by `weights`, (x, y) apart in UV.
  Sepia,
  Grayscale,
  Noise,  ///< Grain of strength x; y seeds it.
};

/// Draws all of `source` over all of `target`, which must be another texture.
struct PostStep {
  RenderTexture* source;
  RenderTexture* target;
  PostShader shader = PostShader::Copy;
  Vec2 parameters{0};
  /// Below 1 the result is mixed with what the target holds.
  float opacity = 1;
  std::array<float, 10> weights{};

  bool operator==(const PostStep&) const = default;
};

/// Where effects record their work on a camera's picture. Steps equal to the last frame's over an
/// unchanged picture are not run again, so an effect that moves must vary its parameters.
class PostChain {
 public:
  /// `retired` keeps the textures that Fit replaces until the frame has been drawn and compared.
  PostChain(RenderTexture& picture, std::vector<PostStep>& steps,
            std::vector<Ref<RenderTexture>>& retired)
      : picture_(picture), steps_(steps), retired_(retired) {}

  RenderTexture* picture() const { return &picture_; }
  void Add(const PostStep& step) { steps_.push_back(step); }

  /// Makes `texture` the size of the picture divided by `downsample`, unless it is already. An
  /// effect that acts on two pictures of different sizes in one frame replaces the texture that
  /// the steps for the first still draw with, so that one is kept for the frame.
  RenderTexture* Fit(Ref<RenderTexture>& texture, int downsample = 1) const {
    const int width = std::max(picture_.width() / downsample, 1);
    const int height = std::max(picture_.height() / downsample, 1);
    if (!texture || texture->size() != Vec2(width, height)) {
      if (texture) retired_.push_back(texture);
      texture = New<RenderTexture>(width, height);
    }
    return texture.get();
  }

 private:
  RenderTexture& picture_;
  std::vector<PostStep>& steps_;
  std::vector<Ref<RenderTexture>>& retired_;
};

}  // namespace engine
