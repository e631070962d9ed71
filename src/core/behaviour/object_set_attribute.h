#pragma once

#include <string>
#include <utility>
#include <vector>

/// Where an authoring tool finds the template or object that fills a field. Nothing reads them while
/// the game runs; the layouts fill fields through `id`.
struct PrefabSetAttribute {
  explicit PrefabSetAttribute(std::string path) : Path(path), PathArry{std::move(path)} {}
  explicit PrefabSetAttribute(std::vector<std::string> paths)
      : Path(paths.at(0)), PathArry(std::move(paths)) {}

  std::string Path;
  std::vector<std::string> PathArry;
};

struct ObjectSetAttribute : PrefabSetAttribute {
  using PrefabSetAttribute::PrefabSetAttribute;
};
