#include "engine/render/gl/texture_store.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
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

/// Two 16-bit lanes of colour bytes times `alpha`, each divided by 255 and rounded as
/// (c * alpha + 127) / 255 is: (t + 1 + (t >> 8)) >> 8 is t / 255 for every t below 65535.
uint32_t PremultipliedLanes(uint32_t lanes, uint32_t alpha) {
  constexpr uint32_t kLow = 0x00FF00FF;
  const uint32_t t = lanes * alpha + 0x007F007F;
  return ((t + 0x00010001 + ((t >> 8) & kLow)) >> 8) & kLow;
}

/// Each pixel as a word, without branches, so that the compiler takes several at a time: the
/// pictures of a new screen go up in one frame, and this is most of what their upload costs here.
void PremultiplyInPlace(std::span<uint8_t> pixels) {
  constexpr uint32_t kLow = 0x00FF00FF;
  for (size_t i = 0; i + 4 <= pixels.size(); i += 4) {
    uint32_t pixel;
    std::memcpy(&pixel, &pixels[i], sizeof pixel);
    const uint32_t alpha = pixel >> 24;
    const uint32_t redBlue = PremultipliedLanes(pixel & kLow, alpha);
    const uint32_t green = PremultipliedLanes((pixel >> 8) & 0xFF, alpha);
    pixel = redBlue | green << 8 | alpha << 24;
    std::memcpy(&pixels[i], &pixel, sizeof pixel);
  }
}

/// One level of a mipmap chain: `above` (four bytes a pixel, `from` in size) resampled to `to`.
/// Each pixel is the filtered sample at its centre, as the device's own halving takes it: two
/// texels either way, weighed in 256ths, each way rounded in turn. For even sides that is the
/// two-by-two block above it.
std::vector<uint8_t> HalvedLevel(std::span<const uint8_t> above, glm::ivec2 from, glm::ivec2 to) {
  struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;  ///< Of the second, in 256ths.
  };
  const auto taps = [](int source, int target) {
    std::vector<Tap> line(target);
    const float scale = float(source) / float(target);
    for (int i = 0; i < target; ++i) {
      const float at = std::max((float(i) + 0.5f) * scale - 0.5f, 0.f);
      const int first = std::min(int(at), source - 1);
      line[i] = {first, std::min(first + 1, source - 1),
                 int(std::lround((at - float(first)) * 256))};
    }
    return line;
  };
  const auto mix = [](int a, int b, int weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
  };
  const std::vector<Tap> across = taps(from.x, to.x);
  const std::vector<Tap> down = taps(from.y, to.y);
  std::vector<uint8_t> level(size_t(to.x) * to.y * 4);
  uint8_t* out = level.data();
  for (const Tap& row : down) {
    const uint8_t* top = above.data() + size_t(row.first) * from.x * 4;
    const uint8_t* bottom = above.data() + size_t(row.second) * from.x * 4;
    for (const Tap& column : across) {
      for (int channel = 0; channel < 4; ++channel) {
        const int left = column.first * 4 + channel, right = column.second * 4 + channel;
        const int upper = mix(top[left], top[right], column.weight);
        const int lower = mix(bottom[left], bottom[right], column.weight);
        *out++ = uint8_t(mix(upper, lower, row.weight));
      }
    }
  }
  return level;
}

/// Levels 1 and on of a colour picture, made here: the device makes them by drawing each level
/// from the one above and waiting for it, which stalls a software driver's frame for milliseconds
/// a picture, where this costs a fraction of one.
void UploadSmallerLevels(const uint8_t* pixels, glm::ivec2 size) {
  std::span<const uint8_t> above(pixels, size_t(size.x) * size.y * 4);
  std::vector<uint8_t> level;
  for (int index = 1; size != glm::ivec2(1); ++index) {
    const glm::ivec2 smaller = glm::max(size / 2, glm::ivec2(1));
    level = HalvedLevel(above, size, smaller);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, smaller.x, smaller.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.data());
    above = level;
    size = smaller;
  }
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

