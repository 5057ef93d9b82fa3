#pragma once
// AbstractInterfaceObject: the untyped face of InterfaceObject<T>, for code that handles configured
// references without knowing what they resolve to.

#include <typeindex>

namespace Packs {

class AbstractInterfaceObject {
  public:
    virtual ~AbstractInterfaceObject() = default;
    virtual std::type_index TargetType() const = 0;
};

}  // namespace Packs
