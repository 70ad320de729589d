// Every page, system page and cell draws its buttons and frames from the UI kit (UISprites/Kit/): a button reads
// as a button in each of its states, the one close button is the kit's, and a nine-sliced picture is drawn sliced,
// never stretched with its rounded corners.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What an Image element says about its picture. An absent attribute is held as "", and line is the
// element's own line in the template, not that of its node.
struct ImageLine {
    std::string sprite, color, type;
    int line = 0;
};

// One Node or Include element with the components found directly inside it. A component inside a
// child node goes to the child, so a button whose picture sits on a child has hasImage false here.
struct NodeSeen {
    std::string name;
    int line = 0;
    ImageLine image;
    bool hasImage = false;
    std::string button;  // the <Button .../> element, "" when none
    bool toggle = false;
    bool cellRoot = false;  // the root of a cell under UICell/
};

std::string Attr(const std::string& line, const std::string& key) {
    // The word boundary keeps a key from matching the tail of a longer attribute name. The key
    // goes into the pattern unescaped, so it must hold no regex signs. An absent and an empty
    // attribute both give "".
    std::smatch m;
    if (std::regex_search(line, m, std::regex("\\b" + key + "=\"([^\"]*)\""))) return m[1];
    return "";
}

// Whether a colour attribute says fully transparent (an invisible hit area).
bool Invisible(const std::string& color) {
    std::smatch m;
    // Four numbers parted by spaces or commas: "1 1 1 0.04" counts as invisible, "1,1,1,0.05" does
    // not.
    static const std::regex rgba(R"(^\s*[\d.]+[ ,]+[\d.]+[ ,]+[\d.]+[ ,]+([\d.]+)\s*$)");
    if (std::regex_match(color, m, rgba)) return std::stof(m[1]) < 0.05f;
    // The hex form needs its two alpha digits, as in "#FFFFFF00". An empty colour fits neither
    // form and so counts as visible.
    return color.size() == 9 && color[0] == '#' && color.substr(7) == "00";
}

