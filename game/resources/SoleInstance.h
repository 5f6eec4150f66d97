#pragma once

#include <stdexcept>
#include <string>

namespace game {

// The one instance allowed of a component whose state is static (the repositories): a second one would
// silently take the pools over from the first and strand the first one's copies.
template <class T>
class SoleInstance {
 public:
  // Throws std::logic_error while another instance holds the place.
  static void Claim(T& instance, const char* className) {
    if (holder_ != nullptr && holder_ != &instance) {
      throw std::logic_error(std::string("Only one ") + className + " may exist");
    }
    holder_ = &instance;
  }
  static bool IsHeldBy(const T& instance) { return holder_ == &instance; }
  static void Release() { holder_ = nullptr; }

 private:
  inline static T* holder_ = nullptr;
};

}  // namespace game
