#pragma once
// Named clips made on demand: each name has a recipe (a function that synthesises the clip);
// the first Get runs it and later ones return the same clip. Clips are immutable and shared, so
// the bank lives for the whole process and outlasts engines (tests make many).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class ClipBank {
 public:
  using Recipe = std::function<ClipRef()>;

  static ClipBank& Instance();

  // Adds or replaces a recipe (a replaced recipe's cached clip is dropped).
  void Register(std::string name, Recipe recipe, bool lazy = false);
  bool Has(std::string_view name) const { return recipes_.find(name) != recipes_.end(); }
  // The clip, made now if needed; null (logged once per name) for an unknown name.
  ClipRef Get(std::string_view name);
  // Makes every clip not registered as lazy (start-up).
  void MakeEager();
  bool IsMade(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    Recipe recipe;
    bool lazy = false;
    ClipRef clip;
    bool warned = false;
  };
  std::map<std::string, Entry, std::less<>> recipes_;
  std::map<std::string, bool, std::less<>> missingWarned_;
};

}  // namespace engine
