#pragma once
// LazyLoadView: a virtualised list. Only the items that overlap the viewport are alive; they are
// taken from a pool, placed by the list's layout rule (IListViewConfig) inside the scrolled content
// and handed to the caller's set-up callback, which must activate them (ObjPooler::Active). Items
// that scroll out of view go back to the pool. Bind TriggerUpdateView to the scroll view's
// value-changed event.
//
//   list.Setup<LevelItem>(1000, [&](int index, LevelItem& item) { item.Show(levels[index]); });
//
// Calling Setup again releases the items shown so far before showing the new ones.

#include <functional>
#include <map>

#include "core/log.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/rect.h"
#include "engine/rect_transform.h"
#include "engine/task.h"
#include "ui_kit/i_lazy_load_view.h"
#include "ui_kit/i_list_view_config.h"
#include "ui_kit/i_obj_pooler.h"
#include "ui_kit/interface_object.h"
#include "ui_kit/pooler.h"

namespace Packs {

class LazyLoadView : public Component, public ILazyLoadView {
  public:
    // The visible window and the scrolled content (the parent of the items).
    struct Deps {
        RectTransform& viewPort;
        RectTransform& contentStore;
    };
    explicit LazyLoadView(const Deps& deps) : viewPort(&deps.viewPort), contentStore(&deps.contentStore) {}

    InterfaceObject<IListViewConfig> listViewConfig;
    // The item template; it stays hidden.
    InterfaceObject<IObjPooler> itemTemplate;

    template <typename T>
    void Setup(int itemCount, std::function<void(int, T&)> actionSetupItemView) {
        SetupWith(itemCount, [action = std::move(actionSetupItemView)](int index, IObjPooler& item) {
            if (T* typed = dynamic_cast<T*>(&item)) {
                if (action) action(index, *typed);
            } else {
                Log::Error("Wrong Cast!");
            }
        });
    }

    void TriggerUpdateView() override;
    IListViewConfig* ListViewConfig() const { return listViewConfig.Value(); }

    // The shown items by index.
    const std::map<int, IObjPooler*>& ShowingItems() const { return showingItemDictionary_; }
    int ListDataCount() const { return listDataCount_; }
    RectTransform& ContentStore() const { return *contentStore; }

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;

  protected:
    LazyLoadView(const LazyLoadView& other);

  private:
    void SetupWith(int itemCount, std::function<void(int, IObjPooler&)> action);
    Task UpdateAtEndOfFrame();
    void HideInvisibleItems();
    void ShowVisibleItems();
    void ShowItem(int index, IObjPooler& templ, IListViewConfig& config);

    RectTransform* TemplateRect() const;
    // The rectangle item `index` would have, in world space.
    Rect WorldRectOf(int index, const RectTransform& templ, const IListViewConfig& config) const;
    bool WouldBeVisible(int index, const RectTransform& templ, const IListViewConfig& config) const;
    bool IsShownVisible(IObjPooler& item) const;
    bool InCameraView(const Rect& world) const;
    // The visible world of the enclosing canvas: its render camera's view, or the window for an
    // overlay canvas; nullptr-equivalent (false) outside a canvas.
    bool CameraView(Rect& out) const;

    Pooler pooler_;
    int listDataCount_ = 0;
    std::function<void(int, IObjPooler&)> actionSetupItem_;
    std::map<int, IObjPooler*> showingItemDictionary_;
    mutable Canvas* canvas_ = nullptr;  // the enclosing canvas, found on first use
    mutable bool canvasLookedUp_ = false;

  private:
    // Set by the constructor; never null.
    RectTransform* viewPort;
    RectTransform* contentStore;
};

}  // namespace Packs
