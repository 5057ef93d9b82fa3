#pragma once
// IMoneyStore: a balance that can be read, set and watched.

#include <functional>

#include "core/event.h"

namespace Packs {

class IMoneyStore {
  public:
    virtual ~IMoneyStore() = default;
    virtual double Money() = 0;
    virtual void SetMoney(double money) = 0;
    virtual EventHandle AddOnMoneyChanged(std::function<void()> handler) = 0;
    virtual void RemoveOnMoneyChanged(EventHandle handle) = 0;
};

}  // namespace Packs
