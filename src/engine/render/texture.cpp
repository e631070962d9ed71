#include "engine/render/texture.h"

#include <algorithm>
#include <future>
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/step/background.h"

namespace engine {
namespace {

constexpr char kPictureExtensions[] = ".png .jpg";

using DecodedFile = std::optional<Bitmap>;

DecodedFile DecodeFile(const Path& file) { return Bitmap::Decode(ReadFile(file).value_or("")); }

/// Touched by the main thread alone; the workers only fill their futures.
struct PrefetchedPictures {
  std::map<Path, std::future<DecodedFile>> byFile;
};

/// A prefetched picture is taken as it was decoded; any other is decoded when its pixels are first
/// wanted.
Ref<Texture> LoadTextureFile(const Path& file) {
  auto& byFile = Global<PrefetchedPictures>().byFile;
  const auto found = byFile.find(file);
  Ref<Texture> texture;
  if (found == byFile.end()) {
    texture = Texture::DecodeWhenWanted(ReadFile(file).value_or(""));
  } else {
    std::future<DecodedFile> decoding = std::move(found->second);
    byFile.erase(found);
    if (DecodedFile bitmap = decoding.get()) texture = New<Texture>(std::move(*bitmap));
  }
  if (!texture) throw FileError(file.string() + " is not a PNG or JPEG picture");
  return texture;
}

}  // namespace

RESOURCE_LOADER(Texture, kPictureExtensions, LoadTextureFile)

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

Texture::Texture(int width, int height) {
  bitmap_.width = std::max(width, 1);
  bitmap_.height = std::max(height, 1);
}

Ref<Texture> Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? New<Texture>(std::move(*bitmap)) : nullptr;
}

Ref<Texture> Texture::DecodeWhenWanted(std::string bytes) {
  const std::optional<glm::ivec2> size = Bitmap::SizeOf(bytes);
  if (!size) return nullptr;
  const Ref<Texture> texture = New<Texture>(Bitmap());
  texture->bitmap_.width = size->x;
  texture->bitmap_.height = size->y;
  texture->undecoded_ = std::move(bytes);
  return texture;
}

void Texture::DecodeKeptBytes() const {
  const std::string bytes = *std::exchange(undecoded_, std::nullopt);
  std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
  if (decoded && decoded->width == bitmap_.width && decoded->height == bitmap_.height) {
    bitmap_ = std::move(*decoded);
    return;
  }
  // The header was sound when the picture was loaded, so a caller already holds its size: a body
  // that fails to decode shows as a clear picture of that size rather than none.
  ReportError("a picture's file is damaged past its header");
  bitmap_ = Bitmap(bitmap_.width, bitmap_.height);
}

void Texture::Prefetch(std::string_view path) {
  for (const std::string& extension : SplitWords(kPictureExtensions)) {
    const std::optional<Path> file = Resources::FindFile(path, extension);
    if (!file) continue;
    std::future<DecodedFile>& decoding = Global<PrefetchedPictures>().byFile[*file];
    if (decoding.valid()) return;
    // On the few background workers: a thread for each picture would decode a screen's dozens at
    // once, each with buffers and an allocator arena of its own that the process keeps after it.
    auto decoded = std::make_shared<std::promise<DecodedFile>>();
    decoding = decoded->get_future();
    PostToBackground([decoded, file = *file] {
      try {
        decoded->set_value(DecodeFile(file));
      } catch (...) {
        decoded->set_exception(std::current_exception());
      }
    });
    return;
  }
}

size_t Texture::UnclaimedPrefetches() { return Global<PrefetchedPictures>().byFile.size(); }

Bitmap& Texture::Edit() {
  if (undecoded_) DecodeKeptBytes();
  if (std::exchange(onDeviceOnly_, false)) {
    bitmap_.pixels.assign(size_t(bitmap_.width) * bitmap_.height * bitmap_.bytesPerPixel(), 0);
  }
  edited_ = true;
  uploaded_ = false;
  changedRows_.reset();
  return bitmap_;
}

Bitmap& Texture::EditRows(int first, int count) {
  // A whole upload is already due, or the pixels must first come back.
  if (!uploaded_ && !changedRows_) return Edit();
  if (onDeviceOnly_) return Edit();
  const RowSpan rows{std::clamp(first, 0, height()), std::clamp(first + count, 0, height())};
  changedRows_ = uploaded_ ? rows
                           : RowSpan{std::min(changedRows_->begin, rows.begin),
                                     std::max(changedRows_->end, rows.end)};
  edited_ = true;
  uploaded_ = false;
  return bitmap_;
}

void Texture::Paste(glm::ivec2 corner, const Bitmap& pixels) {
  if (undecoded_) DecodeKeptBytes();
  if (!bitmap_.pixels.empty()) {
    EditRows(corner.y, pixels.height);
    PasteHere(corner, pixels);
    return;
  }
  pasted_.push_back({corner, pixels});
  edited_ = true;
  uploaded_ = false;
}

void Texture::PasteHere(glm::ivec2 corner, const Bitmap& pixels) {
  const size_t rowBytes = size_t(pixels.width) * pixels.bytesPerPixel();
  for (int row = 0; row < pixels.height; ++row) {
    std::copy_n(pixels.row(row), rowBytes,
                bitmap_.row(corner.y + row) + size_t(corner.x) * bitmap_.bytesPerPixel());
  }
}

Ref<Texture> Texture::Extend(const Ref<Texture>& top, int height) {
  const Bitmap& rows = top->bitmap();
  Bitmap grown;
  grown.width = rows.width;
  grown.height = height;
  grown.format = rows.format;
  const bool held = !rows.pixels.empty();
  if (held) {
    grown.pixels.resize(size_t(grown.width) * height * grown.bytesPerPixel());
    std::copy(rows.pixels.begin(), rows.pixels.end(), grown.pixels.begin());
  }
  const Ref<Texture> texture = New<Texture>(std::move(grown));
  if (!held) texture->extends_ = top;
  texture->repeat = top->repeat;
  texture->keepsPixelsOnDevice = top->keepsPixelsOnDevice;
  return texture;
}

}  // namespace engine
