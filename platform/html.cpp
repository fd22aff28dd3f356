/*
 * Turns HTML text into a flat list of blocks, and resolves the references found on a page. Gumbo
 * builds the tree; Reader walks it depth first and hands formatting down in a Context that is
 * copied per element, so bold or a link ends with its element. Blocks open late: a block element
 * merely clears isBlockOpen_ on entry and exit, and the next span added creates the block, so an
 * element without content leaves none behind. resolveAddress works on strings alone.
 */
#include "platform/html.hpp"

#include "platform/ascii.hpp"

#include <gumbo.h>

#include <span>
#include <utility>

namespace platform::html {
namespace {

constexpr int MAX_DEPTH = 100; // what nests deeper is left out
constexpr int MAX_LIST_DEPTH = 6;
constexpr int MAX_PICTURE_SIDE = 4096;

// The view points into Gumbo's tree, so its text must be copied before parse destroys the output.
// A missing attribute and an empty one look the same.
std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? found->value : "";
}

// Zero means that the page gives no usable side: a missing or negative number ends there, while
// 5000 is cut to 4096.
double sideOf(const GumboElement& element, const char* name) {
    return std::clamp(parseNumber<int>(attribute(element, name)).value_or(0), 0, MAX_PICTURE_SIDE);
}

// Tags without a kind, such as SPAN or TABLE, start no block; their text joins whichever block is
// open.
std::optional<Block::Kind> blockKindOf(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_H1: return Block::Kind::Title;
    case GUMBO_TAG_H2: return Block::Kind::Heading;
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6: return Block::Kind::Subheading;
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_TR: return Block::Kind::Paragraph;
    default: return std::nullopt;
    }
}

class Reader {
public:
    std::vector<Block> read(const GumboNode& root) {
        visit(root, {});
        return std::move(blocks_);
    }

private:
    // What an element hands down to its children.
    struct Context {
        Block block;
        Span span;
        // Points at a local of the list's own visitElement call, which outlasts the visits to its
        // children. Null in a bulleted list or outside any list.
        int* itemCount = nullptr; // of the numbered list that it is in
        int depth = 0;
    };

    void visit(const GumboNode& node, const Context& context) {
        // White space inside an open block may part two words, so it is kept. Between blocks it is
        // dropped, or it would open a block of its own.
        if (node.type == GUMBO_NODE_TEXT || (node.type == GUMBO_NODE_WHITESPACE && isBlockOpen_)) {
            add(context).text = node.v.text.text;
        } else if (node.type == GUMBO_NODE_ELEMENT && context.depth < MAX_DEPTH) {
            visitElement(node.v.element, context);
        }
    }

    void visitElement(const GumboElement& element, Context context) {
        int itemCount = 0;
        switch (element.tag) {
        case GUMBO_TAG_HEAD:
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE: return;
        case GUMBO_TAG_BR: add(context).kind = Span::Kind::LineBreak; return;
        case GUMBO_TAG_IMG: return addPicture(element, context);
        case GUMBO_TAG_HR:
            blocks_.push_back({.kind = Block::Kind::Rule});
            isBlockOpen_ = false;
            return;
        case GUMBO_TAG_A: context.span.link = attribute(element, "href"); break;
        case GUMBO_TAG_B:
        case GUMBO_TAG_STRONG: context.span.isBold = true; break;
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
            context.block.listDepth = std::min(context.block.listDepth + 1, MAX_LIST_DEPTH);
            // A bulleted list inside a numbered one hides the outer count; the outer list goes on
            // counting afterwards, since its pointer changed in this copy alone.
            context.itemCount = element.tag == GUMBO_TAG_OL ? &itemCount : nullptr;
            break;
        case GUMBO_TAG_LI: marker_ = context.itemCount ? std::to_string(++*context.itemCount) + '.' : "•"; break;
        default: break;
        }

        // Closing on both sides parts loose text from nested blocks: "<div>a<p>b</p>c</div>" gives
        // three blocks, a, b and c.
        const auto kind = blockKindOf(element.tag);
        if (kind) {
            context.block.kind = *kind;
            context.block.isCentered |= attribute(element, "align") == "center";
            isBlockOpen_ = false;
        }
        ++context.depth;
        for (void* child : std::span(element.children.data, element.children.length)) {
            visit(*static_cast<const GumboNode*>(child), context);
        }
        if (kind) isBlockOpen_ = false;
    }

