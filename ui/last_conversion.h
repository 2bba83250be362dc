#pragma once
// LastConversion remembers the last key it converted and the result, so a periodic handler
// that meets the same text or number again does not build a new string. It holds one entry
// only. A conversion that throws is not remembered: the same key throws again next time.

#include <optional>
#include <utility>

namespace ui {

template <typename Key, typename Result>
class LastConversion {
 public:
  // convert must be pure: the same key always gives the same result or the same error.
  template <typename Convert>
  const Result& get(const Key& key, Convert convert) {
    if (!last_ || last_->first != key) {
      Result result = convert(key);  // may throw; the old entry then stays
      last_.emplace(key, std::move(result));
    }
    return last_->second;
  }

 private:
  std::optional<std::pair<Key, Result>> last_;
};

}  // namespace ui
