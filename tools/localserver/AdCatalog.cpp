/*
 * Turns the ad list into a ready catalog in one pass: a line is split and checked, its video is
 * read whole into memory and put on the catalog's HTTP responder, and the ad is stored with the
 * address the responder gives for it. The first bad line ends the load with a message naming file
 * and line, and the half-built catalog is dropped, so a caller gets a complete catalog or none.
 */
#include "localserver/AdCatalog.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace localserver {
namespace {

std::string Trim(const std::string& text)
{
    // Text of blanks alone gives an empty string. The carriage return is cut too, so a list with
    // Windows line ends reads the same.
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

bool ReadInt(const std::string& text, int32_t& value)
{
    // The number must fill the whole text: "12x", an empty field and a value beyond 32 bits are
    // all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A video file name that stays inside the folder and in an address as it is.
bool IsPlainName(const std::string& name)
{
    // The loop below allows dots, so the two folder names need a check of their own.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

std::variant<std::unique_ptr<AdCatalog>, std::string> AdCatalog::Load(const std::filesystem::path& folder)
{
    const std::filesystem::path listFile = folder / "ads.txt";
    std::ifstream list(listFile);
    if (!list) return "ad list " + listFile.string() + ": cannot be read";
    auto catalog = std::make_unique<AdCatalog>();
    std::string line;
    int number = 0;
    while (std::getline(list, line)) {
        // Skipped lines count too, so the number in a message is the one an editor shows.
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream in(line);
        // An empty field in the middle is kept, but nothing follows a closing '|': "1|2|a|b|c|"
        // gives five fields and is refused.
        for (std::string field; std::getline(in, field, '|');) fields.push_back(Trim(field));
        const std::string where = listFile.string() + ":" + std::to_string(number) + ": ";
        netpeer::AdWire::Ad ad;
        if (fields.size() != 6 || !ReadInt(fields[0], ad.id) || !ReadInt(fields[1], ad.version))
            return where + "expected id | version | name | package | store page | video file";
        if (!IsPlainName(fields[5])) return where + "the video file must be a plain name (letters, digits, _ - .)";
        std::ifstream video(folder / fields[5], std::ios::binary);
        if (!video) return where + (folder / fields[5]).string() + " cannot be read";
        netpeer::HttpResponder::Route route;
        route.body.assign(std::istreambuf_iterator<char>(video), std::istreambuf_iterator<char>());
        const std::string path = "/ads/" + fields[5];
        catalog->mHttp.SetRoute(path, route);
        ad.type = 0;
        ad.name = fields[2];
        ad.packageName = fields[3];
        ad.addr = fields[4];
        ad.url = catalog->mHttp.Url(path);
        catalog->mAds.push_back(ad);
    }
    return catalog;
}

}  // namespace localserver
