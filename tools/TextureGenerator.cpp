// Writes every texture of assets/textures/catalog.json as a grey PNG that tiles without a seam, so
// the game's surfaces have grain of their own making and nothing downloaded. CMake runs it at build
// time:
//   citydrive_texture_generator assets/textures/catalog.json OUT_DIR
//
// A recipe: {"pattern": "grain" | "tiles" | "bricks", "size": pixels, "contrast": 0..1, "cells": n}.
// Grain is layered value noise (asphalt, concrete); tiles and bricks are slabs with grouted joints,
// each slab a little lighter or darker than the next. Materials tint the grey with their colour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AssetCatalog.h"
#include "platform/render/PngFile.h"

namespace {

struct Recipe {
    std::string pattern;
    int size = 256;
    double contrast = 0.2;
    int cells = 4;
};

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double Random(uint32_t x, uint32_t y, uint32_t seed) {
    return (Hash(x, y, seed) & 0xFFFF) / 65535.0;
}

/// Smooth noise on a lattice of `period` cells that wraps at the texture's edge.
double ValueNoise(double x, double y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        return Random(static_cast<uint32_t>((i % period + period) % period),
                      static_cast<uint32_t>((j % period + period) % period), seed);
    };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

/// Grain in 0..1 around 0.5: coarse blotches, fine speckle and a few bright stones.
double Grain(int x, int y, int size) {
    double v = 0, weight = 0.5;
    for (int octave = 0, period = 4; octave < 5 && period <= size; ++octave, period *= 2) {
        v += weight * (ValueNoise(x * period / static_cast<double>(size),
                                  y * period / static_cast<double>(size), period, 7u + octave) -
                       0.5);
        weight *= 0.6;
    }
    const double speck = Random(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 99u);
    if (speck > 0.985) v += 0.35;
    return 0.5 + v + (speck - 0.5) * 0.25;
}

double Slabs(int x, int y, const Recipe& r, bool offsetRows) {
    const int rows = r.cells;
    const int columns = offsetRows ? r.cells / 2 : r.cells;
    const double cellW = r.size / static_cast<double>(columns), cellH = r.size / static_cast<double>(rows);
    const int row = static_cast<int>(y / cellH);
    const double shifted = x + ((offsetRows && row % 2 == 1) ? cellW * 0.5 : 0.0);
    const int column = static_cast<int>(shifted / cellW) % columns;
    const double u = std::fmod(shifted, cellW), v = std::fmod(static_cast<double>(y), cellH);
    const double joint = std::max(1.5, r.size / 128.0);
    const double edge = std::min(std::min(u, cellW - u), std::min(v, cellH - v));
    const double slab =
        0.5 + (Random(static_cast<uint32_t>(column), static_cast<uint32_t>(row), 5u) - 0.5) * 0.5;
    const double grain = (Grain(x, y, r.size) - 0.5) * 0.5;
    if (edge < joint) return 0.12 + grain * 0.2;
    // A slight bevel: joints shade the slab's rim.
    const double rim = std::min(1.0, (edge - joint) / (joint * 2.0));
    return (slab + grain) * (0.8 + 0.2 * rim);
}

bool Read(const nlohmann::json& t, const std::string& name, Recipe* r, std::string* error) {
    for (const auto& [key, value] : t.items()) {
        if (key == "pattern" && value.is_string())
            r->pattern = value.get<std::string>();
        else if (key == "size" && value.is_number_integer())
            r->size = value.get<int>();
        else if (key == "contrast" && value.is_number())
            r->contrast = value.get<double>();
        else if (key == "cells" && value.is_number_integer())
            r->cells = value.get<int>();
        else {
            *error = "texture \"" + name + "\": key \"" + key + "\" is unknown or has the wrong type";
            return false;
        }
    }
    if (r->pattern != "grain" && r->pattern != "tiles" && r->pattern != "bricks") {
        *error = "texture \"" + name + "\": pattern must be \"grain\", \"tiles\" or \"bricks\"";
    } else if (r->size < 16 || r->size > 2048 || (r->size & (r->size - 1)) != 0) {
        *error = "texture \"" + name + "\": size must be a power of two from 16 to 2048";
    } else if (r->contrast < 0 || r->contrast > 1 || r->cells < 2 || r->cells > r->size / 4) {
        *error = "texture \"" + name + "\": contrast must be 0 to 1, cells 2 to a quarter of the size";
    }
    return error->empty();
}

cd::RgbaImage Make(const Recipe& r) {
    cd::RgbaImage image{r.size, r.size, std::vector<uint8_t>(static_cast<size_t>(r.size * r.size * 4))};
    for (int y = 0; y < r.size; ++y) {
        for (int x = 0; x < r.size; ++x) {
            const double v =
                r.pattern == "grain" ? Grain(x, y, r.size) : Slabs(x, y, r, r.pattern == "bricks");
            // Around a light grey, so the material's colour comes through near its own value.
            const double grey = std::clamp(0.86 + (v - 0.5) * 2.0 * r.contrast, 0.0, 1.0);
            const auto g = static_cast<uint8_t>(std::lround(grey * 255.0));
            uint8_t* p =
                &image
                     .pixels[(static_cast<size_t>(y) * static_cast<size_t>(r.size) + static_cast<size_t>(x)) *
                             4];
            p[0] = p[1] = p[2] = g;
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    return cd::tools::GenerateCatalog(argc, argv, "citydrive_texture_generator", "textures",
                                      [](const std::string& name, const nlohmann::json& recipe,
                                         const std::filesystem::path& outDir, std::string* error) {
                                          Recipe r;
                                          return Read(recipe, name, &r, error) &&
                                                 cd::WritePng(outDir / (name + ".png"), Make(r), error);
                                      });
}
