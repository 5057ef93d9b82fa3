#pragma once
// ObjPooler: the component base of poolable items. Items extend Active/Inactive (a set-up operation
// usually ends with Active()). Derive through Cloneable so that copies of a template keep the kind:
//   class LevelItem : public Cloneable<LevelItem, ObjPooler> { ... };

#include <memory>

#include "engine/component.h"
#include "ui_kit/i_obj_pooler.h"

namespace Packs {

class ObjPooler : public Component, public IObjPooler {
  public:
    ObjPooler() = default;

    void Active() override;
    void Inactive() override;
    Node& GameObject() const override { return GetNode(); }
    ObjPoolerStatus PoolerStatus() const override { return poolerStatus_; }
    void SetPoolerStatus(ObjPoolerStatus status) override { poolerStatus_ = status; }

    // Copies a plain ObjPooler; a derived kind must clone itself (through Cloneable), or it would be
    // copied as a plain ObjPooler and lose its own kind: it is then left out of the copy.
    std::unique_ptr<Component> Clone() const override;

  protected:
    ObjPooler(const ObjPooler&) = default;

  private:
    ObjPoolerStatus poolerStatus_ = ObjPoolerStatus::DontKnow;
};

}  // namespace Packs
