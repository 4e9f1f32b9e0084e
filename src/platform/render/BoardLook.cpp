/*
 * Turns a biome's JSON document into a BoardLook, or throws a ModelError that says where the
 * document is wrong. LoadFile reads and parses the text and hands the document to Parse, which
 * pulls out each field through a LookReader. The reader carries the source name, and each call
 * passes the path of the part being read, so the two together make the message. Reading stops at
 * the first error, and no partly filled look is returned.
 */
#include "platform/render/BoardLook.h"

#include "platform/render/ModelData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

// Checked access to the document. It keeps a reference to the source name, so that string must
// outlive the reader.
struct LookReader {
    const std::string& source;

    // Builds messages such as "forest.json: scenery[2].scale: must be above 0". Being noreturn, it
    // lets callers use a value straight after the check.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ModelError(source + ": " + where + ": " + what);
    }
    // The object check comes first because find would otherwise be asked of a list or a plain
    // value. The returned reference points into the document and lives no longer than it does.
    const json& Field(const json& object, const char* key, const std::string& where) const {
        if (!object.is_object()) Fail(where, "expected an object");
        const auto it = object.find(key);
        if (it == object.end()) Fail(where, std::string("missing \"") + key + "\"");
        return *it;
    }
    std::string Text(const json& object, const char* key, const std::string& where) const {
        const json& v = Field(object, key, where);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(where + "." + key, "expected a name");
        return v.get<std::string>();
    }
    glm::vec4 Colour(const json& v, const std::string& where) const {
        if (!v.is_string()) Fail(where, "expected a colour \"#RRGGBB\"");
        try {
            return ParseHexColour(v.get<std::string>());
        } catch (const std::invalid_argument&) {
            // The parser's own exception is turned into a ModelError here, so callers have one
            // type to catch and still learn the place.
            Fail(where, "bad colour \"" + v.get<std::string>() + "\"");
        }
    }
    glm::vec4 Colour(const json& object, const char* key, const std::string& where) const {
        return Colour(Field(object, key, where), where + "." + key);
    }
    // Exactly three numbers are required; whole numbers are accepted and converted to float.
    glm::vec3 Vector(const json& v, const std::string& where) const {
        if (!v.is_array() || v.size() != 3) Fail(where, "expected [x, y, z]");
        glm::vec3 out;
        for (int i = 0; i < 3; ++i) {
            if (!v[static_cast<std::size_t>(i)].is_number()) Fail(where, "expected numbers");
            out[i] = v[static_cast<std::size_t>(i)].get<float>();
        }
        return out;
    }
    // Only a missing key gives the fallback; a key with the wrong type, null included, is an
    // error. Unlike Field, this does not check that it was given an object, so the caller must
    // have done so.
    float Number(const json& object, const char* key, float fallback, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number()) Fail(where + "." + key, "expected a number");
        return it->get<float>();
    }
    // An empty list is refused as well as an empty name, so regions and obstacles each hold at
    // least one entry.
    std::vector<std::string> Names(const json& object, const char* key, const std::string& where) const {
        const json& v = Field(object, key, where);
        if (!v.is_array() || v.empty()) Fail(where + "." + key, "expected a list of names");
        std::vector<std::string> out;
        for (const auto& name : v) {
            if (!name.is_string() || name.get<std::string>().empty()) Fail(where + "." + key, "expected names");
            out.push_back(name.get<std::string>());
        }
        return out;
    }
};

}  // namespace

BoardLook BoardLook::Parse(const json& document, const std::string& source) {
    LookReader r{source};
    BoardLook look;
    look.biome = r.Text(document, "biome", "document");
    look.name = r.Text(document, "name", "document");
    look.regions = r.Names(document, "regions", "document");
    look.background = r.Colour(document, "background", "document");

    const json& tiles = r.Field(document, "tiles", "document");
    look.tileBase = r.Colour(tiles, "base", "tiles");
    const json& variants = r.Field(tiles, "variants", "tiles");
    // Unlike the name lists, this one may be empty; tiles then have the base colour as their only
    // shade.
    if (!variants.is_array()) r.Fail("tiles.variants", "expected a list of colours");
    for (std::size_t i = 0; i < variants.size(); ++i) {
        look.tileVariants.push_back(r.Colour(variants[i], "tiles.variants[" + std::to_string(i) + "]"));
    }
    look.benchTile = r.Colour(tiles, "bench", "tiles");
    look.enemyTile = r.Colour(tiles, "enemy", "tiles");
    look.rim = r.Colour(tiles, "rim", "tiles");
    look.ground = r.Colour(tiles, "ground", "tiles");

    const json& light = r.Field(document, "light", "document");
    look.lightRotation = r.Vector(r.Field(light, "rotation", "light"), "light.rotation");
    // Light colours are kept as three components, so the alpha is dropped.
    look.lightColour = glm::vec3(r.Colour(light, "colour", "light"));
    look.ambient = glm::vec3(r.Colour(light, "ambient", "light"));

    look.obstacles = r.Names(document, "obstacles", "document");
    const json& scenery = r.Field(document, "scenery", "document");
    if (!scenery.is_array()) r.Fail("scenery", "expected a list");
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        const std::string where = "scenery[" + std::to_string(i) + "]";
        SceneryPlacement placement;
        // Reading the required prop first also proves that the entry is an object, which the
        // Number calls below rely on.
        placement.prop = r.Text(scenery[i], "prop", where);
        placement.position = r.Vector(r.Field(scenery[i], "position", where), where + ".position");
        placement.yaw = r.Number(scenery[i], "yaw", 0.0f, where);
        placement.scale = r.Number(scenery[i], "scale", 1.0f, where);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // scales.
        if (!(placement.scale > 0.0f)) r.Fail(where + ".scale", "must be above 0");
        look.scenery.push_back(std::move(placement));
    }
    return look;
}

BoardLook BoardLook::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ModelError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    json document;
    try {
        document = json::parse(text.str());
    } catch (const json::parse_error& e) {
        // Only syntax errors are caught here. Parse runs outside the try, and its errors already
        // carry the path.
        throw ModelError(path + ": " + e.what());
    }
    return Parse(document, path);
}

}  // namespace platform
