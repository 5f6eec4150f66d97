#pragma once

#include <stdexcept>

namespace assetgen {

// Any failure that must stop generation: the message names the file or folder involved, and main
// prints it as the program's one line of output on stderr.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace assetgen
