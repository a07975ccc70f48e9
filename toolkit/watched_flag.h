#pragma once

#include <functional>

namespace tk {

// A yes-or-no value that tells a watcher every time the program sets it, even to the
// value it already had: a second change is news as much as the first.
class WatchedFlag {
 public:
  WatchedFlag() = default;
  // Only the value is copied: the watcher belongs to the object watched.
  WatchedFlag(const WatchedFlag& other) : value_(other.value_) {}
  WatchedFlag& operator=(const WatchedFlag& other) { return *this = other.value_; }
  WatchedFlag& operator=(bool value) {
    value_ = value;
    if (onSet) onSet(value);
    return *this;
  }
  operator bool() const { return value_; }  // NOLINT(google-explicit-constructor): read as the flag it replaces

  std::function<void(bool)> onSet;

 private:
  bool value_ = false;
};

}  // namespace tk
