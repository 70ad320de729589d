#pragma once

#include <memory>
#include <string_view>

class CGXMLNode;
class XMLNode;

/// The game's tolerant XML reader: one pass, no validation, no entity decoding, no trimming.
/// It fills element tables and hangs every top-level element under the given document root.
class XMLParser {
public:
    XMLParser();

    /// Parse the content under the document root; returns the document's table.
    std::shared_ptr<XMLNode> Parse(std::string_view content, CGXMLNode& curCGNode) const;
    /// The same tables and tree as Parse.
    std::shared_ptr<XMLNode> ParseForTest(std::string_view content, CGXMLNode& curCGNode) const;

    const char LT, GT, SPACE, QUOTE, QUOTE2, SLASH, QMARK, EQUALS, EXCLAMATION, DASH, SQR;
};
