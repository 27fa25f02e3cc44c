// Builds the language pack from its readable sources:
//   langpack <source folder> <output .zip>
// Every "*.txt" file of the folder (UTF-8, CR LF line ends) is stored at the archive's root, in
// name order. Files that are no valid UTF-8 or have a line ending in LF alone are refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Zip.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: langpack <source folder> <output .zip>\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(argv[1]))
        if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "langpack: no .txt files in " << argv[1] << "\n";
        return 1;
    }
    rt::ZipWriter zip;
    for (const auto& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!rt::encoding::isValidUtf8(bytes)) {
            std::cerr << "langpack: " << p.filename().string() << " is not UTF-8\n";
            return 1;
        }
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
                std::cerr << "langpack: " << p.filename().string() << " has a line ending in LF alone\n";
                return 1;
            }
        }
        zip.add(p.filename().string(), std::string_view(bytes));
    }
    auto archive = zip.finish();
    if (!archive) {
        std::cerr << "langpack: could not build the archive\n";
        return 1;
    }
    std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::path tmp = out;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(archive->data()), static_cast<std::streamsize>(archive->size()));
        if (!f) {
            std::cerr << "langpack: cannot write " << tmp << "\n";
            return 1;
        }
    }
    std::filesystem::rename(tmp, out);
    return 0;
}
