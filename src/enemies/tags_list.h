#pragma once
// An authored list of object tags ("collisionIgnoreTags": ["Player", "Rope"]). Contains is an
// exact, case-sensitive match.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

struct SelectableTag {
  std::string tag;
};

struct TagsList {
  std::vector<SelectableTag> tags;

  bool Contains(std::string_view tag) const {
    return std::any_of(tags.begin(), tags.end(), [tag](const SelectableTag& t) { return t.tag == tag; });
  }
};
