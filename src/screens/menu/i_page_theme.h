#pragma once
// IPageTheme: a page of the themes screen: shown, hidden, and rebuilt from its catalogue.

namespace GameComponents {

class IPageTheme {
  public:
    virtual ~IPageTheme() = default;
    virtual void Inactive() = 0;
    virtual void Active() = 0;
    virtual void UpdateView() = 0;
};

}  // namespace GameComponents