void TextureStore::Bind(Texture& texture, bool shownSmall) {
  if (!texture.gpu_ || !texture.gpu_->name) {
    texture.gpu_ = copies_.emplace_back(std::make_shared<GpuTexture>());
    texture.uploaded_ = false;
    texture.changedRows_.reset();
    glGenTextures(1, &texture.gpu_->name);
  }
  glBindTexture(GL_TEXTURE_2D, texture.gpu_->name);
  if (!IsCurrent(texture)) Upload(texture, shownSmall);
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

Ref<Texture> TextureStore::CopyOpaque(RenderTexture& source) {
  const glm::ivec2 size(source.width(), source.height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(source));
  Bitmap shape;
  shape.width = size.x;
  shape.height = size.y;
  shape.format = PixelFormat::Opaque;
  const Ref<Texture> copy = New<Texture>(std::move(shape));
  GpuTexture& held = *(copy->gpu_ = copies_.emplace_back(std::make_shared<GpuTexture>()));
  glGenTextures(1, &held.name);
  glBindTexture(GL_TEXTURE_2D, held.name);
  // Without alpha of its own the copy samples as opaque where the source is see-through, as a
  // picture read back and made opaque does.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 0, 0, size.x, size.y, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  held.size = size;
  held.format = PixelFormat::Opaque;
  // Never given mipmaps: it is drawn at the size it was taken at.
  held.unchanging = false;
  copy->uploaded_ = true;
  copy->onDeviceOnly_ = true;
  std::erase_if(deviceOnly_, [](const Weak<Texture>& texture) { return !texture; });
  deviceOnly_.emplace_back(copy.get());
  return copy;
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

void TextureStore::Upload(Texture& texture, bool shownSmall) {
  const Bitmap& bitmap = texture.bitmap();
  GpuTexture& copy = *texture.gpu_;
  const bool coverage = bitmap.format == PixelFormat::Alpha;
  const glm::ivec2 size(bitmap.width, bitmap.height);
  // Of a picture whose pixels only the device holds, only the wrapping can have changed.
  const bool held = texture.onDeviceOnly_ && copy.size == size && copy.format == bitmap.format;
  // Pixels given up once they are on the device may be premultiplied where they are.
  const bool releasing =
      !coverage && !texture.onDeviceOnly_ && !texture.edited_ && !bitmap.pixels.empty();
  if (!held) UploadPixels(texture.bitmap_, texture.changedRows_, copy, releasing, shownSmall);
  texture.changedRows_.reset();
  if (texture.extends_) CopyTopRows(texture);
  UploadPasted(texture);
  copy.unchanging = texture.onDeviceOnly_ || (!texture.edited_ && !bitmap.pixels.empty());
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  copy.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (coverage) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  copy.repeat = texture.repeat;
  texture.uploaded_ = true;
  if ((copy.unchanging && !coverage) || texture.keepsPixelsOnDevice) {
    if (!texture.onDeviceOnly_) ReleasePixels(texture);
  }
}

void TextureStore::CopyTopRows(Texture& texture) {
  Texture& top = *std::exchange(texture.extends_, nullptr);
  // The rows of a texture whose pixels the device alone holds are copied where they are.
  Bind(top);
  // A texture may go up in the middle of a pass, whose target later steps read from.
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, top.gpu_->name,
                         0);
  glBindTexture(GL_TEXTURE_2D, texture.gpu_->name);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(top.width(), texture.width()),
                      std::min(top.height(), texture.height()));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
  glDeleteFramebuffers(1, &framebuffer);
}

void TextureStore::UploadPasted(Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<uint8_t> scratch;
  for (const Texture::Pasted& pasted : texture.pasted_) {
    const Bitmap& pixels = pasted.pixels;
    glTexSubImage2D(GL_TEXTURE_2D, 0, pasted.corner.x, pasted.corner.y, pixels.width, pixels.height,
                    pixels.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(pixels, scratch));
  }
  std::vector<Texture::Pasted>().swap(texture.pasted_);
}

void TextureStore::UploadPixels(Bitmap& bitmap, std::optional<Texture::RowSpan> rows,
                                GpuTexture& copy, bool releasing, bool withMipmaps) {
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
  if (releasing && bitmap.format == PixelFormat::Rgba) PremultiplyInPlace(bitmap.pixels);
  const uint8_t* pixels = releasing ? bitmap.pixels.data() : Premultiplied(bitmap, scratch);
  if (fits) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, layout,
                 GL_UNSIGNED_BYTE, pixels);
  }
  copy.size = size;
  copy.format = bitmap.format;
  copy.mipmapped = withMipmaps && releasing && !coverage;
  if (copy.mipmapped) UploadSmallerLevels(pixels, size);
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

bool TextureStore::GoesUpUnchanging(const Texture& texture) {
  // A picture still to be decoded goes up with all its pixels once decoded.
  return !IsCurrent(texture) && !texture.edited_ && !texture.onDeviceOnly_ &&
         (!texture.isDecoded() ||
          (texture.bitmap_.format != PixelFormat::Alpha && !texture.bitmap_.pixels.empty()));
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
  std::vector<uint8_t> read(size_t(bitmap.width) * bitmap.height * 4);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gpu_->name,
                         0);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  if (bitmap.format == PixelFormat::Alpha) {
    // Coverage reads back as red.
    bitmap.pixels.resize(read.size() / 4);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = read[i * 4];
  } else {
    bitmap.pixels = std::move(read);
  }
  if (bitmap.format == PixelFormat::Rgba) Unpremultiply(bitmap);
  texture.onDeviceOnly_ = false;
  // What was written since the last upload has not reached the device.
  for (const Texture::Pasted& pasted : texture.pasted_)
    texture.PasteHere(pasted.corner, pasted.pixels);
  std::vector<Texture::Pasted>().swap(texture.pasted_);
}

const uint8_t* TextureStore::Premultiplied(const Bitmap& bitmap, std::vector<uint8_t>& scratch) {
  if (bitmap.pixels.empty()) {
    scratch.assign(size_t(bitmap.width) * bitmap.height * bitmap.bytesPerPixel(), 0);
    return scratch.data();
  }
  if (bitmap.format != PixelFormat::Rgba) return bitmap.pixels.data();
  scratch = bitmap.pixels;
  PremultiplyInPlace(scratch);
  return scratch.data();
}

}  // namespace engine
