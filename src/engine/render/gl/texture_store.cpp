#include "engine/render/gl/texture_store.h"

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// A few screens' worth of pictures: trimming costs a walk of the heap, so not after every one.
constexpr size_t kTrimAfterReleasedBytes = size_t{4} << 20;

void DeleteCopy(GpuTexture& copy) {
  glDeleteRenderbuffers(1, &copy.depth);
  glDeleteFramebuffers(1, &copy.framebuffer);
  glDeleteTextures(1, &copy.name);
  copy = {};
}

}  // namespace

TextureStore::~TextureStore() {
  for (const Weak<Texture>& texture : deviceOnly_) {
    if (texture && texture->onDeviceOnly_ && texture->gpu_->name) {
      RestorePixels(*texture.Lock());
    }
  }
  for (const auto& copy : copies_) DeleteCopy(*copy);
}

bool TextureStore::IsCurrent(const Texture& texture) {
  return texture.uploaded_ && texture.gpu_->name && texture.gpu_->repeat == texture.repeat;
}

void TextureStore::Bind(Texture& texture) {
  if (!texture.gpu_ || !texture.gpu_->name) {
    texture.gpu_ = copies_.emplace_back(std::make_shared<GpuTexture>());
    texture.uploaded_ = false;
    texture.changedRows_.reset();
    glGenTextures(1, &texture.gpu_->name);
  }
  glBindTexture(GL_TEXTURE_2D, texture.gpu_->name);
  if (!IsCurrent(texture)) Upload(texture);
}

unsigned TextureStore::FramebufferOf(RenderTexture& texture) {
  if (!IsCurrent(texture)) Bind(texture);
  GpuTexture& copy = *texture.gpu_;
  if (!copy.framebuffer) {
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
  return copy.framebuffer;
}

void TextureStore::AttachDepth(RenderTexture& texture) {
  GpuTexture& copy = *texture.gpu_;
  if (copy.depth && copy.depthSize == copy.size) return;
  if (!copy.depth) glGenRenderbuffers(1, &copy.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, copy.size.x, copy.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
  copy.depthSize = copy.size;
}

void TextureStore::FreeUnused() {
  std::erase_if(copies_, [](const std::shared_ptr<GpuTexture>& copy) {
    if (copy.use_count() > 1) return false;
    DeleteCopy(*copy);
    return true;
  });
  TrimAfterReleases();
}

// A picture's decoded pixels and its premultiplied copy are freed once on the device, but the
// allocator keeps blocks of their size for good: after a new screen's pictures that is megabytes
// resident for nothing.
void TextureStore::TrimAfterReleases() {
  if (releasedBytes_ < kTrimAfterReleasedBytes) return;
  releasedBytes_ = 0;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void TextureStore::Upload(Texture& texture) {
  const Bitmap& bitmap = texture.bitmap_;
  GpuTexture& copy = *texture.gpu_;
  const bool coverage = bitmap.format == PixelFormat::Alpha;
  const glm::ivec2 size(bitmap.width, bitmap.height);
  // Of a picture whose pixels only the device holds, only the wrapping can have changed.
  const bool held = texture.onDeviceOnly_ && copy.size == size && copy.format == bitmap.format;
  if (!held) UploadPixels(bitmap, texture.changedRows_, copy);
  texture.changedRows_.reset();
  copy.unchanging = texture.onDeviceOnly_ || (!texture.edited_ && !bitmap.pixels.empty());
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  copy.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (coverage) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  copy.repeat = texture.repeat;
  texture.uploaded_ = true;
  if (copy.unchanging && !coverage && !texture.onDeviceOnly_) ReleasePixels(texture);
}

void TextureStore::UploadPixels(const Bitmap& bitmap, std::optional<Texture::RowSpan> rows,
                                GpuTexture& copy) {
  const bool coverage = bitmap.format == PixelFormat::Alpha;
  const GLenum layout = coverage ? GL_RED : GL_RGBA;
  const glm::ivec2 size(bitmap.width, bitmap.height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool fits = copy.size == size && copy.format == bitmap.format && !copy.mipmapped;
  if (fits && rows) {
    if (rows->end > rows->begin) UploadRows(bitmap, *rows, layout);
    return;
  }
  // Freed at once: kept, it would hold as much as the largest picture for good.
  std::vector<uint8_t> scratch;
  const uint8_t* pixels = Premultiplied(bitmap, scratch);
  if (fits) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, layout,
                 GL_UNSIGNED_BYTE, pixels);
  }
  copy.size = size;
  copy.format = bitmap.format;
  copy.mipmapped = false;
}

void TextureStore::UploadRows(const Bitmap& bitmap, Texture::RowSpan rows, unsigned layout) {
  const int count = rows.end - rows.begin;
  const uint8_t* pixels = bitmap.row(rows.begin);
  std::vector<uint8_t> scratch;
  if (bitmap.format == PixelFormat::Rgba) {
    Bitmap part(bitmap.width, count, bitmap.format);
    std::copy_n(pixels, part.pixels.size(), part.pixels.data());
    pixels = Premultiplied(part, scratch);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, bitmap.width, count, layout, GL_UNSIGNED_BYTE,
                  pixels);
}

bool TextureStore::CouldMipmap(const Texture& texture) {
  const GpuTexture& copy = *texture.gpu_;
  return copy.unchanging && !copy.mipmapped && copy.format != PixelFormat::Alpha;
}

void TextureStore::Mipmap(Texture& texture) {
  if (!CouldMipmap(texture)) return;
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  texture.gpu_->mipmapped = true;
}

// Drawing needs the copy on the device alone, so a picture that never changes is not kept twice.
void TextureStore::ReleasePixels(Texture& texture) {
  releasedBytes_ += texture.bitmap_.pixels.size();
  std::vector<uint8_t>().swap(texture.bitmap_.pixels);
  texture.onDeviceOnly_ = true;
  std::erase_if(deviceOnly_, [](const Weak<Texture>& texture) { return !texture; });
  deviceOnly_.emplace_back(&texture);
}

void TextureStore::RestorePixels(Texture& texture) {
  Bitmap& bitmap = texture.bitmap_;
  bitmap.pixels.resize(size_t(bitmap.width) * bitmap.height * 4);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gpu_->name,
                         0);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  if (bitmap.format == PixelFormat::Rgba) Unpremultiply(bitmap);
  texture.onDeviceOnly_ = false;
}

const uint8_t* TextureStore::Premultiplied(const Bitmap& bitmap, std::vector<uint8_t>& scratch) {
  if (bitmap.pixels.empty()) {
    scratch.assign(size_t(bitmap.width) * bitmap.height * 4, 0);
    return scratch.data();
  }
  if (bitmap.format != PixelFormat::Rgba) return bitmap.pixels.data();
  scratch = bitmap.pixels;
  uint8_t* end = scratch.data() + scratch.size();
  for (uint8_t* pixel = scratch.data(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
  }
  return scratch.data();
}

}  // namespace engine
