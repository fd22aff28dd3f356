// A web page reduced to what the web popup can show: blocks of words and pictures. No styles, scripts or tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::html {

struct Span {
    enum class Kind { Text, LineBreak, Picture };

    Kind kind = Kind::Text;
    std::string text; // as written, white space and all; a picture's address
    std::string link;
    bool isBold = false;
    double width = 0; // a picture's, when the page gives them
    double height = 0;
};

struct Block {
    // An aside is one picture (align="left") that the following blocks run beside.
    enum class Kind { Paragraph, Title, Heading, Subheading, Rule, Aside };

    Kind kind = Kind::Paragraph;
    std::vector<Span> spans;
    int listDepth = 0;
    std::string marker; // ahead of a list item
    bool isCentered = false;
};

// Takes any bytes.
[[nodiscard]] std::vector<Block> parse(std::string_view source);

// The address that a reference on the page at `base` stands for, without its fragment.
[[nodiscard]] std::string resolveAddress(std::string_view base, std::string_view reference);

} // namespace platform::html
