// This type is a picture of part of an X screen as a person sees it, windows stacked as they
// are (ImageMagick's import), and reads its pixels. It does not know any window of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "desktop.h"

namespace e2e {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  // The largest difference of the three channels.
  int distanceTo(Colour other) const;
  friend bool operator==(const Colour&, const Colour&) = default;
};
// So that a failed comparison reads "#a6caf0".
std::ostream& operator<<(std::ostream& out, const Colour& colour);

class Screenshot {
 public:
  // The screen inside `area`, in screen coordinates; nothing when it could not be taken.
  static std::optional<Screenshot> take(const Environment& env, Geometry area);
  // A picture from a binary PPM, as ImageMagick and grim write them.
  static std::optional<Screenshot> fromPpm(const std::string& ppm);

  int width() const { return width_; }
  int height() const { return height_; }
  // In the picture's own coordinates.
  Colour at(int x, int y) const;
  // How many pixels of the rectangle are `colour`, give or take `tolerance` in each channel.
  int count(Rect within, Colour colour, int tolerance = 0) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Colour> pixels_;
};

}  // namespace e2e
