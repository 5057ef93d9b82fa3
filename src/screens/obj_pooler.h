#pragma once
// ObjPooler: the component base of poolable items. Items extend Active/Inactive (a set-up operation
// usually ends with Active()). Derive through Cloneable so that copies of a template keep the kind:
//   class LevelItem : public Cloneable<LevelItem, ObjPooler> { ... };

#include "engine/component.h"
#include "screens/i_obj_pooler.h"

namespace Packs {

class ObjPooler : public Component, public IObjPooler {
  public:
    ObjPooler() = default;

    void Active() override;
    void Inactive() override;
    Node& GameObject() const override { return GetNode(); }
    ObjPoolerStatus PoolerStatus() const override { return poolerStatus_; }
    void SetPoolerStatus(ObjPoolerStatus status) override { poolerStatus_ = status; }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new ObjPooler(*this));
    }

  protected:
    ObjPooler(const ObjPooler&) = default;

  private:
    ObjPoolerStatus poolerStatus_ = ObjPoolerStatus::DontKnow;
};

}  // namespace Packs
