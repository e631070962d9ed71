/*
 * Sorts source files into planned outputs and bundles, leaving most bytes to be made later.
 * ForEach shows matching sources to a visitor and marks them as taken, and Place files an artifact
 * by its source's origin and address. Provide and Need gather names along the way, so the order of
 * the sources does not matter for references. Finish has to come last: it places what no visitor
 * took and then reports the needs that nothing met.
 */
#include "tools/pack/pack.h"

#include <fmt/format.h>

#include "core/crypt/md5.h"
#include "engine/base/strings.h"

namespace pack {
namespace {

constexpr std::string_view kBundlesFolder = "bundles/";
constexpr std::string_view kImagesFolder = "images/";
constexpr std::string_view kMoviesFolder = "movie/";
constexpr std::string_view kDependencyList = "dependencies.list";

std::string_view WithoutExtension(std::string_view path) {
  // Looking for a slash as well keeps a dot in a folder's name from counting: a.b/c stays whole,
  // while a/b.png becomes a/b.
  const size_t dot = path.find_last_of("./");
  return dot != path.npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

const char* Describe(Kind kind) {
  // Indexed by the kind's number, so the names must keep the order of the enum.
  constexpr const char* kNames[] = {
      "text", "built-in resource", "server picture", "movie", "bundle", "row", "bundle asset"};
  return kNames[static_cast<int>(kind)];
}

bool IsServed(std::string_view address) {
  return address.starts_with(kBundlesFolder) || address.starts_with(kImagesFolder) ||
         address.starts_with(kMoviesFolder);
}

}  // namespace

Pack::Pack(const std::vector<SourceFile>& sources, std::filesystem::path cache,
           Diagnostics& diagnostics)
    : sources_(sources), cache_(std::move(cache)), diagnostics_(diagnostics) {}

void Pack::ForEach(std::string_view suffix, const Visitor& visit) {
  ForEach([suffix](const SourceFile& file) { return file.path.ends_with(suffix); }, visit);
}

void Pack::ForEach(const std::function<bool(const SourceFile&)>& accept, const Visitor& visit) {
  for (const SourceFile& file : sources_) {
    if (file.origin == Origin::Code || !accept(file)) continue;
    // Marked before the visit, so that a file whose visitor throws is not picked up again by
    // Finish. The error is recorded and the loop goes on to the next file.
    taken_.insert(&file);
    diagnostics_.Catching(file.At(), [&] { visit(file); });
  }
}

Artifact Pack::Cached(const std::string& code, const std::string& inputs, Artifact::Recipe recipe) {
  // The digest of the code is part of the key, so a change to the code that makes the result also
  // retires the cached one.
  return Artifact::Lazy(CodeDigest(code) + inputs, std::move(recipe)).KeptIn(cache_);
}

const std::string& Pack::CodeDigest(const std::string& prefix) {
  // Worked out once for each prefix, as it reads all sources below it. An empty string means not
  // yet done, since a digest is never empty.
  std::string& digest = codeDigests_[prefix];
  if (digest.empty()) {
    std::string code = prefix;
    for (const SourceFile& file : sources_) {
      if (file.path.starts_with(prefix)) code += file.Read();
    }
    digest = Crypt::MD5::Hash(code);
  }
  return digest;
}

void Pack::Place(const SourceFile& source, const std::string& address, Artifact artifact,
                 int line) {
  const Location where = source.At(line);
  // Origin is asked first: an asset becomes a built-in resource even if its address begins like
  // one of the served folders. For other sources, images/a.png is written to cdn/General_img/a.png
  // and can be asked for as a.png or a.
  if (source.origin == Origin::Assets) {
    ProvideFile(Kind::Resource, address);
    AddOutput(where, "builtin/" + address, std::move(artifact));
  } else if (address.starts_with(kBundlesFolder)) {
    PlaceInBundle(where, address.substr(kBundlesFolder.size()), std::move(artifact));
  } else if (address.starts_with(kImagesFolder)) {
    const std::string path = address.substr(kImagesFolder.size());
    ProvideFile(Kind::Image, path);
    AddOutput(where, "cdn/General_img/" + path, std::move(artifact));
  } else if (address.starts_with(kMoviesFolder)) {
    ProvideFile(Kind::Movie, address.substr(kMoviesFolder.size()));
    AddOutput(where, "cdn/" + address, std::move(artifact));
  } else {
    throw SourceError(where, "belongs under bundles/, images/, movie/ or templates/");
  }
}

void Pack::PlaceInBundle(const Location& source, std::string_view path, Artifact artifact) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) throw SourceError(source, "needs a folder that names its bundle");
  std::string bundle(path.substr(0, slash));
  const std::string file(path.substr(slash + 1));
  // A folder named _ gives each of its files a bundle of its own: ui/_/Icon.png goes into the
  // bundle ui/icon. The character before the slash is the underscore that is replaced.
  if (bundle.ends_with("/_")) {
    bundle.replace(slash - 1, 1, engine::ToLower(WithoutExtension(file)));
  }
  if (file != kDependencyList) return AddToBundle(source, bundle, file, std::move(artifact));

