/*
 * Moves render textures between a lent list, with a user count for each, and a free list, both in
 * one global Pool. GetTemporary takes a free texture or makes one; ReleaseTemporary puts it back
 * when its count reaches 0. TemporaryTexture ties one count to an object's lifetime.
 */
#include "engine/render/render_texture_pool.h"

#include <algorithm>
#include <vector>

#include "engine/base/global.h"

namespace engine {
namespace {

struct Lent {
  Ref<RenderTexture> texture;
  int users;
};

struct Pool {
  std::vector<Lent> lent;
  std::vector<Ref<RenderTexture>> free;

  // The pointer goes stale once `lent` grows or shrinks, so use it before either.
  Lent* Find(const RenderTexture* texture) {
    const auto found = std::ranges::find(lent, texture, [](const Lent& entry) {
      return static_cast<const RenderTexture*>(entry.texture.object());
    });
    return found == lent.end() ? nullptr : &*found;
  }
};

}  // namespace

Ref<RenderTexture> RenderTexturePool::GetTemporary(int width, int height) {
  // A size scaled down by a ratio may round to nothing.
  const Vec2 size(std::max(width, 1), std::max(height, 1));
  Pool& pool = Global<Pool>();
  const auto found = std::ranges::find_if(pool.free, [&](const Ref<RenderTexture>& texture) {
    return texture && texture->size() == size;
  });
  Ref<RenderTexture> texture;
  if (found != pool.free.end()) {
    texture = *found;
    pool.free.erase(found);
  } else {
    texture = New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  pool.lent.push_back({texture, 1});
  return texture;
}

void RenderTexturePool::Retain(const Ref<RenderTexture>& texture) {
  if (Lent* entry = Global<Pool>().Find(texture.get())) ++entry->users;
}

void RenderTexturePool::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  Pool& pool = Global<Pool>();
  Lent* entry = pool.Find(texture.get());
  // With 2 users the count drops to 1 and the texture stays lent; the next release reaches 0 and
  // goes on.
  if (!entry || --entry->users > 0) return;
  pool.free.push_back(std::move(entry->texture));
  pool.lent.erase(pool.lent.begin() + (entry - pool.lent.data()));
}

int RenderTexturePool::UsersOf(const RenderTexture& texture) {
  const Lent* entry = Global<Pool>().Find(&texture);
  return entry ? entry->users : 0;
}

int RenderTexturePool::FreeCount() { return static_cast<int>(Global<Pool>().free.size()); }

void RenderTexturePool::DropFree() { Global<Pool>().free.clear(); }

TemporaryTexture::TemporaryTexture(int width, int height)
    : texture_(RenderTexturePool::GetTemporary(width, height)) {}

TemporaryTexture::TemporaryTexture(const TemporaryTexture& other) : texture_(other.texture_) {
  RenderTexturePool::Retain(texture_);
}

// The swap leaves the old texture in `other`, whose destructor releases it. Self-assignment ends
// with the count unchanged, as the copy retained first.
TemporaryTexture& TemporaryTexture::operator=(TemporaryTexture other) noexcept {
  std::swap(texture_, other.texture_);
  return *this;
}

void TemporaryTexture::Reset() {
  // The member is emptied before the release, so a second Reset, or the destructor after one,
  // releases nothing.
  if (texture_) RenderTexturePool::ReleaseTemporary(std::exchange(texture_, nullptr));
}

}  // namespace engine
