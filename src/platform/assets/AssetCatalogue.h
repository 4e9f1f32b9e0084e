#pragma once
// The catalogue of the game's assets: text assets are found by their address ("Assets/conf/hero.csv")
// below the Assets folder beside the program, and groups of them by label. No address can reach outside
// that folder.

#include "platform/core/Task.h"

#include <string>
#include <vector>

namespace platform {

class AssetCatalogue {
public:
    // The folder that the "Assets/" part of an address stands for. By default the Assets folder beside the
    // program; tests point it at their own fixtures.
    static void SetRoot(std::string path);
    static std::string Root();

    // The text of the asset; fails when the address is outside the catalogue or names nothing.
    static Task<std::string> LoadTextAsync(std::string address);
    // The addresses of every asset that carries the label, in a stable order. A label names the top
    // folder of its assets ("Conf" is every asset under Assets/conf).
    static std::vector<std::string> AddressesWithLabel(std::string label);
    static bool Exists(const std::string& address);
};

}  // namespace platform
