#pragma once

namespace Packs {

// Where a pooled item stands: freshly made (DontKnow), taken by a caller (Active) or free (Inactive).
enum class ObjPoolerStatus { DontKnow = 0, Active = 1, Inactive = 2 };

}  // namespace Packs