    // An aside is closed off before and after, so its block holds exactly one span, which the
    // layout relies on. Any other picture stays in the running block among the words.
    void addPicture(const GumboElement& element, Context context) {
        const bool isAside = attribute(element, "align") == "left";
        if (isAside) {
            context.block.kind = Block::Kind::Aside;
            isBlockOpen_ = false;
        }
        Span& span = add(context);
        span.kind = Span::Kind::Picture;
        span.text = attribute(element, "src");
        span.width = sideOf(element, "width");
        span.height = sideOf(element, "height");
        isBlockOpen_ = !isAside;
    }

    Span& add(const Context& context) {
        // The marker moves into the first block opened after the item's tag, so later paragraphs
        // of the item get none. The reference returned lasts until the next span is added.
        if (!std::exchange(isBlockOpen_, true)) blocks_.emplace_back(context.block).marker = std::exchange(marker_, {});
        return blocks_.back().spans.emplace_back(context.span);
    }

    std::vector<Block> blocks_;
    bool isBlockOpen_ = false;
    std::string marker_; // waits for its item's first words
};

// Expects a path that starts with "/". Segments keep their leading slash: "/a/b/../c" becomes
// "/a/c", and a final dot segment leaves a slash, so "/a/b/.." becomes "/a/". At the root, ".."
// has no effect.
std::string withoutDotSegments(std::string_view path) {
    std::string plain;
    while (!path.empty()) {
        const std::string_view segment = path.substr(0, path.find('/', 1));
        path.remove_prefix(segment.size());
        if (segment == "/.." && !plain.empty()) plain.resize(plain.rfind('/'));
        if (segment != "/.." && segment != "/.") {
            plain += segment;
        } else if (path.empty()) {
            plain += '/';
        }
    }
    return plain;
}

} // namespace

std::vector<Block> parse(std::string_view source) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    // An empty view may carry a null pointer, so a literal takes its place.
    GumboOutput* output = gumbo_parse_with_options(&options, source.empty() ? "" : source.data(), source.size());
    std::vector<Block> blocks = Reader().read(*output->root);
    gumbo_destroy_output(&options, output);
    return blocks;
}

std::string resolveAddress(std::string_view base, std::string_view reference) {
    reference = trimmed(reference.substr(0, reference.find('#')));
    if (reference.empty()) return std::string(base);
    // A colon ahead of any slash or question mark ends a scheme, so "mailto:x" is returned whole
    // while "a/b:c" counts as relative.
    if (reference.find(':') < reference.find_first_of("/?")) return std::string(reference);
    if (reference.starts_with("//")) return std::string(base.substr(0, base.find(':') + 1)).append(reference);

    // The query goes first, so that a slash inside it is not taken for part of the path.
    base = base.substr(0, base.find('?'));
    const std::string_view origin = base.substr(0, base.find('/', base.find("//") + 2));
    const std::string_view relative = reference.substr(0, reference.find('?'));
    std::string path = base == origin ? "/" : std::string(base.substr(origin.size()));
    // With the base path "/a/b.html", "c.png?x=1" keeps "/a/" and gives "/a/c.png?x=1"; "/c.png"
    // replaces the whole path; "?x=1" keeps "/a/b.html" and changes the query.
    if (!relative.empty()) path.resize(relative.starts_with('/') ? 0 : path.rfind('/') + 1);
    return std::string(origin)
        .append(withoutDotSegments(path.append(relative)))
        .append(reference.substr(relative.size()));
}

} // namespace platform::html
