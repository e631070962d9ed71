/*
 * Draws depth into one layer of a texture array at a time, through a single framebuffer. Reserve
 * comes before BeginLayer, which leaves that framebuffer bound for the draws that follow. Bind
 * then offers the whole array to a shader.
 */
#include "engine/render/gl/shadow_maps.h"

#include <GLES3/gl3.h>

namespace engine {

void ShadowMaps::Reserve(int size, int layers) {
  // After Reserve(1024, 4), asking for (1024, 2) keeps all four layers; (1024, 5) or another size
  // allocates anew and loses the depths drawn.
  if (texture_ && size == size_ && layers <= layers_) return;
  if (!texture_) glGenTextures(1, &texture_);
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  size_ = size;
  layers_ = layers;
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, size, size, layers, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // A lookup compares with the depth kept, texel by texel; a soft edge filters in the shader.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

void ShadowMaps::BeginLayer(int layer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, texture_, 0, layer);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  // glClear obeys the scissor box and the depth mask, so either one left over from earlier drawing
  // could keep old depths in the layer.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size_, size_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMaps::Bind() const { glBindTexture(GL_TEXTURE_2D_ARRAY, texture_); }

void ShadowMaps::Release() {
  if (!texture_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  // Zeroed names let the next Reserve create both objects again.
  framebuffer_ = texture_ = 0;
  size_ = layers_ = 0;
}

}  // namespace engine
