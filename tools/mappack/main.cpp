// Builds the world map file from its readable source:
//   mappack <source .txt> <output .map>
//
// Source lines (blank lines and lines starting with "#" are skipped):
//   background <text>          the background picture reference stored in the file
//   width <px> / height <px>   the map's size in pixels (cells are 160 x 160; a remainder has no cells)
//   terrain <letter> <type>    a cell letter and the ground type (1-13) it stands for
//   cells                      every following line is one row of cells, row 0 first
// A cell is three characters: its terrain letter, its picture style (1-9, at most the number of
// styles of its type) and "#" for a blocked cell or "." for an open one; cells are separated by
// one space. Each row has exactly width / 160 cells and there are exactly height / 160 rows.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "enum/TerrainEnum.h"

namespace {

constexpr int CELL = 160;

struct Fail {
    std::string what;
};

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string pack(std::istream& src) {
    std::string background;
    long width = -1, height = -1;
    std::map<char, int> terrain;
    std::vector<std::string> rows;
    bool inCells = false;
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) { throw Fail{"line " + std::to_string(lineNo) + ": " + what}; };
    while (std::getline(src, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (inCells) {
            rows.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "background") {
            std::getline(words >> std::ws, background);
        } else if (key == "width" || key == "height") {
            long v = -1;
            if (!(words >> v) || v < 0 || v > 0xFFFFFFFFL) fail("bad " + key);
            (key == "width" ? width : height) = v;
        } else if (key == "terrain") {
            std::string letter;
            int type = 0;
            if (!(words >> letter >> type) || letter.size() != 1 || enums::TerrainEnum::getNumStyleByType(type) == 0)
                fail("bad terrain line");
            terrain[letter[0]] = type;
        } else if (key == "cells") {
            inCells = true;
        } else {
            fail("unknown key " + key);
        }
    }
    if (width < 0 || height < 0) throw Fail{"width and height are required"};
    if (background.size() > 0xFFFF) throw Fail{"background reference too long"};
    const size_t cols = static_cast<size_t>(width / CELL), numRows = static_cast<size_t>(height / CELL);
    if (cols > 32767 || numRows > 32767) throw Fail{"too many cells for 16-bit coordinates"};
    if (rows.size() != numRows)
        throw Fail{"expected " + std::to_string(numRows) + " rows of cells, found " + std::to_string(rows.size())};

    std::string out;
    put32(out, 0);
    put16(out, static_cast<uint16_t>(background.size()));
    out += background;
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    for (size_t y = 0; y < numRows; ++y) {
        const std::string& r = rows[y];
        if (r.size() != cols * 4 - (cols ? 1 : 0))
            throw Fail{"row " + std::to_string(y) + ": expected " + std::to_string(cols) + " cells"};
        for (size_t x = 0; x < cols; ++x) {
            const char* c = r.data() + x * 4;
            auto where = [&] { return "row " + std::to_string(y) + " column " + std::to_string(x) + ": "; };
            if (x + 1 < cols && c[3] != ' ') throw Fail{where() + "cells are separated by one space"};
            auto t = terrain.find(c[0]);
            if (t == terrain.end()) throw Fail{where() + "unknown terrain letter"};
            int style = c[1] - '0';
            if (style < 1 || style > enums::TerrainEnum::getNumStyleByType(t->second))
                throw Fail{where() + "style out of range"};
            if (c[2] != '#' && c[2] != '.') throw Fail{where() + "block mark must be # or ."};
            put16(out, static_cast<uint16_t>(x));
            put16(out, static_cast<uint16_t>(y));
            out += static_cast<char>(c[2] == '#' ? 1 : 0);
            out += static_cast<char>(t->second);
            out += static_cast<char>(style);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mappack <source .txt> <output .map>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "mappack: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string bytes;
    try {
        bytes = pack(in);
    } catch (const Fail& f) {
        std::cerr << "mappack: " << argv[1] << ": " << f.what << "\n";
        return 1;
    }
    std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::path tmp = out;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            std::cerr << "mappack: cannot write " << tmp << "\n";
            return 1;
        }
    }
    std::filesystem::rename(tmp, out);
    return 0;
}
