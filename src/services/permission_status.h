/*
 * Names the three states a notification permission can be in.
 */
#pragma once

namespace Packs {

enum class PermissionStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

}  // namespace Packs
