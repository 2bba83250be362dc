/*
 * Gets a region of the screen as a binary PPM and answers questions about its colours. take()
 * hands the output of import to fromPpm(), which checks header and length before it copies the
 * pixels, row by row from the top; at() and count() read that copy.
 */
#include "screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace e2e {

// The channels widen to int before the subtraction, so a negative difference is fine: #ff0000 and
// #e01005 differ by 31, 16 and 5, which gives 31.
int Colour::distanceTo(Colour other) const {
  return std::max(
      {std::abs(red - other.red), std::abs(green - other.green), std::abs(blue - other.blue)});
}

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
  // Room for "#", six hex digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return out << text;
}

std::optional<Screenshot> Screenshot::take(const Environment& env, Geometry area) {
  const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                           std::to_string(area.x) + "+" + std::to_string(area.y);
  const auto result =
      runCommand({"import", "-silent", "-window", "root", "-crop", crop, "-depth", "8", "ppm:-"},
                 env, std::chrono::seconds(10));
  if (result.status != 0) return std::nullopt;
  return fromPpm(result.out);
}

std::optional<Screenshot> Screenshot::fromPpm(const std::string& ppm) {
  // A binary PPM: "P6 WIDTH HEIGHT 255", one blank, then three bytes a pixel.
  std::istringstream header(ppm);
  std::string magic;
  int maxValue = 0;
  Screenshot shot;
  if (!(header >> magic >> shot.width_ >> shot.height_ >> maxValue) || magic != "P6" ||
      maxValue != 255)
    return std::nullopt;
  // tellg stands just after "255", and the one blank is skipped by hand, because a pixel byte may
  // look like a blank too. For "P6 2 1 255" the pixels start at 11, and the data must be at least
  // 17 bytes long.
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  const auto size = static_cast<std::size_t>(shot.width_) * static_cast<std::size_t>(shot.height_);
  if (ppm.size() < start + 3 * size) return std::nullopt;
  shot.pixels_.resize(size);
  for (std::size_t i = 0; i < size; ++i) {
    const auto* rgb = reinterpret_cast<const unsigned char*>(ppm.data() + start + 3 * i);
    shot.pixels_[i] = {rgb[0], rgb[1], rgb[2]};
  }
  return shot;
}

Colour Screenshot::at(int x, int y) const {
  // Outside the picture every pixel reads as black, the default Colour.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

int Screenshot::count(Rect within, Colour colour, int tolerance) const {
  int found = 0;
  // The rectangle is cut to the picture first, so the black that at() gives outside is not
  // counted.
  for (int y = std::max(0, within.top); y < std::min(height_, within.top + within.height); ++y)
    for (int x = std::max(0, within.left); x < std::min(width_, within.left + within.width); ++x)
      if (at(x, y).distanceTo(colour) <= tolerance) ++found;
  return found;
}

}  // namespace e2e
