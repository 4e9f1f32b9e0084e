// Packs the rasterised pictures of one atlas folder into an atlas image and its index:
//   ev-atlas-pack CONFIG.json OUT_IMAGE.png OUT_INDEX PICTURE.png...
// A sprite is named after its picture's file name without the extension.

#include "AtlasConfig.h"
#include "AtlasPacker.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace {

// Gives the picture as tightly packed RGBA rows, whatever pixel format the file had. Surfaces are
// freed by hand, so a new exit between load and free must release them too.
tools::RgbaImage ReadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), IMG_GetError()));
    }
    // RGBA32 fixes the byte order in memory, red first on little and big endian machines alike, so
    // the bytes can be copied unchanged.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw std::runtime_error(fmt::format("cannot convert {}: {}", path.string(), SDL_GetError()));
    }
    tools::RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because the pitch may exceed width * 4, while RgbaImage
        // has no gap between rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy_n(row, static_cast<std::size_t>(rgba->w) * 4, image.At(0, y));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// The surface borrows the image's pixels instead of copying them, so the image must outlive it,
// and freeing the surface leaves them alone. SDL takes a non-const pointer, hence the cast.
void WritePng(const tools::RgbaImage& image, const std::filesystem::path& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(fmt::format("cannot wrap atlas image: {}", SDL_GetError()));
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), IMG_GetError()));
    }
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through a temporary file so that an interrupted build never leaves half an index behind.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The end of this block closes the stream before the rename. The temporary file lies in
        // the target's own folder, so the rename need not cross file systems.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
        }
    }
    std::filesystem::rename(temporary, path);
}

int Run(int argc, char** argv) {
    // The program name counts too, so five arguments mean at least one picture. Wrong usage exits
    // with 2, a failure during the work with 1.
    if (argc < 5) {
        std::cerr << "usage: ev-atlas-pack CONFIG.json OUT_IMAGE.png OUT_INDEX PICTURE.png...\n";
        return 2;
    }
    const tools::AtlasConfig config = tools::AtlasConfig::Parse(ReadText(argv[1]));
    const std::filesystem::path imagePath = argv[2];
    const std::filesystem::path indexPath = argv[3];

    // The three lists run in parallel: entry i of each belongs to argv[4 + i], and the layout
    // keeps that order.
    std::vector<std::string> names;
    std::vector<tools::RgbaImage> images;
    std::vector<tools::AtlasPacker::Size> sizes;
    for (int i = 4; i < argc; ++i) {
        const std::filesystem::path picture = argv[i];
        names.push_back(picture.stem().string());
        images.push_back(ReadPng(picture));
        sizes.push_back({images.back().width, images.back().height});
    }

    const tools::AtlasPacker packer;
    const tools::AtlasLayout layout = packer.Pack(sizes);
    // Built before any folder or file is made, so a bad border or a repeated name leaves earlier
    // output untouched.
    const nlohmann::json index = config.BuildIndex(layout, names, imagePath.filename().string());
    std::filesystem::create_directories(imagePath.parent_path());
    std::filesystem::create_directories(indexPath.parent_path());
    WritePng(packer.Compose(layout, images), imagePath);
    WriteText(indexPath, index.dump(1) + "\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        // The config path goes in front because a message about a border, say, names the sprite
        // but not the atlas.
        std::cerr << "ev-atlas-pack: " << (argc > 1 ? argv[1] : "") << ": " << e.what() << "\n";
        return 1;
    }
}
