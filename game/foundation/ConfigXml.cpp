/*
 * Loads a text resource into a node tree and adds a find-and-enter step to the inherited cursor.
 * Opening drops the old tree, reads the text, lets the hook rewrite it, parses it and installs the
 * new root.
 */
#include "foundation/ConfigXml.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/CGXMLNode.h"
#include "foundation/XMLParser.h"

ConfigXml::ConfigXml(std::string_view filePath) { Open(filePath); }

ConfigXml::ConfigXml(std::string_view filePath, bool needLoad, DecodeHook onDecode) { Open(filePath, needLoad, onDecode); }

bool ConfigXml::Open(std::string_view filePath, bool, const DecodeHook& onDecode) {
    // Closing first means a failed read leaves no old table behind, and no cursor into a freed
    // tree.
    Close();
    std::optional<std::string> text = engine::ResourcePath::ReadText(filePath);
    if (!text) {
        // Reported here so that every table loader says which resource it missed.
        engine::Log::Error("can not find config File: " + std::string(filePath));
        return false;
    }
    if (onDecode) {
        std::vector<uint8_t> bytes(text->begin(), text->end());
        onDecode(bytes);
        // The hook may change the length, as the text is rebuilt from whatever bytes it leaves.
        text->assign(bytes.begin(), bytes.end());
    }
    auto root = std::make_shared<CGXMLNode>();
    XMLParser().Parse(*text, *root);
    setXmlRootNode(std::move(root));
    return true;
}

bool ConfigXml::FindAndEnterNode(std::string_view nodeName) {
    bool found = FindChildNode(nodeName);
    if (found && mCurNode) {
        IntoNode();
        return true;
    }
    // A failure also moves the cursor one level up, so it does not stay where the search began.
    OutNode();
    engine::Log::Error((found ? "Can't Enter node-" : "Can't found node-") + std::string(nodeName));
    return false;
}
