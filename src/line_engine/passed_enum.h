#pragma once
// PassedEnum: how a level was passed. Decided by the line engine; stored per level id by the results.

namespace GameComponents {

enum class PassedEnum { None = 0, Passed = 1, PassedPerfect = 2 };

}  // namespace GameComponents
