#pragma once
// Small utilities of the configuration: the shared generator of every configuration draw, uniform and
// weighted index draws, the duration and date texts of cells, and the hero-card weighting and split.

#include "platform/core/Random.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class ConfUtils {
public:
    // Created on first use with a time-dependent seed; shared by prizes, quests, dungeon, shop and forge.
    static platform::Random& Random();

    template <typename Collection>
    static std::int32_t RandomIndex(const Collection& collection) {
        return Random().Next(0, static_cast<std::int32_t>(std::size(collection)));
    }
    // The first index whose running sum of weights is above one draw below the total.
    static std::int32_t RandomIndexProbs(const std::vector<std::int32_t>* weights, platform::Random* random = nullptr);
    static std::int32_t RandomIndexProbs(const std::vector<std::int32_t>& weights, platform::Random* random = nullptr) {
        return RandomIndexProbs(&weights, random);
    }
    // value x percent / 100 rounded half to even.
    static std::int32_t ValueOfPercent(std::int32_t value, float percent);
    // "1D;2H;30M;10S" style durations in seconds.
    static double ParseTime(const std::string& text);
    // "dd.MM.yyyy_HH:mm" at the given offset ("+3:00"), as a UTC instant.
    static std::chrono::sys_seconds ParseDateTime(const std::string& text, const std::string& offset);

    template <typename T>
    static const T& GetByIndexOrLast(const std::vector<T>* list, std::size_t index) {
        if (list == nullptr) throw std::invalid_argument("collection is null");
        if (list->empty()) throw std::invalid_argument("collection is empty");
        return index >= list->size() ? list->back() : (*list)[index];
    }

    // Picks the index of a card kind; kinds the player holds few of weigh more.
    static std::int32_t CalcCardDrop(const std::vector<std::pair<std::string, std::int32_t>>& pairs,
                                     platform::Random& random);
    // Splits a number of cards into parts of similar size that sum to it.
    static std::vector<std::int32_t> ConvertCardCountToParts(std::int32_t count);
};

}  // namespace Game
