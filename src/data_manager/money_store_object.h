/*
 * Presents one persisted double as a money balance: the interface's reads, writes and handlers
 * forward to the value object, and the shortcuts below store through the same SetValue.
 */
#pragma once
// MoneyStoreObject: a persisted balance (a 64-bit float value). OnMoneyChanged is the value's
// OnDataObjectChanged.

#include "data_manager/i_money_store.h"
#include "data_manager/saved_data_double_object.h"

namespace Packs {

class MoneyStoreObject : public SavedDataDoubleObject, public IMoneyStore {
  public:
    using SavedDataDoubleObject::SavedDataDoubleObject;

    double Money() override { return Value(); }
    void SetMoney(double money) override { SetValue(money); }
    EventHandle AddOnMoneyChanged(std::function<void()> handler) override {
        return AddOnDataObjectChanged(std::move(handler));
    }
    void RemoveOnMoneyChanged(EventHandle handle) override { RemoveOnDataObjectChanged(handle); }

    void AddMoney(int bonus) { SetValue(Value() + bonus); }
    void ResetMoney() { SetValue(0.0); }
    // Adds a fixed million to the balance rather than setting it: 250 becomes 1000250.
    void MaxMoney() { SetValue(Value() + 1000000.0); }
};

}  // namespace Packs
