#pragma once
// InterfaceObject<T>: a configured reference to any object (a node, a component, a shared object)
// resolved to the interface T when read.
//
//   InterfaceObject<IListViewConfig> config(&gridConfig);   // an object that is a T
//   InterfaceObject<IObjPooler> item(&templateNode);         // a node: its first T component
//   if (IListViewConfig* c = config.Value()) ...
//
// Value() logs "<T> cannot be null!" without a target (or once the target node or component is
// gone) and "Can't cast <target> to <T>" when the target is not a T, and gives nullptr.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/log.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui_kit/abstract_interface_object.h"
#include "ui_kit/type_name.h"

namespace Packs {

template <typename T>
class InterfaceObject : public AbstractInterfaceObject {
  public:
    InterfaceObject() = default;
    template <typename U>
    explicit InterfaceObject(U* target) {
        SetTarget(target);
    }

    template <typename U>
    void SetTarget(U* target) {
        if (target == nullptr) {
            Clear();
            return;
        }
        if constexpr (requires { target->LifeToken(); }) {
            life_ = target->LifeToken();
            tracksLife_ = true;
        } else {
            life_.reset();
            tracksLife_ = false;
        }
        resolve_ = [target]() -> T* { return Resolve(target); };
    }
    void Clear() {
        resolve_ = nullptr;
        life_.reset();
        tracksLife_ = false;
    }
    bool HasTarget() const { return resolve_ && !(tracksLife_ && life_.expired()); }

    T* Value() const {
        if (!HasTarget()) {
            Log::Error("{0} cannot be null!", TypeName<T>());
            return nullptr;
        }
        return resolve_();
    }

    std::type_index TargetType() const override { return typeid(T); }

  private:
    template <typename U>
    static T* Resolve(U* target) {
        if constexpr (std::is_convertible_v<U*, T*>) {
            return target;
        } else {
            if constexpr (std::is_polymorphic_v<U> && std::is_polymorphic_v<T>) {
                if (T* t = dynamic_cast<T*>(target)) return t;
            }
            if constexpr (std::is_base_of_v<Node, U> && std::is_polymorphic_v<T>) {
                if (T* t = target->template GetComponent<T>()) return t;
            }
            Log::Error("Can't cast {0} to {1}", DemangledName(typeid(*target)), TypeName<T>());
            return nullptr;
        }
    }

    std::function<T*()> resolve_;
    std::weak_ptr<const void> life_;
    bool tracksLife_ = false;
};

}  // namespace Packs
