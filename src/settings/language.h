// Things that exist once for each language, texts above all.
#pragma once

#include "platform/text.h"
#include "settings/settings_record.h"

namespace confr350 {

// Given only the English, it is the same in all three.
template <typename T>
struct per_language {
  T english;
  T french = english;
  T german = english;

  constexpr const T& in(language_id language) const {
    if (language == language_id::french) return french;
    return language == language_id::german ? german : english;
  }
  const T& current() const { return in(cs.language); }
};

using phrase = per_language<text>;

}  // namespace confr350
