#pragma once
// The five method names of the method box. They are compared as exact texts.

#include <array>
#include <string_view>

namespace engine {

inline constexpr std::string_view kMethodBySetting = "По установке";
inline constexpr std::string_view kMethodByTime = "По времени";
inline constexpr std::string_view kMethodByMouse = "По движениям";
inline constexpr std::string_view kMethodCombined = "Комби";
inline constexpr std::string_view kMethodByKey = "По ключу";

// The method box's items; the box sorts them.
inline constexpr std::array<std::string_view, 5> kMethodNames = {
    kMethodBySetting, kMethodByTime, kMethodByMouse, kMethodCombined, kMethodByKey};

}  // namespace engine
