/*
 * Draws passes into render textures through OpenGL ES and copies a finished picture to the window.
 * Draw takes a whole pass: shadows, clear, meshes, batches, then post steps; DrawWithin repeats
 * the clear, meshes and batches for a few areas alone. BeginPass uploads the vertices that
 * DrawBatch then picks from, so it has to come first. Fences and vertex counts limit how much work
 * is queued: DrawBatch counts, SendPart closes a part of a frame, and EndFrame closes the frame.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

/// Whole pixels of a target, whose rows count from the top.
void SetPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect,
                 const Texture& target) {
  // Rectangles count y upwards, while row 0 of a target is its top: on a target 100 high, y from
  // 10 to 30 becomes row 70 with height 20. The far corner is held at or beyond the near one,
  // since GL refuses a negative size.
  const glm::ivec2 min = glm::round(rect.min());
  const glm::ivec2 max = glm::max(glm::ivec2(glm::round(rect.max())), min);
  set(min.x, target.height() - max.y, max.x - min.x, max.y - min.y);
}

void SetScissor(const Rect& rect, std::optional<Rect> within, const Texture& target) {
  SetPixelBox(glScissor, within ? rect.Intersection(*within) : rect, target);
}

void ClearTo(Color color) {
  // Colours in a target are premultiplied, as the blending of the batches expects.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Up to this many texels a pixel, the sharpened sampling of the shaders reads the full picture
/// alone, so mipmaps would change nothing.
constexpr float kTexelsPerPixelWithoutMipmaps = 1.8f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool ShowsSmall(const Pass& pass, const Batch& batch, Vec2 textureSize) {
  constexpr float kMostTexelArea = kTexelsPerPixelWithoutMipmaps * kTexelsPerPixelWithoutMipmaps;
  const int end = batch.firstVertex + batch.vertexCount;
  for (int first = batch.firstVertex; first + 3 <= end; first += 3) {
    const Vertex* corners = &pass.vertices[first];
    const Vec2 origin = pass.view.ToPixel(corners[0].position);
    // Both cross products are twice a triangle's area, so the factor cancels out. A 200 by 200
    // texture on 100 by 100 pixels has 40000 texels against 10000 * 3.24 and counts as small; on
    // 120 by 120 pixels the limit is 46656 and it does not.
    const float pixels = std::abs(Cross(pass.view.ToPixel(corners[1].position) - origin,
                                        pass.view.ToPixel(corners[2].position) - origin));
    const float texels = std::abs(Cross((corners[1].uv - corners[0].uv) * textureSize,
                                        (corners[2].uv - corners[0].uv) * textureSize));
    // A triangle squeezed to nothing, as at the start of a pop, is no thumbnail.
    if (pixels >= 1 && texels > pixels * kMostTexelArea) return true;
  }
  return false;
}

void SetBlending(bool on) { on ? glEnable(GL_BLEND) : glDisable(GL_BLEND); }

void DeclareAttribute(GLuint index, GLint floats, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

Device::Device() {
  // Without a current context GL returns no version string, and the device makes a context of its
  // own.
  if (!glGetString(GL_VERSION)) ownContext_.emplace();
  glDisable(GL_DITHER);
  glGenVertexArrays(1, &meshLayout_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(meshLayout_);
  // The layout records the buffer bound at the time each attribute is declared, so this has to
  // come before the declarations.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  DeclareAttribute(0, 3, offsetof(Vertex, position));
  DeclareAttribute(1, 2, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, offsetof(Vertex, color));
}

Device::~Device() {
  glDeleteSync(lastPart_);
  glDeleteSync(lastFrame_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &meshLayout_);
}

// Giving the driver a frame costs the game about as long as the driver takes to draw a simple
// one, so the two go side by side: the frame before is waited for only once this one is given.
// Waited for first, an animated opening of a scene took about a sixth longer.
void Device::EndFrame() {
  ::__GLsync* const frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // The waits do not flush by themselves, so the fence must go out here, or a later wait for it
  // might not end.
  glFlush();
  WaitForLastFrame();
  lastFrame_ = frame;
  // The frame's fence covers its parts.
  glDeleteSync(std::exchange(lastPart_, nullptr));
  // Earlier parts were waited for in SendPart, so only the last part and the open one may still be
  // undrawn. This follows the wait above, which sets the count to zero.
  lastFrameVertices_ = lastPartVertices_ + verticesInPart_;
  lastPartVertices_ = verticesInPart_ = 0;
}

void Device::SendPart() {
  ::__GLsync* const part = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  // Waiting for the part before the new one leaves at most one sent part of this frame unfinished.
  if (lastPart_) {
    glClientWaitSync(lastPart_, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(lastPart_);
  }
  lastPart_ = part;
  lastPartVertices_ = std::exchange(verticesInPart_, 0);
}

void Device::WaitForLastFrame() {
  if (!lastFrame_) return;
  glClientWaitSync(lastFrame_, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(lastFrame_, nullptr));
  lastFrameVertices_ = 0;
}

// A missing texture counts as held, since a batch may have no picture or mask.
bool Device::HoldsTexturesOf(const Pass& pass) const {
  const auto holds = [](const Texture* texture) {
    return !texture || TextureStore::IsCurrent(*texture);
  };
  for (const Batch& batch : pass.batches) {
    if (!holds(batch.state.texture) || !holds(batch.state.maskTexture)) return false;
  }
  for (const PostStep& step : pass.steps) {
    if (!holds(step.target)) return false;
  }
  return holds(pass.target);
}

void Device::BindTarget(RenderTexture& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, textures_.FramebufferOf(target));
  // The scissor would also cut clears and blits, so callers that want one turn it on after
  // binding.
  glDisable(GL_SCISSOR_TEST);
}

void Device::Clear(RenderTexture& target, Color color, std::optional<Rect> within) {
  BindTarget(target);
  if (within) {
    glEnable(GL_SCISSOR_TEST);
    SetScissor(*within, {}, target);
  }
  ClearTo(color);
}

void Device::Draw(const Pass& pass, std::optional<Rect> within) {
  meshes_.DrawShadows(pass.meshes);
  BindTarget(*pass.target);
  glEnable(GL_SCISSOR_TEST);
  SetPixelBox(glViewport, pass.view.viewport, *pass.target);
  // A clear ignores the viewport, so the scissor is what keeps the background inside it.
  SetScissor(pass.view.viewport, within, *pass.target);
  if (pass.background) ClearTo(*pass.background);
  DrawMeshes(pass);
  BeginPass(pass);
  for (const Batch& batch : pass.batches) DrawBatch(pass, batch, within);
  for (const PostStep& step : pass.steps) Run(step);
}

// Runs no post steps, unlike Draw. Batch bounds are worked out once, as they are tested against
// each area.
void Device::DrawWithin(const Pass& pass, std::span<const Rect> areas) {
  meshes_.DrawShadows(pass.meshes);
  BindTarget(*pass.target);
  glEnable(GL_SCISSOR_TEST);
  SetPixelBox(glViewport, pass.view.viewport, *pass.target);
  BeginPass(pass);
  batchBounds_.clear();
  for (const Batch& batch : pass.batches) {
    batchBounds_.push_back(PixelBoundsOf(pass, batch).Intersection(batch.state.scissor));
  }
  for (const Rect& area : areas) {
    SetScissor(pass.view.viewport, area, *pass.target);
    if (pass.background) ClearTo(*pass.background);
    if (!pass.meshes.empty()) {
      DrawMeshes(pass);
      // Drawing the meshes changes the layout and blending that BeginPass set. The vertex buffer
      // needs no new binding, since the layout remembers it.
      glBindVertexArray(meshLayout_);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    for (size_t i = 0; i < pass.batches.size(); ++i) {
      if (batchBounds_[i].Overlaps(area)) DrawBatch(pass, pass.batches[i], area);
    }
  }
}

void Device::DrawMeshes(const Pass& pass) {
  if (pass.meshes.empty()) return;
  textures_.AttachDepth(*pass.target);
  meshes_.Draw(pass.meshes, textures_);
}

void Device::BeginPass(const Pass& pass) {
  glBindVertexArray(meshLayout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Replaces the whole storage, so draws still queued keep reading the old contents.
  glBufferData(GL_ARRAY_BUFFER, std::ssize(pass.vertices) * sizeof(Vertex), pass.vertices.data(),
               GL_STREAM_DRAW);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Device::DrawBatch(const Pass& pass, const Batch& batch, std::optional<Rect> within) {
  const BatchState& state = batch.state;
  // Programs are compiled when a set of features is first drawn, and kept.
  std::unique_ptr<Program>& program = meshPrograms_[state.features];
  if (!program) program = CompileMeshProgram(state.features);
  glUseProgram(program->name);
  glUniformMatrix4fv(program->worldToClip, 1, GL_FALSE, &pass.view.worldToClip[0].x);
  // Reads twelve floats from toX on, so the three vectors must stay next to each other in memory;
  // the mask is read likewise.
  glUniform4fv(program->shape, 3, &state.shape.toX.x);
  glUniform4fv(program->mask, 3, &state.mask.toX.x);
  glUniform1f(program->outline, state.outline);
  glUniform4fv(program->outlineColor, 1, &state.outlineColor.r);
  glUniform2fv(program->parameters, 1, &state.parameters.x);
  glUniform2fv(program->glyphOutline, 1, &state.glyphOutline.x);
  glUniform1f(program->glyphFill, state.glyphFill);
  if (state.holeCount > 0) SetHoles(*program, pass, state);

  if (state.maskTexture) {
    glActiveTexture(GL_TEXTURE1);
    textures_.Bind(*state.maskTexture);
    // Unit 0 must be active again for the picture below and for the source in Run.
    glActiveTexture(GL_TEXTURE0);
  }
  if (state.texture) {
    Texture& texture = *state.texture;
    // The triangles are walked only for a texture that could go up small; one that did gets no
    // mipmaps.
    const bool goesUpSmall =
        TextureStore::GoesUpUnchanging(texture) && ShowsSmall(pass, batch, texture.size());
    textures_.Bind(texture, goesUpSmall);
    if (!goesUpSmall && TextureStore::CouldMipmap(texture) &&
        ShowsSmall(pass, batch, texture.size())) {
      textures_.Mipmap(texture);
    }
  }
  SetBlending(!state.opaque);
  SetScissor(state.scissor, within, *pass.target);
  // A busy frame is given only what the driver has room for beside the frame before.
  if (lastFrameVertices_ + lastPartVertices_ + verticesInPart_ + batch.vertexCount >
      2 * kVerticesPerPart) {
    // This also sets the last frame's count to zero, so further calls in this frame return at
    // once.
    WaitForLastFrame();
  }
  glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
  verticesInPart_ += batch.vertexCount;
  mostVerticesQueued_ =
      std::max(mostVerticesQueued_, lastFrameVertices_ + lastPartVertices_ + verticesInPart_);
  // Parts end between batches, so one may exceed the limit by part of a batch.
  if (verticesInPart_ >= kVerticesPerPart) SendPart();
}

// A hole takes two vectors, and `holeCount` must not exceed kMostHoles, the room in the array. The
// first vector's y is turned to count from the top row: 30 on a target 100 high becomes 70.
void Device::SetHoles(const Program& program, const Pass& pass, const BatchState& state) {
  std::array<Vec4, 2 * kMostHoles> holes;
  std::copy_n(pass.holes.begin() + 2 * state.firstHole, 2 * state.holeCount, holes.begin());
  for (int i = 0; i < state.holeCount; ++i) {
    holes[2 * i].y = pass.target->size().y - holes[2 * i].y;
  }
  glUniform4fv(program.holes, 2 * state.holeCount, &holes[0].x);
  glUniform1i(program.holeCount, state.holeCount);
}

void Device::Run(const PostStep& step) {
  std::unique_ptr<Program>& program = postPrograms_[step.shader];
  if (!program) program = CompilePostProgram(step.shader);
  BindTarget(*step.target);
  textures_.Bind(*step.source);
  glViewport(0, 0, step.target->width(), step.target->height());
  glUseProgram(program->name);
  glUniform2fv(program->parameters, 1, &step.parameters.x);
  glUniform1fv(program->weights, std::ssize(step.weights), step.weights.data());
  SetBlending(step.opacity < 1);
  // An opacity of 0.25 mixes a quarter of the result with three quarters of what the target holds.
  glBlendColor(0, 0, 0, step.opacity);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  // The four corners do not come from the vertex buffer. Layout and blending stay changed
  // afterwards, which is why BeginPass sets both for each pass.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

Bitmap Device::Read(RenderTexture& texture) {
  Bitmap picture(texture.width(), texture.height());
  BindTarget(texture);
  // Row 0 of a target is its top, so the rows arrive in a Bitmap's order without a flip. Four
  // bytes a pixel also fit GL's default row alignment at any width.
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  return picture;
}

void Device::Present(RenderTexture& picture, const Rect& area, Vec2 windowSize) {
  BindTarget(picture);
  // The picture stays bound for reading while the window becomes the place to draw.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (area.size() != windowSize) ClearTo(Color::Black());
  const glm::ivec2 min = area.min(), max = area.max();
  // The window's row 0 is at the bottom, so the swapped y values turn the picture upright. At
  // equal size, nearest sampling copies the pixels exactly.
  glBlitFramebuffer(0, 0, picture.width(), picture.height(), min.x, max.y, max.x, min.y,
                    GL_COLOR_BUFFER_BIT, area.size() == picture.size() ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
