#pragma once
// The five method names of the method box. They are compared as exact texts.

#include <string_view>

namespace engine {

inline constexpr std::string_view kMethodBySetting = "По установке";
inline constexpr std::string_view kMethodByTime = "По времени";
inline constexpr std::string_view kMethodByMouse = "По движениям";
inline constexpr std::string_view kMethodCombined = "Комби";
inline constexpr std::string_view kMethodByKey = "По ключу";

}  // namespace engine
