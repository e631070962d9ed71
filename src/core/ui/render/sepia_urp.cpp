/*
 * Copies the picture aside, so that the sepia draw back into it has a separate source to read.
 */
#include "core/ui/render/sepia_urp.h"

COMPONENT(SepiaURP)

void SepiaURP::AddRenderPasses(PostChain& chain) {
  RenderTexture* kept = chain.Fit(keepFrameBuffer);
  chain.Add({.source = chain.picture(), .target = kept});
  chain.Add({.source = kept,
             .target = chain.picture(),
             .shader = PostShader::Sepia,
             .opacity = weight()});
}