// The first word of each line is a sprite name; blank lines and lines starting with # are skipped.
// A list that cannot be opened gives an empty set, which the assertion at the head of the slicing
// test turns into a failure.
std::set<std::string> SlicedKitSprites() {
    std::set<std::string> names;
    std::ifstream in(fs::path(KIVO_TEST_RESOURCE_DIR) / "UISprites/Slices.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find(' ')));
    return names;
}

// Every node of every template, with its image and button, read line by line (one element a line).
std::map<std::string, std::vector<NodeSeen>> AllNodes() {
    std::map<std::string, std::vector<NodeSeen>> out;
    const fs::path root(KIVO_TEST_RESOURCE_DIR);
    for (const char* folder : {"QyxUI", "SystemPage", "UICell"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
            std::ifstream in(entry.path());
            std::vector<NodeSeen>& nodes = out[entry.path().filename().string()];
            // The nodes still open, innermost last. They are held as indexes because a push to
            // nodes may move its elements.
            std::vector<size_t> open;
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const auto first = line.find_first_not_of(' ');
                if (first == std::string::npos) continue;
                const std::string s = line.substr(first);
                if (s.rfind("<Node", 0) == 0 || s.rfind("<Include", 0) == 0) {
                    // Taken before this node is pushed: a root is a node met while no other is
                    // open.
                    const bool cellRoot = std::string(folder) == "UICell" && open.empty();
                    nodes.push_back({Attr(s, "name"), n, {}, false, "", false, cellRoot});
                    // A self-closing element has no end tag to pop it. If it were pushed, the
                    // components that follow would land on it instead of on its parent.
                    if (s.find("/>") == std::string::npos) open.push_back(nodes.size() - 1);
                } else if (s.rfind("</Node", 0) == 0 || s.rfind("</Include", 0) == 0) {
                    if (!open.empty()) open.pop_back();
                } else if (!open.empty()) {
                    NodeSeen& node = nodes[open.back()];
                    if (s.rfind("<Image ", 0) == 0) {
                        node.image = {Attr(s, "sprite"), Attr(s, "color"), Attr(s, "type"), n};
                        node.hasImage = true;
                    } else if (s.rfind("<Button", 0) == 0) {
                        // The whole line is kept so that the tests can read the transition and
                        // state sprites from it later.
                        node.button = s;
                    } else if (s.rfind("<Toggle ", 0) == 0 || s.rfind("<Toggle/", 0) == 0) {
                        // The space or slash after the name keeps longer element names, such as
                        // ToggleGroup, from counting as a toggle.
                        node.toggle = true;
                    }
                }
            }
        }
    return out;
}

TEST(KitLint, ButtonsAreDrawnFromTheKitAndReadAsTheirState) {
    int kitButtons = 0, closeButtons = 0;
    for (const auto& [file, nodes] : AllNodes()) {
        for (const NodeSeen& node : nodes) {
            const std::string where = file + ":" + std::to_string(node.line) + " " + node.name;
            if ((node.button.empty() && !node.toggle) || !node.hasImage) continue;
            // This is the one rule that also holds for toggles. Plain white passes when its colour
            // is invisible, since it is then only a hit area.
            EXPECT_FALSE(node.image.sprite == "Builtin/White" && !Invisible(node.image.color))
                << where << ": a flat box for a button; draw it from the kit";
            if (node.button.empty()) continue;
            if (node.image.sprite == "Kit/Button") {
                ++kitButtons;
                EXPECT_EQ(Attr(node.button, "transition"), "SpriteSwap") << where;
                EXPECT_EQ(Attr(node.button, "pressedSprite"), "Kit/ButtonPressed") << where;
                // A list cell is made not interactable while it is the chosen one, so it stays pressed.
                const std::string off = Attr(node.button, "disabledSprite");
                // The pressed picture is accepted as the disabled one only on a cell's root; a
                // button deeper in the same cell must show Kit/ButtonDisabled.
                EXPECT_TRUE(off == "Kit/ButtonDisabled" || (off == "Kit/ButtonPressed" && node.cellRoot))
                    << where << ": disabled shows " << off;
            } else if (node.image.sprite == "Kit/Close") {
                ++closeButtons;
                EXPECT_EQ(Attr(node.button, "transition"), "SpriteSwap") << where;
                EXPECT_EQ(Attr(node.button, "pressedSprite"), "Kit/ClosePressed") << where;
            }
        }
    }
    // The loops pass when they meet no buttons at all, so these floors make an unread folder or a
    // changed template layout fail.
    EXPECT_GT(kitButtons, 100);
    EXPECT_GT(closeButtons, 20);
}

// Every popup closes by one button, the kit's red disc with its cross: no close mark spelt as a letter.
TEST(KitLint, EveryPopupsCloseButtonIsTheKits) {
    // The closing quote makes the mark the whole text, so "X2" is allowed. The raw string needs
    // its own delimiter because the pattern contains a bracket followed by a quote.
    static const std::regex mark(R"re(<Text text="(X|x|×)")re");
    for (const char* folder : {"QyxUI", "SystemPage", "UICell"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KIVO_TEST_RESOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".xml") continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, mark))
                    << entry.path().filename().string() << ":" << n << ": a close mark in text; use Kit/Close";
        }
    // The other direction: a node that shows the close picture must carry a Button itself.
    for (const auto& [file, nodes] : AllNodes())
        for (const NodeSeen& node : nodes)
            if (node.hasImage && node.image.sprite == "Kit/Close") {
                EXPECT_NE(node.button, "") << file << ":" << node.line << " " << node.name << ": a close picture that does not press";
            }
}

TEST(KitLint, NineSlicedKitPicturesAreDrawnSliced) {
    const std::set<std::string> sliced = SlicedKitSprites();
    // Stops here if the list did not load, as every picture would then be skipped as not sliced.
    ASSERT_TRUE(sliced.count("Kit/Panel") && sliced.count("Kit/Button") && sliced.count("Kit/Tag"));
    int panels = 0, titleBars = 0;
    for (const auto& [file, nodes] : AllNodes())
        for (const NodeSeen& node : nodes) {
            if (!node.hasImage || !sliced.count(node.image.sprite)) continue;
            panels += node.image.sprite == "Kit/Panel";
            titleBars += node.image.sprite == "Kit/TitleBar";
            EXPECT_EQ(node.image.type, "Sliced")
                << file << ":" << node.image.line << " " << node.name << ": " << node.image.sprite << " stretched";
        }
    EXPECT_GT(panels, 40);
    EXPECT_GT(titleBars, 20);
}

}  // namespace