  int line = 0;
  // The list is read at once, since its lines shape the plan and are not packed as an asset. Blank
  // lines are skipped but counted, so errors point at the right line.
  for (const auto& entry : engine::Split(artifact.Make(), '\n')) {
    const std::string needed(engine::Trim(entry));
    ++line;
    if (!needed.empty()) AddDependency({source.file, line}, bundle, needed);
  }
}

void Pack::AddToBundle(const Location& source, const std::string& bundle, const std::string& file,
                       Artifact artifact) {
  // Need lowers the bundle names it is given, so a bundle with capitals would never be found by
  // Finish.
  if (bundle != engine::ToLower(bundle)) {
    throw SourceError(source, fmt::format("the bundle name \"{}\" must be lower case", bundle));
  }
  Provide(Kind::Bundle, bundle);
  ProvideFile(Kind::Asset, bundle + "/" + file);
  // The first source to mention a bundle, be it an asset or a dependency list, stays the one its
  // errors are laid to.
  PlannedBundle& planned = bundles_.try_emplace(bundle, source).first->second;
  Insert(planned.assets, file, {source, std::move(artifact)});
}

void Pack::AddDependency(const Location& source, const std::string& bundle,
                         const std::string& needed) {
  Need(Kind::Bundle, needed, source);
  bundles_.try_emplace(bundle, source).first->second.dependencies.push_back(needed);
}

void Pack::AddOutput(const Location& source, const std::string& path, Artifact artifact) {
  Insert(outputs_, path, {source, std::move(artifact)});
}

void Pack::Insert(std::map<std::string, Output>& into, const std::string& name, Output output) {
  // The first output under a name wins and a later one is dropped with a warning. The output is
  // copied in, not moved, as its source is still needed for that message.
  const auto [entry, isNew] = into.try_emplace(name, output);
  if (isNew) return;
  diagnostics_.Warn(output.source, fmt::format("{} is already made from {}", name,
                                               entry->second.source.ToString()));
}

void Pack::Provide(Kind kind, const std::string& name) { provided_[kind].insert(name); }

// Registers a file under both its full name and the name without extension, so references may use
// either.
void Pack::ProvideFile(Kind kind, std::string_view path) {
  Provide(kind, std::string(path));
  Provide(kind, std::string(WithoutExtension(path)));
}

void Pack::Need(Kind kind, const std::string& name, const Location& where) {
  // Only noted here; whether the name exists is checked in Finish, once everything has been
  // provided.
  needed_.push_back({kind, kind == Kind::Bundle ? engine::ToLower(name) : name, where});
}

void Pack::Finish() {
  ForEach([this](const SourceFile& file) { return !taken_.contains(&file); },
          [this](const SourceFile& file) {
            if (file.origin == Origin::Assets) {
              // An asset that no visitor took is not written out, but its name still meets a need
              // for a resource.
              ProvideFile(Kind::Resource, file.address);
            } else if (IsServed(file.address)) {
              Place(file, file.address, Artifact::Of(file.Read()));
            } else if (!file.path.ends_with(".md")) {
              diagnostics_.Warn(file.At(), "nothing is made from this file");
            }
          });
  // Runs after the leftovers are placed, because they provide names and may add needs through
  // dependency lists.
  for (const auto& [kind, name, where] : needed_) {
    if (provided_[kind].contains(name)) continue;
    diagnostics_.Error(where, fmt::format("there is no {} \"{}\"", Describe(kind), name));
  }
}

}  // namespace pack
