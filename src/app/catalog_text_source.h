#pragma once
// CatalogTextSource: the text catalogue in the selected language, as screens read it.

#include "app/current_language.h"
#include "app/text_catalog.h"
#include "core/i_text_source.h"

namespace Packs {

class CatalogTextSource : public ITextSource {
  public:
    CatalogTextSource(const TextCatalog& catalog, CurrentLanguage& language)
        : catalog_(catalog), language_(language) {}
    std::string Text(TextKey key) const override { return language_.Text(catalog_.Get(key)); }

  private:
    const TextCatalog& catalog_;
    CurrentLanguage& language_;
};

}  // namespace Packs
