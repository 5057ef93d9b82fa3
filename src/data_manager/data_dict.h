#pragma once
// DataDict: the in-memory dictionary of one storage file, keys in the order they were first added.

#include <string>

#include "data_manager/data_value.h"
#include "data_manager/i_data_dict.h"

namespace Packs {

class DataDict : public IDataDict {
  public:
    using Map = OrderedMap<std::string, DataValue>;

    // Reading a key that holds a value of another kind is a mistake in the keys (two writers share
    // one key) or a hand-edited file: the error is logged, the default replaces the stored value and
    // is returned, so the caller always gets a value of the kind it asked for.
    DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
    void SetData(const std::string& key, DataValue data) override;
    void DeleteData(const std::string& key) override;

    template <typename T>
    T GetData(const std::string& dataKey, T defaultValue) {
        static_assert(kIsDataValueKind<T>, "not a kind of value a storage holds");
        DataValue v = GetDataValue(dataKey, DataValue(std::in_place_type<T>, std::move(defaultValue)));
        return std::get<T>(std::move(v));
    }

    bool Contains(const std::string& key) const { return dict_.find(key) != dict_.end(); }
    const DataValue* Find(const std::string& key) const;
    std::size_t Size() const { return dict_.size(); }
    const Map& Entries() const { return dict_; }

    // Deep, order-sensitive comparison (tests and tools).
    bool Equals(const DataDict& other) const;

    // A copy that shares nothing with this one: every collection is copied, so the stores may go on
    // changing theirs in place while another thread encodes the copy.
    DataDict DeepCopy() const;

  private:
    Map dict_;
};

}  // namespace Packs
