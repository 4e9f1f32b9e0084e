#pragma once
// The savable form of a dictionary: two parallel arrays, the value at position i belonging to the key at
// position i. Built from a live dictionary in its own order; a record read from a document is checked
// when it is turned back into a dictionary.

#include "game/state/SaveJson.h"
#include "platform/core/OrderedMap.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Game {

template <typename T1, typename T2>
class DictionarySave {
public:
    DictionarySave() = default;
    explicit DictionarySave(const platform::OrderedMap<T1, T2>& dictionary)
        : Keys(std::vector<T1>{}), Values(std::vector<T2>{}) {
        for (const auto& [key, value] : dictionary) {
            Keys->push_back(key);
            Values->push_back(value);
        }
    }

    // Fills the given dictionary (cleared first) or a new one from the pairs, in array order.
    platform::OrderedMap<T1, T2> Load() const {
        platform::OrderedMap<T1, T2> dictionary;
        Load(dictionary);
        return dictionary;
    }
    void Load(platform::OrderedMap<T1, T2>& dictionary) const {
        if (!Keys || !Values) throw SaveJson::FormatError("DictionarySave: Keys or Values is absent");
        if (Keys->size() != Values->size())
            throw SaveJson::FormatError("DictionarySave: " + std::to_string(Keys->size()) + " keys but " +
                                        std::to_string(Values->size()) + " values");
        platform::OrderedMap<T1, T2> filled;
        for (std::size_t i = 0; i < Keys->size(); ++i)
            if (!filled.TryAdd((*Keys)[i], (*Values)[i]))
                throw SaveJson::FormatError("DictionarySave: a key is given twice");
        dictionary = std::move(filled);
    }

    // The value of the first equal key, or the default value when the key is not there.
    T2 ValueByKey(const T1& key) const {
        if (!Keys || !Values) return T2{};
        for (std::size_t i = 0; i < Keys->size() && i < Values->size(); ++i)
            if ((*Keys)[i] == key) return (*Values)[i];
        return T2{};
    }

    template <typename V>
    void VisitFields(V& v) {
        v("Keys", Keys);
        v("Values", Values);
    }

    std::optional<std::vector<T1>> Keys;
    std::optional<std::vector<T2>> Values;
};

}  // namespace Game
